#pragma once
// Retained vector shapes: small value types that the printing and the vector canvas build in
// pixel coordinates, collect in a Group2D and draw later onto any QPainter (a widget, an image
// or a printer page). Every property is a plain public member so that the builder that sets it
// and the test that reads it back see the same thing.
//
// Meanings the callers rely on:
//  - Border and Fill are opacities in per cent (0 none, 100 opaque); colours are 24-bit RGB (the
//    alpha of a QColor given here is ignored: opacity comes from Border or Fill).
//  - BorderWidth is the outline's width in pixels; 0 or less draws no outline.
//  - RectShape, OvalShape, ArcShape and PixmapShape are centred on (X, Y); a negative Width or
//    Height draws the box of the same size about the same centre.
//  - A CurveShape is the straight segment from (X, Y) to (X2, Y2), its outline the line itself.
//  - For a FigureShape and a Group2D, (X, Y) is an offset added to every point or member.
//  - A StringShape places its text block at (X, Y) by its alignment codes, Fill and FillColor
//    being the text's opacity and colour.
//  - An ArcShape draws the part of its oval from StartAngle through ArcAngle, in radians,
//    measured from the point right of the centre and turning clockwise on the page (rows grow
//    downwards), so 0 through pi is the lower half.
//
// A new shape has no outline and an opaque black interior, except a new curve, which is an
// opaque black line 1 pixel wide: so a background rectangle shows only its fill and a curve that
// gets only its two ends still shows.
//
// Shapes are painted with antialiasing off, by one of two pixel conventions (PixelConvention),
// which the caller chooses for the surface it paints.
#include "platform/Array.h"

#include <QColor>
#include <QImage>
#include <QPointF>
#include <QRect>
#include <QString>

#include <memory>
#include <vector>

class QPainter;

namespace vp {

// How a shape's geometry becomes ink.
//  - Exact, for printed sheets on every page device (a printer, a PDF, a test's image page):
//    the geometry goes to the painter as it is. A line runs between its two points, an oval is
//    the ellipse of its box (a circle of radius r about (cx, cy) is centred exactly there with
//    exactly that radius), a figure's outline runs through its points; the device decides the
//    pixels. A line of no length, or a box whose corners are one point, draws nothing: a page
//    shows none, and Qt would write it into a PDF as a path that readers reject.
//  - Raster, for the on-screen canvases only: an outline takes the pixels right of and below
//    its path, so a box of whole pixels is outlined through its outermost pixels and filled as
//    it lies; lines and figures of at most one pixel are set pixel by pixel, so that a mirrored
//    outline renders as the exact mirror image of its pixels.
enum class PixelConvention
{
    Exact,
    Raster
};

class Object2D
{
  public:
    virtual ~Object2D() = default;

    double X = 0.0;
    double Y = 0.0;
    double Border = 0.0;
    QColor BorderColor{0, 0, 0};
    double BorderWidth = 1.0;
    double Fill = 100.0;
    QColor FillColor{0, 0, 0};

    // Draws the shape with its position moved by `offset`, antialiasing off, by `convention`;
    // the painter's other state is left as it was. A shape with a coordinate or size that is not
    // a finite number draws nothing.
    void paint(QPainter& painter, QPointF offset = {},
               PixelConvention convention = PixelConvention::Exact) const
    {
        draw(painter, offset, convention);
    }
    virtual std::shared_ptr<Object2D> clone() const = 0;
    // Same kind and every member equal.
    virtual bool equals(const Object2D& other) const = 0;

  protected:
    Object2D() = default;
    Object2D(const Object2D&) = default;
    Object2D& operator=(const Object2D&) = default;
    bool sameStyle(const Object2D& o) const;
    virtual void draw(QPainter& painter, QPointF offset, PixelConvention convention) const = 0;
};

// A straight segment from (X, Y) to (X2, Y2). Order 0 is a straight segment; the curves of higher
// order are not modelled and draw straight as well.
class CurveShape : public Object2D
{
  public:
    CurveShape();
    double X2 = 0.0;
    double Y2 = 0.0;
    int Order = 0;

    std::shared_ptr<Object2D> clone() const override;
    bool equals(const Object2D& other) const override;

  protected:
    void draw(QPainter& painter, QPointF offset, PixelConvention convention) const override;
};

// The box shared by rectangles, ovals and arcs: Width x Height centred on (X, Y).
class BoxShape : public Object2D
{
  public:
    double Width = 0.0;
    double Height = 0.0;

    // The whole pixels the box covers when painted at `offset` by the Raster convention: each
    // edge moves to the nearest pixel boundary (halves up), so a box of whole size covers
    // exactly that many pixels.
    QRect pixelBox(QPointF offset = {}) const;

  protected:
    bool sameBox(const BoxShape& o) const;
};

class RectShape : public BoxShape
{
  public:
    std::shared_ptr<Object2D> clone() const override;
    bool equals(const Object2D& other) const override;

  protected:
    void draw(QPainter& painter, QPointF offset, PixelConvention convention) const override;
};

class OvalShape : public BoxShape
{
  public:
    std::shared_ptr<Object2D> clone() const override;
    bool equals(const Object2D& other) const override;

  protected:
    void draw(QPainter& painter, QPointF offset, PixelConvention convention) const override;
};

class ArcShape : public BoxShape
{
  public:
    double StartAngle = 0.0;
    double ArcAngle = 0.0;

    std::shared_ptr<Object2D> clone() const override;
    bool equals(const Object2D& other) const override;

  protected:
    void draw(QPainter& painter, QPointF offset, PixelConvention convention) const override;
};

// One segment of a figure, in single precision as AddLine takes it.
struct FigureLine
{
    float x1 = 0.0f;
    float y1 = 0.0f;
    float x2 = 0.0f;
    float y2 = 0.0f;
    bool operator==(const FigureLine&) const = default;
};

// A chain of straight segments. The outline is stroked as added, left open; the interior is
// filled as if the chain were closed back to its first point.
class FigureShape : public Object2D
{
  public:
    Array<FigureLine> Lines;
    void AddLine(float x1, float y1, float x2, float y2);

    std::shared_ptr<Object2D> clone() const override;
    bool equals(const Object2D& other) const override;

  protected:
    void draw(QPainter& painter, QPointF offset, PixelConvention convention) const override;
};

// A text, one line or several joined by line ends.
// Alignment codes: horizontally 0 puts the text's left edge on X, 2 its centre, 4 its right
// edge; vertically 1 puts its top on Y, 3 the baseline of its first line, 5 its bottom. Any
// other code is taken as 2 or 3. Lines are left, centre or right aligned within the block
// alike. (A block anchored by its first baseline grows downwards, so a description of several
// lines anchored near a page's corner stays on the page.)
// TextUnit says what TextSize measures: 0 and 1 pixels of the page, 2 points, 3 inches,
// 4 millimetres. TextFont "System" or empty is the application's font.
class StringShape : public Object2D
{
  public:
    QString Text;
    QString TextFont = QStringLiteral("System");
    double TextSize = 12.0;
    int TextUnit = 0;
    bool Bold = false;
    bool Italic = false;
    bool Underline = false;
    int HorizontalAlignment = 2;
    int VerticalAlignment = 3;

    // The text block's rectangle when painted on `painter` at `offset`.
    QRectF textBlock(QPainter& painter, QPointF offset = {}) const;

    std::shared_ptr<Object2D> clone() const override;
    bool equals(const Object2D& other) const override;

  protected:
    void draw(QPainter& painter, QPointF offset, PixelConvention convention) const override;
};

// A picture drawn at its own size with its middle pixel on (X, Y): a picture n pixels wide
// starts at column X - (n - 1) / 2, rounded. Transparent pixels let what lies beneath show.
class PixmapShape : public Object2D
{
  public:
    PixmapShape() = default;
    explicit PixmapShape(QImage picture);
    QImage Image;

    std::shared_ptr<Object2D> clone() const override;
    bool equals(const Object2D& other) const override;

  protected:
    void draw(QPainter& painter, QPointF offset, PixelConvention convention) const override;
};

// An ordered list of shapes, drawn in the order they were appended, each moved by (X, Y).
// Append copies the shape in; the members are shared read-only between copies of a group, so
// copying a group is cheap.
class Group2D : public Object2D
{
  public:
    Group2D() = default;

    void Append(const Object2D& shape);
    int Count() const { return static_cast<int>(m_items.size()); }
    // The member at `index`, 0 .. Count() - 1; anything else throws OutOfBoundsException.
    const Object2D& Item(int index) const;
    // The member at `index` as a `T`; a member of another kind throws RuntimeException.
    template <class T> const T& ItemAs(int index) const
    {
        const auto* p = dynamic_cast<const T*>(&Item(index));
        if (!p) throw RuntimeException(QStringLiteral("Member %1 is of another kind").arg(index));
        return *p;
    }
    // Drops every member.
    void Clear() { m_items.clear(); }

    std::shared_ptr<Object2D> clone() const override;
    bool equals(const Object2D& other) const override;

  protected:
    void draw(QPainter& painter, QPointF offset, PixelConvention convention) const override;

  private:
    std::vector<std::shared_ptr<const Object2D>> m_items;
};

} // namespace vp
