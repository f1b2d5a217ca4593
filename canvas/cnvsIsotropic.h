#pragma once
// The raster preview canvas: world coordinates (millimetres in the preview) inside an integer
// box that the caller sets, one scale on both axes, world y up. Every primitive draws at once
// into the off-screen picture `myPict`; the paint event copies that picture to the screen,
// unscaled, at the control's top left corner.
//
// A redraw: set the box and call ErasePictureReadyToDraw (either order), InitialDimension, a
// background, the primitives, PaintFire. The primitives without a colour argument draw in the
// current foreground colour of myPict's drawing context, which the caller sets itself.
//
// Every operation but Event_Open catches its own failures, reports them in the canvas's form
// ("Exception - cnvsIsotropic: <member>") and returns normally; a function then returns 0.
#include "canvas/IsotropicModel.h"
#include "canvas/RasterPicture.h"
#include "model/Dou2Array.h"
#include "platform/Array.h"
#include "platform/Ref.h"

#include <QColor>
#include <QString>
#include <QWidget>

class QPainter;

namespace vp {

class cnvsIsotropic : public QWidget, public IsotropicModel
{
    Q_OBJECT
  public:
    explicit cnvsIsotropic(QWidget* parent = nullptr);
    ~cnvsIsotropic() override;

    // Kept for the layout's sake; nothing draws with them.
    Array<double> arX{0.0, 0.0};
    Array<double> arY{0.0, 0.0};
    // The point list that the point-list operations draw; the caller fills it.
    Ref<Dou2Array> D2A;
    // The off-screen picture and its drawing context.
    Ref<RasterPicture> myPict;
    // The world point of the pixel that PixelToXY converted last.
    double PixelToX = 0.0;
    double PixelToY = 0.0;
    bool theOldWay = false;
    // The box (xMin, xMax, yMin, yMax), scale (xToPixel, yToPixel) and origin (xZeroPix,
    // yZeroPix) come from IsotropicModel.

    // --- life cycle
    // A fresh empty D2A and a fresh 1 × 1 picture.
    virtual void Constructor();
    // The window opened: starts afresh, as Constructor does.
    virtual void Event_Open();
    // Draws myPict at (0, 0) at its own size; the areas to redraw are not needed.
    virtual void Event_Paint(QPainter& g);

    // --- backgrounds, in a colour that is restored afterwards
    virtual void ColorBackground(const QColor& c);
    virtual void WhiteBackground();
    virtual void LightGrayBackground();

    // --- circles, in the current colour
    virtual void DrawCircleCenterRadius(double x, double y, double radius);
    virtual void DrawCircleCenterRadiusYM(double x, double y, double radius);
    virtual void DrawFillCircleCenterRadius(double x, double y, double radius);
    virtual void DrawFillCircleCenterPixel(double x, double y, int radiusPixels);
    virtual void DrawFillCircleCenterPixelColor(double x, double y, int radiusPixels,
                                                const QColor& c);
    virtual void DrawDownHemiCircleCenterRadius(double x, double y, double radius);
    virtual void DrawFillDownHemiCircleCenterRadius(double x, double y, double radius);

    // --- the point list D2A as an open chain, in the current colour
    virtual void DrawD2A();
    virtual void DrawD2A_AndMirror();
    virtual void DrawD2A_AndReflection();
    virtual void DrawD2A_OnlyMirror();
    // White fans from a centre over the chain, then the chain in black (left set).
    virtual void DrawD2A_Opaque(double cx, double cy);
    virtual void DrawD2A_AndMirrorOpaque(double cx, double cy);
    virtual void DrawD2A_OnlyMirrorOpaque(double cx, double cy);

    // --- single pixels in their own colour
    virtual void DrawDot(double x, double y, const QColor& c);
    virtual void DrawDotSmallSize(double x, double y, int diameter, const QColor& c);
    virtual void DrawID_SquareNine(double x, double y, const QColor& c);
    virtual void DrawID_Star(double x, double y, const QColor& c);

    // --- filled polygons, in a colour that is restored afterwards
    virtual void DrawFillTriangle(double x1, double y1, double x2, double y2, double x3, double y3,
                                  const QColor& c);
    virtual void DrawFill4VertexPoly(double x1, double y1, double x2, double y2, double x3,
                                     double y3, double x4, double y4, const QColor& c);
    // Each text is a world coordinate, or "L", "R", "T", "B" for the control's left (0), right
    // (Width), top (0) and bottom (Height) edge.
    virtual void DrawFill4VertexPolyEdge(const QString& x1, const QString& y1, const QString& x2,
                                         const QString& y2, const QString& x3, const QString& y3,
                                         const QString& x4, const QString& y4, const QColor& c);
    virtual void DrawFillPoly(const Ref<Dou2Array>& points, const QColor& c);
    // Element 0 is not read; then x1, y1, x2, y2, ...
    virtual void DrawFillPolyOneArray(const Array<double>& values, const QColor& c);

    // --- lines, bands and squares
    virtual void DrawHorizontalLine(double y, const QColor& c);
    virtual void DrawVerticalLine(double x, const QColor& c);
    virtual void DrawRealLine(double x1, double y1, double x2, double y2);
    virtual void DrawRealLineColor(double x1, double y1, double x2, double y2, const QColor& c);
    virtual void DrawRealLineXM(double x1, double y1, double x2, double y2);
    virtual void DrawRealLineYM(double x1, double y1, double x2, double y2);
    virtual void DrawSquareCenterSide(double x, double y, double side);
    virtual void DrawStartStopVerticalBlock(double start, double stop, const QColor& c);
    // Sets the colour and leaves it set.
    virtual void DrawWaterRect(const QColor& c);

    // --- text; the font and size stay set on the drawing context
    virtual void DrawText(const QString& fontName, int size, const QColor& c, double x, double y,
                          const QString& text);
    virtual void DrawTextLeftUpperCorner(const QString& fontName, int size, const QColor& c,
                                         const QString& text);

    // --- coordinate model and picture
    virtual void ErasePictureReadyToDraw();
    virtual void InitialDimension();
    virtual void PaintFire();
    virtual void PixelToXY(int column, int row);
    virtual int xPixelFromX(int x);
    virtual int yPixelFromY(int y);
    // The pixel column of a world x rounded down rather than to the nearest: the column that
    // DrawVerticalLine draws on.
    int pixelColumnDown(double x) const;

  protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;

  private:
    RasterPicture& graphics() const;
    void fillBackground(const QColor& c);
    void fillPolygonIn(const Array<int>& points, const QColor& c);

    bool m_opened = false;
};

} // namespace vp
