#pragma once
// The one rasteriser of the on-screen drawing: it turns lines, ovals and polygons into the exact
// pixels they cover, as runs along pixel rows (spans), and finds the pixels a drawn outline
// encloses. The raster canvas's picture writes the spans straight into its scanlines; the
// retained shapes fill them one at a time through the painter of the widget or image they are
// painted on. The pixels thereby do not depend on the paint engine's tie-breaking, and mirror
// images come out as exact mirror images.
//
// Pixel (i, j) is the unit square from (i, j) to (i + 1, j + 1); its centre is (i + 0.5, j + 0.5).
// - A line sets, for every whole step along its longer axis between its ends, the pixel whose
//   position across is nearest to the line, measured with pixel (i, j) at (i, j). Where the line
//   runs exactly between two pixels, the tie rule decides: both, or the even one. Either rule
//   keeps a line and its mirror about any pixel row or column exact mirror images, and the
//   pixels do not depend on which end comes first. A line of whole ends covers both end pixels.
// - An oval of the raster picture, for a box of whole pixels (left, top, width, height), fills
//   the pixels whose centres lie inside the ellipse inscribed in the box, or on it; its outline
//   is the border of that fill: the filled pixels with a neighbour left, right, above or below
//   that is not filled. So an outline and a fill of the same box agree.
// - An oval of the retained shapes is traced instead: see tracedOvalOutline.
// - A polygon fills the pixels whose centres lie inside it or on its edges (even-odd rule), and
//   the pixels of its edges as lines with even ties.
// Every function hands over only the spans that fall in `area`, each span once; spans of one
// call never overlap.
#include <QImage>
#include <QPointF>
#include <QRect>
#include <QtGlobal>

#include <vector>

namespace vp::raster {

// The pixels of a row from column `left` through column `right`.
struct Span
{
    int row = 0;
    int left = 0;
    int right = 0;
    bool operator==(const Span&) const = default;
};

// Takes the spans as they are made.
class SpanSink
{
  public:
    virtual ~SpanSink() = default;
    virtual void span(int row, int left, int right) = 0;
};

// Collects the spans in a list.
class SpanList : public SpanSink
{
  public:
    std::vector<Span> spans;
    void span(int row, int left, int right) override { spans.push_back({row, left, right}); }
    // Sorts the spans by row and column and joins those that overlap or touch, so that every
    // pixel is held once.
    void normalise();
};

// How a line that runs exactly between two pixels is drawn there.
enum class Tie
{
    Both, // both pixels
    Even  // the one of even row (or column, for a line steeper than 45 degrees)
};

// The line between two points, which may lie anywhere; ends that are not finite draw nothing.
void line(QPointF a, QPointF b, Tie tie, const QRect& area, SpanSink& out);

// The fill or the outline of the oval inscribed in `box`.
void ovalFill(const QRect& box, const QRect& area, SpanSink& out);
void ovalOutline(const QRect& box, const QRect& area, SpanSink& out);

// The oval the retained shapes draw for a box of whole pixels: the outline traced by the
// midpoint walk through the box's outermost pixels, as the paint engine traces it, and the fill
// of everything that outline encloses, the outline included. Boxes less than two pixels wide or
// high draw nothing here.
void tracedOvalOutline(const QRect& box, const QRect& area, SpanSink& out);
void tracedOvalFill(const QRect& box, const QRect& area, SpanSink& out);

// The pixels that a closed outline encloses, the outline included: `outline` holds the
// outline's pixels (those not fully transparent), its pixel (0, 0) lying at `origin`. A pixel is
// enclosed when no path through the image's other pixels, stepping left, right, up or down,
// leads from it out of the image. An outline that shows a diagonal step between two of its
// pixels is closed there.
void enclosed(const QImage& outline, QPoint origin, const QRect& area, SpanSink& out);

// The polygon through `points`, closed back to the first; fewer than three fill nothing.
void polygonFill(const std::vector<QPoint>& points, const QRect& area, SpanSink& out);

} // namespace vp::raster
