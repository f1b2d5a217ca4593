// The raster canvas's lines, bands, squares, water rectangle, identification markers and text,
// on a 201 × 101 control fitted to the box -100..100 by -25..25: scale 1, origin (100, 50).
#include "PixelSets.h"
#include "canvas/cnvsIsotropic.h"
#include "platform/testing/FakePlatform.h"

#include <QtTest>

#include <functional>
#include <memory>

using namespace vp;
using namespace vp::test;

Q_DECLARE_METATYPE(vp::test::PixelSet)

namespace {

constexpr QRgb kInk = 0x2040C0;     // the colour an operation is given
constexpr QRgb kCurrent = 0x800000; // the foreground colour set before it

// Order matters: the box must be set before InitialDimension fits it, and the colour must be set
// after ErasePictureReadyToDraw, whose new picture starts drawing in black. The box is wider in
// shape than the control, so the width fits: 200 pixel steps over 200 world units gives 1, where
// the height would have given 100 over 50, or 2.
std::unique_ptr<cnvsIsotropic> fittedCanvas()
{
    auto c = std::make_unique<cnvsIsotropic>();
    c->resize(201, 101);
    c->xMin = -100;
    c->xMax = 100;
    c->yMin = -25;
    c->yMax = 25;
    c->ErasePictureReadyToDraw();
    c->InitialDimension();
    c->myPict->setForeColor(kCurrent);
    return c;
}

// The pixels of a line as the picture draws it, for the lines whose ends the worked examples
// give.
PixelSet line(int x1, int y1, int x2, int y2)
{
    // A 400 × 200 picture holds every end used below, so nothing is cut off. The expected pixels
    // come from the same line drawing, so these rows check which ends the canvas passes on, not
    // how a line is stepped.
    RasterPicture p(400, 200);
    p.drawLine(x1, y1, x2, y2);
    return touched(p);
}

// The marker as expected: arms of 15 pixels across and down through the centre, four diagonals of
// 5 pixels each, and the centre itself left out, 15 + 15 - 1 + 20 - 1 = 48 pixels in all.
PixelSet star(int cx, int cy)
{
    PixelSet s = unite(block(cx - 7, cy, cx + 7, cy), block(cx, cy - 7, cx, cy + 7));
    for (int k = 1; k <= 5; ++k)
        s.insert({{cx + k, cy + k}, {cx + k, cy - k}, {cx - k, cy + k}, {cx - k, cy - k}});
    s.erase({cx, cy});
    return s;
}

// Keeps only the pixels with columns 0 to w - 1 and rows 0 to h - 1, the part a w × h picture can
// hold.
PixelSet clippedTo(const PixelSet& s, int w, int h)
{
    PixelSet r;
    for (const Pixel& p : s)
        if (p.first >= 0 && p.second >= 0 && p.first < w && p.second < h) r.insert(p);
    return r;
}

} // namespace

class TestCnvsIsotropicLines : public QObject
{
    Q_OBJECT
  private slots:
    // Each test starts with an empty event list, and resetting afterwards drops whatever that test
    // reported.
    void init() { m_fake = std::make_unique<FakePlatform>(); }
    void cleanup() { m_fake.reset(); }

    void drawsThePixelsOfTheWorkedExamples_data();
    void drawsThePixelsOfTheWorkedExamples();
    void currentColourLinesFollowTheColourSetBefore();
    void bandNeedsStartBelowStop_data();
    void bandNeedsStartBelowStop();
    void waterRectLeavesItsColourSet();
    void waterRectAboveTheTopFillsFromTheTop();
    void markersKeepTheirCentreAndTheColour();
    void textSitsOnItsBaselineAndRestoresTheColour();
    void textWrapsAtTwoHundredPixels();
    void cornerTextNeedsRoom_data();
    void cornerTextNeedsRoom();
    void cornerTextFailureIsSpaced();

  private:
    std::unique_ptr<FakePlatform> m_fake;
};

void TestCnvsIsotropicLines::drawsThePixelsOfTheWorkedExamples_data()
{
    // Each row gives a drawing call, the colour it must use and the exact set of pixels it must
    // touch.
    QTest::addColumn<std::function<void(cnvsIsotropic&)>>("draw");
    QTest::addColumn<uint>("colour");
    QTest::addColumn<PixelSet>("pixels");
    using F = std::function<void(cnvsIsotropic&)>;

    // World (-100, 25) maps to column 0 and row 50 - 25 = 25, and (100, -25) maps to column 200
    // and row 75.
    QTest::newRow("DrawRealLine corner to corner")
        << F([](cnvsIsotropic& c) { c.DrawRealLine(-100, 25, 100, -25); }) << uint(kCurrent)
        << line(0, 25, 200, 75);
    QTest::newRow("DrawRealLineColor")
        << F([](cnvsIsotropic& c) { c.DrawRealLineColor(-100, 25, 100, -25, kInk); }) << uint(kInk)
        << line(0, 25, 200, 75);
    // YM also draws the line with each x negated: 10..20 becomes -20..-10, which is columns 80 to
    // 90 on the same row 45.
    QTest::newRow("DrawRealLineYM")
        << F([](cnvsIsotropic& c) { c.DrawRealLineYM(10, 5, 20, 5); }) << uint(kCurrent)
        << unite(block(110, 45, 120, 45), block(80, 45, 90, 45));
    // XM also draws the line with each y negated: row 50 + 5 = 55, below row 45.
    QTest::newRow("DrawRealLineXM")
        << F([](cnvsIsotropic& c) { c.DrawRealLineXM(10, 5, 20, 5); }) << uint(kCurrent)
        << unite(block(110, 45, 120, 45), block(110, 55, 120, 55));
    // The right end, column W, lies one past the picture.
    QTest::newRow("DrawHorizontalLine at 0")
        << F([](cnvsIsotropic& c) { c.DrawHorizontalLine(0, kInk); }) << uint(kInk)
        << block(0, 50, 200, 50);
    // World y 2.5 maps to row 50 - 2.5 = 47.5, and the line is drawn on row 47.
    QTest::newRow("DrawHorizontalLine rounds")
        << F([](cnvsIsotropic& c) { c.DrawHorizontalLine(2.5, kInk); }) << uint(kInk)
        << block(0, 47, 200, 47);
    // The column is rounded down: 102, not 103; -0.3 gives 99.
    QTest::newRow("DrawVerticalLine rounds down")
        << F([](cnvsIsotropic& c) { c.DrawVerticalLine(2.7, kInk); }) << uint(kInk)
        << block(102, 0, 102, 100);
    QTest::newRow("DrawVerticalLine below zero")
        << F([](cnvsIsotropic& c) { c.DrawVerticalLine(-0.3, kInk); }) << uint(kInk)
        << block(99, 0, 99, 100);
    // A side of 10 around the centre pixel (100, 50) starts 5 back at 95 and spans ten pixels to
    // 104. It is drawn as an outline only.
    QTest::newRow("DrawSquareCenterSide")
        << F([](cnvsIsotropic& c) { c.DrawSquareCenterSide(0, 0, 10); }) << uint(kCurrent)
        << frame(95, 45, 104, 54);
    // A band fills every row. Start 0 is column 100, and a width of 9 reaches 109, with both ends
    // included.
    QTest::newRow("DrawStartStopVerticalBlock")
        << F([](cnvsIsotropic& c) { c.DrawStartStopVerticalBlock(0, 9, kInk); }) << uint(kInk)
        << block(100, 0, 109, 100);
    // From column 90 a width of 2.5 becomes 3, and with both ends included the band covers 90 to
    // 93.
    QTest::newRow("DrawStartStopVerticalBlock rounds its width up")
        << F([](cnvsIsotropic& c) { c.DrawStartStopVerticalBlock(-10, -7.5, kInk); }) << uint(kInk)
        << block(90, 0, 93, 100);
    // The water fills the full width from the row of world y 0, row 50, down to the bottom row
    // 100.
    QTest::newRow("DrawWaterRect") << F([](cnvsIsotropic& c) { c.DrawWaterRect(kInk); })
                                   << uint(kInk) << block(0, 50, 200, 100);
    // 16 pixels: the rim of a 5 × 5 square.
    QTest::newRow("DrawID_SquareNine")
        << F([](cnvsIsotropic& c) { c.DrawID_SquareNine(0, 0, kInk); }) << uint(kInk)
        << frame(98, 48, 102, 52);
    // The star centres on world (10, 5), which is pixel (110, 45).
    QTest::newRow("DrawID_Star") << F([](cnvsIsotropic& c) { c.DrawID_Star(10, 5, kInk); })
                                 << uint(kInk) << star(110, 45);
    // Anchored on (0, 25): what falls left of the picture is dropped.
    QTest::newRow("DrawID_Star clipped")
        << F([](cnvsIsotropic& c) { c.DrawID_Star(-100, 25, kInk); }) << uint(kInk)
        << clippedTo(star(0, 25), 201, 101);
    // Coordinates far off the picture draw nothing and, by the check in the test, raise no report
    // either.
    QTest::newRow("DrawID_Star far outside")
        << F([](cnvsIsotropic& c) { c.DrawID_Star(1e12, -1e12, kInk); }) << uint(kInk)
        << PixelSet{};
}

void TestCnvsIsotropicLines::drawsThePixelsOfTheWorkedExamples()
{
    QFETCH(std::function<void(cnvsIsotropic&)>, draw);
    QFETCH(uint, colour);
    QFETCH(PixelSet, pixels);
    auto c = fittedCanvas();
    draw(*c);
    // Both comparisons are needed. The first proves nothing outside the expected set was touched;
    // the second proves every expected pixel has exactly the row's colour. describe renders each
    // set as text for the comparison.
    QCOMPARE(describe(touched(*c->myPict)), describe(pixels));
    QCOMPARE(describe(pixelsOf(*c->myPict, colour)), describe(pixels));
    // None of these calls may report a failure.
    QVERIFY(m_fake->events.isEmpty());
}

void TestCnvsIsotropicLines::currentColourLinesFollowTheColourSetBefore()
{
    auto c = fittedCanvas();
    // Drawing in a given colour leaves the foreground colour where it was.
    c->DrawRealLineColor(-100, 0, 100, 0, kInk);
    QCOMPARE(c->myPict->foreColor(), QColor::fromRgb(kCurrent));
    c->DrawRealLine(0, -25, 0, 25); // in the earlier colour, not the line's
    QCOMPARE(describe(pixelsOf(*c->myPict, kCurrent)), describe(block(100, 25, 100, 75)));
    // Each of these operations must leave the foreground at kCurrent afterwards, whether it takes
    // a colour or draws in the current one.
    for (auto restoring : std::initializer_list<std::function<void()>>{
             [&] { c->DrawHorizontalLine(3, kInk); }, [&] { c->DrawVerticalLine(3, kInk); },
             [&] { c->DrawStartStopVerticalBlock(1, 2, kInk); },
             [&] { c->DrawID_SquareNine(1, 1, kInk); }, [&] { c->DrawID_Star(1, 1, kInk); },
             [&] { c->DrawSquareCenterSide(1, 1, 4); }, [&] { c->DrawRealLineYM(1, 1, 5, 5); },
             [&] { c->DrawRealLineXM(1, 1, 5, 5); }}) {
        restoring();
        QCOMPARE(c->myPict->foreColor(), QColor::fromRgb(kCurrent));
    }
    QVERIFY(m_fake->events.isEmpty());
}

void TestCnvsIsotropicLines::bandNeedsStartBelowStop_data()
{
    QTest::addColumn<double>("start");
    QTest::addColumn<double>("stop");
    QTest::addColumn<QString>("message");
    // The message prints doubles in their shortest form (5, 12.5, -3.25, nan). Equal ends are
    // refused too, so a band needs start strictly below stop.
    QTest::newRow("equal")
        << 5.0 << 5.0 << "DrawStartStopVerticalBlock - Expect start: 5 to be less than stop: 5";
    QTest::newRow("reversed") << 12.5 << -3.25
                              << "DrawStartStopVerticalBlock - Expect start: 12.5 to be less "
                                 "than stop: -3.25";
    // A NaN start is refused as well and printed as nan.
    QTest::newRow("not a number")
        << std::numeric_limits<double>::quiet_NaN() << 3.0
        << "DrawStartStopVerticalBlock - Expect start: nan to be less than stop: 3";
}

void TestCnvsIsotropicLines::bandNeedsStartBelowStop()
{
    QFETCH(double, start);
    QFETCH(double, stop);
    QFETCH(QString, message);
    auto c = fittedCanvas();
    c->DrawStartStopVerticalBlock(start, stop, kInk);
    // The failure is a single box event carrying the message. Nothing is drawn, and the foreground
    // colour is untouched.
    QCOMPARE(m_fake->events, QStringList{QStringLiteral("box: ") + message});
    QVERIFY(touched(*c->myPict).empty());
    QCOMPARE(c->myPict->foreColor(), QColor::fromRgb(kCurrent));
}

void TestCnvsIsotropicLines::waterRectLeavesItsColourSet()
{
    auto c = fittedCanvas();
    c->DrawWaterRect(kInk);
    // Unlike the other operations, DrawWaterRect leaves its own colour as the foreground.
    QCOMPARE(c->myPict->foreColor(), QColor::fromRgb(kInk));
    // WhiteBackground keeps the foreground, so kInk is still set for the next line.
    c->WhiteBackground();
    c->DrawRealLine(-100, 20, 100, 20); // now in the water's colour
    // World y 20 is row 50 - 20 = 30.
    QCOMPARE(describe(pixelsOf(*c->myPict, kInk)), describe(block(0, 30, 200, 30)));
}

void TestCnvsIsotropicLines::waterRectAboveTheTopFillsFromTheTop()
{
    auto c = fittedCanvas();
    // This moves world y 0 above the picture. The rectangle is as tall as the picture, 101 rows,
    // starting at row -20, so rows 0 to 80 show. At the usual row 50 it would run to 150 and be
    // cut at 100.
    c->yZeroPix = -20;
    c->DrawWaterRect(kInk);
    QCOMPARE(describe(touched(*c->myPict)), describe(block(0, 0, 200, 80)));
}

void TestCnvsIsotropicLines::markersKeepTheirCentreAndTheColour()
{
    auto c = fittedCanvas();
    c->ColorBackground(0xFFFFF0);
    // The square's rim leaves its 3 × 3 middle, and the star leaves its centre pixel, in the
    // background colour checked below.
    c->DrawID_SquareNine(0, 0, kInk);
    c->DrawID_Star(10, 5, kInk);
    QCOMPARE(c->myPict->pixel(110, 45), qRgb(0xFF, 0xFF, 0xF0));
    for (const Pixel& p : block(99, 49, 101, 51))
        QCOMPARE(c->myPict->pixel(p.first, p.second), qRgb(0xFF, 0xFF, 0xF0));
    QCOMPARE(c->myPict->foreColor(), QColor::fromRgb(kCurrent));
}

void TestCnvsIsotropicLines::textSitsOnItsBaselineAndRestoresTheColour()
{
    auto c = fittedCanvas();
    c->DrawText(QStringLiteral("DejaVu Sans"), 14, kInk, -90, 10, QStringLiteral("TEXT"));
    // Anchored on (10, 40): the capitals stand on row 40, starting at column 10.
    const PixelSet ink = pixelsOf(*c->myPict, kInk);
    QVERIFY(!ink.empty());
    // No ink may lie outside columns 10 to 70 and rows 20 to 39, so the text stays above its
    // baseline and to the right of its start.
    QCOMPARE(describe(minus(ink, block(10, 40 - 20, 10 + 60, 39))), QString());
    // Some ink must reach row 39 within the first five columns, so the text begins at column 10
    // and stands directly on the baseline.
    QVERIFY(ink.count({10, 39}) + ink.count({11, 39}) + ink.count({12, 39}) + ink.count({13, 39}) +
                ink.count({14, 39}) >
            0);
    QCOMPARE(c->myPict->foreColor(), QColor::fromRgb(kCurrent));
    // Font and size stay as DrawText set them; only the colour is put back.
    QCOMPARE(c->myPict->textFont(), QStringLiteral("DejaVu Sans"));
    QCOMPARE(c->myPict->textSize(), 14);
    QVERIFY(m_fake->events.isEmpty());
}

void TestCnvsIsotropicLines::textWrapsAtTwoHundredPixels()
{
    // Wider than the picture too: the wrap width is 200 whatever the picture's width.
    auto c = std::make_unique<cnvsIsotropic>();
    // The canvas is never fitted, so its scales are zero and the anchor (0, 0) maps to pixel (0,
    // 0).
    c->resize(400, 200);
    c->ErasePictureReadyToDraw();
    const QString text = QStringLiteral("many words that run on well past two hundred pixels");
    c->DrawText(QStringLiteral("DejaVu Sans"), 14, kInk, 0, 0, text);
    // This is the line height of the font that DrawText left set.
    const int h = c->myPict->textHeight();
    int maxRow = 0, maxColumn = 0;
    for (const Pixel& p : pixelsOf(*c->myPict, kInk)) {
        maxRow = std::max(maxRow, p.second);
        maxColumn = std::max(maxColumn, p.first);
    }
    QVERIFY(maxRow > h);      // a second line below the first
    QVERIFY(maxColumn < 200); // no line wider than the wrap width
    // The first line fills more than half the wrap width, so the text is not wrapped much narrower
    // than 200.
    QVERIFY(maxColumn > 100);
}

void TestCnvsIsotropicLines::cornerTextNeedsRoom_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("extraHeight"); // the picture's height less the text height
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("draws");
    // The room rule: the picture needs a width of 101 or more and a height of at least the text
    // height plus 11.
    QTest::newRow("100 wide") << 100 << 40 << "Hi" << false;
    QTest::newRow("101 wide") << 101 << 40 << "Hi" << true;
    QTest::newRow("height h + 10") << 300 << 10 << "Hi" << false;
    QTest::newRow("height h + 11") << 300 << 11 << "Hi" << true;
    // The size check does not depend on the text: even empty text is refused when the picture is
    // too small.
    QTest::newRow("empty text, too small") << 100 << 40 << "" << false;
}

void TestCnvsIsotropicLines::cornerTextNeedsRoom()
{
    QFETCH(int, width);
    QFETCH(int, extraHeight);
    QFETCH(QString, text);
    QFETCH(bool, draws);
    // A separate picture measures the font's line height at size 13, so the control can be sized
    // just around it.
    RasterPicture probe(1, 1);
    probe.setTextFont(QStringLiteral("DejaVu Sans"));
    probe.setTextSize(13);
    const int h = probe.textHeight();

    cnvsIsotropic c;
    c.resize(width, h + extraHeight);
    c.ErasePictureReadyToDraw();
    c.myPict->setForeColor(kCurrent);
    c.DrawTextLeftUpperCorner(QStringLiteral("DejaVu Sans"), 13, kInk, text);
    const PixelSet ink = pixelsOf(*c.myPict, kInk);
    if (draws) {
        QVERIFY(m_fake->events.isEmpty());
        QVERIFY(!ink.empty());
        // Baseline at row h + 5, from column 5.
        QCOMPARE(describe(minus(ink, block(5, 0, width - 1, h + 4))), QString());
    } else {
        // This is the exact message expected, spelling included.
        QCOMPARE(m_fake->events, QStringList{"box: Canvas to small to draw text in cnvsIsotropic: "
                                             "DrawTextLeftUpperCorner"});
        QVERIFY(ink.empty());
    }
    QCOMPARE(c.myPict->foreColor(), QColor::fromRgb(kCurrent));
    // The size is set even when the text is refused.
    QCOMPARE(c.myPict->textSize(), 13); // set either way
}

void TestCnvsIsotropicLines::cornerTextFailureIsSpaced()
{
    {
        cnvsIsotropic c; // its first picture is 1 × 1
        // The room check measures the picture, not the control. Without ErasePictureReadyToDraw
        // the picture is still 1 × 1 inside a 300 × 200 control, so the text is refused.
        c.resize(300, 200);
        c.DrawTextLeftUpperCorner(QStringLiteral("System"), 12, kInk, QStringLiteral("x"));
        QCOMPARE(m_fake->events, QStringList{"box: Canvas to small to draw text in cnvsIsotropic: "
                                             "DrawTextLeftUpperCorner"});
    }
    // This clears the first half's events so the second half is compared alone.
    m_fake->clear();
    cnvsIsotropic c;
    // With no picture at all the call fails another way: a log line and then a box, both worded
    // with extra spaces around their separators.
    c.myPict.reset();
    c.DrawTextLeftUpperCorner(QStringLiteral("System"), 12, kInk, QStringLiteral("x"));
    QCOMPARE(m_fake->events,
             QStringList({"log:  Exception - cnvsIsotropic : DrawTextLeftUpperCorner",
                          "box:  - - - Exception - - - \n Custom Control : cnvsIsotropic\n"
                          " Method Name : DrawTextLeftUpperCorner"}));
}

QTEST_MAIN(TestCnvsIsotropicLines)
#include "tst_cnvsisotropic_lines.moc"
