/*
 * Draws a world-coordinate preview into an off-screen raster picture and copies that picture whole
 * onto the control at each paint. Each drawing operation turns world x and y into pixel columns
 * and rows through pixelColumn, pixelRow, pixelColumnDown and the scale xToPixel, then draws into
 * graphics(), the picture held in myPict. Operations given a colour mostly set the picture's fore
 * colour and put the old one back; the rest draw in whatever fore colour is current. A redraw
 * makes a fresh picture of the control's size with ErasePictureReadyToDraw, fits the world box
 * with InitialDimension, draws, and asks for a paint with PaintFire. Drawing operations run inside
 * guarded or their own try block, so a failure is reported under the operation's name, the caller
 * goes on, and whatever was drawn before the failure stays in the picture.
 */
#include "canvas/cnvsIsotropic.h"

#include "platform/Platform.h"
#include "platform/Report.h"
#include "platform/ReportGate.h"

#include <QPainter>

#include <cmath>
#include <limits>

namespace vp {

namespace {

// The class name that every failure report from this canvas carries.
const QString kClass = QStringLiteral("cnvsIsotropic");

// The opaque fans fill their triangles in white and then draw the outline over them in black.
const QColor kBlack = QColor::fromRgb(0x000000);
const QColor kWhite = QColor::fromRgb(0xFFFFFF);

// Runs `body`; any failure at all becomes the canvas's report under `member`, and the caller
// goes on. A failure inside the report itself goes on to the caller.
template <class F> void guarded(const char* member, F&& body)
{
    try {
        body();
    } catch (...) {
        // The report carries the label "Method Name" and the member passed in. Nothing already
        // drawn by the body is undone.
        report::customControl(kClass, QStringLiteral("Method Name"), QLatin1String(member));
    }
}

// Works like guarded, for bodies that return a pixel value. A failure is reported and returns 0,
// which the caller cannot tell apart from a real column or row 0.
template <class F> int guardedInt(const char* member, F&& body)
{
    try {
        return body();
    } catch (...) {
        report::customControl(kClass, QStringLiteral("Method Name"), QLatin1String(member));
        return 0;
    }
}

// The number as the general number-to-text conversion writes it: up to seven significant
// digits, no trailing zeros.
QString numberText(double v)
{
    // For example, 0.1 gives "0.1" and 12345678 gives "1.234568e+07".
    return QString::number(v, 'g', 7);
}

// A coordinate text as a number; a text that holds no number counts as 0.
double textNumber(const QString& text)
{
    bool ok = false;
    // Surrounding spaces are dropped first, so " 2.5 " reads as 2.5. "abc" fails to convert and
    // gives 0.
    const double v = text.trimmed().toDouble(&ok);
    return ok ? v : 0.0;
}

} // namespace

cnvsIsotropic::cnvsIsotropic(QWidget* parent) : QWidget(parent)
{
    // Runs here so that the point list and the picture exist before the control is first shown or
    // drawn on.
    Constructor();
}

cnvsIsotropic::~cnvsIsotropic() = default;

RasterPicture& cnvsIsotropic::graphics() const
{
    // Every drawing operation and every paint reach the picture through this call, anew each time.
    // A picture replaced by ErasePictureReadyToDraw is therefore used at once.
    return deref(myPict);
}

int cnvsIsotropic::pixelColumnDown(double x) const
{
    // Rounds the scaled x down before adding the zero column. With xToPixel 2 and xZeroPix 100, x
    // = 1.7 gives floor(3.4) + 100 = 103. Vertical lines and small dots use this; the other
    // operations use pixelColumn.
    return toPixelInt(std::floor(x * xToPixel) + xZeroPix);
}

// ---------------------------------------------------------------- life cycle

void cnvsIsotropic::Constructor()
{
    // Both the point list and the picture are replaced, so anything drawn before is lost. The
    // picture is 1 × 1 until ErasePictureReadyToDraw makes one of the control's size.
    guarded("Constructor", [&] {
        D2A = std::make_shared<Dou2Array>();
        myPict = std::make_shared<RasterPicture>(1, 1);
    });
}

void cnvsIsotropic::Event_Open()
{
    // Set before Constructor runs so that showEvent does not run the Open event a second time. The
    // rerun of Constructor discards any point list and picture made before the control was shown.
    m_opened = true;
    Constructor();
}

void cnvsIsotropic::Event_Paint(QPainter& g)
{
    try {
        // The whole picture is copied at the control's top-left corner on every paint, whatever
        // part needs repainting.
        g.drawImage(0, 0, graphics().image());
    } catch (...) {
        // Paint failures are reported under "Event Name" rather than a member name.
        report::customControl(kClass, QStringLiteral("Event Name"), QStringLiteral("Paint"));
    }
}

void cnvsIsotropic::paintEvent(QPaintEvent*)
{
    const RedrawScope redraw(this);
    QPainter g(this);
    Event_Paint(g);
}

void cnvsIsotropic::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // The Open event comes once, when the control is first shown with its window, unless it
    // was called before.
    if (!m_opened) Event_Open();
}

// ---------------------------------------------------------------- backgrounds

void cnvsIsotropic::fillBackground(const QColor& c)
{
    // The old fore colour is put back afterwards, so later operations that take no colour keep
    // drawing as before.
    const QColor remembered = graphics().foreColor();
    graphics().setForeColor(c);
    // The control's size, not the picture's: the fill is clipped to the picture.
    graphics().fillRect(0, 0, width(), height());
    graphics().setForeColor(remembered);
}

void cnvsIsotropic::ColorBackground(const QColor& c)
{
    guarded("ColorBackground", [&] { fillBackground(c); });
}

void cnvsIsotropic::WhiteBackground()
{
    guarded("WhiteBackground", [&] { fillBackground(QColor::fromRgb(0xFFFFFF)); });
}

void cnvsIsotropic::LightGrayBackground()
{
    // The same fill as ColorBackground, with a fixed light gray.
    guarded("LightGrayBackground", [&] { fillBackground(QColor::fromRgb(0xE6E6E6)); });
}

// ---------------------------------------------------------------- circles

void cnvsIsotropic::DrawCircleCenterRadius(double x, double y, double radius)
{
    guarded("DrawCircleCenterRadius", [&] {
        // The bounding square starts at the column of x − r and the row of y + r; world y points
        // up, so the larger y is the top row. Its side is the diameter scaled by xToPixel and
        // rounded: at scale 2, r = 5 gives d = 20 pixels. The circle is drawn in the current fore
        // colour.
        const int left = pixelColumn(x - radius);
        const int top = pixelRow(y + radius);
        const int d = toPixelInt(roundPixel(xToPixel * (radius * 2)));
        graphics().drawOval(left, top, d, d);
    });
}

void cnvsIsotropic::DrawCircleCenterRadiusYM(double x, double y, double radius)
{
    guarded("DrawCircleCenterRadiusYM", [&] {
        const int left = pixelColumn(x - radius);
        const int top = pixelRow(y + radius);
        const int d = toPixelInt(roundPixel(xToPixel * (radius * 2)));
        graphics().drawOval(left, top, d, d);
        // The mirror about x = 0 shares the top row and the diameter; only its left edge moves, to
        // the column of −x − r.
        graphics().drawOval(pixelColumn(-x - radius), top, d, d);
    });
}

void cnvsIsotropic::DrawFillCircleCenterRadius(double x, double y, double radius)
{
    guarded("DrawFillCircleCenterRadius", [&] {
        // The same square as the outline's, so that a disc and its circle coincide.
        const int left = pixelColumn(x - radius);
        const int top = pixelRow(y + radius);
        const int d = toPixelInt(roundPixel(xToPixel * (radius * 2)));
        graphics().fillOval(left, top, d, d);
    });
}

void cnvsIsotropic::DrawFillCircleCenterPixel(double x, double y, int radiusPixels)
{
    guarded("DrawFillCircleCenterPixel", [&] {
        // Example: a centre at column 50 with radius 3 gives a square at column 47 with side 6.
        const double cx = pixelColumn(x);
        const double cy = pixelRow(y);
        const int d = toPixelInt(2.0 * radiusPixels);
        graphics().fillOval(toPixelInt(cx - radiusPixels), toPixelInt(cy - radiusPixels), d, d);
    });
}

void cnvsIsotropic::DrawFillCircleCenterPixelColor(double x, double y, int radiusPixels,
                                                   const QColor& c)
{
    guarded("DrawFillCircleCenterPixelColor", [&] {
        const double cx = pixelColumn(x);
        const double cy = pixelRow(y);
        const int d = toPixelInt(2.0 * radiusPixels);
        const int left = toPixelInt(cx - radiusPixels);
        const int top = toPixelInt(cy - radiusPixels);
        // Only this call's disc takes colour c; the previous fore colour is put back after the
        // fill.
        const QColor remembered = graphics().foreColor();
        graphics().setForeColor(c);
        graphics().fillOval(left, top, d, d);
        graphics().setForeColor(remembered);
    });
}

namespace {

// The lower half of a circle as 21 points from the left end of the diameter through the bottom
// to the right end; the angle step falls just short of pi / 20 so that the last point stays
// on the near side of the right end.
constexpr int kHemiSteps = 20;
const double kHemiStep = 3.141592653589793 / kHemiSteps - 1e-9;

struct HemiPoint
{
    int column;
    int row;
};

// Point i lies at angle a = i × step: its column is cx − rp·cos a and its row is cy + rp·sin a,
// each rounded. Rows grow downward, so a positive sine puts the point below the centre. i = 0 is
// the left end, and i = 10 is nearly straight below the centre.
HemiPoint hemiPoint(int cx, int cy, double rp, int i)
{
    const double a = kHemiStep * i;
    return {toPixelInt(cx - roundPixel(rp * std::cos(a))),
            toPixelInt(cy + roundPixel(rp * std::sin(a)))};
}

} // namespace

void cnvsIsotropic::DrawDownHemiCircleCenterRadius(double x, double y, double radius)
{
    guarded("DrawDownHemiCircleCenterRadius", [&] {
        const int cx = pixelColumn(x);
        const int cy = pixelRow(y);
        const double rp = xToPixel * radius;
        // The walk starts at the left end of the diameter, so the first segment runs to point 0,
        // at or next to that same pixel.
        HemiPoint p{toPixelInt(roundPixel(cx - rp)), cy};
        for (int i = 0; i <= kHemiSteps; ++i) {
            const HemiPoint q = hemiPoint(cx, cy, rp, i);
            graphics().drawLine(p.column, p.row, q.column, q.row);
            p = q;
        }
        // The last segment ends on the diameter's right end, on the centre row. The whole outline
        // is drawn in the current fore colour.
        graphics().drawLine(p.column, p.row, toPixelInt(std::trunc(cx + rp)), cy);
    });
}

void cnvsIsotropic::DrawFillDownHemiCircleCenterRadius(double x, double y, double radius)
{
    guarded("DrawFillDownHemiCircleCenterRadius", [&] {
        // Indices start at 1. The 21 arc points take indices 1 to 42 and the right end takes 43
        // and 44, so the array needs 2 × 20 + 4 = 44 slots.
        Array<int> points(2 * kHemiSteps + 4);
        const int cx = pixelColumn(x);
        const int cy = pixelRow(y);
        const double rp = xToPixel * radius;
        for (int i = 0; i <= kHemiSteps; ++i) {
            const HemiPoint q = hemiPoint(cx, cy, rp, i);
            points.at(2 * i + 1) = q.column;
            points.at(2 * i + 2) = q.row;
        }
        // 2 × 21 + 1 = 43, the slot just after the last arc point.
        points.at(2 * (kHemiSteps + 1) + 1) = toPixelInt(std::trunc(cx + rp));
        points.at(2 * (kHemiSteps + 1) + 2) = cy;
        graphics().fillPolygon(points);
    });
}

// ---------------------------------------------------------------- point-list outlines

namespace {
// Walks the point list's segments in order, row i - 1 to row i, handing each to `draw`; the
// list is looked up again for every segment, so a failure part way leaves the segments drawn.
template <class Draw> void eachD2ASegment(const Ref<Dou2Array>& d2a, Draw&& draw)
{
    // Rows 0 to n hold n + 1 points and so n segments. A list whose uBound is 0 draws no segment.
    const int n = deref(d2a).uBound();
    for (int i = 1; i <= n; ++i) {
        Dou2Array& list = deref(d2a);
        // One read after the other: the order of a call's arguments is left open.
        const double x0 = list.get1(i - 1);
        const double y0 = list.get2(i - 1);
        const double x1 = list.get1(i);
        const double y1 = list.get2(i);
        draw(x0, y0, x1, y1);
    }
}
} // namespace

void cnvsIsotropic::DrawD2A()
{
    guarded("DrawD2A", [&] {
        // Each segment is drawn in the current fore colour through DrawRealLine. That call's own
        // guard reports a failing segment and lets the walk go on.
        eachD2ASegment(
            D2A, [&](double x0, double y0, double x1, double y1) { DrawRealLine(x0, y0, x1, y1); });
    });
}

void cnvsIsotropic::DrawD2A_AndMirror()
{
    guarded("DrawD2A_AndMirror", [&] {
        eachD2ASegment(D2A, [&](double x0, double y0, double x1, double y1) {
            // Each segment is drawn together with its mirror about x = 0.
            DrawRealLineYM(x0, y0, x1, y1);
        });
    });
}

void cnvsIsotropic::DrawD2A_AndReflection()
{
    guarded("DrawD2A_AndReflection", [&] {
        eachD2ASegment(D2A, [&](double x0, double y0, double x1, double y1) {
            // Each segment is drawn together with its reflection about y = 0.
            DrawRealLineXM(x0, y0, x1, y1);
        });
    });
}

void cnvsIsotropic::DrawD2A_OnlyMirror()
{
    guarded("DrawD2A_OnlyMirror", [&] {
        eachD2ASegment(D2A, [&](double x0, double y0, double x1, double y1) {
            // Only the mirror about x = 0 is drawn; the list itself is not.
            DrawRealLine(-x0, y0, -x1, y1);
        });
    });
}

// ---------------------------------------------------------------- opaque fans

void cnvsIsotropic::DrawD2A_Opaque(double cx, double cy)
{
    // White triangles from (cx, cy) to each segment cover what lies behind the figure. The outline
    // comes after them, so the fills cannot hide it.
    guarded("DrawD2A_Opaque", [&] {
        eachD2ASegment(D2A, [&](double x0, double y0, double x1, double y1) {
            DrawFillTriangle(cx, cy, x0, y0, x1, y1, kWhite);
        });
        // The fore colour stays black after this call, so later operations that take no colour
        // draw in black.
        graphics().setForeColor(kBlack);
        eachD2ASegment(
            D2A, [&](double x0, double y0, double x1, double y1) { DrawRealLine(x0, y0, x1, y1); });
    });
}

void cnvsIsotropic::DrawD2A_AndMirrorOpaque(double cx, double cy)
{
    guarded("DrawD2A_AndMirrorOpaque", [&] {
        eachD2ASegment(D2A, [&](double x0, double y0, double x1, double y1) {
            DrawFillTriangle(cx, cy, x0, y0, x1, y1, kWhite);
        });
        // The mirrored fan keeps the same centre, not its mirror image.
        eachD2ASegment(D2A, [&](double x0, double y0, double x1, double y1) {
            DrawFillTriangle(cx, cy, -x0, y0, -x1, y1, kWhite);
        });
        graphics().setForeColor(kBlack);
        eachD2ASegment(D2A, [&](double x0, double y0, double x1, double y1) {
            DrawRealLineYM(x0, y0, x1, y1);
        });
    });
}

void cnvsIsotropic::DrawD2A_OnlyMirrorOpaque(double cx, double cy)
{
    // Only the mirrored figure is filled and outlined; the list itself is not drawn.
    guarded("DrawD2A_OnlyMirrorOpaque", [&] {
        eachD2ASegment(D2A, [&](double x0, double y0, double x1, double y1) {
            DrawFillTriangle(cx, cy, -x0, y0, -x1, y1, kWhite);
        });
        graphics().setForeColor(kBlack);
        eachD2ASegment(D2A, [&](double x0, double y0, double x1, double y1) {
            DrawRealLine(-x0, y0, -x1, y1);
        });
    });
}

// ---------------------------------------------------------------- pixel dots and markers

void cnvsIsotropic::DrawDot(double x, double y, const QColor& c)
{
    // Sets a single pixel in colour c without touching the fore colour, at the rounded column
    // rather than the rounded-down one.
    guarded("DrawDot", [&] { graphics().setPixel(pixelColumn(x), pixelRow(y), c); });
}

void cnvsIsotropic::DrawDotSmallSize(double x, double y, int diameter, const QColor& c)
{
    guarded("DrawDotSmallSize", [&] {
        // An even diameter draws as the odd one below it.
        const long long d = diameter % 2 == 0 ? static_cast<long long>(diameter) - 1 : diameter;
        const int column = pixelColumnDown(x);
        const int row = pixelRow(y);
        int reach = 0; // the largest |dx| + |dy| of the pattern
        // Only 1, 3, 5 and 7 are drawn; 2, 4, 6 and 8 reach them through the step above. Any other
        // diameter, 0 included, shows a message box and draws nothing.
        switch (d) {
        case 1:
            reach = 0;
            break;
        case 3:
            reach = 1;
            break;
        case 5:
            reach = 2;
            break;
        case 7:
            reach = 3;
            break;
        default:
            platform().messageBox(QStringLiteral(
                "Logical Problem CLASS: cnvsIsotropic * METHOD: DrawDotSmallSize has not been "
                "written for this diameter"));
            return;
        }
        RasterPicture& g = graphics();
        for (int dy = -reach; dy <= reach; ++dy)
            for (int dx = -reach; dx <= reach; ++dx) {
                const int ax = std::abs(dx), ay = std::abs(dy);
                // Up to 5 a diamond; 7 is the 5 × 5 square with one more pixel on each axis.
                const bool set = d == 7 ? (ax <= 2 && ay <= 2) || (ax + ay == 3 && ax * ay == 0)
                                        : ax + ay <= reach;
                // The pixel counts are 1, 5 and 13 for diameters up to 5, and 25 + 4 = 29 for 7.
                if (set) g.setPixel(column + dx, row + dy, c);
            }
    });
}

void cnvsIsotropic::DrawID_SquareNine(double x, double y, const QColor& c)
{
    guarded("DrawID_SquareNine", [&] {
        // A hollow 5 × 5 ring around the point: 5 pixels on the top row, 5 on the bottom and 3 on
        // each side, 16 in all, with the centre left unset.
        const int cx = pixelColumn(x);
        const int cy = pixelRow(y);
        RasterPicture& g = graphics();
        for (int i = -2; i <= 2; ++i)
            g.setPixel(cx + i, cy - 2, c);
        for (int j = -1; j <= 1; ++j) {
            g.setPixel(cx - 2, cy + j, c);
            g.setPixel(cx + 2, cy + j, c);
        }
        for (int i = -2; i <= 2; ++i)
            g.setPixel(cx + i, cy + 2, c);
    });
}

void cnvsIsotropic::DrawID_Star(double x, double y, const QColor& c)
{
    guarded("DrawID_Star", [&] {
        // Arms reach 7 pixels along the row and the column and 5 along each diagonal, with the
        // centre pixel left unset: 28 + 20 = 48 pixels.
        const int cx = pixelColumn(x);
        const int cy = pixelRow(y);
        RasterPicture& g = graphics();
        for (int i = -7; i <= 7; ++i)
            if (i != 0) g.setPixel(cx + i, cy, c);
        for (int j = -7; j <= 7; ++j)
            if (j != 0) g.setPixel(cx, cy + j, c);
        for (int k = 1; k <= 5; ++k)
            g.setPixel(cx + k, cy + k, c);
        for (int k = 1; k <= 5; ++k)
            g.setPixel(cx + k, cy - k, c);
        for (int k = 1; k <= 5; ++k)
            g.setPixel(cx - k, cy + k, c);
        for (int k = 1; k <= 5; ++k)
            g.setPixel(cx - k, cy - k, c);
    });
}

// ---------------------------------------------------------------- filled polygons

void cnvsIsotropic::fillPolygonIn(const Array<int>& points, const QColor& c)
{
    // `points` holds column and row pairs starting at index 1. The fill uses c, and the old fore
    // colour is put back afterwards.
    const QColor remembered = graphics().foreColor();
    graphics().setForeColor(c);
    graphics().fillPolygon(points);
    graphics().setForeColor(remembered);
}

void cnvsIsotropic::DrawFillTriangle(double x1, double y1, double x2, double y2, double x3,
                                     double y3, const QColor& c)
{
    guarded("DrawFillTriangle", [&] {
        // Indices 1 to 6 hold the column and row of each vertex in turn.
        Array<int> points(6);
        points.at(1) = pixelColumn(x1);
        points.at(2) = pixelRow(y1);
        points.at(3) = pixelColumn(x2);
        points.at(4) = pixelRow(y2);
        points.at(5) = pixelColumn(x3);
        points.at(6) = pixelRow(y3);
        fillPolygonIn(points, c);
    });
}

void cnvsIsotropic::DrawFill4VertexPoly(double x1, double y1, double x2, double y2, double x3,
                                        double y3, double x4, double y4, const QColor& c)
{
    guarded("DrawFill4VertexPoly", [&] {
        Array<int> points(8);
        points.at(1) = pixelColumn(x1);
        points.at(2) = pixelRow(y1);
        points.at(3) = pixelColumn(x2);
        points.at(4) = pixelRow(y2);
        points.at(5) = pixelColumn(x3);
        points.at(6) = pixelRow(y3);
        points.at(7) = pixelColumn(x4);
        points.at(8) = pixelRow(y4);
        fillPolygonIn(points, c);
    });
}

void cnvsIsotropic::DrawFill4VertexPolyEdge(const QString& x1, const QString& y1, const QString& x2,
                                            const QString& y2, const QString& x3, const QString& y3,
                                            const QString& x4, const QString& y4, const QColor& c)
{
    guarded("DrawFill4VertexPolyEdge", [&] {
        const QString* texts[] = {&x1, &y1, &x2, &y2, &x3, &y3, &x4, &y4};
        Array<int> points(8);
        for (int k = 1; k <= 8; ++k) {
            // Odd k are columns and even k are rows. For example, "L", "B", "R", "B", "R", "0",
            // "L", "0" fills the full width from the bottom edge up to the row of world y = 0. A
            // text that holds no number places the vertex on world 0.
            const QString& t = *texts[k - 1];
            // The letters name an edge at any position; R and B are one past the last pixel.
            if (t == QLatin1String("L"))
                points.at(k) = 0;
            else if (t == QLatin1String("R"))
                points.at(k) = width();
            else if (t == QLatin1String("T"))
                points.at(k) = 0;
            else if (t == QLatin1String("B"))
                points.at(k) = height();
            else if (k % 2 == 1)
                points.at(k) = pixelColumn(textNumber(t));
            else
                points.at(k) = pixelRow(textNumber(t));
        }
        fillPolygonIn(points, c);
    });
}

void cnvsIsotropic::DrawFillPoly(const Ref<Dou2Array>& points, const QColor& c)
{
    guarded("DrawFillPoly", [&] {
        Dou2Array& list = deref(points);
        const int u = list.uBound();
        // 2u + 2 must fit in an int. A larger count throws, guarded reports the failure, and
        // nothing is filled.
        if (u > (std::numeric_limits<int>::max() - 2) / 2)
            throw OutOfBoundsException(QStringLiteral("Too many points: %1").arg(u));
        // Rows 0 to u give u + 1 vertices, each in slots 2i + 1 and 2i + 2; for u = 2 that is 6
        // slots.
        Array<int> polygon(2 * u + 2);
        for (int i = 0; i <= u; ++i) {
            polygon.at(2 * i + 1) = pixelColumn(list.get1(i));
            polygon.at(2 * i + 2) = pixelRow(list.get2(i));
        }
        fillPolygonIn(polygon, c);
    });
}

void cnvsIsotropic::DrawFillPolyOneArray(const Array<double>& values, const QColor& c)
{
    guarded("DrawFillPolyOneArray", [&] {
        // `values` starts at index 1, with x at each odd index and its y at the next index, so m
        // values give m / 2 vertices.
        const int m = values.uBound();
        Array<int> polygon(m);
        // An odd last index leaves an x without its y: the checked read past the end fails
        // and is reported, and nothing is filled.
        for (int i = 1; i <= m; i += 2) {
            polygon.at(i) = pixelColumn(values.at(i));
            polygon.at(i + 1) = pixelRow(values.at(i + 1));
        }
        fillPolygonIn(polygon, c);
    });
}

// ---------------------------------------------------------------- lines, bands and squares

void cnvsIsotropic::DrawHorizontalLine(double y, const QColor& c)
{
    guarded("DrawHorizontalLine", [&] {
        // The line spans the full width at the rounded row, drawn to column width(), which is one
        // past the last pixel.
        const int row = pixelRow(y);
        const QColor remembered = graphics().foreColor();
        graphics().setForeColor(c);
        graphics().drawLine(0, row, width(), row);
        graphics().setForeColor(remembered);
    });
}

void cnvsIsotropic::DrawVerticalLine(double x, const QColor& c)
{
    guarded("DrawVerticalLine", [&] {
        // The column is rounded down, the same way DrawDotSmallSize places its dots.
        const int column = pixelColumnDown(x);
        const QColor remembered = graphics().foreColor();
        graphics().setForeColor(c);
        graphics().drawLine(column, 0, column, height());
        graphics().setForeColor(remembered);
    });
}

void cnvsIsotropic::DrawRealLine(double x1, double y1, double x2, double y2)
{
    guarded("DrawRealLine", [&] {
        // Drawn in the current fore colour.
        const int a = pixelColumn(x1);
        const int e = pixelColumn(x2);
        const int b = pixelRow(y1);
        const int f = pixelRow(y2);
        graphics().drawLine(a, b, e, f);
    });
}

void cnvsIsotropic::DrawRealLineColor(double x1, double y1, double x2, double y2, const QColor& c)
{
    guarded("DrawRealLineColor", [&] {
        const int a = pixelColumn(x1);
        const int e = pixelColumn(x2);
        const int b = pixelRow(y1);
        const int f = pixelRow(y2);
        const QColor remembered = graphics().foreColor();
        graphics().setForeColor(c);
        graphics().drawLine(a, b, e, f);
        graphics().setForeColor(remembered);
    });
}

void cnvsIsotropic::DrawRealLineXM(double x1, double y1, double x2, double y2)
{
    guarded("DrawRealLineXM", [&] {
        // The segment first, then its reflection about y = 0, both in the current fore colour.
        graphics().drawLine(pixelColumn(x1), pixelRow(y1), pixelColumn(x2), pixelRow(y2));
        graphics().drawLine(pixelColumn(x1), pixelRow(-y1), pixelColumn(x2), pixelRow(-y2));
    });
}

void cnvsIsotropic::DrawRealLineYM(double x1, double y1, double x2, double y2)
{
    guarded("DrawRealLineYM", [&] {
        // The segment first, then its mirror about x = 0, both in the current fore colour.
        graphics().drawLine(pixelColumn(x1), pixelRow(y1), pixelColumn(x2), pixelRow(y2));
        graphics().drawLine(pixelColumn(-x1), pixelRow(y1), pixelColumn(-x2), pixelRow(y2));
    });
}

void cnvsIsotropic::DrawSquareCenterSide(double x, double y, double side)
{
    guarded("DrawSquareCenterSide", [&] {
        const double h = side / 2;
        // The one size n serves as both width and height, both derived from xToPixel. At scale 3,
        // side 2 gives 6 pixels, with the top-left corner at world (x − 1, y + 1).
        const int n = toPixelInt(roundPixel(side * xToPixel));
        graphics().drawRect(pixelColumn(x - h), pixelRow(y + h), n, n);
    });
}

void cnvsIsotropic::DrawStartStopVerticalBlock(double start, double stop, const QColor& c)
{
    guarded("DrawStartStopVerticalBlock", [&] {
        // Equal values, or a NaN, also fail this test: the message box shows and nothing is drawn.
        if (!(start < stop)) {
            platform().messageBox(QStringLiteral("DrawStartStopVerticalBlock - Expect start: ") +
                                  numberText(start) + QStringLiteral(" to be less than stop: ") +
                                  numberText(stop));
            return;
        }
        const int left = pixelColumn(start);
        // One world unit past stop, rounded up to whole pixels.
        const int w = toPixelInt(std::ceil(xToPixel * ((stop - start) + 1)));
        const QColor remembered = graphics().foreColor();
        graphics().setForeColor(c);
        graphics().fillRect(left, 0, w, height());
        graphics().setForeColor(remembered);
    });
}

void cnvsIsotropic::DrawWaterRect(const QColor& c)
{
    guarded("DrawWaterRect", [&] {
        // The fore colour is left set to c. The fill runs from row yZeroPix to the bottom of the
        // control across its full width.
        graphics().setForeColor(c);
        graphics().fillRect(0, yZeroPix, width(), height());
    });
}

// ---------------------------------------------------------------- text

void cnvsIsotropic::DrawText(const QString& fontName, int size, const QColor& c, double x, double y,
                             const QString& text)
{
    guarded("DrawText", [&] {
        // The font and size stay set on the picture for later text.
        graphics().setTextFont(fontName);
        graphics().setTextSize(size);
        const int column = pixelColumn(x);
        const int row = pixelRow(y);
        const QColor remembered = graphics().foreColor();
        graphics().setForeColor(c);
        graphics().drawString(text, column, row, 200);
        graphics().setForeColor(remembered);
    });
}

void cnvsIsotropic::DrawTextLeftUpperCorner(const QString& fontName, int size, const QColor& c,
                                            const QString& text)
{
    // A direct try block rather than guarded, so that its report can pass spaced = true.
    try {
        graphics().setTextFont(fontName);
        graphics().setTextSize(size);
        const int h = graphics().textHeight();
        // Text is drawn only when its height plus 10 is less than the picture's height and the
        // picture is wider than 100 pixels. A text 12 pixels high lands at row 17, five pixels in
        // from the left.
        if (h + 10 < graphics().height() && graphics().width() > 100) {
            const QColor remembered = graphics().foreColor();
            const int w = graphics().width();
            graphics().setForeColor(c);
            graphics().drawString(text, 5, h + 5, w - 20);
            graphics().setForeColor(remembered);
        } else {
            platform().messageBox(QStringLiteral("Canvas to small to draw text in cnvsIsotropic: "
                                                 "DrawTextLeftUpperCorner"));
        }
    } catch (...) {
        report::customControl(kClass, QStringLiteral("Method Name"),
                              QStringLiteral("DrawTextLeftUpperCorner"), /*spaced=*/true);
    }
}

// ---------------------------------------------------------------- coordinate model and picture

void cnvsIsotropic::ErasePictureReadyToDraw()
{
    guarded("ErasePictureReadyToDraw", [&] {
        // Made first, so that a size the picture cannot have keeps the old one.
        auto fresh = std::make_shared<RasterPicture>(width(), height());
        // Everything drawn so far goes with the old picture. The new one has the control's current
        // size.
        myPict = std::move(fresh);
    });
}

void cnvsIsotropic::InitialDimension()
{
    // Passes the control's current width and height to fitBox.
    guarded("InitialDimension", [&] { fitBox(width(), height()); });
}

void cnvsIsotropic::PaintFire()
{
    // Only schedules a paint. The picture reaches the screen when paintEvent next runs.
    guarded("PaintFire", [&] { update(); });
}

void cnvsIsotropic::PixelToXY(int column, int row)
{
    guarded("PixelToXY", [&] {
        // On failure, PixelToX and PixelToY keep their previous values.
        const WorldPoint p = worldFromPixel(column, row, width(), height());
        PixelToX = p.x;
        PixelToY = p.y;
    });
}

int cnvsIsotropic::xPixelFromX(int x)
{
    // The world value arrives as a whole number, so x = 2.5 cannot be asked for. A failure reads
    // as column 0.
    return guardedInt("xPixelFromX", [&] { return pixelColumn(static_cast<double>(x)); });
}

int cnvsIsotropic::yPixelFromY(int y)
{
    return guardedInt("yPixelFromY", [&] { return pixelRow(static_cast<double>(y)); });
}

} // namespace vp
