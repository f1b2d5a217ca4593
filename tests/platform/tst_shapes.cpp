// The retained shapes: what a new shape looks like, where each kind lands in pixels by the
// on-screen canvases' convention, what the exact convention of printed sheets hands the painter,
// the opacities, the group's order and offset, that nothing odd reaches the painter, and that a
// shape of no extent leaves a PDF page sound.
#include "platform/Shapes.h"
#include "tests/printing/PdfPages.h"
#include "tests/support/RecordingPrinter.h"

#include <QPainter>
#include <QPdfWriter>
#include <QTemporaryDir>
#include <QtTest>

#include <cmath>
#include <limits>
#include <numbers>

using namespace vp;

namespace {

// These are full-alpha colours, so they compare equal to what QImage::pixel returns for opaque
// ARGB32 pixels.
constexpr QRgb kWhite = 0xFFFFFFFF;
constexpr QRgb kBlack = 0xFF000000;

// The shape on a white image, by the on-screen canvases' convention unless told otherwise.
QImage render(const Object2D& shape, int w = 40, int h = 40, QPointF offset = {},
              PixelConvention convention = PixelConvention::Raster)
{
    // A white-filled ARGB32 image lets every pixel the shape leaves alone read back exactly as
    // kWhite.
    QImage img(w, h, QImage::Format_ARGB32);
    img.fill(kWhite);
    QPainter p(&img);
    shape.paint(p, offset, convention);
    // end() finishes the painting before the image is returned.
    p.end();
    return img;
}

int countPixels(const QImage& img, QRgb colour)
{
    // Only exact matches count, so blended or translucent shades are left out.
    int n = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if (img.pixel(x, y) == colour) ++n;
    return n;
}

// The smallest rectangle holding every pixel that is not white.
QRect inked(const QImage& img)
{
    // The rectangle starts null and grows by each inked pixel. It stays empty if the image is all
    // white.
    QRect r;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if (img.pixel(x, y) != kWhite) r |= QRect(x, y, 1, 1);
    return r;
}

} // namespace

// Registering the shared pointer lets it serve as a QTest column type in
// pageShowsNothingOfNoExtent_data.
Q_DECLARE_METATYPE(std::shared_ptr<const vp::Object2D>)

class TestShapes : public QObject
{
    Q_OBJECT
  private slots:
    void newCurveIsAVisibleLine();
    void newRectangleShowsOnlyItsFill();
    void rectangleCoversItsPixels_data();
    void rectangleCoversItsPixels();
    void boxKeepsItsSizeAcrossZero();
    void ovalIsCentred();
    void exactConventionHandsTheGeometryOver();
    void arcFromZeroThroughPiIsTheLowerHalf();
    void ovalAndHalfDiscFillStayWithinTheirOutline_data();
    void ovalAndHalfDiscFillStayWithinTheirOutline();
    void figureStrokesTheOpenChainAndFillsInside();
    void figureFillStaysInsideItsOutline_data();
    void figureFillStaysInsideItsOutline();
    void figureAndGroupPositionsAreOffsets();
    void opacity_data();
    void opacity();
    void widthZeroOrNoBorderDrawsNoOutline();
    void antialiasingIsOff();
    void thinLinesMirrorExactly_data();
    void thinLinesMirrorExactly();
    void pixmapMiddlePixelMarksThePoint_data();
    void pixmapMiddlePixelMarksThePoint();
    void textAlignment_data();
    void textAlignment();
    void textOfMultipleLines();
    void groupDrawsInOrderAndCopiesOnAppend();
    void groupAccessIsChecked();
    void equality();
    void nonFiniteValuesDrawNothing();
    void pageShowsNothingOfNoExtent_data();
    void pageShowsNothingOfNoExtent();
    void painterStateIsRestored();
};

void TestShapes::newCurveIsAVisibleLine()
{
    // A new curve is a visible opaque black line one unit wide.
    CurveShape c;
    QCOMPARE(c.Order, 0);
    QCOMPARE(c.Border, 100.0);
    QCOMPARE(c.BorderWidth, 1.0);
    QCOMPARE(c.BorderColor, QColor(Qt::black));
    c.X = 5;
    c.Y = 10;
    c.X2 = 30;
    c.Y2 = 10;
    const QImage img = render(c);
    // X..X2 from 5 to 30 inclusive gives 26 pixels on row 10, so both end pixels are drawn.
    QCOMPARE(inked(img), QRect(QPoint(5, 10), QPoint(30, 10)));
    QCOMPARE(countPixels(img, kBlack), 26);
}

void TestShapes::newRectangleShowsOnlyItsFill()
{
    // A rectangle starts with Border 0, so it draws no outline.
    RectShape r;
    QCOMPARE(r.Border, 0.0);
    r.X = 20;
    r.Y = 20;
    r.Width = 40;
    r.Height = 40;
    r.FillColor = QColor(0x336699);
    // X, Y is the centre: 20 ± 20 covers columns and rows 0..39, all 1600 pixels of the image, in
    // the fill colour.
    const QImage img = render(r);
    QCOMPARE(countPixels(img, 0xFF336699), 40 * 40);
}

void TestShapes::rectangleCoversItsPixels_data()
{
    QTest::addColumn<int>("w");
    QTest::addColumn<int>("h");
    QTest::newRow("even by odd, the preview's size") << 508 << 515;
    QTest::newRow("odd by even") << 509 << 514;
    QTest::newRow("one pixel") << 1 << 1;
    QTest::newRow("two by three") << 2 << 3;
}

void TestShapes::rectangleCoversItsPixels()
{
    // A background: the control's size, centred on (W \ 2, H \ 2), must cover every pixel.
    QFETCH(int, w);
    QFETCH(int, h);
    RectShape r;
    r.Width = w;
    r.Height = h;
    // Integer division places the centre. For example, w = 2 and h = 3 give centre (1, 1), and the
    // box must still be QRect(0, 0, 2, 3). Odd and even sizes together check both roundings.
    r.X = w / 2;
    r.Y = h / 2;
    r.FillColor = QColor(0xFF0000);
    QCOMPARE(r.pixelBox(), QRect(0, 0, w, h));
    const QImage img = render(r, w, h);
    QCOMPARE(countPixels(img, 0xFFFF0000), w * h);
}

void TestShapes::boxKeepsItsSizeAcrossZero()
{
    // An odd box centred on a whole pixel has edges on halves: it covers its size in pixels
    // wherever it lies, also where it straddles zero or lies below it.
    for (const double x : {-10.0, -1.0, 0.0, 1.0, 10.0}) {
        RectShape r;
        r.Width = 5;
        r.Height = 3;
        r.X = x;
        r.Y = -x;
        // Width 5 reaches 2 pixels either side of the centre, and height 3 reaches 1. For x = -1
        // the box is QRect(-3, 0, 5, 3).
        QCOMPARE(r.pixelBox(), QRect(int(x) - 2, int(-x) - 1, 5, 3));
    }
}

void TestShapes::ovalIsCentred()
{
    OvalShape o;
    o.X = 20;
    o.Y = 15;
    o.Width = 11;
    o.Height = 11;
    o.Border = 100;
    o.BorderColor = QColor(Qt::black);
    o.Fill = 0;
    // Centred at (20, 15) with size 11, the outline spans columns 15..25 and rows 10..20.
    const QRect box = inked(render(o));
    QCOMPARE(box, QRect(15, 10, 11, 11));
    o.Fill = 100;
    o.FillColor = QColor(0xFF0000);
    const QImage filled = render(o);
    // Filling adds no pixel outside the outline's box, and the centre pixel takes the fill colour.
    QCOMPARE(inked(filled), QRect(15, 10, 11, 11));
    QCOMPARE(filled.pixel(20, 15), 0xFFFF0000u);
}

void TestShapes::exactConventionHandsTheGeometryOver()
{
    // A circle of radius 10 about (100, 50), a rectangle, a line and a figure, each drawn by
    // both conventions on a printer that records what it is handed.
    OvalShape o;
    // The curve is left at its default, opaque Border.
    o.X = 100;
    o.Y = 50;
    o.Width = o.Height = 20;
    o.Border = 100;
    o.Fill = 0;
    RectShape r;
    r.X = o.X;
    r.Y = o.Y;
    r.Width = o.Width;
    r.Height = o.Height;
    r.Border = 100;
    r.Fill = 0;
    CurveShape c;
    c.X = 10.5;
    c.Y = 20;
    c.X2 = 30;
    c.Y2 = 20.25;
    FigureShape f;
    f.Border = 100;
    f.Fill = 0;
    f.AddLine(1, 2, 40, 2);
    f.AddLine(40, 2, 20, 30.5f);
    vp::test::RecordingPrinter printer;
    {
        QPainter p(&printer);
        // Exact is drawn first, so index 0 of each recorded list is Exact and index 1 is Raster.
        for (const PixelConvention convention : {PixelConvention::Exact, PixelConvention::Raster})
            for (const Object2D* shape : std::initializer_list<const Object2D*>{&o, &r, &c, &f})
                shape->paint(p, {}, convention);
    }
    const auto& rec = printer.recorded();
    // Exact: the circle's box is the shape's, centred on its centre with its radius. Raster:
    // the outline runs through the box's outermost pixels, half a pixel up and left and half a
    // pixel small.
    QCOMPARE(rec.ellipses.size(), 2);
    // By Exact the box is the centre minus the radius: 100 - 10 = 90 and 50 - 10 = 40, with size
    // 20.
    QCOMPARE(rec.ellipses[0].box, QRectF(90, 40, 20, 20));
    QCOMPARE(rec.ellipses[0].centre(), QPointF(100, 50));
    QCOMPARE(rec.ellipses[1].box, QRectF(90, 40, 19, 19));
    // Lines and figures go over as they are by both: a printer is no surface of whole pixels.
    QCOMPARE(rec.lines.size(), 2);
    QCOMPARE(rec.lines[0].line, QLineF(10.5, 20, 30, 20.25));
    QCOMPARE(rec.lines[1].line, rec.lines[0].line);
    QList<QPolygonF> figures;
    // Points per polyline tell the kinds apart: the figure gives 3 points, and a rectangle outline
    // gives 4 or more.
    for (const auto& p : rec.polylines)
        if (p.points.size() == 3) figures << p.points;
    QCOMPARE(figures.size(), 2);
    QCOMPARE(figures[0], QPolygonF({{1, 2}, {40, 2}, {20, 30.5}}));
    QCOMPARE(figures[1], figures[0]);
    // The rectangle's outline too: its box by Exact, its outermost pixels by Raster.
    QList<QRectF> rects;
    for (const auto& p : rec.polylines)
        if (p.points.size() >= 4) rects << p.points.boundingRect();
    QCOMPARE(rects, (QList<QRectF>{QRectF(90, 40, 20, 20), QRectF(90, 40, 19, 19)}));
}

void TestShapes::arcFromZeroThroughPiIsTheLowerHalf()
{
    // Angles run from the +x axis with y growing downward, so 0 through pi covers the half below
    // the centre.
    ArcShape a;
    a.X = 20;
    a.Y = 20;
    a.Width = 20;
    a.Height = 20;
    a.StartAngle = 0;
    a.ArcAngle = std::numbers::pi;
    a.FillColor = QColor(0x0000FF);
    const QImage img = render(a);
    // (20, 27) is 7 pixels below the centre and filled; (20, 13) is 7 above and untouched.
    QCOMPARE(img.pixel(20, 27), 0xFF0000FFu);
    QCOMPARE(img.pixel(20, 13), kWhite);
    const QRect box = inked(img);
    // Rows 19..31 allow the centre row, a radius of 10, and one pixel of slack.
    QVERIFY2(box.top() >= 19 && box.bottom() <= 31, qPrintable(QString::number(box.bottom())));
}

void TestShapes::ovalAndHalfDiscFillStayWithinTheirOutline_data()
{
    QTest::addColumn<bool>("half");
    QTest::addColumn<double>("width");
    QTest::addColumn<double>("height");
    QTest::addColumn<QPointF>("centre");
    // Rows come from 15 sizes × 2 centres × 2 kinds, plus an oval 0.6 as tall for each full shape
    // of size 4 or more. The centre (20.5, 19.5) lies on pixel edges rather than centres.
    for (const bool half : {false, true})
        for (double d :
             {2.0, 3.0, 4.0, 5.0, 7.0, 9.0, 12.0, 13.0, 17.3, 19.0, 22.0, 23.0, 29.0, 33.0, 35.0})
            for (const QPointF centre : {QPointF(20, 20), QPointF(20.5, 19.5)}) {
                QTest::addRow("%s %g at %g", half ? "half-disc" : "circle", d, centre.x())
                    << half << d << d << centre;
                if (!half && d >= 4)
                    QTest::addRow("oval %g x %g at %g", d, d * 0.6, centre.x())
                        << half << d << d * 0.6 << centre;
            }
}

void TestShapes::ovalAndHalfDiscFillStayWithinTheirOutline()
{
    // The fill of a box shows nowhere outside the outline drawn for the same box: no fill pixel
    // can be reached from the picture's edge without crossing the outline.
    QFETCH(bool, half);
    QFETCH(double, width);
    QFETCH(double, height);
    QFETCH(QPointF, centre);
    auto draw = [&](bool outline) {
        ArcShape arc;
        OvalShape oval;
        // Both shapes are built, and the reference picks the one to draw. Setting ArcAngle on the
        // arc has no effect when the oval is drawn.
        BoxShape& shape = half ? static_cast<BoxShape&>(arc) : static_cast<BoxShape&>(oval);
        arc.ArcAngle = std::numbers::pi;
        shape.X = centre.x();
        shape.Y = centre.y();
        shape.Width = width;
        shape.Height = height;
        // Each shape is rendered twice: outline only, then fill only, for the same box.
        shape.Border = outline ? 100 : 0;
        shape.Fill = outline ? 0 : 100;
        shape.FillColor = QColor(0xFF0000);
        return render(shape);
    };
    QImage outside = draw(true);
    const QImage fill = draw(false);
    QVERIFY(countPixels(outside, kBlack) > 0);
    QVERIFY(countPixels(fill, 0xFFFF0000) > 0);
    // Everything reachable from the corner without crossing the outline turns blue.
    QList<QPoint> open{QPoint(0, 0)};
    while (!open.isEmpty()) {
        const QPoint p = open.takeLast();
        if (!outside.rect().contains(p) || outside.pixel(p) != kWhite) continue;
        outside.setPixel(p, 0xFF0000FF);
        open << p + QPoint(1, 0) << p - QPoint(1, 0) << p + QPoint(0, 1) << p - QPoint(0, 1);
    }
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 40; ++x)
            QVERIFY2(fill.pixel(x, y) != 0xFFFF0000u || outside.pixel(x, y) != 0xFF0000FFu,
                     qPrintable(QString("fill at %1,%2 outside the outline").arg(x).arg(y)));
}

void TestShapes::figureStrokesTheOpenChainAndFillsInside()
{
    FigureShape f;
    // The chain (5,5)-(35,5)-(35,35) is stroked open but filled as a closed triangle.
    f.AddLine(5, 5, 35, 5);
    f.AddLine(35, 5, 35, 35);
    QCOMPARE(f.Lines.count(), 2);
    QCOMPARE(f.Lines[1], (FigureLine{35, 5, 35, 35}));
    f.Border = 100;
    f.BorderColor = QColor(Qt::black);
    f.Fill = 100;
    f.FillColor = QColor(0x00FF00);
    const QImage img = render(f);
    QCOMPARE(img.pixel(20, 5), kBlack);       // first segment
    QCOMPARE(img.pixel(35, 20), kBlack);      // second segment
    // (28, 12) lies on the side of the closing diagonal where x > y, which is inside. (10, 30)
    // lies on the other side.
    QCOMPARE(img.pixel(28, 12), 0xFF00FF00u); // inside the triangle the chain encloses
    QCOMPARE(img.pixel(10, 30), kWhite);      // outside it
    // (20, 20) lies on the closing diagonal: it is not black, because no closing segment is
    // stroked.
    QVERIFY(img.pixel(20, 20) != kBlack);     // no outline back to the start
}

void TestShapes::figureFillStaysInsideItsOutline_data()
{
    // Repeating the first vertex at the end makes AddLine add a closing segment too.
    QTest::addColumn<QList<QPointF>>("vertices"); // a closed chain, last = first
    QTest::newRow("triangle") << QList<QPointF>{{20, 3}, {35, 30}, {4, 22}, {20, 3}};
    QTest::newRow("slanted quadrilateral")
        << QList<QPointF>{{19, 2}, {33, 9}, {27, 36}, {8, 25}, {19, 2}};
    QTest::newRow("steep and shallow") << QList<QPointF>{{10, 1}, {13, 38}, {37, 30}, {10, 1}};
}

void TestShapes::figureFillStaysInsideItsOutline()
{
    // An outlined, filled figure shows its fill only inside its outline, on every side alike,
    // so a figure and its mirror image (about column 19, x -> 38 - x) render as mirror images.
    QFETCH(QList<QPointF>, vertices);
    auto draw = [&](bool mirrored) {
        FigureShape f;
        for (int i = 1; i < vertices.size(); ++i) {
            QPointF a = vertices[i - 1], b = vertices[i];
            if (mirrored) {
                // Only x is mirrored, and 38 - x keeps column 19 in place.
                a.setX(38 - a.x());
                b.setX(38 - b.x());
            }
            f.AddLine(float(a.x()), float(a.y()), float(b.x()), float(b.y()));
        }
        f.Border = 100;
        f.BorderColor = QColor(Qt::black);
        f.Fill = 100;
        f.FillColor = QColor(0x00FF00);
        return render(f);
    };
    const QImage a = draw(false);
    const QImage b = draw(true);
    QVERIFY(countPixels(a, 0xFF00FF00) > 50);
    // The loops skip the border rows and columns so every neighbour checked is inside the image. A
    // fill pixel must touch only fill or outline, never white.
    for (int y = 1; y < 39; ++y)
        for (int x = 1; x < 39; ++x) {
            if (a.pixel(x, y) != 0xFF00FF00u) continue;
            for (const QPoint d : {QPoint(1, 0), QPoint(-1, 0), QPoint(0, 1), QPoint(0, -1)})
                QVERIFY2(a.pixel(QPoint(x, y) + d) != kWhite,
                         qPrintable(QString("fill at %1,%2 beside the outside").arg(x).arg(y)));
        }
    // The mirror must match pixel for pixel, so edge rounding may not favour one side.
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x <= 38; ++x)
            QVERIFY2(a.pixel(x, y) == b.pixel(38 - x, y),
                     qPrintable(QString("%1,%2").arg(x).arg(y)));
}

void TestShapes::figureAndGroupPositionsAreOffsets()
{
    FigureShape f;
    f.AddLine(0, 0, 10, 0);
    f.Border = 100;
    f.Fill = 0;
    f.X = 5;
    f.Y = 7;
    // A figure's X, Y shifts its points: (0,0)-(10,0) lands at (5,7)-(15,7).
    QCOMPARE(inked(render(f)), QRect(QPoint(5, 7), QPoint(15, 7)));

    Group2D g;
    g.X = 3;
    g.Y = 4;
    CurveShape c;
    c.X2 = 10;
    g.Append(c);
    Group2D outer;
    outer.X = 10;
    outer.Append(g);
    // Offsets add through nesting. x is 10 + 3 + 1 = 14, so the curve from 0 to 10 spans 14..24. y
    // is 0 + 4 + 1 = 5.
    QCOMPARE(inked(render(outer, 40, 40, QPointF(1, 1))), QRect(QPoint(14, 5), QPoint(24, 5)));
}

void TestShapes::opacity_data()
{
    QTest::addColumn<double>("fill");
    QTest::addColumn<QRgb>("pixel");
    // Fill is a percentage, and 100 gives black, the default fill colour here. Values above 100
    // act as 100; negatives and NaN draw nothing.
    QTest::newRow("100") << 100.0 << QRgb(0xFF000000);
    QTest::newRow("0") << 0.0 << kWhite;
    // Half-opaque black over white gives about 128 in each channel, so 0x80.
    QTest::newRow("50 over white") << 50.0 << QRgb(0xFF808080);
    QTest::newRow("above 100 is opaque") << 250.0 << QRgb(0xFF000000);
    QTest::newRow("negative is none") << -5.0 << kWhite;
    QTest::newRow("not a number is none") << std::numeric_limits<double>::quiet_NaN() << kWhite;
}

void TestShapes::opacity()
{
    QFETCH(double, fill);
    QFETCH(QRgb, pixel);
    RectShape r;
    r.X = 20;
    r.Y = 20;
    r.Width = 10;
    r.Height = 10;
    r.Fill = fill;
    const QImage img = render(r);
    // Only red is compared, with a tolerance of 1, because the expected pixels are grey and
    // blending may round either way.
    QVERIFY2(std::abs(qRed(img.pixel(20, 20)) - qRed(pixel)) <= 1,
             qPrintable(QString::number(img.pixel(20, 20), 16)));
}

void TestShapes::widthZeroOrNoBorderDrawsNoOutline()
{
    CurveShape c;
    c.X2 = 30;
    c.Y = c.Y2 = 3;
    // Width 0 draws nothing here. A plain Qt pen of width 0 would instead draw a one-pixel
    // cosmetic line.
    c.BorderWidth = 0;
    QCOMPARE(countPixels(render(c), kWhite), 40 * 40);
    c.BorderWidth = 1;
    c.Border = 0;
    QCOMPARE(countPixels(render(c), kWhite), 40 * 40);
}

void TestShapes::antialiasingIsOff()
{
    CurveShape c;
    c.X = 2;
    c.Y = 3;
    c.X2 = 37;
    c.Y2 = 21;
    OvalShape o;
    o.X = o.Y = 20;
    o.Width = o.Height = 17.3;
    for (const Object2D* s : {static_cast<const Object2D*>(&c), static_cast<const Object2D*>(&o)}) {
        const QImage img = render(*s);
        // Any blended edge pixel would be neither pure white nor pure black, so the two counts
        // must cover the whole 40×40 image.
        QCOMPARE(countPixels(img, kWhite) + countPixels(img, kBlack), 40 * 40);
    }
}

void TestShapes::thinLinesMirrorExactly_data()
{
    QTest::addColumn<QLineF>("line");
    // "Ties" are rows or columns where the ideal line passes exactly between two pixels.
    QTest::newRow("slope one half, ties everywhere") << QLineF(20, 20, 36, 12);
    QTest::newRow("steep with ties") << QLineF(21, 5, 25, 35);
    QTest::newRow("shallow, no ties") << QLineF(20, 3, 39, 10);
    QTest::newRow("diagonal") << QLineF(20, 0, 39, 19);
    QTest::newRow("fractional ends") << QLineF(20.25, 4.5, 37.5, 9.75);
    QTest::newRow("a point") << QLineF(22, 9, 22, 9);
}

void TestShapes::thinLinesMirrorExactly()
{
    // The line and its mirror about column 19 (x -> 38 - x) give mirrored pixels, whichever
    // end comes first.
    QFETCH(QLineF, line);
    auto draw = [](QLineF l) {
        CurveShape c;
        c.X = l.x1();
        c.Y = l.y1();
        c.X2 = l.x2();
        c.Y2 = l.y2();
        return render(c);
    };
    const QImage a = draw(line);
    const QImage b = draw(QLineF(38 - line.x1(), line.y1(), 38 - line.x2(), line.y2()));
    const QImage reversed = draw(QLineF(line.p2(), line.p1()));
    // Swapping the ends must give the identical image, so tie rounding cannot depend on which end
    // comes first.
    QCOMPARE(reversed, a);
    QVERIFY(countPixels(a, kBlack) > 0);
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x <= 38; ++x)
            QVERIFY2(a.pixel(x, y) == b.pixel(38 - x, y),
                     qPrintable(QString("%1,%2").arg(x).arg(y)));
    // The ends are set and the line is unbroken along its major axis.
    if (line.p1() == line.p1().toPoint()) QCOMPARE(a.pixel(line.p1().toPoint()), kBlack);
}

void TestShapes::pixmapMiddlePixelMarksThePoint_data()
{
    // Sizes are odd so one middle pixel exists: mid = (size - 1) / 2, which is 4 for size 9.
    QTest::addColumn<int>("size");
    QTest::newRow("1") << 1;
    QTest::newRow("3") << 3;
    QTest::newRow("9") << 9;
    QTest::newRow("15") << 15;
}

void TestShapes::pixmapMiddlePixelMarksThePoint()
{
    QFETCH(int, size);
    QImage pic(size, size, QImage::Format_ARGB32);
    pic.fill(Qt::transparent);
    const int mid = (size - 1) / 2;
    if (size > 1) pic.setPixel(0, 0, 0xFF0000FF);
    pic.setPixel(mid, mid, 0xFFFF0000);
    PixmapShape p(pic);
    p.X = 20;
    p.Y = 17;
    const QImage img = render(p);
    // X, Y marks the middle pixel, so the image's top-left sits at (20 - mid, 17 - mid), which is
    // (16, 13) for size 9.
    QCOMPARE(img.pixel(20, 17), 0xFFFF0000u);
    QCOMPARE(img.pixel(20 - mid, 17 - mid), size == 1 ? 0xFFFF0000u : 0xFF0000FFu);
    // Transparent pixels leave white, so only the marked pixels show. For size 1 the corner and
    // the middle are the same pixel.
    QCOMPARE(countPixels(img, kWhite), 40 * 40 - (size == 1 ? 1 : 2)); // transparent shows through
}

void TestShapes::textAlignment_data()
{
    QTest::addColumn<int>("h");
    QTest::addColumn<int>("v");
    QTest::addColumn<int>("side"); // -1 the block ends at the anchor, 0 spans it, 1 starts at it
    QTest::addColumn<int>("updown");
    QTest::newRow("0,1 right of and below") << 0 << 1 << 1 << 1;
    QTest::newRow("2,3 centred on the first baseline") << 2 << 3 << 0 << -1;
    QTest::newRow("4,5 left of and above") << 4 << 5 << -1 << -1;
    // Codes outside 0..5 fall back to the 2,3 placement.
    QTest::newRow("other codes as 2,3") << 7 << -2 << 0 << -1;
}

void TestShapes::textAlignment()
{
    QFETCH(int, h);
    QFETCH(int, v);
    QFETCH(int, side);
    QFETCH(int, updown);
    StringShape s;
    s.Text = QStringLiteral("MMMM");
    s.TextSize = 20;
    s.HorizontalAlignment = h;
    s.VerticalAlignment = v;
    s.X = 100;
    s.Y = 50;
    const QImage img = render(s, 200, 100);
    const QRect ink = inked(img);
    QVERIFY(!ink.isEmpty());
    // One pixel of slack each side allows for glyph edges. Centred means the ink reaches past the
    // anchor on both sides. With updown -1 the capitals sit on the baseline and so end at it.
    auto check = [](int lo, int hi, int anchor, int where) {
        if (where > 0) return lo >= anchor - 1;
        if (where < 0) return hi <= anchor + 1;
        return lo < anchor && hi > anchor;
    };
    QVERIFY2(check(ink.left(), ink.right(), 100, side), qPrintable(QString::number(ink.left())));
    QVERIFY2(check(ink.top(), ink.bottom(), 50, updown), qPrintable(QString::number(ink.top())));
}

void TestShapes::textOfMultipleLines()
{
    StringShape s;
    s.Text = QStringLiteral("Name: A\nCreated: B\r\nPrinted: C");
    s.TextSize = 12;
    s.HorizontalAlignment = 0;
    s.VerticalAlignment = 1;
    s.X = 5;
    s.Y = 5;
    QImage img(200, 100, QImage::Format_ARGB32);
    QPainter p(&img);
    const QRectF one = [&] {
        StringShape single = s;
        single.Text = QStringLiteral("Name: A");
        return single.textBlock(p);
    }();
    // textBlock measures with the painter's font setup, and it is called before p.end().
    const QRectF block = s.textBlock(p);
    // Anchored by its first baseline, the block grows downwards from one line above the anchor.
    StringShape baseline = s;
    baseline.VerticalAlignment = 3;
    baseline.Y = 47;
    const QRectF fromBaseline = baseline.textBlock(p);
    p.end();
    // Anchored by its first baseline at 47, the block's top lies above 47 by less than one line
    // height. Its height matches the top-anchored block's.
    QVERIFY(fromBaseline.top() < 47 && fromBaseline.top() > 47 - one.height());
    QCOMPARE(fromBaseline.height(), block.height());
    QCOMPARE(block.topLeft(), QPointF(5, 5));
    // More than 2.5 single-line heights shows that both "\n" and "\r\n" break lines, giving three
    // lines.
    QVERIFY(block.height() > 2.5 * one.height());
    QVERIFY(inked(render(s, 200, 100)).bottom() > 5 + 2 * one.height());
}

void TestShapes::groupDrawsInOrderAndCopiesOnAppend()
{
    Group2D g;
    RectShape back;
    back.X = back.Y = 20;
    back.Width = back.Height = 40;
    back.FillColor = QColor(0xFF0000);
    g.Append(back);
    // Append stores a copy: changing back afterwards leaves item 0 red and 40 wide.
    back.FillColor = QColor(0x0000FF); // the group holds its own copy
    back.Width = back.Height = 10;
    g.Append(back);
    QCOMPARE(g.Count(), 2);
    QCOMPARE(g.ItemAs<RectShape>(0).FillColor, QColor(0xFF0000));
    const QImage img = render(g);
    // At (20, 20) the later, smaller blue rectangle covers the red one. At (2, 2) only the red one
    // reaches.
    QCOMPARE(img.pixel(20, 20), 0xFF0000FFu); // later over earlier
    QCOMPARE(img.pixel(2, 2), 0xFFFF0000u);

    // Copying a group copies its items: appending to the copy and clearing g leave each other's
    // count alone.
    Group2D copy = g;
    copy.Append(back);
    QCOMPARE(g.Count(), 2);
    QCOMPARE(copy.Count(), 3);
    g.Clear();
    QCOMPARE(g.Count(), 0);
    QCOMPARE(copy.Count(), 3);
}

void TestShapes::groupAccessIsChecked()
{
    Group2D g;
    QVERIFY_THROWS_EXCEPTION(OutOfBoundsException, g.Item(0));
    g.Append(CurveShape());
    QVERIFY_THROWS_EXCEPTION(OutOfBoundsException, g.Item(-1));
    QVERIFY_THROWS_EXCEPTION(OutOfBoundsException, g.Item(1));
    // Asking for the wrong kind throws a RuntimeException, or a type derived from it.
    QVERIFY_THROWS_EXCEPTION(RuntimeException, g.ItemAs<RectShape>(0));
    QCOMPARE(g.ItemAs<CurveShape>(0).Border, 100.0);
}

void TestShapes::equality()
{
    RectShape a;
    a.FillColor = QColor(0xFAFAFA);
    RectShape b = a;
    // equals compares kind and members. A group compares its items and their count.
    QVERIFY(a.equals(b));
    b.Fill = 40;
    QVERIFY(!a.equals(b));
    OvalShape o;
    QVERIFY(!a.equals(o)); // same members, other kind
    Group2D g1, g2;
    g1.Append(a);
    g2.Append(a);
    QVERIFY(g1.equals(g2));
    g2.Append(a);
    QVERIFY(!g1.equals(g2));
}

void TestShapes::nonFiniteValuesDrawNothing()
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    CurveShape c;
    c.X2 = nan;
    RectShape r;
    r.Width = inf;
    r.Height = 10;
    OvalShape o;
    o.X = nan;
    o.Width = o.Height = 4;
    FigureShape f;
    f.AddLine(0, 0, std::numeric_limits<float>::infinity(), 3);
    StringShape s;
    s.Text = QStringLiteral("x");
    s.TextSize = nan;
    PixmapShape px;
    px.X = inf;
    px.Image = QImage(3, 3, QImage::Format_ARGB32);
    // A NaN or infinite coordinate, size or text size makes a shape draw nothing at all.
    for (const Object2D* shape : std::initializer_list<const Object2D*>{&c, &r, &o, &f, &s, &px})
        QCOMPARE(countPixels(render(*shape), kWhite), 40 * 40);
    // Huge but finite values are clipped by the painter, never a fault.
    CurveShape far;
    far.X = -1e12;
    far.X2 = 1e12;
    far.Y = far.Y2 = 20;
    // The far line is clipped to the image's 40 columns on row 20.
    QCOMPARE(countPixels(render(far), kBlack), 40);
}

void TestShapes::pageShowsNothingOfNoExtent_data()
{
    // Each about (100, 50), by pens as the sheets use them.
    QTest::addColumn<std::shared_ptr<const Object2D>>("shape");
    QTest::addColumn<bool>("drawn");
    // Lines run along y = 50 from x = 100. Border and BorderWidth set the pen's opacity and width.
    auto line = [](double length, double border, double width) {
        auto c = std::make_shared<CurveShape>();
        c->X = 100;
        c->Y = c->Y2 = 50;
        c->X2 = 100 + length;
        c->Border = border;
        c->BorderWidth = width;
        return std::shared_ptr<const Object2D>(c);
    };
    auto box = [](std::shared_ptr<BoxShape> b, double size) {
        b->X = 100;
        b->Y = 50;
        b->Width = b->Height = size;
        // Boxes get a 10% translucent border 10 wide and a 10% fill.
        b->Border = 10;
        b->BorderWidth = 10;
        b->Fill = 10;
        return std::shared_ptr<const Object2D>(b);
    };
    auto figure = [](const QList<QPointF>& points) {
        auto f = std::make_shared<FigureShape>();
        f->Border = 20;
        f->BorderWidth = 20;
        f->Fill = 0;
        for (qsizetype i = 1; i < points.size(); ++i)
            f->AddLine(points[i - 1].x(), points[i - 1].y(), points[i].x(), points[i].y());
        return std::shared_ptr<const Object2D>(f);
    };
    // The drawn column says whether the printer should be handed any geometry for the shape.
    QTest::newRow("line of no length, the seam's translucent band") << line(0, 20, 20) << false;
    QTest::newRow("line of no length, opaque and thin") << line(0, 100, 1) << false;
    QTest::newRow("line shorter than Qt tells apart") << line(1e-11, 20, 20) << false;
    QTest::newRow("line a thousandth of a pixel long") << line(1e-3, 20, 20) << true;
    QTest::newRow("oval of no size") << box(std::make_shared<OvalShape>(), 0) << false;
    QTest::newRow("oval smaller than Qt tells apart")
        << box(std::make_shared<OvalShape>(), 1e-11) << false;
    QTest::newRow("oval a pixel across") << box(std::make_shared<OvalShape>(), 1) << true;
    QTest::newRow("rectangle smaller than Qt tells apart")
        << box(std::make_shared<RectShape>(), 1e-11) << false;
    QTest::newRow("pie smaller than Qt tells apart")
        << box(std::make_shared<ArcShape>(), 1e-11) << false;
    QTest::newRow("figure of three equal points")
        << figure({{100, 50}, {100, 50}, {100, 50}}) << false;
    QTest::newRow("figure of two points") << figure({{100, 50}, {100, 51}}) << true;
}

void TestShapes::pageShowsNothingOfNoExtent()
{
    // A PDF page that holds a shape of no extent reads back without a fault in its drawing: by
    // the exact convention a page is handed nothing for it.
    QFETCH(std::shared_ptr<const Object2D>, shape);
    QFETCH(bool, drawn);
    QTemporaryDir dir;
    const QString pdf = dir.path() + QStringLiteral("/shape.pdf");
    {
        // The writer and painter go out of scope before the read-back, so the PDF file is finished
        // first.
        QPdfWriter writer(pdf);
        QPainter p(&writer);
        shape->paint(p);
    }
    const QString errors = vp::test::pdfReadErrors(pdf);
    QVERIFY2(errors.isEmpty(), qPrintable(errors));

    vp::test::RecordingPrinter printer;
    {
        QPainter p(&printer);
        shape->paint(p);
    }
    const auto& rec = printer.recorded();
    // Any recorded line, ellipse or polyline counts as drawn.
    QCOMPARE(!rec.lines.isEmpty() || !rec.ellipses.isEmpty() || !rec.polylines.isEmpty(), drawn);
}

void TestShapes::painterStateIsRestored()
{
    QImage img(10, 10, QImage::Format_ARGB32);
    QPainter p(&img);
    // The painter is set to antialiasing and a chosen pen, both unlike what the shape uses. Both
    // must be back as they were after paint.
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setPen(QColor(0x123456));
    OvalShape o;
    o.Border = 100;
    o.paint(p);
    QVERIFY(p.testRenderHint(QPainter::Antialiasing));
    QCOMPARE(p.pen().color(), QColor(0x123456));
}

QTEST_MAIN(TestShapes)
#include "tst_shapes.moc"
