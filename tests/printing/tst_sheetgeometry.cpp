// Where the grid, waterline, seam line and circles of a sheet lie, number by number, for the
// worked stations and profiles; and the page tests that decide what is drawn at all.
#include "platform/Exceptions.h"
#include "printing/SheetGeometry.h"
#include "tests/support/WholeGrid.h"

#include <QtTest>

using namespace vp;
using namespace vp::test;

namespace {
// Copies an Array<int> into a QList element by element, in the same order, so grid positions can
// be compared with the QList literals of the data rows.
QList<int> listOf(const Array<int>& a)
{
    return QList<int>(a.begin(), a.end());
}

// Keeps the lines of one colour in their drawn order. The tests tell the roles apart by colour
// alone: 0x666666 for the grey grid, 0x000000 for the diagonals, 0xF4BC00 for the seam line and
// 0x00FFFF for the waterline.
QList<SheetLine> linesOfColour(const QList<SheetLine>& lines, QRgb color)
{
    QList<SheetLine> out;
    for (const SheetLine& l : lines)
        if (l.color == color) out << l;
    return out;
}

// Letter at 300 dpi with quarter-inch margins, in the printable area's pixels.
const QRect kLetter300(-75, -75, 2550, 3300);

// A sheet's grid as drawing used to choose it: the whole grid, less what misses the area.
QList<SheetLine> wholeCrossSecGridOn(const QRect& area, int rez, QSize paper, QPoint origin,
                                     double hull, double deck, double seamHalf, double seamHt)
{
    // Builds the expected answer from the full layout, off-page lines included. It keeps each line
    // that lineMeetsArea accepts at that line's own width, so a 20 px band can stay while its 1 px
    // line is dropped. crossSecGridInArea must return exactly this list, in this order.
    QList<SheetLine> out;
    for (const SheetLine& l : crossSecGridLayout(rez, paper.width(), paper.height(), origin.x(),
                                                 origin.y(), hull, deck, seamHalf, seamHt)
                                  .lines)
        if (lineMeetsArea(l.x1, l.y1, l.x2, l.y2, l.width, area)) out << l;
    return out;
}

// Works like the cross-section helper above, but ProfileLine passes no width here, so every line
// is tested as 1 px wide.
QList<ProfileLine> wholeProfileGridOn(const QRect& area, int rez, QSize paper, QPoint origin,
                                      double deck, double hull, int length)
{
    QList<ProfileLine> out;
    for (const ProfileLine& l : profileGridLayout(rez, paper.width(), paper.height(), origin.x(),
                                                  origin.y(), deck, hull, length)
                                    .lines)
        if (lineMeetsArea(l.x1, l.y1, l.x2, l.y2, 1, area)) out << l;
    return out;
}
} // namespace

// Checks the pixel geometry of cross-section and profile sheets against worked numbers. It also
// checks that the functions drawing only what meets a page or area agree with the whole layout
// filtered line by line.
class TestSheetGeometry : public QObject
{
    Q_OBJECT
  private slots:
    void conversionsTruncateAndRound();
    void conversionsRefuseWhatIsNoPixel();
    void crossSecGridWorkedExample_data();
    void crossSecGridWorkedExample();
    void crossSecGridRowsInOrderWithStrokes();
    void crossSecGridOpacityFollowsResolution_data();
    void crossSecGridOpacityFollowsResolution();
    void crossSecGridLineCounts_data();
    void crossSecGridLineCounts();
    void crossSecGridNoDiagonalsWithoutThreeNodes();
    void crossSecGridInAreaIsTheWholeGridOnIt_data();
    void crossSecGridInAreaIsTheWholeGridOnIt();
    void crossSecGridInAreaBandsCountByTheirWidth();
    void crossSecGridInAreaFarFromTheWaterline();
    void crossSecCircleRadii_data();
    void crossSecCircleRadii();
    void crossSecCircleCounts_data();
    void crossSecCircleCounts();
    void crossSecGreenCirclesTruncateTheirTop();
    void profileCircleCounts_data();
    void profileCircleCounts();
    void profileGridWorkedExample();
    void profileGridTransparencies_data();
    void profileGridTransparencies();
    void profileGridWithoutColumns();
    void profileGridInAreaIsTheWholeGridOnIt_data();
    void profileGridInAreaIsTheWholeGridOnIt();
    void profileGridInAreaFarFromTheWaterline();
    void pageTests_data();
    void pageTests();
    void areaTestsTakeTheMargins();
};

// truncToInt cuts toward zero, so -496.65 gives -496, not -497. roundToInt takes halves away from
// zero: 2.5 gives 3 and -2.5 gives -3. pixelsPerMm must equal rez × 0.03937 exactly, since other
// tests derive expected pixels from it.
void TestSheetGeometry::conversionsTruncateAndRound()
{
    QCOMPARE(truncToInt(-496.65), -496);
    QCOMPARE(truncToInt(909.45), 909);
    QCOMPARE(roundToInt(-1771.65), -1772);
    QCOMPARE(roundToInt(1417.32), 1417);
    QCOMPARE(roundToInt(2.5), 3);
    QCOMPARE(roundToInt(-2.5), -3);
    QCOMPARE(pixelsPerMm(300), 300 * 0.03937);
}

// NaN, infinity and values whose integer part lies outside int throw InvalidArgumentException. The
// range check is on the truncated value, so 2147483647.9 still gives INT_MAX.
void TestSheetGeometry::conversionsRefuseWhatIsNoPixel()
{
    QVERIFY_THROWS_EXCEPTION(InvalidArgumentException, truncToInt(qQNaN()));
    QVERIFY_THROWS_EXCEPTION(InvalidArgumentException, truncToInt(qInf()));
    QVERIFY_THROWS_EXCEPTION(InvalidArgumentException, roundToInt(3e9));
    QVERIFY_THROWS_EXCEPTION(InvalidArgumentException, truncToInt(-3e9));
    QCOMPARE(truncToInt(2147483647.9), 2147483647);
}

// At 300 dpi a 50 mm step is 590.55 px. Around the origin (1275, 1500) the columns fall at
// trunc(1275 ∓ 590.55) = 684 and 1865, and the rows at 909, 2090 and 2681. Deck 120 mm yields one
// row above the waterline and hull -180 mm two below. The seam runs from trunc(1275 - 100 ×
// 11.811) = 93 to 2456, at trunc(1500 - 90 × 11.811) = 437.
void TestSheetGeometry::crossSecGridWorkedExample_data()
{
    QTest::addColumn<int>("rez");
    QTest::addColumn<QList<int>>("horizontal"); // in the order drawn
    QTest::addColumn<QList<int>>("vertical");
    QTest::addColumn<QList<int>>("xGrid");
    QTest::addColumn<QList<int>>("yGrid");
    QTest::addColumn<QList<int>>("seam"); // x1, x2, y
    QTest::newRow("300 dpi") << 300 << QList<int>{2090, 2681, 909} << QList<int>{1865, 684}
                             << QList<int>{684, 1275, 1865} << QList<int>{909, 1500, 2090, 2681}
                             << QList<int>{93, 2456, 437};
    // At 150 dpi the step halves to 295.275 px. That gives columns 979 and 1570, and a seam from
    // 684 to 1865 at trunc(1500 - 531.495) = 968.
    QTest::newRow("150 dpi") << 150 << QList<int>{1795, 2090, 1204} << QList<int>{1570, 979}
                             << QList<int>{979, 1275, 1570} << QList<int>{1204, 1500, 1795, 2090}
                             << QList<int>{684, 1865, 968};
}

void TestSheetGeometry::crossSecGridWorkedExample()
{
    QFETCH(int, rez);
    QFETCH(QList<int>, horizontal);
    QFETCH(QList<int>, vertical);
    QFETCH(QList<int>, xGrid);
    QFETCH(QList<int>, yGrid);
    QFETCH(QList<int>, seam);
    // After the page size the arguments are origin x, origin y, hull, deck, seam half-width and
    // seam height, in that order.
    const CrossSecGridLayout g =
        crossSecGridLayout(rez, 2400, 3150, 1275, 1500, -180, 120, 100, 90);
    QCOMPARE(listOf(g.xGrid), xGrid);
    QCOMPARE(listOf(g.yGrid), yGrid);

    QList<int> greyH, greyV;
    // Grey horizontals are read by y1 and verticals by x1, in drawn order. The rows below the
    // waterline come before the one above, and the centre column comes after the others.
    for (const SheetLine& l : linesOfColour(g.lines, 0x666666)) {
        if (l.kind == SheetLine::Horiz)
            greyH << int(l.y1);
        else
            greyV << int(l.x1);
    }
    QCOMPARE(greyH, horizontal);
    QCOMPARE(greyV, vertical + QList<int>{1275}); // the centre line last

    // All four diagonals start at the centre node (xGrid[1], yGrid[1]). They end at top-left,
    // bottom-left, top-right and bottom-right in that order, using yGrid[2], not the last row, as
    // their lower end.
    const QList<SheetLine> diagonals = linesOfColour(g.lines, 0x000000);
    QCOMPARE(diagonals.size(), 4);
    const double x0 = xGrid[0], x1 = xGrid[1], x2 = xGrid[2];
    const double y0 = yGrid[0], y1 = yGrid[1], y2 = yGrid[2];
    const QList<QPointF> ends{{x0, y0}, {x0, y2}, {x2, y0}, {x2, y2}};
    for (int i = 0; i < 4; ++i) {
        QCOMPARE(QPointF(diagonals[i].x1, diagonals[i].y1), QPointF(x1, y1));
        QCOMPARE(QPointF(diagonals[i].x2, diagonals[i].y2), ends[i]);
    }

    // The seam appears twice, band then line. Both are horizontal with identical coordinates.
    const QList<SheetLine> amber = linesOfColour(g.lines, 0xF4BC00);
    QCOMPARE(amber.size(), 2);
    for (const SheetLine& l : amber) {
        QCOMPARE(QList<int>({int(l.x1), int(l.x2), int(l.y1)}), seam);
        QCOMPARE(l.y2, l.y1);
    }
}

void TestSheetGeometry::crossSecGridRowsInOrderWithStrokes()
{
    const CrossSecGridLayout g =
        crossSecGridLayout(300, 2400, 3150, 1275, 1500, -180, 120, 100, 90);
    // waterline band and line, 3 horizontal, 2 vertical, centre, 4 diagonals, seam band and line
    QCOMPARE(g.lines.size(), 2 + 3 + 2 + 1 + 4 + 2);
    QCOMPARE(g.lines[0], (SheetLine{SheetLine::Horiz, 0, 1500, 2400, 1500, 20, 0x00FFFF, 20}));
    QCOMPARE(g.lines[1], (SheetLine{SheetLine::Horiz, 0, 1500, 2400, 1500, 100, 0x00FFFF, 1}));
    QCOMPARE(g.lines[2], (SheetLine{SheetLine::Horiz, 0, 2090, 2400, 2090, 100, 0x666666, 1}));
    QCOMPARE(g.lines[5], (SheetLine{SheetLine::Vert, 1865, 0, 1865, 3150, 100, 0x666666, 1}));
    QCOMPARE(g.lines[7], (SheetLine{SheetLine::Vert, 1275, 0, 1275, 3150, 100, 0x666666, 1}));
    QCOMPARE(g.lines[8].kind, SheetLine::Straight);
    QCOMPARE(g.lines[12], (SheetLine{SheetLine::Horiz, 93, 437, 2456, 437, 20, 0xF4BC00, 20}));
    QCOMPARE(g.lines[13], (SheetLine{SheetLine::Horiz, 93, 437, 2456, 437, 100, 0xF4BC00, 1}));
}

void TestSheetGeometry::crossSecGridOpacityFollowsResolution_data()
{
    QTest::addColumn<int>("rez");
    QTest::addColumn<double>("opacity");
    QTest::newRow("299") << 299 << 75.0;
    QTest::newRow("300") << 300 << 100.0;
    QTest::newRow("72") << 72 << 75.0;
}

// Only the grey grid and the diagonals change with resolution: border 100 at 300 dpi, 75 at 299
// and at 72. Bands keep border 20 and the waterline and seam lines border 100 at every resolution
// shown.
void TestSheetGeometry::crossSecGridOpacityFollowsResolution()
{
    QFETCH(int, rez);
    QFETCH(double, opacity);
    const CrossSecGridLayout g =
        crossSecGridLayout(rez, 2400, 3150, 1275, 1500, -180, 120, 100, 90);
    for (const SheetLine& l : g.lines) {
        if (l.color == 0x666666 || l.color == 0x000000)
            QCOMPARE(l.border, opacity);
        else
            QCOMPARE(l.border, l.width == 20 ? 20.0 : 100.0);
    }
}

// The grid lines on each side equal the whole 50 mm steps in the extent, less one. So 99.9 gives
// none, 100 gives one, 149.9 gives one and 150 gives two. Zero and negative extents give none.
void TestSheetGeometry::crossSecGridLineCounts_data()
{
    QTest::addColumn<double>("extent");
    QTest::addColumn<int>("lines");
    QTest::newRow("99.9") << 99.9 << 0;
    QTest::newRow("100") << 100.0 << 1;
    QTest::newRow("149.9") << 149.9 << 1;
    QTest::newRow("150") << 150.0 << 2;
    QTest::newRow("0") << 0.0 << 0;
    QTest::newRow("negative") << -300.0 << 0;
}

void TestSheetGeometry::crossSecGridLineCounts()
{
    QFETCH(double, extent);
    QFETCH(int, lines);
    // The same extent below the waterline, above it and beside the centre line.
    const CrossSecGridLayout g =
        crossSecGridLayout(300, 2400, 3150, 1275, 1500, -extent, extent, extent, 10);
    // yGrid holds the waterline plus `lines` rows on each side, listed from the top. Index 0 is
    // the topmost row, 50 × lines mm above. Index `lines` is the waterline itself, and index lines
    // + 1 is the first row below it.
    QCOMPARE(g.yGrid.count(), 1 + 2 * lines);
    QCOMPARE(g.xGrid.count(), 1 + 2 * lines);
    if (lines > 0) {
        QCOMPARE(g.yGrid(0), truncToInt(-50 * lines * pixelsPerMm(300) + 1500));
        QCOMPARE(g.yGrid(lines + 1), truncToInt(50 * pixelsPerMm(300) + 1500));
    }
}

void TestSheetGeometry::crossSecGridNoDiagonalsWithoutThreeNodes()
{
    // A seam half-width of 99 mm leaves only the centre column. A deck and hull of 99 mm leave
    // only the waterline row. Either alone is enough for the layout to make no black diagonals.
    const CrossSecGridLayout narrow =
        crossSecGridLayout(300, 2400, 3150, 1275, 1500, -300, 300, 99, 90);
    QCOMPARE(narrow.xGrid.count(), 1);
    QVERIFY(linesOfColour(narrow.lines, 0x000000).isEmpty());
    const CrossSecGridLayout flat =
        crossSecGridLayout(300, 2400, 3150, 1275, 1500, -99, 99, 300, 90);
    QCOMPARE(flat.yGrid.count(), 1);
    QVERIFY(linesOfColour(flat.lines, 0x000000).isEmpty());
    // Lines beyond the page are still listed: they decide where the diagonals run.
    const CrossSecGridLayout big =
        crossSecGridLayout(300, 2400, 3150, -5000, 1500, -50, 90, 2000, 10);
    QCOMPARE(big.xGrid.count(), 79);
    QVERIFY(big.xGrid(0) < -20000);
}

void TestSheetGeometry::crossSecGridInAreaIsTheWholeGridOnIt_data()
{
    QTest::addColumn<int>("rez");
    QTest::addColumn<QSize>("paper");
    QTest::addColumn<QRect>("area");
    QTest::addColumn<QPoint>("origin");
    QTest::addColumn<QList<double>>("station"); // hull, deck, seam half-width, seam height
    const QSize letter(2400, 3150);
    const QList<double> worked{-180, 120, 100, 90};
    // 2 m wide, 1 m high: many sheets, of which these are some.
    const QList<double> large{-400, 600, 1000, 300};
    QTest::newRow("worked station, paper with margins")
        << 300 << letter << kLetter300 << QPoint(1275, 1500) << worked;
    QTest::newRow("worked station, printable area only")
        << 300 << letter << QRect(0, 0, 2400, 3150) << QPoint(1275, 1500) << worked;
    // On these sheets the origin is moved far outside the page, so only an outer part of the large
    // station's grid falls on the sheet.
    QTest::newRow("top-left corner") << 300 << letter << kLetter300 << QPoint(11900, 7200) << large;
    QTest::newRow("top-right corner")
        << 300 << letter << kLetter300 << QPoint(-9500, 7200) << large;
    QTest::newRow("bottom-left corner")
        << 300 << letter << kLetter300 << QPoint(11900, -1600) << large;
    QTest::newRow("bottom-right corner")
        << 300 << letter << kLetter300 << QPoint(-9500, -1600) << large;
    // Nodes at the other parity: one 50 mm step (590.55 px) over and down.
    QTest::newRow("middle, even step")
        << 300 << letter << kLetter300 << QPoint(1200, 1400) << large;
    QTest::newRow("middle, odd step") << 300 << letter << kLetter300 << QPoint(1790, 1990) << large;
    QTest::newRow("middle, odd step across")
        << 300 << letter << kLetter300 << QPoint(1790, 1400) << large;
    // A row and a column at -76, a pixel past the paper's edge at -75, still reach it.
    QTest::newRow("lines just past the edge")
        << 300 << letter << kLetter300 << QPoint(514, -667) << large;
    // Only the 20 px band of the waterline reaches the top margin; the seam's band alone the
    // bottom one.
    QTest::newRow("waterline band at the edge")
        << 300 << letter << kLetter300 << QPoint(1275, -85) << QList<double>{-180, -5, 100, -280.7};
    QTest::newRow("A4 landscape with margins, 150 dpi")
        << 150 << QSize(1681, 1156) << QRect(-24, -18, 1754, 1240) << QPoint(900, 500) << large;
    QTest::newRow("Letter, 72 dpi")
        << 72 << QSize(576, 756) << QRect(-18, -18, 612, 792) << QPoint(-300, 900) << large;
    // Between two columns, wider than the page: only the diagonals cross it.
    QTest::newRow("small page inside a cell")
        << 300 << QSize(200, 200) << QRect(0, 0, 200, 200) << QPoint(-100, -100) << large;
    QTest::newRow("page beyond the grid")
        << 300 << letter << kLetter300 << QPoint(-30000, 1500) << large;
    // 100 km above the waterline, and below it: the sheet of the deck, and of the keel.
    QTest::newRow("far up") << 300 << letter << kLetter300 << QPoint(1275, 1184643 + 1000)
                            << QList<double>{100000, 100300, 300, 100100};
    // 1184643 is trunc(100300 × 11.811), the deck's or hull's distance from the waterline in
    // pixels. Adding 1000 therefore puts that extreme row about 1000 px down the sheet, while the
    // waterline lies over a million pixels away.
    QTest::newRow("far down") << 300 << letter << kLetter300 << QPoint(1275, -1184643 + 1000)
                              << QList<double>{-100300, -100000, 300, -100100};
    // At 1 dpi a step is 1.9685 px: 32 and 31 steps left of 62 lie at -0.992 and 0.9765, both
    // truncated to 0.
    QTest::newRow("1 dpi, two positions truncated to one")
        << 1 << QSize(8, 10) << QRect(0, 0, 8, 10) << QPoint(62, 62)
        << QList<double>{-1700, 1700, 1700, 300};
    // Every position at the origin, where a line count from a place would go astray.
    QTest::newRow("positions that coincide")
        << 0 << letter << kLetter300 << QPoint(1275, 1500) << large;
}

// Computes the reference from the whole grid and compares it with what crossSecGridInArea returns
// for the same station and area.
void TestSheetGeometry::crossSecGridInAreaIsTheWholeGridOnIt()
{
    QFETCH(int, rez);
    QFETCH(QSize, paper);
    QFETCH(QRect, area);
    QFETCH(QPoint, origin);
    QFETCH(QList<double>, station);
    const QList<SheetLine> expected = wholeCrossSecGridOn(area, rez, paper, origin, station[0],
                                                          station[1], station[2], station[3]);
    // The whole-grid list is checked non-empty first, so a row whose sheet meets nothing cannot
    // pass by comparing two empty lists.
    QVERIFY(!expected.isEmpty());
    const QList<SheetLine> lines =
        crossSecGridInArea(rez, paper.width(), paper.height(), origin.x(), origin.y(), station[0],
                           station[1], station[2], station[3], area);
    QCOMPARE(lines, expected);
}

void TestSheetGeometry::crossSecGridInAreaBandsCountByTheirWidth()
{
    // The waterline 10 px above the paper's top edge (-75) and the seam line 5 px below its
    // bottom edge (3225, at trunc(-85 + 280.7 × 11.811) = 3230): their 20 px bands reach the
    // paper, their lines do not.
    const QList<SheetLine> lines =
        crossSecGridInArea(300, 2400, 3150, 1275, -85, -180, -5, 100, -280.7, kLetter300);
    QCOMPARE(linesOfColour(lines, 0x00FFFF),
             (QList<SheetLine>{{SheetLine::Horiz, 0, -85, 2400, -85, 20, 0x00FFFF, 20}}));
    QCOMPARE(linesOfColour(lines, 0xF4BC00),
             (QList<SheetLine>{{SheetLine::Horiz, 93, 3230, 2456, 3230, 20, 0xF4BC00, 20}}));
}

void TestSheetGeometry::crossSecGridInAreaFarFromTheWaterline()
{
    // A deck 400 km up, its sheet 180 km above the waterline at 300 dpi (k 11.811): the whole
    // grid would hold 8 million rows, the farthest of them past the integer range. 50 mm is
    // 590.55 px; the rows 3,599,995 to 3,600,000 steps up lie at 2952.75, 2362.2, 1771.65,
    // 1181.1, 590.55 and 0 px, and step 3,600,000 has the odd place 4,399,999 in the whole grid
    // (7,999,999 rows above the waterline).
    const int offY = 2125980000;
    // 2125980000 is 180,000,000 mm × 11.811, the waterline's row in this sheet's pixels, still
    // inside int. Deck 4e8 mm puts the page far above the waterline, inside the grid.
    const QList<SheetLine> lines =
        crossSecGridInArea(300, 2400, 3150, 1275, offY, -100, 4e8, 300, 90, kLetter300);
    auto horiz = [](int y) {
        return SheetLine{SheetLine::Horiz, 0, double(y), 2400, double(y), 100, 0x666666, 1};
    };
    auto vert = [](int x) {
        return SheetLine{SheetLine::Vert, double(x), 0, double(x), 3150, 100, 0x666666, 1};
    };
    // Rows come first, from the bottom of the page upward. Then come the columns outward in pairs,
    // right before left (1865, 684, 2456, 93), and the centre 1275 last. This is the same order as
    // the worked example.
    const QList<SheetLine> grid{horiz(2952), horiz(2362), horiz(1771), horiz(1181),
                                horiz(590),  horiz(0),    vert(1865),  vert(684),
                                vert(2456),  vert(93),    vert(1275)};
    QCOMPARE(lines.mid(0, grid.size()), grid);
    // Columns -496, 93, 684, 1275, 1865, 2456, 3046: the nodes at 93, 1275 and 2456 (odd
    // places) reach the paper, each on the rows at 0, 1181 and 2362 with four diagonals and at
    // 3543 with the two up to 2952.
    const QList<SheetLine> diagonals = lines.mid(grid.size());
    QCOMPARE(diagonals.size(), 3 * (4 + 4 + 4 + 2));
    auto diagonal = [](int x1, int y1, int x2, int y2) {
        return SheetLine{SheetLine::Straight, double(x1), double(y1), double(x2),
                         double(y2),          100,        0x000000,   1};
    };
    // The first node drawn is column 93 on row 0. Its four diagonals run one step out to the
    // columns on either side, -496 and 684, and one row up and down, -590 and 590.
    QCOMPARE(diagonals.mid(0, 4),
             (QList<SheetLine>{diagonal(93, 0, -496, -590), diagonal(93, 0, -496, 590),
                               diagonal(93, 0, 684, -590), diagonal(93, 0, 684, 590)}));
    QCOMPARE(diagonals.mid(12, 2),
             (QList<SheetLine>{diagonal(93, 3543, -496, 2952), diagonal(93, 3543, 684, 2952)}));
    // The last diagonal belongs to node 2456 on row 3543, below the page, and runs up to the right
    // to (3046, 2952).
    QCOMPARE(diagonals.last(), diagonal(2456, 3543, 3046, 2952));
    // Neither the waterline nor the seam line, 180 km below, reaches it.
    QVERIFY(linesOfColour(lines, 0x00FFFF).isEmpty());
    QVERIFY(linesOfColour(lines, 0xF4BC00).isEmpty());
}

void TestSheetGeometry::crossSecCircleRadii_data()
{
    QTest::addColumn<int>("rez");
    QTest::addColumn<QList<int>>("radii");
    QTest::newRow("300") << 300 << QList<int>{12,   47,   118,  189,  307,  496,  803,  1299,
                                              1890, 2598, 3425, 4370, 5433, 6614, 7913, 9331};
    QTest::newRow("72") << 72 << QList<int>{3,   11,  28,  45,   74,   119,  193,  312,
                                            454, 624, 822, 1049, 1304, 1587, 1899, 2239};
}

void TestSheetGeometry::crossSecCircleRadii()
{
    QFETCH(int, rez);
    QFETCH(QList<int>, radii);
    // The centre is at (3000, 3000). Each circle is a band followed by its line: 16 cyan pairs,
    // then 7 green pairs that reuse the first seven radii, 46 entries in all.
    const QList<SheetCircle> c = crossSecCircleLayout(rez, 3000, 3000, 1000, -100, 100);
    QCOMPARE(c.size(), 2 * 16 + 2 * 7);
    for (int i = 0; i < 16; ++i) {
        const SheetCircle& band = c[2 * i];
        const SheetCircle& line = c[2 * i + 1];
        // size is the diameter, so a radius of 12 px gives size 24. The line shares the band's
        // left and top.
        QCOMPARE(band.size, 2.0 * radii[i]);
        QCOMPARE(QPointF(band.centreX(), band.centreY()), QPointF(3000, 3000));
        QCOMPARE(band.color, QRgb(0x00FFFF));
        QCOMPARE(QList<double>({band.border, band.width}), QList<double>({10, 10}));
        QCOMPARE(QList<double>({line.border, line.width}), QList<double>({100, 1}));
        QCOMPARE(QPointF(line.left, line.top), QPointF(band.left, band.top));
    }
    for (int i = 0; i < 7; ++i) {
        const SheetCircle& band = c[32 + 2 * i];
        QCOMPARE(band.size, 2.0 * radii[i]);
        QCOMPARE(band.color, QRgb(0x008040));
        QCOMPARE(band.centreX(), 3000.0);
        QCOMPARE(c[33 + 2 * i].color, QRgb(0x008040));
        QCOMPARE(c[33 + 2 * i].width, 1.0);
    }
}

void TestSheetGeometry::crossSecCircleCounts_data()
{
    QTest::addColumn<double>("deck");
    QTest::addColumn<double>("hull");
    QTest::addColumn<double>("seam");
    QTest::addColumn<int>("cyan");
    QTest::addColumn<int>("green");
    QTest::newRow("limit 175") << 300.0 << -150.0 << 280.0 << 9 << 7;
    QTest::newRow("limit 75") << 200.0 << -150.0 << 190.9 << 7 << 7;
    QTest::newRow("limit 1") << 126.4 << -50.0 << 100.0 << 1 << 1;
    QTest::newRow("limit 0") << 125.9 << -50.0 << 100.0 << 0 << 0;
    QTest::newRow("depth keeps its sign") << 250.0 << -600.0 << 240.0 << 8 << 7;
}

void TestSheetGeometry::crossSecCircleCounts()
{
    QFETCH(double, deck);
    QFETCH(double, hull);
    QFETCH(double, seam);
    QFETCH(int, cyan);
    QFETCH(int, green);
    // Band and line entries are both counted, so each expected count is doubled. Any entry that is
    // not cyan is counted as green.
    const QList<SheetCircle> c = crossSecCircleLayout(300, 1000, 1000, deck, hull, seam);
    int cyanCount = 0, greenCount = 0;
    for (const SheetCircle& s : c)
        (s.color == 0x00FFFF ? cyanCount : greenCount)++;
    QCOMPARE(cyanCount, 2 * cyan);
    QCOMPARE(greenCount, 2 * green);
}

void TestSheetGeometry::crossSecGreenCirclesTruncateTheirTop()
{
    const QList<SheetCircle> c = crossSecCircleLayout(300, 1000, 3000, 1000, -100, 100);
    const QList<SheetCircle> green = [&] {
        QList<SheetCircle> g;
        for (const SheetCircle& s : c)
            if (s.color == 0x008040) g << s;
        return g;
    }();
    // The 14 green entries are seven band/line pairs. The first six pairs share centre 637. The
    // seventh, with radius 803 at 300 dpi, has top -165 and so centre -165 + 803 = 638, one pixel
    // lower, because its top is truncated rather than its centre fixed.
    QCOMPARE(green.size(), 14);
    for (int i = 0; i < 12; ++i)
        QCOMPARE(green[i].centreY(), 637.0);
    QCOMPARE(green[12].top, -165.0);
    QCOMPARE(green[12].centreY(), 638.0);
}

void TestSheetGeometry::profileCircleCounts_data()
{
    QTest::addColumn<double>("deck");
    QTest::addColumn<int>("length");
    QTest::addColumn<int>("cyan");
    QTest::addColumn<int>("green");
    QTest::newRow("below 46") << 100.0 << 170 << 0 << 0;
    QTest::newRow("equal 46") << 100.0 << 171 << 1 << 1;
    QTest::newRow("600 long") << 300.0 << 600 << 6 << 6;
    QTest::newRow("long") << 300.0 << 5000 << 16 << 8;
}

void TestSheetGeometry::profileCircleCounts()
{
    QFETCH(double, deck);
    QFETCH(int, length);
    QFETCH(int, cyan);
    QFETCH(int, green);
    // The arguments are rez, origin x 100, origin y 2500, deck, hull -100 and length. Each
    // ProfileOval is one entry, so the counts are not doubled. At length 170 no oval is made; at
    // 171 one of each colour.
    const QList<ProfileOval> o = profileCircleLayout(300, 100, 2500, deck, -100, length);
    int c = 0, g = 0;
    for (const ProfileOval& v : o)
        (v.mark.color == 0x00FFFF ? c : g)++;
    QCOMPARE(c, cyan);
    QCOMPARE(g, green);
    if (g == 8) {
        // The eighth green oval's radius is 648 mm × 11.811 = 7653.5, which becomes 7654 px. Its
        // top lies that radius above the row 200 mm over the origin.
        QCOMPARE(o.last().size, 2 * 7654); // 648 mm
        QCOMPARE(o.last().top, truncToInt(2500.0 - 7654 - 200 * pixelsPerMm(300)));
    }
    // At 300 dpi every oval has transparency 30.
    for (const ProfileOval& v : o)
        QCOMPARE(v.mark.transparency, 30);
}

void TestSheetGeometry::profileGridWorkedExample()
{
    // 600 mm long, 300 mm high, 100 mm deep, its start at (100, 2500) on a 2400 by 3150 page.
    const ProfileGridLayout g = profileGridLayout(300, 2400, 3150, 100, 2500, 300, -100, 600);
    // Rows step 590.55 px from the waterline at 2500. 3090.55 gives 3090 and -452.75 gives -452,
    // truncated toward zero. Columns start one step right of the start (100 + 590.55 gives 690)
    // and run to 6596, eleven in all for 600 mm.
    QCOMPARE(listOf(g.rows), (QList<int>{-452, 137, 728, 1318, 1909, 2500, 3090}));
    QCOMPARE(listOf(g.columns),
             (QList<int>{690, 1281, 1871, 2462, 3052, 3643, 4233, 4824, 5414, 6005, 6596}));
    QCOMPARE(g.lines[0], (ProfileLine{0, 2500, 2400, 2500, {0x00FFFF, 0}}));
    QCOMPARE(g.lines[1], (ProfileLine{0, 137, 2400, 137, {0x008040, 0}}));
    QList<int> greyRows;
    int columns = 0, diagonals = 0;
    for (int i = 2; i < g.lines.size(); ++i) {
        const ProfileLine& l = g.lines[i];
        // Every line after the first two is grey at transparency 25. The loop tells rows, columns
        // and diagonals apart by their shape alone.
        QCOMPARE(l.mark, (ProfileMark{0x666666, 25}));
        if (l.y1 == l.y2 && l.x1 == 0 && l.x2 == 2400)
            greyRows << l.y1;
        else if (l.x1 == l.x2 && l.y1 == 0 && l.y2 == 3150)
            ++columns;
        else
            ++diagonals;
    }
    // No grey line on the green one at 200 mm; its row is in the list all the same.
    QCOMPARE(greyRows, (QList<int>{3090, 1909, 1318, 728, -452}));
    QCOMPARE(columns, 11);
    // Five odd columns with a right neighbour by three odd rows.
    QCOMPARE(diagonals, 4 * 5 * 3);
    // The diagonals follow the 2 coloured lines, 5 grey rows and 11 columns. The first runs from
    // the node (1281, 137) to (690, -452), one step left and one up.
    const ProfileLine& first = g.lines[2 + 5 + 11];
    QCOMPARE(first, (ProfileLine{1281, 137, 690, -452, {0x666666, 25}}));
}

void TestSheetGeometry::profileGridTransparencies_data()
{
    QTest::addColumn<int>("rez");
    QTest::addColumn<int>("water");
    QTest::addColumn<int>("grey");
    QTest::addColumn<int>("circles");
    QTest::newRow("299") << 299 << 25 << 50 << 70;
    QTest::newRow("300") << 300 << 0 << 25 << 30;
}

void TestSheetGeometry::profileGridTransparencies()
{
    QFETCH(int, rez);
    QFETCH(int, water);
    QFETCH(int, grey);
    QFETCH(int, circles);
    const ProfileGridLayout g = profileGridLayout(rez, 2400, 3150, 100, 2500, 300, -100, 600);
    QCOMPARE(g.lines[0].mark.transparency, water);
    QCOMPARE(g.lines[1].mark.transparency, water);
    QCOMPARE(g.lines[2].mark.transparency, grey);
    // The first oval's transparency stands for the circles' value; the page position passed here
    // is 0, 0.
    QCOMPARE(profileCircleLayout(rez, 0, 0, 300, -100, 600).first().mark.transparency, circles);
}

void TestSheetGeometry::profileGridWithoutColumns()
{
    // Length 99 mm gives no columns, and deck 240 mm leaves out the 200 mm row. What remains is
    // the cyan and green pair plus four grey rows, 3090, 1909, 1318 and 728; the waterline's 2500
    // is not drawn in grey.
    const ProfileGridLayout g = profileGridLayout(300, 2400, 3150, 100, 2500, 240, -100, 99);
    QVERIFY(g.columns.isEmpty());
    // Below 250 mm the 200 mm row is missing; the green line is drawn all the same.
    QCOMPARE(listOf(g.rows), (QList<int>{728, 1318, 1909, 2500, 3090}));
    QCOMPARE(g.lines.size(), 2 + 4);
}

void TestSheetGeometry::profileGridInAreaIsTheWholeGridOnIt_data()
{
    QTest::addColumn<int>("rez");
    QTest::addColumn<QSize>("paper");
    QTest::addColumn<QRect>("area");
    QTest::addColumn<QPoint>("origin");
    QTest::addColumn<QList<double>>("profile"); // deck, hull, length
    const QSize letter(2400, 3150);
    const QList<double> worked{300, -100, 600};
    const QList<double> bow{450, -250, 2500};
    QTest::newRow("worked profile, paper with margins")
        << 300 << letter << kLetter300 << QPoint(100, 2500) << worked;
    QTest::newRow("worked profile, printable area only")
        << 300 << letter << QRect(0, 0, 2400, 3150) << QPoint(100, 2500) << worked;
    QTest::newRow("start, top") << 300 << letter << kLetter300 << QPoint(100, 5400) << bow;
    QTest::newRow("end, bottom") << 300 << letter << kLetter300 << QPoint(-27000, -500) << bow;
    // The 200 mm row, not drawn in grey, still makes nodes; at both parities.
    QTest::newRow("200 mm row on the paper")
        << 300 << letter << kLetter300 << QPoint(-2000, 2400) << bow;
    QTest::newRow("one step over and down, other parity")
        << 300 << letter << kLetter300 << QPoint(-2590, 2990) << bow;
    QTest::newRow("A4 landscape with margins, 150 dpi")
        << 150 << QSize(1681, 1156) << QRect(-24, -18, 1754, 1240) << QPoint(-900, 1100) << bow;
    QTest::newRow("Letter, 72 dpi")
        << 72 << QSize(576, 756) << QRect(-18, -18, 612, 792) << QPoint(-1500, 700) << bow;
    QTest::newRow("before its start") << 300 << letter << kLetter300 << QPoint(5000, 2000) << bow;
    // 1184643 is trunc(100300 × 11.811), so adding 2000 puts the deck's row about 2000 px down the
    // sheet.
    QTest::newRow("far up") << 300 << letter << kLetter300 << QPoint(-2000, 1184643 + 2000)
                            << QList<double>{100300, 100000, 2500};
    QTest::newRow("far down") << 300 << letter << kLetter300 << QPoint(-2000, -1184643 + 1000)
                              << QList<double>{-100000, -100300, 2500};
    // rez 0 makes pixelsPerMm 0, so every row and column sits on the origin itself.
    QTest::newRow("positions that coincide")
        << 0 << letter << kLetter300 << QPoint(100, 2500) << bow;
}

void TestSheetGeometry::profileGridInAreaIsTheWholeGridOnIt()
{
    QFETCH(int, rez);
    QFETCH(QSize, paper);
    QFETCH(QRect, area);
    QFETCH(QPoint, origin);
    QFETCH(QList<double>, profile);
    const QList<ProfileLine> expected =
        wholeProfileGridOn(area, rez, paper, origin, profile[0], profile[1], int(profile[2]));
    QVERIFY(!expected.isEmpty());
    QList<ProfileLine> handedOn;
    // profileGridInArea both returns its lines and hands each one to the callback. Both lists must
    // match the filtered whole grid, in the same order.
    const QList<ProfileLine> lines = profileGridInArea(
        rez, paper.width(), paper.height(), origin.x(), origin.y(), profile[0], profile[1],
        int(profile[2]), area, [&](const ProfileLine& l) { handedOn << l; });
    QCOMPARE(lines, expected);
    QCOMPARE(handedOn, expected);
}

void TestSheetGeometry::profileGridInAreaFarFromTheWaterline()
{
    // The rows of the station sheet far from the waterline, on a profile 400 km high and 300 mm
    // long whose start lies 1000 px left of the printable area: columns at -409 (left of the
    // paper), 181, 771, 1362 and 1952 px.
    const QList<ProfileLine> lines =
        profileGridInArea(300, 2400, 3150, -1000, 2125980000, 4e8, -100, 300, kLetter300);
    const ProfileMark grey{0x666666, 25};
    QList<int> rows, columns;
    int diagonals = 0;
    for (const ProfileLine& l : lines) {
        QCOMPARE(l.mark, grey);
        if (l.y1 == l.y2 && l.x1 == 0 && l.x2 == 2400)
            rows << l.y1;
        else if (l.x1 == l.x2 && l.y1 == 0 && l.y2 == 3150)
            columns << l.x1;
        else
            ++diagonals;
    }
    QCOMPARE(rows, (QList<int>{2952, 2362, 1771, 1181, 590, 0}));
    // The column at -409 is missing because it lies left of the area's edge at -75.
    QCOMPARE(columns, (QList<int>{181, 771, 1362, 1952}));
    // Nodes on the odd columns 181 and 1362 (places 1 and 3), on the rows at 0, 1181 and 2362
    // with four diagonals each and at 3543 with two.
    QCOMPARE(diagonals, 2 * (4 + 4 + 4 + 2));
}

// The page runs from 0 to 2400 across. A 1 px line at x 2400 still meets it, while one at 2410
// does not. A 1 px line at y -5 misses, but a 20 px band at the same y reaches in.
void TestSheetGeometry::pageTests_data()
{
    QTest::addColumn<QString>("what");
    QTest::addColumn<QList<double>>("args");
    QTest::addColumn<bool>("meets");
    // lines: x1 y1 x2 y2 width
    QTest::newRow("line across") << "line" << QList<double>{0, 100, 2400, 100, 1} << true;
    QTest::newRow("line above") << "line" << QList<double>{0, -5, 2400, -5, 1} << false;
    QTest::newRow("band reaching in") << "line" << QList<double>{0, -5, 2400, -5, 20} << true;
    QTest::newRow("line right of page") << "line" << QList<double>{2410, 0, 2410, 3150, 1} << false;
    QTest::newRow("line on the right edge")
        << "line" << QList<double>{2400, 0, 2400, 3150, 1} << true;
    // circles: cx cy r width
    QTest::newRow("circle inside") << "circle" << QList<double>{1200, 1500, 100, 1} << true;
    // No corner of the page is more than about 2040 px from (1200, 1500). A ring of radius 9331
    // encloses the whole page, so it meets nothing on it.
    QTest::newRow("page in the hole") << "circle" << QList<double>{1200, 1500, 9331, 10} << false;
    QTest::newRow("circle far away") << "circle" << QList<double>{-5000, 1500, 1000, 10} << false;
    // Centred 5000 px left of the page with radius 5003, the arc's rightmost point lies at x 3,
    // inside the page.
    QTest::newRow("arc reaching in") << "circle" << QList<double>{-5000, 1500, 5003, 1} << true;
    // The corner (0, 0) is 500 px from (-300, -400). A ring of radius 499 and width 1 is still
    // counted as meeting it.
    QTest::newRow("arc around a corner") << "circle" << QList<double>{-300, -400, 499, 1} << true;
    QTest::newRow("ring just past the far corner")
        << "circle" << QList<double>{0, 0, 3000, 1} << true;
}

void TestSheetGeometry::pageTests()
{
    QFETCH(QString, what);
    QFETCH(QList<double>, args);
    QFETCH(bool, meets);
    if (what == "line")
        QCOMPARE(lineMeetsPage(args[0], args[1], args[2], args[3], args[4], 2400, 3150), meets);
    else
        QCOMPARE(circleMeetsPage(args[0], args[1], args[2], args[3], 2400, 3150), meets);
}

void TestSheetGeometry::areaTestsTakeTheMargins()
{
    // Letter at 300 dpi with quarter-inch margins, in the printable area's pixels.
    const QRect paper(-75, -75, 2550, 3300);
    // The area runs from -75 to 2475 across and from -75 to 3225 down. A vertical at -30 meets it
    // and one at -80 misses. A row at 3200 meets it and one at 3240 misses.
    QVERIFY(lineMeetsArea(-30, 0, -30, 3150, 1, paper));
    QVERIFY(!lineMeetsArea(-80, 0, -80, 3150, 1, paper));
    QVERIFY(lineMeetsArea(0, 3200, 2400, 3200, 1, paper));
    QVERIFY(!lineMeetsArea(0, 3240, 2400, 3240, 1, paper));
    // A circle centred at -100 with radius 60 reaches x -40 and meets the area. One centred at
    // -300 ends at -240, short of -75.
    QVERIFY(circleMeetsArea(-100, 1500, 60, 1, paper));
    QVERIFY(!circleMeetsArea(-300, 1500, 60, 10, paper));
    QVERIFY(boxMeetsArea(2410, 10, 2470, 20, 1, paper));
    // This box begins at x 2490, past the area's right edge at 2475, while the box before reaches
    // from 2410.
    QVERIFY(!boxMeetsArea(2490, 10, 2600, 20, 1, paper));
    // Without margins the same area tests are the page tests.
    QCOMPARE(lineMeetsArea(-30, 0, -30, 3150, 1, QRect(0, 0, 2400, 3150)),
             lineMeetsPage(-30, 0, -30, 3150, 1, 2400, 3150));
}

QTEST_GUILESS_MAIN(TestSheetGeometry)
#include "tst_sheetgeometry.moc"
