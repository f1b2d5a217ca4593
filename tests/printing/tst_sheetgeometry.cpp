// Where the grid, waterline, seam line and circles of a sheet lie, number by number, for the
// worked stations and profiles; and the page tests that decide what is drawn at all.
#include "platform/Exceptions.h"
#include "printing/SheetGeometry.h"

#include <QtTest>

using namespace vp;

namespace {
QList<int> listOf(const Array<int>& a)
{
    return QList<int>(a.begin(), a.end());
}

QList<SheetLine> linesOfColour(const QList<SheetLine>& lines, QRgb color)
{
    QList<SheetLine> out;
    for (const SheetLine& l : lines)
        if (l.color == color) out << l;
    return out;
}
} // namespace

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
    void pageTests_data();
    void pageTests();
    void areaTestsTakeTheMargins();
};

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

void TestSheetGeometry::conversionsRefuseWhatIsNoPixel()
{
    QVERIFY_THROWS_EXCEPTION(InvalidArgumentException, truncToInt(qQNaN()));
    QVERIFY_THROWS_EXCEPTION(InvalidArgumentException, truncToInt(qInf()));
    QVERIFY_THROWS_EXCEPTION(InvalidArgumentException, roundToInt(3e9));
    QVERIFY_THROWS_EXCEPTION(InvalidArgumentException, truncToInt(-3e9));
    QCOMPARE(truncToInt(2147483647.9), 2147483647);
}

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
    const CrossSecGridLayout g =
        crossSecGridLayout(rez, 2400, 3150, 1275, 1500, -180, 120, 100, 90);
    QCOMPARE(listOf(g.xGrid), xGrid);
    QCOMPARE(listOf(g.yGrid), yGrid);

    QList<int> greyH, greyV;
    for (const SheetLine& l : linesOfColour(g.lines, 0x666666)) {
        if (l.kind == SheetLine::Horiz)
            greyH << int(l.y1);
        else
            greyV << int(l.x1);
    }
    QCOMPARE(greyH, horizontal);
    QCOMPARE(greyV, vertical + QList<int>{1275}); // the centre line last

    const QList<SheetLine> diagonals = linesOfColour(g.lines, 0x000000);
    QCOMPARE(diagonals.size(), 4);
    const double x0 = xGrid[0], x1 = xGrid[1], x2 = xGrid[2];
    const double y0 = yGrid[0], y1 = yGrid[1], y2 = yGrid[2];
    const QList<QPointF> ends{{x0, y0}, {x0, y2}, {x2, y0}, {x2, y2}};
    for (int i = 0; i < 4; ++i) {
        QCOMPARE(QPointF(diagonals[i].x1, diagonals[i].y1), QPointF(x1, y1));
        QCOMPARE(QPointF(diagonals[i].x2, diagonals[i].y2), ends[i]);
    }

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
    QCOMPARE(g.yGrid.count(), 1 + 2 * lines);
    QCOMPARE(g.xGrid.count(), 1 + 2 * lines);
    if (lines > 0) {
        QCOMPARE(g.yGrid(0), truncToInt(-50 * lines * pixelsPerMm(300) + 1500));
        QCOMPARE(g.yGrid(lines + 1), truncToInt(50 * pixelsPerMm(300) + 1500));
    }
}

void TestSheetGeometry::crossSecGridNoDiagonalsWithoutThreeNodes()
{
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
    const QList<SheetCircle> c = crossSecCircleLayout(rez, 3000, 3000, 1000, -100, 100);
    QCOMPARE(c.size(), 2 * 16 + 2 * 7);
    for (int i = 0; i < 16; ++i) {
        const SheetCircle& band = c[2 * i];
        const SheetCircle& line = c[2 * i + 1];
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
    const QList<ProfileOval> o = profileCircleLayout(300, 100, 2500, deck, -100, length);
    int c = 0, g = 0;
    for (const ProfileOval& v : o)
        (v.mark.color == 0x00FFFF ? c : g)++;
    QCOMPARE(c, cyan);
    QCOMPARE(g, green);
    if (g == 8) {
        QCOMPARE(o.last().size, 2 * 7654); // 648 mm
        QCOMPARE(o.last().top, truncToInt(2500.0 - 7654 - 200 * pixelsPerMm(300)));
    }
    for (const ProfileOval& v : o)
        QCOMPARE(v.mark.transparency, 30);
}

void TestSheetGeometry::profileGridWorkedExample()
{
    // 600 mm long, 300 mm high, 100 mm deep, its start at (100, 2500) on a 2400 by 3150 page.
    const ProfileGridLayout g = profileGridLayout(300, 2400, 3150, 100, 2500, 300, -100, 600);
    QCOMPARE(listOf(g.rows), (QList<int>{-452, 137, 728, 1318, 1909, 2500, 3090}));
    QCOMPARE(listOf(g.columns),
             (QList<int>{690, 1281, 1871, 2462, 3052, 3643, 4233, 4824, 5414, 6005, 6596}));
    QCOMPARE(g.lines[0], (ProfileLine{0, 2500, 2400, 2500, {0x00FFFF, 0}}));
    QCOMPARE(g.lines[1], (ProfileLine{0, 137, 2400, 137, {0x008040, 0}}));
    QList<int> greyRows;
    int columns = 0, diagonals = 0;
    for (int i = 2; i < g.lines.size(); ++i) {
        const ProfileLine& l = g.lines[i];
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
    QCOMPARE(profileCircleLayout(rez, 0, 0, 300, -100, 600).first().mark.transparency, circles);
}

void TestSheetGeometry::profileGridWithoutColumns()
{
    const ProfileGridLayout g = profileGridLayout(300, 2400, 3150, 100, 2500, 240, -100, 99);
    QVERIFY(g.columns.isEmpty());
    // Below 250 mm the 200 mm row is missing; the green line is drawn all the same.
    QCOMPARE(listOf(g.rows), (QList<int>{728, 1318, 1909, 2500, 3090}));
    QCOMPARE(g.lines.size(), 2 + 4);
}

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
    QTest::newRow("page in the hole") << "circle" << QList<double>{1200, 1500, 9331, 10} << false;
    QTest::newRow("circle far away") << "circle" << QList<double>{-5000, 1500, 1000, 10} << false;
    QTest::newRow("arc reaching in") << "circle" << QList<double>{-5000, 1500, 5003, 1} << true;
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
    QVERIFY(lineMeetsArea(-30, 0, -30, 3150, 1, paper));
    QVERIFY(!lineMeetsArea(-80, 0, -80, 3150, 1, paper));
    QVERIFY(lineMeetsArea(0, 3200, 2400, 3200, 1, paper));
    QVERIFY(!lineMeetsArea(0, 3240, 2400, 3240, 1, paper));
    QVERIFY(circleMeetsArea(-100, 1500, 60, 1, paper));
    QVERIFY(!circleMeetsArea(-300, 1500, 60, 10, paper));
    QVERIFY(boxMeetsArea(2410, 10, 2470, 20, 1, paper));
    QVERIFY(!boxMeetsArea(2490, 10, 2600, 20, 1, paper));
    // Without margins the same area tests are the page tests.
    QCOMPARE(lineMeetsArea(-30, 0, -30, 3150, 1, QRect(0, 0, 2400, 3150)),
             lineMeetsPage(-30, 0, -30, 3150, 1, 2400, 3150));
}

QTEST_GUILESS_MAIN(TestSheetGeometry)
#include "tst_sheetgeometry.moc"
