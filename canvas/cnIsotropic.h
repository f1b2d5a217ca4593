#pragma once
// The vector preview canvas: world coordinates (millimetres in the preview) at one scale on both
// axes, world y up. Drawing operations do not paint: each turns its primitive into retained
// shapes in control pixels and appends them to the group g2D_Draw, which every paint draws whole.
//
// A redraw: write the world box (xMin, xMax, yMin, yMax) and call erasePictureReadyToDraw, in
// either order; then initialDimension, a background, the primitives, and paintFire.
//
// An opaque background that covers the whole control hides everything drawn before it, so the
// shapes it hides are dropped when it is appended: the group holds one redraw's shapes however
// often the preview redraws, and shows the same picture. Lines that lie wholly off the control
// are not kept either, so what the group holds is bounded by what can show.
//
// Every operation catches its own run-time failures and reports them in the canvas's "Oops!"
// form, then returns; the group is appended to only in an operation's last step.
#include "canvas/IsotropicModel.h"
#include "model/Dou2Array.h"
#include "platform/Array.h"
#include "platform/Ref.h"
#include "platform/Shapes.h"

#include <QColor>
#include <QImage>
#include <QRegion>
#include <QString>
#include <QWidget>

namespace vp {

class Polyline;

class cnIsotropic : public QWidget, public IsotropicModel
{
    Q_OBJECT

  public:
    // Runs Constructor, so the control has its point list and group from the start.
    explicit cnIsotropic(QWidget* parent = nullptr);

    // Kept for the life of the control; nothing reads them.
    Array<double> arX = Array<double>(1);
    Array<double> arY = Array<double>(1);
    // The control's own point list (x in ar1, y in ar2, world units) that the point-list
    // operations draw; the caller fills it before each such call.
    Ref<Dou2Array> D2A;
    // The world point found by the last PixelToXY.
    double pixelToX = 0.0;
    double pixelToY = 0.0;
    // Shapes that paint draws after the group; nothing fills it.
    Array<Ref<Object2D>> ao2D_Stack;
    // The retained drawing.
    Ref<Group2D> g2D_Draw;
    // An off-screen picture of the control's size that only drawFillPoly draws into; paint never
    // shows it. Transparent when made. A redraw only asks for a fresh one; it is made when first
    // used (see usedPicture), so that redraws that never fill cost nothing.
    Ref<QImage> myPict;
    // The picture as drawFillPoly uses it: first made fresh, at the size erasePictureReadyToDraw
    // took, when that asked for one since.
    const Ref<QImage>& usedPicture();

    // A fresh empty point list and a fresh empty group in place of the old ones.
    virtual void Constructor();
    // The control's Open event: Constructor again, then TellWindowOpen. Runs by itself when the
    // control is first shown, unless called before.
    virtual void Event_Open();
    // Draws the group, then ao2D_Stack, then the lines DrawRealLineYM__ handed over, on `g` at
    // (0, 0). The areas are ignored: the whole drawing is painted every time.
    virtual void Event_Paint(QPainter& g, const QRegion& areas = {});

    // --- coordinate model
    virtual void initialDimension();
    virtual int xPixelFromX(double x);
    virtual int yPixelFromY(double y);
    virtual void PixelToXY(int column, int row);

    // --- backgrounds and full-span lines
    virtual void colorBackground(const QColor& colour, double fill);
    virtual void whiteBackground(double fill);
    virtual void lightGrayBackground(double fill);
    virtual void drawWaterRect(const QColor& colour, double fill);
    virtual void drawVerticalLine(double x, const QColor& colour);
    virtual void drawHorizontalLine(double y, const QColor& colour);

    // --- segments and their mirrors
    virtual void drawRealLine(double x1, double y1, double x2, double y2, double border,
                              const QColor& colour, double borderWidth);
    virtual void drawRealLineColor(double x1, double y1, double x2, double y2,
                                   const QColor& colour);
    virtual void drawRealLineYM(double x1, double y1, double x2, double y2, double border,
                                const QColor& colour, double borderWidth);
    virtual void drawRealLineXM(double x1, double y1, double x2, double y2, double border,
                                const QColor& colour, double borderWidth);
    // The segment and its mirror about x = 0, in the default pen, shown at the next paint only
    // and kept nowhere. Asks for that paint; a hidden control shows nothing.
    virtual void DrawRealLineYM__(double x1, double y1, double x2, double y2);

    // --- point-list outlines
    virtual void drawD2A(double border, const QColor& colour, double borderWidth);
    virtual void drawD2A_AndMirror(double border, const QColor& colour, double borderWidth);
    virtual void drawD2A_AndReflection();
    virtual void drawD2A_OnlyMirror();

    // --- opaque figures, filled polygons, polylines
    virtual void drawD2A_Opaque();
    virtual void drawD2A_AndMirrorOpaque();
    virtual void drawD2A_OnlyMirrorOpaque();
    virtual void drawFillPoly(const Ref<Dou2Array>& points, const QColor& colour);
    virtual void drawPolyline(const Ref<Polyline>& polyline, double border, const QColor& colour,
                              double borderWidth);

    // --- circles, squares, rectangles
    virtual void drawCircleCenterRadius(double x, double y, double radius, bool fromCorner,
                                        double border, const QColor& borderColor,
                                        double borderWidth, double fill, const QColor& fillColor);
    virtual void drawCircleCenterRadiusYM(double x, double y, double radius, bool fromCorner,
                                          double border, const QColor& borderColor,
                                          double borderWidth, double fill, const QColor& fillColor);
    virtual void drawSquareCenterSide(double x, double y, double side, bool fromCorner,
                                      double border, const QColor& borderColor, double borderWidth,
                                      double fill, const QColor& fillColor);
    virtual void drawRectangleCenterWthHt(double x, double y, double width, double height,
                                          bool fromCorner, double border, const QColor& borderColor,
                                          double borderWidth, double fill, const QColor& fillColor);
    virtual void drawCirclePixelAtLocation(double x, double y, double radiusPixels, double border,
                                           const QColor& borderColor, double borderWidth,
                                           double fill, const QColor& fillColor);
    virtual void drawDownHemiCircleCenterRadius(double x, double y, double radius, double border,
                                                const QColor& borderColor, double borderWidth,
                                                double fill, const QColor& fillColor);

    // --- figures (the figure's position figureX, figureY is in pixels)
    virtual void drawTriangle(double x1, double y1, double x2, double y2, double x3, double y3,
                              double border, const QColor& borderColor, double borderWidth,
                              double fill, const QColor& fillColor, double figureX, double figureY);
    virtual void draw4VertexPoly(double x1, double y1, double x2, double y2, double x3, double y3,
                                 double x4, double y4, double border, const QColor& borderColor,
                                 double borderWidth, double fill, const QColor& fillColor,
                                 double figureX, double figureY);
    // `values` holds world x and y alternating, at least three points.
    virtual void drawPolygon(const Ref<Array<double>>& values, double border,
                             const QColor& borderColor, double borderWidth, double fill,
                             const QColor& fillColor, double figureX, double figureY);

    // --- text
    virtual void drawText(const QString& text, double x, double y, const QString& fontName,
                          double size, int horizontalAlignment, int verticalAlignment, double fill,
                          const QColor& colour, bool bold, bool italic, bool underline);
    virtual void drawTextLeftUpperCorner(const QString& text, const QString& fontName, double size,
                                         double fill, const QColor& colour, bool bold, bool italic,
                                         bool underline);

    // --- pixel markers
    virtual void drawDot3Pixel(double x, double y, const QColor& colour);
    virtual void drawSquareNine(double x, double y, const QColor& colour);
    virtual void drawStar(double x, double y, const QColor& colour);
    virtual void drawDotSmallSize(double x, double y, int diameter, const QColor& colour);

    // --- redraw cycle
    virtual void paintFire();
    virtual void erasePictureReadyToDraw();

  signals:
    void TellWindowOpen();

  protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

  private:
    // Appends to g2D_Draw; an opaque rectangle covering the whole control first drops what it
    // hides. A line that lies wholly off the control is left out, and so are a group's member
    // lines that do; a group that loses every member is left out.
    void appendToDrawing(const Object2D& shape);
    // Whether some pixel of `shape`, painted at `offset`, may fall on the control. Only lines
    // are judged; every other shape counts as seen, and a group when any member is or when it
    // is empty.
    bool canBeSeen(const Object2D& shape, QPointF offset) const;
    bool hidesWholeControl(const RectShape& r) const;
    void appendMarker(double x, double y, const QImage& picture);

    bool m_opened = false;
    // The size of the fresh picture erasePictureReadyToDraw asked for; empty when none is due.
    QSize m_pictureDue;
    // The lines of DrawRealLineYM__ since the last paint, drawn by the next one and forgotten.
    Group2D m_directLines;
};

} // namespace vp
