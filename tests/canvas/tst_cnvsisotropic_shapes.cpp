// The raster canvas's point-list outlines, filled polygons, opaque fans, circles and dots, on
// the worked mapping: scale 2, origin (50, 40), on a 100 × 80 control.
#include "PixelSets.h"
#include "canvas/cnvsIsotropic.h"
#include "platform/testing/FakePlatform.h"

#include <QtTest>

#include <functional>
#include <memory>
#include <vector>

using namespace vp;
using namespace vp::test;

Q_DECLARE_METATYPE(vp::test::PixelSet)

namespace {

// Ink passed explicitly to fills and dots, so that pixels in this colour can only come from the
// explicit colour argument and not from the picture's current colour.
constexpr QRgb kInk = 0x2040C0;
// Current fore colour set on every mapped canvas; tests check it is back afterwards, or that a
// drawing made in the current colour used it.
constexpr QRgb kCurrent = 0x800000;
// Opaque fans paint their covered area this colour; the background used with them is off-white, so
// any pixel in this colour comes from the fan.
constexpr QRgb kWhite = 0xFFFFFF;
// Opaque fans draw their chain in black and leave the fore colour black.
constexpr QRgb kBlack = 0x000000;

// Builds a 100 × 80 canvas with world x mapped to column xZero + scale·x and world y to row yZero
// − scale·y, so world y grows upwards. With the defaults, world (10, 5) lands on pixel (70, 30)
// and world (0, 0) on (50, 40).
std::unique_ptr<cnvsIsotropic> mappedCanvas(double scale = 2, int xZero = 50, int yZero = 40)
{
    auto c = std::make_unique<cnvsIsotropic>();
    c->resize(100, 80);
    c->ErasePictureReadyToDraw();
    // The y factor is negated, so a positive world y moves up the picture, to a smaller row.
    c->xToPixel = scale;
    c->yToPixel = -scale;
    c->xZeroPix = xZero;
    c->yZeroPix = yZero;
    // Set after the erase, so each test starts from a known current colour it can compare against.
    c->myPict->setForeColor(kCurrent);
    return c;
}

// Appends the pairs in order to the canvas's own point list D2A, which the point-list and fan
// draws read.
void fill(cnvsIsotropic& c, std::initializer_list<std::pair<double, double>> rows)
{
    for (const auto& [x, y] : rows)
        c.D2A->append(x, y);
}

// The pixels of lines and polygons as the picture draws them, for the shapes whose pixel ends
// and vertices the worked examples give.
PixelSet lines(std::initializer_list<std::array<int, 4>> segments)
{
    // Expected pixels come from the same picture rasteriser. The tests therefore compare which
    // lines and vertices the canvas chose, not how a line is stepped. Each segment is {x1, y1, x2,
    // y2} in pixels.
    RasterPicture p(100, 80);
    for (const auto& s : segments)
        p.drawLine(s[0], s[1], s[2], s[3]);
    return touched(p);
}

// Points are x, y pixel pairs read from element 1; element 0 is a placeholder, as in every call in
// this file.
PixelSet polygon(const Array<int>& points)
{
    RasterPicture p(100, 80);
    p.fillPolygon(points);
    return touched(p);
}

// The box (x, y, w, h) is in pixels; filled picks the solid oval over its outline.
PixelSet oval(int x, int y, int w, int h, bool filled)
{
    RasterPicture p(100, 80);
    if (filled)
        p.fillOval(x, y, w, h);
    else
        p.drawOval(x, y, w, h);
    return touched(p);
}

// Gives the smallest rectangle holding every pixel. Uniting a null QRect with a pixel yields that
// pixel, so the first pixel starts the box. An empty set gives a null rectangle.
QRect boundsOf(const PixelSet& s)
{
    QRect r;
    for (const Pixel& p : s)
        r |= QRect(p.first, p.second, 1, 1);
    return r;
}

// The arc of the lower half-circle of radius 20 pixels about (50, 40).
const std::vector<std::pair<int, int>> kArc = {
    {30, 40}, {30, 43}, {31, 46}, {32, 49}, {34, 52}, {36, 54}, {38, 56},
    {41, 58}, {44, 59}, {47, 60}, {50, 60}, {53, 60}, {56, 59}, {59, 58},
    {62, 56}, {64, 54}, {66, 52}, {68, 49}, {69, 46}, {70, 43}, {70, 40}};

} // namespace

// Each slot gets a fresh FakePlatform from init, whose events record what the canvas logs ("log:")
// and shows in a message box ("box:"). Most tests check that this list stays empty.
class TestCnvsIsotropicShapes : public QObject
{
    Q_OBJECT
  private slots:
    void init() { m_fake = std::make_unique<FakePlatform>(); }
    void cleanup() { m_fake.reset(); }

    void pointListOutlines_data();
    void pointListOutlines();
    void shortPointListsDrawNothing_data();
    void shortPointListsDrawNothing();
    void mirroredOutlineIsExactlySymmetric();
    void unreadableRowIsReportedAndReadAsZero();
    void filledPolygons_data();
    void filledPolygons();
    void oddFlatArrayIsReportedAndFillsNothing();
    void emptyPolygonsFillNothing_data();
    void emptyPolygonsFillNothing();
    void opaqueFans_data();
    void opaqueFans();
    void mirroredFanKeepsItsCentre();
    void opaqueFanOfNoRowsLeavesBlack();
    void circles_data();
    void circles();
    void circleAndDiscAreRound();
    void discCoversItsCircle();
    void halfCircleOutlineAndFill();
    void halfCircleOfAFractionalRadius();
    void dots_data();
    void dots();
    void dotDiametersWithoutPattern_data();
    void dotDiametersWithoutPattern();

  private:
    std::unique_ptr<FakePlatform> m_fake;
};

void TestCnvsIsotropicShapes::pointListOutlines_data()
{
    QTest::addColumn<std::function<void(cnvsIsotropic&)>>("draw");
    QTest::addColumn<PixelSet>("pixels");
    using F = std::function<void(cnvsIsotropic&)>;
    // Rows (0, 0), (10, 5), (10, 0): an open chain, never closed back to row 0.
    QTest::newRow("DrawD2A") << F([](cnvsIsotropic& c) { c.DrawD2A(); })
                             << lines({{50, 40, 70, 30}, {70, 30, 70, 40}});
    // Adds each segment mirrored about world x = 0, which here is column 100 − x. For example (70,
    // 30) becomes (30, 30).
    QTest::newRow("DrawD2A_AndMirror")
        << F([](cnvsIsotropic& c) { c.DrawD2A_AndMirror(); })
        << lines({{50, 40, 70, 30}, {50, 40, 30, 30}, {70, 30, 70, 40}, {30, 30, 30, 40}});
    // Adds each segment reflected about world y = 0, which here is row 80 − y. For example (70,
    // 30) becomes (70, 50).
    QTest::newRow("DrawD2A_AndReflection")
        << F([](cnvsIsotropic& c) { c.DrawD2A_AndReflection(); })
        << lines({{50, 40, 70, 30}, {50, 40, 70, 50}, {70, 30, 70, 40}, {70, 50, 70, 40}});
    // Only the mirrored chain, without the original.
    QTest::newRow("DrawD2A_OnlyMirror") << F([](cnvsIsotropic& c) { c.DrawD2A_OnlyMirror(); })
                                        << lines({{50, 40, 30, 30}, {30, 30, 30, 40}});
}

// Every case draws the same three rows: (0, 0), (10, 5) and (10, 0), which map to pixels (50, 40),
// (70, 30) and (70, 40).
void TestCnvsIsotropicShapes::pointListOutlines()
{
    QFETCH(std::function<void(cnvsIsotropic&)>, draw);
    QFETCH(PixelSet, pixels);
    auto c = mappedCanvas();
    fill(*c, {{0, 0}, {10, 5}, {10, 0}});
    draw(*c);
    QCOMPARE(describe(touched(*c->myPict)), describe(pixels));
    // All touched pixels must be in the current colour, since these draws take no colour argument.
    QCOMPARE(describe(pixelsOf(*c->myPict, kCurrent)), describe(pixels));
    // (60, 40) lies on the segment from (70, 40) back to (50, 40), so its absence shows the chain
    // is left open.
    QVERIFY(!pixels.count({60, 40})); // nothing along the closing side
    QCOMPARE(c->myPict->foreColor(), QColor::fromRgb(kCurrent));
    QVERIFY(m_fake->events.isEmpty());
}

void TestCnvsIsotropicShapes::shortPointListsDrawNothing_data()
{
    QTest::addColumn<int>("rows");
    QTest::newRow("empty") << 0;
    QTest::newRow("one row") << 1;
}

// A list needs at least two rows to give a segment; with zero or one, all four outline draws do
// nothing and report nothing.
void TestCnvsIsotropicShapes::shortPointListsDrawNothing()
{
    QFETCH(int, rows);
    auto c = mappedCanvas();
    // The single row is placed away from the origin so that a stray dot at (3, 4) would show.
    if (rows == 1) fill(*c, {{3, 4}});
    c->DrawD2A();
    c->DrawD2A_AndMirror();
    c->DrawD2A_AndReflection();
    c->DrawD2A_OnlyMirror();
    QVERIFY(touched(*c->myPict).empty());
    QVERIFY(m_fake->events.isEmpty());
}

void TestCnvsIsotropicShapes::mirroredOutlineIsExactlySymmetric()
{
    // A hull-like half outline at an awkward scale: its mirror about x = 0 must land pixel for
    // pixel on the mirror image about the column of x = 0, halves and all.
    auto c = mappedCanvas(1.37, 50, 40);
    // Nothing here lies on a whole pixel at scale 1.37, so any rounding that treats left and right
    // differently breaks the symmetry.
    fill(*c, {{0, -20.5},
              {3.65, -19.9},
              {11.3, -14.2},
              {17.52, -6.6},
              {20.1, 0.5},
              {21.9, 9.49},
              {18.25, 14.6},
              {0, 16.06}});
    c->DrawD2A_AndMirror();
    const PixelSet s = touched(*c->myPict);
    // Guards against a trivially symmetric result such as an empty or tiny picture.
    QVERIFY(s.size() > 60);
    QCOMPARE(describe(mirroredColumns(s, 50)), describe(s));

    // And the mirror alone is the mirror image of the outline alone.
    auto plain = mappedCanvas(1.37, 50, 40);
    auto mirror = mappedCanvas(1.37, 50, 40);
    // Copies the same rows into two fresh canvases; uBound is the last index, so the loop is
    // inclusive.
    for (auto* canvas : {plain.get(), mirror.get()})
        for (int i = 0; i <= c->D2A->uBound(); ++i)
            canvas->D2A->append(c->D2A->get1(i), c->D2A->get2(i));
    plain->DrawD2A();
    mirror->DrawD2A_OnlyMirror();
    QCOMPARE(describe(touched(*mirror->myPict)),
             describe(mirroredColumns(touched(*plain->myPict), 50)));
}

void TestCnvsIsotropicShapes::unreadableRowIsReportedAndReadAsZero()
{
    auto c = mappedCanvas();
    // Row 0 is (0, 5), at pixel (50, 30). Row 1 has x 10 but no y.
    c->D2A->ar1 = Array<double>{0, 10};
    c->D2A->ar2 = Array<double>{5}; // one y short
    c->DrawD2A();
    // The failed y read is reported once to the log and once in a box, and drawing still goes on.
    QCOMPARE(m_fake->events,
             QStringList({"log: Exception: Dou2Array get2", "box: Exception: Dou2Array get2"}));
    // The segment goes to y = 0.
    QCOMPARE(describe(touched(*c->myPict)), describe(lines({{50, 30, 70, 40}})));
}

void TestCnvsIsotropicShapes::filledPolygons_data()
{
    QTest::addColumn<std::function<void(cnvsIsotropic&)>>("draw");
    QTest::addColumn<PixelSet>("pixels");
    using F = std::function<void(cnvsIsotropic&)>;
    // World (0, 0), (10, 0), (0, 5) map to pixels (50, 40), (70, 40), (50, 30). The same triangle
    // serves the three polygon-fill rows below.
    const PixelSet triangle = polygon(Array<int>{0, 50, 40, 70, 40, 50, 30});
    QTest::newRow("DrawFillTriangle")
        << F([](cnvsIsotropic& c) { c.DrawFillTriangle(0, 0, 10, 0, 0, 5, kInk); }) << triangle;
    // The world rectangle (0, 0) to (10, 5) fills columns 50..70 and rows 30..40, edges included.
    QTest::newRow("DrawFill4VertexPoly")
        << F([](cnvsIsotropic& c) { c.DrawFill4VertexPoly(0, 0, 10, 0, 10, 5, 0, 5, kInk); })
        << block(50, 30, 70, 40);
    // From the top edge down to the world line y = 0, across the whole width ("R" is 100).
    QTest::newRow("DrawFill4VertexPolyEdge") << F([](cnvsIsotropic& c) {
        // Column 100 lies outside the 100-wide picture, so the filled block stops at column 99.
        c.DrawFill4VertexPolyEdge("L", "T", "R", "T", "R", "0", "L", "0", kInk);
    }) << block(0, 0, 99, 40);
    // "T" and "L" give 0 at any position and "B" the height at an x position: the
    // quadrilateral (0, 0), (100, 0), (80, 80), (0, 80).
    QTest::newRow("DrawFill4VertexPolyEdge letters anywhere") << F([](cnvsIsotropic& c) {
        c.DrawFill4VertexPolyEdge("T", "L", "R", "T", "B", "B", "L", "B", kInk);
    }) << polygon(Array<int>{0, 0, 0, 100, 0, 80, 80, 0, 80});
    // " 0 " with spaces reads as 0, the same as "0".
    QTest::newRow("DrawFill4VertexPolyEdge numbers") << F([](cnvsIsotropic& c) {
        c.DrawFill4VertexPolyEdge(" 0 ", "0", "10", "0", "10", "5", "0", "5", kInk);
    }) << block(50, 30, 70, 40);
    QTest::newRow("DrawFillPoly") << F([](cnvsIsotropic& c) {
        auto list = std::make_shared<Dou2Array>();
        list->append(0, 0);
        list->append(10, 0);
        list->append(0, 5);
        c.DrawFillPoly(list, kInk);
        // The list passed in is drawn instead of D2A, which stays empty with upper bound −1.
        QCOMPARE(c.D2A->uBound(), -1); // the canvas's own list is not touched
    }) << triangle;
    // Element 0 is not read.
    QTest::newRow("DrawFillPolyOneArray") << F([](cnvsIsotropic& c) {
        // After the unused element 0, the values are read as x, y pairs in world units.
        c.DrawFillPolyOneArray(Array<double>{9, 0, 0, 10, 0, 0, 5}, kInk);
    }) << triangle;
}

// Each fill must paint only the ink, and must restore the current colour when done.
void TestCnvsIsotropicShapes::filledPolygons()
{
    QFETCH(std::function<void(cnvsIsotropic&)>, draw);
    QFETCH(PixelSet, pixels);
    auto c = mappedCanvas();
    draw(*c);
    QCOMPARE(describe(touched(*c->myPict)), describe(pixels));
    // The touched pixels and the ink pixels must be the same set.
    QCOMPARE(touched(*c->myPict), pixelsOf(*c->myPict, kInk));
    QCOMPARE(c->myPict->foreColor(), QColor::fromRgb(kCurrent));
    QVERIFY(m_fake->events.isEmpty());
}

void TestCnvsIsotropicShapes::oddFlatArrayIsReportedAndFillsNothing()
{
    auto c = mappedCanvas();
    // Seven values after element 0 leave the last x without a y.
    c->DrawFillPolyOneArray(Array<double>{0, 0, 0, 10, 0, 0, 5, 7}, kInk);
    // The odd count is reported through both the log and a box naming the control and method. No
    // pixel is filled.
    QCOMPARE(m_fake->events, QStringList({"log: Exception - cnvsIsotropic: DrawFillPolyOneArray",
                                          "box: --- Exception ---\nCustom Control: cnvsIsotropic\n"
                                          "Method Name: DrawFillPolyOneArray"}));
    QVERIFY(touched(*c->myPict).empty());
    // The current colour is still restored on this failing path.
    QCOMPARE(c->myPict->foreColor(), QColor::fromRgb(kCurrent));
}

void TestCnvsIsotropicShapes::emptyPolygonsFillNothing_data()
{
    QTest::addColumn<std::function<void(cnvsIsotropic&)>>("draw");
    using F = std::function<void(cnvsIsotropic&)>;
    // A polygon needs three points; each case below has fewer and fills nothing, without a report.
    QTest::newRow("empty list") << F(
        [](cnvsIsotropic& c) { c.DrawFillPoly(std::make_shared<Dou2Array>(), kInk); });
    QTest::newRow("two rows") << F([](cnvsIsotropic& c) {
        auto list = std::make_shared<Dou2Array>();
        list->append(0, 0);
        list->append(10, 5);
        c.DrawFillPoly(list, kInk);
    });
    QTest::newRow("empty array") << F(
        [](cnvsIsotropic& c) { c.DrawFillPolyOneArray(Array<double>{}, kInk); });
    QTest::newRow("element 0 only")
        << F([](cnvsIsotropic& c) { c.DrawFillPolyOneArray(Array<double>{4}, kInk); });
    QTest::newRow("two points") << F([](cnvsIsotropic& c) {
        // Elements 1..4 give just the two points (1, 1) and (5, 5).
        c.DrawFillPolyOneArray(Array<double>{0, 1, 1, 5, 5}, kInk);
    });
}

void TestCnvsIsotropicShapes::emptyPolygonsFillNothing()
{
    QFETCH(std::function<void(cnvsIsotropic&)>, draw);
    auto c = mappedCanvas();
    draw(*c);
    QVERIFY(touched(*c->myPict).empty());
    QCOMPARE(c->myPict->foreColor(), QColor::fromRgb(kCurrent));
    QVERIFY(m_fake->events.isEmpty());
}

void TestCnvsIsotropicShapes::opaqueFans_data()
{
    QTest::addColumn<std::function<void(cnvsIsotropic&)>>("draw");
    QTest::addColumn<PixelSet>("covered");
    QTest::addColumn<PixelSet>("black");
    using F = std::function<void(cnvsIsotropic&)>;
    // Rows (0, 0), (10, 0), (10, 5) and the centre (0, 5): the fan covers the rectangle, the
    // chain runs along its bottom and right side, and nothing closes the top.
    QTest::newRow("DrawD2A_Opaque")
        << F([](cnvsIsotropic& c) { c.DrawD2A_Opaque(0, 5); }) << block(50, 30, 70, 40)
        << unite(block(50, 40, 70, 40), block(70, 30, 70, 40));
    QTest::newRow("DrawD2A_AndMirrorOpaque")
        << F([](cnvsIsotropic& c) { c.DrawD2A_AndMirrorOpaque(0, 5); }) << block(30, 30, 70, 40)
        << unite(block(30, 40, 70, 40), unite(block(70, 30, 70, 40), block(30, 30, 30, 40)));
    QTest::newRow("DrawD2A_OnlyMirrorOpaque")
        << F([](cnvsIsotropic& c) { c.DrawD2A_OnlyMirrorOpaque(0, 5); }) << block(30, 30, 50, 40)
        << unite(block(30, 40, 50, 40), block(30, 30, 30, 40));
}

void TestCnvsIsotropicShapes::opaqueFans()
{
    QFETCH(std::function<void(cnvsIsotropic&)>, draw);
    QFETCH(PixelSet, covered);
    QFETCH(PixelSet, black);
    auto c = mappedCanvas();
    // The background is off-white, so white pixels can only come from the fan.
    c->ColorBackground(0xFFFFF0);
    // World y = 2 is row 36, inside the fan's rows, so the ink line there must be painted over.
    c->DrawRealLineColor(-40, 2, 40, 2, kInk); // something for the fan to hide
    fill(*c, {{0, 0}, {10, 0}, {10, 5}});
    draw(*c);
    QCOMPARE(describe(pixelsOf(*c->myPict, kBlack)), describe(black));
    // Inside the fan, every pixel that is not on the chain must be white, including where the ink
    // line was.
    QCOMPARE(describe(pixelsOf(*c->myPict, kWhite)), describe(minus(covered, black)));
    // Unlike the fills, these draws leave the picture's fore colour black.
    QCOMPARE(c->myPict->foreColor(), QColor::fromRgb(kBlack));
    QVERIFY(m_fake->events.isEmpty());
}

void TestCnvsIsotropicShapes::mirroredFanKeepsItsCentre()
{
    // With the centre (4, 5) the mirrored triangles meet at pixel (58, 30), not (42, 30).
    auto c = mappedCanvas();
    fill(*c, {{0, 0}, {10, 0}, {10, 5}});
    c->DrawD2A_OnlyMirrorOpaque(4, 5);
    // The mirrored rows (0, 0), (−10, 0), (−10, 5) are pixels (50, 40), (30, 40), (30, 30). The
    // centre (4, 5) stays at (58, 30), and the two triangles share it as their apex.
    const PixelSet expected = unite(polygon(Array<int>{0, 58, 30, 50, 40, 30, 40}),
                                    polygon(Array<int>{0, 58, 30, 30, 40, 30, 30}));
    QCOMPARE(describe(touched(*c->myPict)), describe(expected));
    // The centre is not on the black chain, so it is only covered white.
    QCOMPARE(c->myPict->pixel(58, 30), qRgb(0xFF, 0xFF, 0xFF));
}

void TestCnvsIsotropicShapes::opaqueFanOfNoRowsLeavesBlack()
{
    // One row gives no triangle and no segment. Each fan draw still switches the fore colour to
    // black.
    for (auto draw : std::initializer_list<std::function<void(cnvsIsotropic&)>>{
             [](cnvsIsotropic& c) { c.DrawD2A_Opaque(1, 1); },
             [](cnvsIsotropic& c) { c.DrawD2A_AndMirrorOpaque(1, 1); },
             [](cnvsIsotropic& c) { c.DrawD2A_OnlyMirrorOpaque(1, 1); }}) {
        auto c = mappedCanvas();
        fill(*c, {{2, 2}});
        draw(*c);
        QVERIFY(touched(*c->myPict).empty());
        QCOMPARE(c->myPict->foreColor(), QColor::fromRgb(kBlack));
    }
    QVERIFY(m_fake->events.isEmpty());
}

void TestCnvsIsotropicShapes::circles_data()
{
    QTest::addColumn<std::function<void(cnvsIsotropic&)>>("draw");
    QTest::addColumn<uint>("colour");
    QTest::addColumn<PixelSet>("pixels");
    using F = std::function<void(cnvsIsotropic&)>;
    // Centre (10, 5) is pixel (70, 30), and radius 3 is 6 pixels, giving the 12-pixel square at
    // (64, 24).
    QTest::newRow("DrawCircleCenterRadius")
        << F([](cnvsIsotropic& c) { c.DrawCircleCenterRadius(10, 5, 3); }) << uint(kCurrent)
        << oval(64, 24, 12, 12, false);
    // The second circle is the first mirrored about world x = 0: centre (30, 30), square at (24,
    // 24).
    QTest::newRow("DrawCircleCenterRadiusYM")
        << F([](cnvsIsotropic& c) { c.DrawCircleCenterRadiusYM(10, 5, 3); }) << uint(kCurrent)
        << unite(oval(64, 24, 12, 12, false), oval(24, 24, 12, 12, false));
    // The disc fills the circle's own square (64, 24), not one world unit up and left.
    QTest::newRow("DrawFillCircleCenterRadius")
        << F([](cnvsIsotropic& c) { c.DrawFillCircleCenterRadius(10, 5, 3); }) << uint(kCurrent)
        << oval(64, 24, 12, 12, true);
    // This radius is in pixels, so 4 around (70, 30) gives the 8-pixel square at (66, 26).
    QTest::newRow("DrawFillCircleCenterPixel")
        << F([](cnvsIsotropic& c) { c.DrawFillCircleCenterPixel(10, 5, 4); }) << uint(kCurrent)
        << oval(66, 26, 8, 8, true);
    QTest::newRow("DrawFillCircleCenterPixelColor")
        << F([](cnvsIsotropic& c) { c.DrawFillCircleCenterPixelColor(10, 5, 4, 0xFF0000); })
        << 0xFF0000u << oval(66, 26, 8, 8, true);
    // A zero radius, whether in world units or pixels, leaves the picture untouched.
    QTest::newRow("radius 0 draws nothing") << F([](cnvsIsotropic& c) {
        c.DrawCircleCenterRadius(10, 5, 0);
        c.DrawFillCircleCenterPixel(10, 5, 0);
    }) << uint(kCurrent) << PixelSet{};
}

void TestCnvsIsotropicShapes::circles()
{
    QFETCH(std::function<void(cnvsIsotropic&)>, draw);
    QFETCH(uint, colour);
    QFETCH(PixelSet, pixels);
    auto c = mappedCanvas();
    draw(*c);
    QCOMPARE(describe(touched(*c->myPict)), describe(pixels));
    QCOMPARE(describe(pixelsOf(*c->myPict, colour)), describe(pixels));
    if (!pixels.empty()) {
        // The bounding squares the worked examples give.
        const QRect bounds = boundsOf(pixels);
        // (24, 24, 52, 12) is the box around both mirrored squares: columns 24 to 75.
        QVERIFY(bounds == QRect(64, 24, 12, 12) || bounds == QRect(24, 24, 52, 12) ||
                bounds == QRect(66, 26, 8, 8));
    }
    QCOMPARE(c->myPict->foreColor(), QColor::fromRgb(kCurrent));
    QVERIFY(m_fake->events.isEmpty());
}

void TestCnvsIsotropicShapes::circleAndDiscAreRound()
{
    // The worked circle (10, 5, 3): the square of 12 pixels at (64, 24). Written out row by row,
    // so that a disc that lost its roundness (a filled square, say) cannot pass as a circle.
    struct Row
    {
        // Inclusive columns of the disc on this row.
        int row, left, right; // the disc's pixels on this row
        std::vector<int> rim; // the circle's pixels on this row
    };
    // Each row's rim pixels are its outermost disc pixels. On the top and bottom two rows, each
    // end holds two rim pixels.
    const std::vector<Row> rows = {{24, 68, 71, {68, 69, 70, 71}}, {25, 66, 73, {66, 67, 72, 73}},
                                   {26, 65, 74, {65, 74}},         {27, 65, 74, {65, 74}},
                                   {28, 64, 75, {64, 75}},         {29, 64, 75, {64, 75}},
                                   {30, 64, 75, {64, 75}},         {31, 64, 75, {64, 75}},
                                   {32, 65, 74, {65, 74}},         {33, 65, 74, {65, 74}},
                                   {34, 66, 73, {66, 67, 72, 73}}, {35, 68, 71, {68, 69, 70, 71}}};
    PixelSet disc, circle;
    for (const Row& r : rows) {
        disc = unite(disc, block(r.left, r.row, r.right, r.row));
        for (int column : r.rim)
            circle.insert({column, r.row});
    }
    auto c = mappedCanvas();
    c->DrawCircleCenterRadius(10, 5, 3);
    QCOMPARE(describe(touched(*c->myPict)), describe(circle));
    auto f = mappedCanvas();
    f->DrawFillCircleCenterRadius(10, 5, 3);
    QCOMPARE(describe(touched(*f->myPict)), describe(disc));
    QVERIFY(m_fake->events.isEmpty());
}

void TestCnvsIsotropicShapes::discCoversItsCircle()
{
    // An off-grid scale and centre, so that the circle's pixels do not fall on round numbers.
    auto c = mappedCanvas(3.3, 50, 40);
    c->DrawFillCircleCenterRadius(-2.2, 1.7, 7.4);
    const PixelSet disc = touched(*c->myPict);
    // The same canvas is cleared between the two draws, so the circle's pixels are not mixed with
    // the disc's.
    c->ErasePictureReadyToDraw();
    c->DrawCircleCenterRadius(-2.2, 1.7, 7.4);
    const PixelSet circle = touched(*c->myPict);
    QVERIFY(!circle.empty());
    QVERIFY(contains(disc, circle));
    // The circle and disc must reach the same extreme rows and columns.
    QCOMPARE(boundsOf(disc), boundsOf(circle));
}

void TestCnvsIsotropicShapes::halfCircleOutlineAndFill()
{
    auto c = mappedCanvas();
    // World radius 10 at scale 2 traces kArc below centre (50, 40).
    c->DrawDownHemiCircleCenterRadius(0, 0, 10);
    RasterPicture expected(100, 80);
    // Starting at the first arc point makes the first line a single pixel; the outline is just the
    // chain of arc lines.
    std::pair<int, int> p = kArc.front(); // the start point is the first arc point
    for (const auto& q : kArc) {
        expected.drawLine(p.first, p.second, q.first, q.second);
        p = q;
    }
    QCOMPARE(describe(touched(*c->myPict)), describe(touched(expected)));
    // The centre lies on the open diameter, so it must stay clear.
    QVERIFY(!touched(*c->myPict).count({50, 40})); // nothing along the diameter
    QCOMPARE(c->myPict->foreColor(), QColor::fromRgb(kCurrent));

    auto f = mappedCanvas();
    f->DrawFillDownHemiCircleCenterRadius(0, 0, 10);
    Array<int> vertices(44);
    // The 21 arc points fill elements 1..42 as x, y pairs.
    for (int i = 0; i <= 20; ++i) {
        vertices.at(2 * i + 1) = kArc[i].first;
        vertices.at(2 * i + 2) = kArc[i].second;
    }
    // The end point (70, 40) is repeated after the arc; filling closes the shape along row 40.
    vertices.at(43) = 70;
    vertices.at(44) = 40;
    QCOMPARE(describe(touched(*f->myPict)), describe(polygon(vertices)));
    // Unlike the outline, the fill includes the straight side along row 40.
    QVERIFY(contains(touched(*f->myPict), block(30, 40, 70, 40))); // the straight side
    QVERIFY(m_fake->events.isEmpty());
}

void TestCnvsIsotropicShapes::halfCircleOfAFractionalRadius()
{
    // rp = 20.6: the start is column 29, the last arc point column 71, and the last line goes
    // back to column 70, the end with its fraction dropped.
    auto c = mappedCanvas();
    c->DrawDownHemiCircleCenterRadius(0, 0, 10.3);
    const PixelSet s = touched(*c->myPict);
    QVERIFY(s.count({29, 40}));
    QVERIFY(s.count({71, 40}));
    QVERIFY(s.count({70, 40}));
    QVERIFY(!s.count({28, 40}));
    QVERIFY(!s.count({72, 40}));
    // The lowest row is 61, from 40 + 20.6 rounded.
    QCOMPARE(boundsOf(s), QRect(QPoint(29, 40), QPoint(71, 61)));
}

void TestCnvsIsotropicShapes::dots_data()
{
    QTest::addColumn<std::function<void(cnvsIsotropic&)>>("draw");
    QTest::addColumn<PixelSet>("pixels");
    using F = std::function<void(cnvsIsotropic&)>;
    // Shape for diameters 3 and 4: centre pixel plus its four neighbours.
    const PixelSet cross = {{12, 6}, {11, 7}, {12, 7}, {13, 7}, {12, 8}};
    PixelSet diamond;
    for (const Pixel& p : block(10, 5, 14, 9))
        if (std::abs(p.first - 12) + std::abs(p.second - 7) <= 2) diamond.insert(p);
    // Diameters 7 and 8: a 5 × 5 block plus one tip pixel beyond each side's middle.
    const PixelSet big = unite(block(10, 5, 14, 9), PixelSet{{9, 7}, {15, 7}, {12, 4}, {12, 10}});
    // Scale 1, origin (10, 10).
    QTest::newRow("DrawDot rounds")
        << F([](cnvsIsotropic& c) { c.DrawDot(2.7, 2.7, kInk); }) << PixelSet{{13, 7}};
    QTest::newRow("small, 1, column rounded down")
        << F([](cnvsIsotropic& c) { c.DrawDotSmallSize(2.7, 2.7, 1, kInk); }) << PixelSet{{12, 7}};
    // Column 9.7 rounds down to 9, the floor and not the value cut towards zero.
    QTest::newRow("small, 1, below zero")
        << F([](cnvsIsotropic& c) { c.DrawDotSmallSize(-0.3, 0, 1, kInk); }) << PixelSet{{9, 10}};
    QTest::newRow("small, 2") << F([](cnvsIsotropic& c) { c.DrawDotSmallSize(2.7, 2.7, 2, kInk); })
                              << PixelSet{{12, 7}};
    QTest::newRow("small, 3") << F([](cnvsIsotropic& c) { c.DrawDotSmallSize(2.7, 2.7, 3, kInk); })
                              << cross;
    QTest::newRow("small, 4") << F([](cnvsIsotropic& c) { c.DrawDotSmallSize(2.7, 2.7, 4, kInk); })
                              << cross;
    QTest::newRow("small, 5") << F([](cnvsIsotropic& c) { c.DrawDotSmallSize(2.7, 2.7, 5, kInk); })
                              << diamond;
    QTest::newRow("small, 6") << F([](cnvsIsotropic& c) { c.DrawDotSmallSize(2.7, 2.7, 6, kInk); })
                              << diamond;
    QTest::newRow("small, 7") << F([](cnvsIsotropic& c) { c.DrawDotSmallSize(2.7, 2.7, 7, kInk); })
                              << big;
    QTest::newRow("small, 8") << F([](cnvsIsotropic& c) { c.DrawDotSmallSize(2.7, 2.7, 8, kInk); })
                              << big;
    QTest::newRow("small, at the edge") << F([](cnvsIsotropic& c) {
        // World (−10, −10) is pixel (0, 20). The big shape around it loses its columns below 0,
        // leaving columns 0..2, the tip (3, 20), and the tips at rows 17 and 23.
        c.DrawDotSmallSize(-10, -10, 7, kInk);
    }) << PixelSet{{0, 20}, {1, 20}, {2, 20}, {0, 19}, {1, 19}, {2, 19}, {0, 18}, {1, 18}, {2, 18},
                   {0, 21}, {1, 21}, {2, 21}, {0, 22}, {1, 22}, {2, 22}, {3, 20}, {0, 17}, {0, 23}};
    QTest::newRow("DrawDot outside")
        << F([](cnvsIsotropic& c) { c.DrawDot(-500, 0, kInk); }) << PixelSet{};
}

void TestCnvsIsotropicShapes::dots()
{
    QFETCH(std::function<void(cnvsIsotropic&)>, draw);
    QFETCH(PixelSet, pixels);
    auto c = mappedCanvas(1, 10, 10);
    draw(*c);
    QCOMPARE(describe(touched(*c->myPict)), describe(pixels));
    QCOMPARE(describe(pixelsOf(*c->myPict, kInk)), describe(pixels));
    QCOMPARE(c->myPict->foreColor(), QColor::fromRgb(kCurrent));
    QVERIFY(m_fake->events.isEmpty());
}

void TestCnvsIsotropicShapes::dotDiametersWithoutPattern_data()
{
    QTest::addColumn<int>("diameter");
    // Covers zero, negatives, the int minimum, and the first sizes above 8, none of which has a
    // pattern.
    for (int d : {0, -1, -2, 9, 10, std::numeric_limits<int>::min()})
        QTest::newRow(qPrintable(QString::number(d))) << d;
}

void TestCnvsIsotropicShapes::dotDiametersWithoutPattern()
{
    QFETCH(int, diameter);
    auto c = mappedCanvas(1, 10, 10);
    // Each such diameter draws nothing and shows exactly one box naming the method.
    c->DrawDotSmallSize(2, 2, diameter, kInk);
    QCOMPARE(m_fake->events,
             QStringList{"box: Logical Problem CLASS: cnvsIsotropic * METHOD: DrawDotSmallSize "
                         "has not been written for this diameter"});
    QVERIFY(touched(*c->myPict).empty());
}

QTEST_MAIN(TestCnvsIsotropicShapes)
#include "tst_cnvsisotropic_shapes.moc"
