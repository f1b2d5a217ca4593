// The off-screen picture under the raster canvas: which pixels each shape covers, that mirror
// images rasterise as mirror images, and that nothing is written outside the picture.
#include "PixelSets.h"
#include "canvas/RasterPicture.h"
#include "platform/Exceptions.h"

#include <QtTest>

#include <random>

using namespace vp;
using namespace vp::test;

// Lets data rows carry a PixelSet as a column.
Q_DECLARE_METATYPE(vp::test::PixelSet)

class TestRasterPicture : public QObject
{
    Q_OBJECT
  private slots:
    void sizeLimits_data();
    void sizeLimits();
    void newPictureIsTransparentWithDefaults();
    void linePixels_data();
    void linePixels();
    void linesAreMirrorImagesAndDirectionFree();
    void farLinesAreClipped();
    void rectangles_data();
    void rectangles();
    void ovalOutlineIsTheBorderOfItsFill_data();
    void ovalOutlineIsTheBorderOfItsFill();
    void polygonCoversInsideAndEdges();
    void polygonWithTooFewVerticesFillsNothing_data();
    void polygonWithTooFewVerticesFillsNothing();
    void farPolygonIsClipped();
    void pixelsOutsideAreDropped();
    void textBaselineAndWrap();
};

// Both sides must lie in 1..32767; the constructor refuses 0, negatives and 32768 with
// OutOfBoundsException.
void TestRasterPicture::sizeLimits_data()
{
    QTest::addColumn<int>("w");
    QTest::addColumn<int>("h");
    QTest::addColumn<bool>("ok");
    QTest::newRow("1 x 1") << 1 << 1 << true;
    QTest::newRow("32767 x 1") << 32767 << 1 << true;
    QTest::newRow("0 wide") << 0 << 10 << false;
    QTest::newRow("0 high") << 10 << 0 << false;
    QTest::newRow("negative") << -5 << 10 << false;
    QTest::newRow("32768 wide") << 32768 << 1 << false;
    QTest::newRow("32768 high") << 1 << 32768 << false;
}

void TestRasterPicture::sizeLimits()
{
    QFETCH(int, w);
    QFETCH(int, h);
    QFETCH(bool, ok);
    if (ok) {
        RasterPicture p(w, h);
        QCOMPARE(p.width(), w);
        QCOMPARE(p.height(), h);
    } else {
        QVERIFY_THROWS_EXCEPTION(OutOfBoundsException, RasterPicture(w, h));
    }
}

void TestRasterPicture::newPictureIsTransparentWithDefaults()
{
    RasterPicture p(7, 5);
    // No pixel is touched: a new picture starts blank, 32-bit ARGB, drawing in black in the font
    // System at size 0.
    QVERIFY(touched(p).empty());
    QCOMPARE(p.image().format(), QImage::Format_ARGB32);
    QCOMPARE(p.foreColor(), QColor(0, 0, 0));
    QCOMPARE(p.textFont(), QStringLiteral("System"));
    QCOMPARE(p.textSize(), 0);
}

void TestRasterPicture::linePixels_data()
{
    QTest::addColumn<QRect>("ends"); // x1, y1 as the top left, x2, y2 as the bottom right
    QTest::addColumn<PixelSet>("pixels");
    // QRect(QPoint, QPoint) keeps both corners as given, so left, top, right and bottom return the
    // two ends unsorted; the rect only holds four ints.
    const auto ends = [](int x1, int y1, int x2, int y2) {
        return QRect(QPoint(x1, y1), QPoint(x2, y2));
    };
    QTest::newRow("one point") << ends(3, 4, 3, 4) << PixelSet{{3, 4}};
    QTest::newRow("row, both ends") << ends(2, 5, 6, 5) << block(2, 5, 6, 5);
    QTest::newRow("column, both ends") << ends(4, 1, 4, 6) << block(4, 1, 4, 6);
    QTest::newRow("diagonal") << ends(1, 1, 4, 4) << PixelSet{{1, 1}, {2, 2}, {3, 3}, {4, 4}};
    // Halves go to the even row: at x = 1 the line is at 0.5, at x = 3 at 1.5.
    QTest::newRow("shallow, halves to even")
        << ends(0, 0, 4, 2) << PixelSet{{0, 0}, {1, 0}, {2, 1}, {3, 2}, {4, 2}};
    QTest::newRow("steep, halves to even")
        << ends(0, 0, 2, 4) << PixelSet{{0, 0}, {0, 1}, {1, 2}, {2, 3}, {2, 4}};
    // At x = 1 the line is at 1/3, which is row 0, and at x = 2 at 2/3, which is row 1; with no
    // halves, each column takes its nearest row.
    QTest::newRow("thirds") << ends(0, 0, 3, 1) << PixelSet{{0, 0}, {1, 0}, {2, 1}, {3, 1}};
}

void TestRasterPicture::linePixels()
{
    QFETCH(QRect, ends);
    QFETCH(PixelSet, pixels);
    RasterPicture forward(10, 10);
    // Drawing from either end must touch the same pixels, so a half cannot be settled by the
    // direction of travel.
    forward.drawLine(ends.left(), ends.top(), ends.right(), ends.bottom());
    QCOMPARE(describe(touched(forward)), describe(pixels));
    RasterPicture backward(10, 10);
    backward.drawLine(ends.right(), ends.bottom(), ends.left(), ends.top());
    QCOMPARE(describe(touched(backward)), describe(pixels));
}

void TestRasterPicture::linesAreMirrorImagesAndDirectionFree()
{
    // The canvases draw an outline and its mirror about a pixel column; the two must be exact
    // mirror images whatever the slope, and a reflection about a row likewise.
    std::mt19937 gen(12345);
    // Ends in 0..60 mirror about 30 to 60 - x, which stays inside the 61x61 pictures; the fixed
    // seed repeats the same 400 lines on every run.
    std::uniform_int_distribution<int> coord(0, 60);
    const int axis = 30;
    for (int n = 0; n < 400; ++n) {
        const int x1 = coord(gen), y1 = coord(gen), x2 = coord(gen), y2 = coord(gen);
        RasterPicture line(61, 61), mirror(61, 61), reflection(61, 61), reversed(61, 61);
        line.drawLine(x1, y1, x2, y2);
        mirror.drawLine(2 * axis - x1, y1, 2 * axis - x2, y2);
        reflection.drawLine(x1, 2 * axis - y1, x2, 2 * axis - y2);
        reversed.drawLine(x2, y2, x1, y1);
        const PixelSet s = touched(line);
        QCOMPARE(describe(touched(mirror)), describe(mirroredColumns(s, axis)));
        QCOMPARE(describe(touched(reflection)), describe(mirroredRows(s, axis)));
        QCOMPARE(describe(touched(reversed)), describe(s));
        // One pixel per step along the longer axis, never more than half a pixel off the line.
        QCOMPARE(int(s.size()), std::max(std::abs(x2 - x1), std::abs(y2 - y1)) + 1);
        for (const Pixel& p : s) {
            // The cross product over the longer extent is the pixel's offset from the line along
            // the shorter axis. For a shallow line it is the row minus the line's y at that
            // column, so at most 0.5 means the nearest row.
            const double distance =
                std::abs((y2 - y1) * (p.first - x1) - (x2 - x1) * (p.second - y1)) /
                double(std::max(std::abs(x2 - x1), std::abs(y2 - y1)));
            QVERIFY(distance <= 0.5 + 1e-12);
        }
    }
}

void TestRasterPicture::farLinesAreClipped()
{
    RasterPicture p(50, 40);
    // Only the steps inside the picture are walked; the time it takes is measured in bench/.
    p.drawLine(-1000000000, -1000000000, 1000000000, 1000000000);
    p.drawLine(std::numeric_limits<int>::min(), 5, std::numeric_limits<int>::max(), 5);
    // The horizontal line spans the whole int range, but only columns 0..49 of row 5 lie in the
    // picture; the diagonal crosses (i, i) only while i < 40, the picture's height.
    PixelSet expected = block(0, 5, 49, 5);
    for (int i = 0; i < 40; ++i)
        expected.insert({i, i});
    QCOMPARE(describe(touched(p)), describe(expected));
}

void TestRasterPicture::rectangles_data()
{
    QTest::addColumn<bool>("fill");
    QTest::addColumn<QRect>("rect");
    QTest::addColumn<PixelSet>("pixels");
    // (2, 3, 4, 5) covers columns 2..5 and rows 3..7, that is x..x+w-1 by y..y+h-1.
    QTest::newRow("outline") << false << QRect(2, 3, 4, 5) << frame(2, 3, 5, 7);
    QTest::newRow("outline 1 x 1") << false << QRect(2, 3, 1, 1) << PixelSet{{2, 3}};
    QTest::newRow("outline 1 wide") << false << QRect(2, 3, 1, 3) << block(2, 3, 2, 5);
    // Clipped to the picture, the outline from -2 to 2 keeps only its right column and bottom row,
    // each from 0 to 2.
    QTest::newRow("outline clipped") << false << QRect(-2, -2, 5, 5) << frame(-2, -2, 2, 2);
    QTest::newRow("fill") << true << QRect(2, 3, 4, 5) << block(2, 3, 5, 7);
    QTest::newRow("fill clipped") << true << QRect(8, 8, 10, 10) << block(8, 8, 11, 11);
    // A zero or negative width draws nothing.
    QTest::newRow("fill 0 wide") << true << QRect(2, 3, 0, 5) << PixelSet{};
    QTest::newRow("outline negative") << false << QRect(2, 3, -4, 5) << PixelSet{};
}

void TestRasterPicture::rectangles()
{
    QFETCH(bool, fill);
    QFETCH(QRect, rect);
    QFETCH(PixelSet, pixels);
    RasterPicture p(12, 12);
    if (fill)
        p.fillRect(rect.x(), rect.y(), rect.width(), rect.height());
    else
        p.drawRect(rect.x(), rect.y(), rect.width(), rect.height());
    PixelSet inside;
    // Expected sets may list pixels off the 12x12 picture; only those inside are compared.
    for (const Pixel& q : pixels)
        if (q.first >= 0 && q.second >= 0 && q.first < 12 && q.second < 12) inside.insert(q);
    QCOMPARE(describe(touched(p)), describe(inside));
}

void TestRasterPicture::ovalOutlineIsTheBorderOfItsFill_data()
{
    QTest::addColumn<QRect>("rect");
    QTest::newRow("circle 12") << QRect(4, 4, 12, 12);
    QTest::newRow("circle 7") << QRect(3, 5, 7, 7);
    QTest::newRow("ellipse") << QRect(2, 6, 17, 6);
    QTest::newRow("1 x 1") << QRect(9, 9, 1, 1);
    QTest::newRow("1 wide") << QRect(9, 2, 1, 6);
}

void TestRasterPicture::ovalOutlineIsTheBorderOfItsFill()
{
    QFETCH(QRect, rect);
    RasterPicture outline(24, 24), fill(24, 24);
    outline.drawOval(rect.x(), rect.y(), rect.width(), rect.height());
    fill.fillOval(rect.x(), rect.y(), rect.width(), rect.height());
    const PixelSet o = touched(outline), f = touched(fill);
    // Every outline pixel is also a fill pixel.
    QVERIFY(contains(f, o));
    // Both touch every side of the rectangle and stay inside it.
    for (const PixelSet* s : {&o, &f}) {
        int minX = 99, maxX = -1, minY = 99, maxY = -1;
        for (const Pixel& p : *s) {
            minX = std::min(minX, p.first);
            maxX = std::max(maxX, p.first);
            minY = std::min(minY, p.second);
            maxY = std::max(maxY, p.second);
        }
        // QRect's right and bottom are x+w-1 and y+h-1, so the pixels' bounds must equal the
        // rectangle exactly.
        QCOMPARE(QRect(QPoint(minX, minY), QPoint(maxX, maxY)), rect);
        // Symmetric about the rectangle's middle both ways.
        PixelSet flipped;
        // x maps to left + right - x; for circle 12, 4 and 15 swap.
        for (const Pixel& p : *s)
            flipped.insert(
                {rect.left() + rect.right() - p.first, rect.top() + rect.bottom() - p.second});
        QCOMPARE(describe(flipped), describe(*s));
    }
    // The outline is the fill's border: a fill pixel is on the outline exactly when one of its
    // four neighbours is not filled.
    for (const Pixel& p : f) {
        const bool border = !f.count({p.first - 1, p.second}) ||
                            !f.count({p.first + 1, p.second}) ||
                            !f.count({p.first, p.second - 1}) || !f.count({p.first, p.second + 1});
        // The outline must be exactly the border set, no pixel more or fewer.
        QCOMPARE(bool(o.count(p)), border);
    }
}

void TestRasterPicture::polygonCoversInsideAndEdges()
{
    // Two triangles on either side of a diagonal cover their rectangle, edges included.
    RasterPicture p(80, 50);
    // Element 0 of the Array is a placeholder, then x, y pairs: (50,30), (70,40), (50,40) here and
    // (50,30), (70,30), (70,40) next. The shared diagonal is covered, leaving no gap in 50..70 by
    // 30..40.
    p.fillPolygon(Array<int>{0, 50, 30, 50, 40, 70, 40});
    p.fillPolygon(Array<int>{0, 50, 30, 70, 40, 70, 30});
    QCOMPARE(describe(touched(p)), describe(block(50, 30, 70, 40)));

    // A concave polygon (a U) leaves its notch empty.
    RasterPicture u(20, 20);
    // The vertices are (2,2), (6,2), (6,10), (12,10), (12,2), (16,2), (16,16) and (2,16): two arms
    // on a base, with a notch over columns 7..11 in rows 2..9 that holds (9, 5).
    u.fillPolygon(Array<int>{0, 2, 2, 6, 2, 6, 10, 12, 10, 12, 2, 16, 2, 16, 16, 2, 16});
    const PixelSet s = touched(u);
    QVERIFY(contains(s, block(2, 10, 16, 16)));
    QVERIFY(contains(s, block(2, 2, 6, 16)));
    QVERIFY(contains(s, block(12, 2, 16, 16)));
    QVERIFY(!s.count({9, 5}));
    // Nothing lies outside the U's bounding box 2..16.
    QCOMPARE(describe(minus(s, block(2, 2, 16, 16))), QString());
}

void TestRasterPicture::polygonWithTooFewVerticesFillsNothing_data()
{
    QTest::addColumn<Array<int>>("points");
    QTest::newRow("empty") << Array<int>{};
    QTest::newRow("placeholder only") << Array<int>{0};
    QTest::newRow("one vertex") << Array<int>{0, 3, 3};
    QTest::newRow("two vertices") << Array<int>{0, 3, 3, 8, 8};
    // Fewer than three whole x, y pairs after the placeholder, an odd count included, must fill
    // nothing.
    QTest::newRow("two and a half") << Array<int>{0, 3, 3, 8, 8, 1};
}

void TestRasterPicture::polygonWithTooFewVerticesFillsNothing()
{
    QFETCH(Array<int>, points);
    RasterPicture p(10, 10);
    p.fillPolygon(points);
    QVERIFY(touched(p).empty());
}

void TestRasterPicture::farPolygonIsClipped()
{
    RasterPicture p(30, 20);
    const int big = 1 << 30;
    // The corners at plus and minus 2^30 enclose the whole 30x20 picture, so all 600 of its pixels
    // are filled.
    p.fillPolygon(Array<int>{0, -big, -big, big, -big, big, big, -big, big});
    QCOMPARE(int(touched(p).size()), 30 * 20);
}

void TestRasterPicture::pixelsOutsideAreDropped()
{
    RasterPicture p(4, 4);
    // Off-picture coordinates, up to INT_MIN and INT_MAX, are dropped, with no pixel written.
    p.setPixel(-1, 0, Qt::red);
    p.setPixel(4, 0, Qt::red);
    p.setPixel(0, 4, Qt::red);
    p.setPixel(std::numeric_limits<int>::min(), std::numeric_limits<int>::max(), Qt::red);
    QVERIFY(touched(p).empty());
    p.setPixel(3, 3, QColor(0x12, 0x34, 0x56));
    // The stored value comes back with full alpha, as qRgb builds it.
    QCOMPARE(p.pixel(3, 3), qRgb(0x12, 0x34, 0x56));
    QCOMPARE(p.foreColor(), QColor(0, 0, 0)); // a pixel leaves the drawing colour alone
}

void TestRasterPicture::textBaselineAndWrap()
{
    RasterPicture p(400, 200);
    p.setTextFont(QStringLiteral("DejaVu Sans"));
    p.setTextSize(16);
    p.setForeColor(QColor(0x11, 0x22, 0x33));
    // Every pixel of the set colour must fall in columns 20..220 and in rows above 60, the y
    // passed in.
    p.drawString(QStringLiteral("HEH"), 20, 60, 200);
    const PixelSet ink = pixelsOf(p, 0x112233);
    QVERIFY(!ink.empty());
    QCOMPARE(describe(minus(ink, block(20, 0, 220, 59))), QString()); // all above the baseline
    // H's left stem stands on the line, so some ink reaches row 59 within the first three columns
    // from x = 20.
    QVERIFY(ink.count({20, 59}) || ink.count({21, 59}) || ink.count({22, 59}));

    RasterPicture wrapped(400, 200);
    wrapped.setTextFont(QStringLiteral("DejaVu Sans"));
    wrapped.setTextSize(16);
    wrapped.drawString(QStringLiteral("word word word word word word word word"), 20, 60, 100);
    const PixelSet lines = touched(wrapped);
    QVERIFY(!lines.empty());
    int maxRow = 0, maxColumn = 0;
    for (const Pixel& q : lines) {
        maxRow = std::max(maxRow, q.second);
        maxColumn = std::max(maxColumn, q.first);
    }
    QVERIFY(maxRow > 60 + wrapped.textHeight()); // went on below the first line
    QVERIFY(maxColumn < 20 + 100);               // and no line is wider than the wrap width
}

QTEST_MAIN(TestRasterPicture)
#include "tst_rasterpicture.moc"
