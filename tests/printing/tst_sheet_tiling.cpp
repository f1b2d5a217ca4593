// Sheet counts, ids and origins: the worked layouts as one table, the rule that neighbouring
// sheets always overlap, the sheet limit, and the failures that arithmetic must not hide.
#include "platform/testing/FakePlatform.h"
#include "printing/SheetTiling.h"

#include <QtTest>

#include <climits>
#include <cmath>

using namespace vp;

Q_DECLARE_METATYPE(vp::TilingInput)
Q_DECLARE_METATYPE(vp::FarOut)

namespace {
// The printable area of the worked examples: 8 by 10.5 inches at 300 dpi.
TilingInput letter300()
{
    TilingInput in;
    in.paperWthPix = 2400;
    in.paperHtPix = 3150;
    in.rezY = 300;
    return in;
}

TilingInput station(double halfWidth, double deck, double hull)
{
    TilingInput in = letter300();
    in.drawing = {deck, hull, -halfWidth, halfWidth};
    return in;
}

// A profile drawn from position `start` to `start` + `length`.
TilingInput profile(double length, double deck, double depth, double start = 0)
{
    TilingInput in = letter300();
    in.drawing = {deck, depth, start, start + length};
    return in;
}

// The drivers' drawing sizes in printer pixels.
int stationWidth(const TilingInput& in)
{
    return int(in.drawing.right * 2.0 * in.rezY * 0.03937);
}
int profileWidth(const TilingInput& in)
{
    return int((in.drawing.right - in.drawing.left) * in.rezY * 0.03937);
}
int drawingHeight(const TilingInput& in)
{
    return int((in.drawing.top - in.drawing.bottom) * in.rezY * 0.03937);
}

using Origin = void (*)(const TilingInput&, int, int, int, int, int&, int&);

// Whether every origin of a numCol x numRow grid lies within the bounds the layout checks.
bool withinBounds(bool isProfile, const TilingInput& in, const SheetGrid& g)
{
    const TilingBounds b = isProfile ? tilingBoundsProfile(in) : tilingBoundsCrossSec(in);
    const Origin originOf = isProfile ? getOffsetX_OffsetY_Profile : getOffsetX_OffsetY_CrossSec;
    for (int row = 1; row <= g.numRow; ++row)
        for (int col = 1; col <= g.numCol; ++col) {
            int x = 0, y = 0;
            originOf(in, g.numCol, g.numRow, col, row, x, y);
            if (x < b.minX || x > b.maxX || y < b.minY || y > b.maxY) return false;
        }
    return true;
}
} // namespace

class TestSheetTiling : public QObject
{
    Q_OBJECT
  private slots:
    void sheetCount_data();
    void sheetCount();
    void sheetCountFailures_data();
    void sheetCountFailures();
    void gridId_data();
    void gridId();
    void gridIdOfNoSheet();
    void layouts_data();
    void layouts();
    void neighboursAlwaysOverlap_data();
    void neighboursAlwaysOverlap();
    void originFailuresLeaveOutputs_data();
    void originFailuresLeaveOutputs();
    void tooManySheetsIsRefused_data();
    void tooManySheetsIsRefused();
    void tooLargeIsRefusedWithItsSize_data();
    void tooLargeIsRefusedWithItsSize();
    void tooFarIsRefusedWithItsDistance_data();
    void tooFarIsRefusedWithItsDistance();
    void reasonsForTheBoxOfSeveral();
    void boundsOfEveryOrigin_data();
    void boundsOfEveryOrigin();
    void twoThousandSheetsArePrinted();
};

void TestSheetTiling::sheetCount_data()
{
    QTest::addColumn<int>("paper");
    QTest::addColumn<int>("drawing");
    QTest::addColumn<int>("count");
    QTest::newRow("just smaller") << 2400 << 2399 << 1;
    QTest::newRow("exactly one paper") << 2400 << 2400 << 2;
    QTest::newRow("just under two") << 2400 << 4799 << 2;
    QTest::newRow("exactly two") << 2400 << 4800 << 3;
    QTest::newRow("nothing") << 2400 << 0 << 1;
    QTest::newRow("negative") << 2400 << -5 << 1;
    QTest::newRow("largest drawing") << 2400 << INT_MAX << INT_MAX / 2400 + 1;
}

void TestSheetTiling::sheetCount()
{
    FakePlatform fake;
    QFETCH(int, paper);
    QFETCH(int, drawing);
    QFETCH(int, count);
    QCOMPARE(riRequiredRowCol(paper, drawing), count);
    QVERIFY(fake.events.isEmpty());
}

void TestSheetTiling::sheetCountFailures_data()
{
    QTest::addColumn<int>("paper");
    QTest::addColumn<int>("drawing");
    QTest::newRow("no paper") << 0 << 0;
    QTest::newRow("no paper, a drawing") << 0 << 500;
    QTest::newRow("negative paper") << -5 << 10;
    QTest::newRow("count past the integers") << 1 << INT_MAX;
}

void TestSheetTiling::sheetCountFailures()
{
    FakePlatform fake;
    QFETCH(int, paper);
    QFETCH(int, drawing);
    QCOMPARE(riRequiredRowCol(paper, drawing), 0);
    QCOMPARE(fake.events,
             QStringList({"log: Exception - winMain.riRequiredRowCol",
                          "box: --- Exception ---\nCLASS: winMain\nMETHOD: riRequiredRowCol\n"
                          "winMain.riRequiredRowCol"}));
}

void TestSheetTiling::gridId_data()
{
    QTest::addColumn<int>("col");
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("id");
    QTest::newRow("top left") << 1 << 1 << "A1";
    QTest::newRow("right of it") << 2 << 1 << "B1";
    QTest::newRow("below it") << 1 << 2 << "A2";
    QTest::newRow("last letter and digit") << 26 << 9 << "Z9";
    // Past Z and 9 the ids read as a spreadsheet's cells.
    QTest::newRow("27th column") << 27 << 1 << "AA1";
    QTest::newRow("28th column") << 28 << 1 << "AB1";
    QTest::newRow("52nd column") << 52 << 1 << "AZ1";
    QTest::newRow("53rd column") << 53 << 1 << "BA1";
    QTest::newRow("702nd column") << 702 << 1 << "ZZ1";
    QTest::newRow("703rd column") << 703 << 1 << "AAA1";
    QTest::newRow("10th row") << 1 << 10 << "A10";
    QTest::newRow("11th row of the 27th column") << 27 << 11 << "AA11";
    QTest::newRow("largest") << INT_MAX << INT_MAX << "FXSHRXW2147483647";
}

void TestSheetTiling::gridId()
{
    FakePlatform fake;
    QFETCH(int, col);
    QFETCH(int, row);
    QFETCH(QString, id);
    QCOMPARE(rsGridID(col, row), id);
    QVERIFY(fake.events.isEmpty());
}

void TestSheetTiling::gridIdOfNoSheet()
{
    FakePlatform fake;
    QCOMPARE(rsGridID(-100, 1), QString());
    QCOMPARE(rsGridID(0, 1), QString());
    QCOMPARE(rsGridID(1, 0), QString());
    QCOMPARE(fake.logs, QStringList({"Exception - winMain.rsGridID", "Exception - winMain.rsGridID",
                                     "Exception - winMain.rsGridID"}));
    QCOMPARE(fake.boxes.first(),
             QString("--- Exception ---\nCLASS: winMain\nMETHOD: rsGridID\nwinMain.rsGridID"));
}

void TestSheetTiling::layouts_data()
{
    QTest::addColumn<bool>("isProfile");
    QTest::addColumn<TilingInput>("in");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::addColumn<QList<int>>("offX"); // by column
    QTest::addColumn<QList<int>>("offY"); // by row

    QTest::newRow("station, 3 by 2") << false << station(300, 200, -150) << 7086 << 4133
                                     << QList<int>{3545, 1200, -1145} << QList<int>{2364, 1377};
    QTest::newRow("station on one sheet")
        << false << station(80, 100, -60) << 1889 << 1889 << QList<int>{1200} << QList<int>{1811};
    QTest::newRow("station, one column of two rows")
        << false << station(80, 200, -300) << 1889 << 5905 << QList<int>{1200}
        << QList<int>{2364, -395};
    QTest::newRow("station, one column of three rows")
        << false << station(80, 400, -300) << 1889 << 8267 << QList<int>{946}
        << QList<int>{4726, 2166, -395};
    QTest::newRow("profile, 6 by 3")
        << true << profile(1200, 350, -200) << 14173 << 6496
        << QList<int>{2, -2345, -4707, -7069, -9431, -11775} << QList<int>{4135, 2460, 786};
    // One sheet wide: centred across, (W - c) \ 2 with c = 1771.
    QTest::newRow("profile on one sheet")
        << true << profile(150, 100, -60) << 1771 << 1889 << QList<int>{314} << QList<int>{1811};
    QTest::newRow("profile, one column of two rows")
        << true << profile(150, 200, -300) << 1771 << 5905 << QList<int>{314}
        << QList<int>{2364, -395};
    QTest::newRow("profile, one column of three rows")
        << true << profile(150, 400, -300) << 1771 << 8267 << QList<int>{2}
        << QList<int>{4726, 2166, -395};
    // 203.15 mm is 2399 px a side: two columns would place the centre line on neither sheet
    // (origins 2401 and -1 leave x = -1 and 0 uncovered), so a third column is added.
    QTest::newRow("station, two columns that would not meet")
        << false << station(203.15, 100, -60) << 4798 << 1889 << QList<int>{2401, 1202, -1}
        << QList<int>{1183};
    // The one sheet of a direction holds the drawing whole. 101.55 mm is 1199 px a side, 2398
    // px across: less than a sheet, but placed 2 px inside it would end on x = 2400, past the
    // last pixel (2399), so a second column is added.
    QTest::newRow("station, one column that would spill over its right side")
        << false << station(101.55, 400, -300) << 2398 << 8267 << QList<int>{1201, 1199}
        << QList<int>{4726, 2166, -395};
    // 133.3 mm above and below the waterline is 3148 px in all: one row, but its bottom 2 px
    // below the top would lie on y = 3150, past the last row of pixels (3149).
    QTest::newRow("station, one row that would spill over its lower side")
        << false << station(300, 133.3, -133.3) << 7086 << 3148 << QList<int>{3545, 1200, -1145}
        << QList<int>{1576, 1574};
    QTest::newRow("profile, one row that would spill over its lower side")
        << true << profile(1200, 133.3, -133.3) << 14173 << 3148
        << QList<int>{2, -2345, -4707, -7069, -9431, -11775} << QList<int>{1576, 1574};
}

void TestSheetTiling::layouts()
{
    FakePlatform fake;
    QFETCH(bool, isProfile);
    QFETCH(TilingInput, in);
    QFETCH(int, width);
    QFETCH(int, height);
    QFETCH(QList<int>, offX);
    QFETCH(QList<int>, offY);

    QCOMPARE(isProfile ? profileWidth(in) : stationWidth(in), width);
    QCOMPARE(drawingHeight(in), height);
    const SheetGrid grid =
        isProfile ? sheetGridProfile(in, width, height) : sheetGridCrossSec(in, width, height);
    QCOMPARE(grid.numCol, int(offX.size()));
    QCOMPARE(grid.numRow, int(offY.size()));
    const Origin originOf = isProfile ? getOffsetX_OffsetY_Profile : getOffsetX_OffsetY_CrossSec;
    for (int row = 1; row <= grid.numRow; ++row) {
        for (int col = 1; col <= grid.numCol; ++col) {
            int x = INT_MIN;
            int y = INT_MIN;
            originOf(in, grid.numCol, grid.numRow, col, row, x, y);
            QCOMPARE(x, offX.at(col - 1));
            QCOMPARE(y, offY.at(row - 1));
        }
    }
    QVERIFY(withinBounds(isProfile, in, grid));
    QVERIFY(fake.events.isEmpty());
}

void TestSheetTiling::neighboursAlwaysOverlap_data()
{
    QTest::addColumn<bool>("isProfile");
    QTest::addColumn<int>("dpi");
    QTest::addColumn<double>("start"); // a profile's first position
    QTest::newRow("stations at 300 dpi") << false << 300 << 0.0;
    QTest::newRow("stations at 72 dpi") << false << 72 << 0.0;
    QTest::newRow("profiles at 300 dpi") << true << 300 << 0.0;
    QTest::newRow("profiles at 150 dpi") << true << 150 << 0.0;
    // A profile shifted to the fraction of a centimetre of its first position.
    QTest::newRow("profiles from 4.9 mm at 300 dpi") << true << 300 << 4.9;
    QTest::newRow("profiles from -3 mm at 150 dpi") << true << 150 << -3.0;
}

void TestSheetTiling::neighboursAlwaysOverlap()
{
    // Every size from a fraction of a sheet to several sheets, in steps finer than a pixel:
    // neighbouring sheets share at least one pixel, and the sheets hold the whole drawing.
    FakePlatform fake;
    QFETCH(bool, isProfile);
    QFETCH(int, dpi);
    QFETCH(double, start);
    TilingInput in;
    in.rezY = dpi;
    in.paperWthPix = 8 * dpi;
    in.paperHtPix = int(10.5 * dpi);
    const double k = dpi * 0.03937;
    const double sheetMm = in.paperWthPix / k;
    for (double mm = 0.2 * sheetMm; mm < 3.2 * sheetMm; mm += 0.05) {
        // The height sweeps too, over the same range of sheets.
        in.drawing = isProfile ? DrawingExtremes{mm * 0.6, -mm * 0.7, start, start + mm}
                               : DrawingExtremes{mm * 0.6, -mm * 0.7, -mm / 2, mm / 2};
        const int width = isProfile ? profileWidth(in) : stationWidth(in);
        const int height = drawingHeight(in);
        const SheetGrid g =
            isProfile ? sheetGridProfile(in, width, height) : sheetGridCrossSec(in, width, height);
        QVERIFY(!g.isEmpty());
        for (int col = 1; col < g.numCol; ++col) {
            const int shared = isProfile ? overlapAcrossProfile(in, g.numCol, g.numRow, col)
                                         : overlapAcrossCrossSec(in, g.numCol, g.numRow, col);
            QVERIFY2(shared >= 1, qPrintable(QString("%1 mm, columns %2|%3 of %4 share %5 px")
                                                 .arg(mm)
                                                 .arg(col)
                                                 .arg(col + 1)
                                                 .arg(g.numCol)
                                                 .arg(shared)));
        }
        for (int row = 1; row < g.numRow; ++row) {
            const int shared = isProfile ? overlapDownProfile(in, g.numCol, g.numRow, row)
                                         : overlapDownCrossSec(in, g.numCol, g.numRow, row);
            QVERIFY2(shared >= 1, qPrintable(QString("%1 mm, rows %2|%3 of %4 share %5 px")
                                                 .arg(mm)
                                                 .arg(row)
                                                 .arg(row + 1)
                                                 .arg(g.numRow)
                                                 .arg(shared)));
        }
        // Along a direction of several sheets the leading edge lies on the first sheet and the
        // trailing edge on the last, 2 px inside.
        const Origin originOf =
            isProfile ? getOffsetX_OffsetY_Profile : getOffsetX_OffsetY_CrossSec;
        const int c = int(in.drawing.right * dpi * 0.03937);
        const int left = int(in.drawing.left * dpi * 0.03937);
        int x1 = 0, y1 = 0, xn = 0, yn = 0;
        originOf(in, g.numCol, g.numRow, 1, 1, x1, y1);
        originOf(in, g.numCol, g.numRow, g.numCol, g.numRow, xn, yn);
        if (g.numCol > 1) {
            QCOMPARE(x1 + left, 2);
            QCOMPARE(xn + c, in.paperWthPix - 2);
        }
        const int t = int(in.drawing.top * dpi * 0.03937);
        const int v = int(in.drawing.bottom * dpi * 0.03937);
        if (g.numRow > 1) {
            QCOMPARE(y1 - t, 2);
            QCOMPARE(yn - v, in.paperHtPix - 2);
        }
        // Every sheet holds the drawing's extreme pixels across (and down) on its page.
        QVERIFY2(x1 + left >= 0 && xn + c <= in.paperWthPix - 1,
                 qPrintable(QString("%1 mm spills across").arg(mm)));
        QVERIFY2(y1 - t >= 0 && yn - v <= in.paperHtPix - 1,
                 qPrintable(QString("%1 mm spills down").arg(mm)));
        // The layout's check of every origin bounds them all.
        QVERIFY2(withinBounds(isProfile, in, g), qPrintable(QString("%1 mm").arg(mm)));
    }
    QVERIFY(fake.events.isEmpty());
}

void TestSheetTiling::originFailuresLeaveOutputs_data()
{
    QTest::addColumn<bool>("isProfile");
    QTest::addColumn<TilingInput>("in");
    QTest::addColumn<int>("numCol");
    QTest::addColumn<int>("numRow");
    QTest::addColumn<int>("col");
    QTest::addColumn<int>("row");

    TilingInput nan = station(80, 100, -60);
    nan.drawing.top = std::nan("");
    QTest::newRow("station height not a number") << false << nan << 1 << 1 << 1 << 1;
    TilingInput huge = station(1e12, 100, -60);
    QTest::newRow("station wider than the pixel range") << false << huge << 3 << 1 << 2 << 1;
    QTest::newRow("station, no columns") << false << station(80, 100, -60) << 0 << 1 << 2 << 1;
    QTest::newRow("profile, no rows") << true << profile(150, 100, -60) << 1 << 0 << 1 << 2;
    TilingInput inf = profile(150, 100, -60);
    inf.drawing.bottom = -INFINITY;
    QTest::newRow("profile depth infinite") << true << inf << 1 << 1 << 1 << 1;
    TilingInput far = profile(double(INT_MAX), 100, -60);
    QTest::newRow("profile longer than the pixel range") << true << far << 1 << 1 << 1 << 1;
}

void TestSheetTiling::originFailuresLeaveOutputs()
{
    FakePlatform fake;
    QFETCH(bool, isProfile);
    QFETCH(TilingInput, in);
    QFETCH(int, numCol);
    QFETCH(int, numRow);
    QFETCH(int, col);
    QFETCH(int, row);
    int x = 11;
    int y = 22;
    (isProfile ? getOffsetX_OffsetY_Profile : getOffsetX_OffsetY_CrossSec)(in, numCol, numRow, col,
                                                                           row, x, y);
    QCOMPARE(x, 11);
    QCOMPARE(y, 22);
    const QString method = isProfile ? "getOffsetX_OffsetY_Profile" : "getOffsetX_OffsetY_CrossSec";
    QCOMPARE(fake.events, QStringList({"log: Exception - winMain." + method,
                                       "box: --- Exception ---\nCLASS: winMain\nMETHOD: " + method +
                                           "\nwinMain." + method}));
}

void TestSheetTiling::tooManySheetsIsRefused_data()
{
    QTest::addColumn<QString>("drawing");
    QTest::addColumn<QString>("message");
    QTest::newRow("the only drawing")
        << QString()
        << "This drawing would need 2,091 sheets (51 across, 41 down), more than the "
           "2,000 that can be printed at once. Nothing was printed.";
    // Inside a job that prints others, the refusal names its drawing and no more.
    QTest::newRow("a station among others")
        << "The station at position 210"
        << "The station at position 210 would need 2,091 sheets (51 across, 41 down), more than "
           "the 2,000 that can be printed at once, so it was not printed.";
}

void TestSheetTiling::tooManySheetsIsRefused()
{
    // 51 columns by 41 rows: 2,091 sheets.
    QFETCH(QString, drawing);
    QFETCH(QString, message);
    FakePlatform fake;
    TilingInput in;
    in.paperWthPix = 100;
    in.paperHtPix = 100;
    in.rezY = 72;
    in.drawing = {10, -10, -10, 10};
    // Planned silently, the grid is given as it is.
    const SheetGrid planned = plannedGridCrossSec(in, 5000, 4000);
    QCOMPARE(planned.sheets(), 2091);
    QVERIFY(fake.events.isEmpty());
    const SheetGrid g = sheetGridCrossSec(in, 5000, 4000, drawing);
    QVERIFY(g.isEmpty());
    QCOMPARE(fake.events, QStringList{"box: " + message});
}

void TestSheetTiling::tooLargeIsRefusedWithItsSize_data()
{
    QTest::addColumn<double>("width"); // metres
    QTest::addColumn<double>("height");
    QTest::addColumn<QString>("drawing");
    QTest::addColumn<QString>("message");
    QTest::newRow("the only drawing")
        << 200000.0 << 0.23 << QString()
        << "This drawing is 200,000 m wide and 0.23 m high: it would need more than the 2,000 "
           "sheets that can be printed at once. Nothing was printed.";
    QTest::newRow("a station among others")
        << 5866000.4 << 3130000.0 << "The station at position 260"
        << "The station at position 260 is 5,866,000 m wide and 3,130,000 m high: it would need "
           "more than the 2,000 sheets that can be printed at once, so it was not printed.";
    // Short sides to the centimetre, and a size past any sensible count of digits in words.
    QTest::newRow("short and huge")
        << 3.4e300 << 12.0 << "The station at position 1"
        << "The station at position 1 is more than 1,000,000,000 km wide and 12 m high: it would "
           "need more than the 2,000 sheets that can be printed at once, so it was not printed.";
    QTest::newRow("four millimetres high")
        << 200000.0 << 0.004 << QString()
        << "This drawing is 200,000 m wide and 0.004 m high: it would need more than the 2,000 "
           "sheets that can be printed at once. Nothing was printed.";
    QTest::newRow("a hundred metres")
        << 99.996 << 100.4 << "The station at position 2"
        << "The station at position 2 is 100 m wide and 100 m high: it would need more than the "
           "2,000 sheets that can be printed at once, so it was not printed.";
}

void TestSheetTiling::tooLargeIsRefusedWithItsSize()
{
    QFETCH(double, width);
    QFETCH(double, height);
    QFETCH(QString, drawing);
    QFETCH(QString, message);
    QCOMPARE(tooLargeMessage(width, height, drawing), message);
}

void TestSheetTiling::tooFarIsRefusedWithItsDistance_data()
{
    QTest::addColumn<double>("metres");
    QTest::addColumn<FarOut>("where");
    QTest::addColumn<QString>("drawing");
    QTest::addColumn<QString>("message");
    QTest::newRow("a station among others, above")
        << 180000.4 << FarOut::AboveWaterline << "The station at position 260"
        << "The station at position 260 lies 180,000 m above the waterline: too far out to be "
           "placed on sheets, so it was not printed.";
    QTest::newRow("the only drawing, below")
        << 2500000.0 << FarOut::BelowWaterline << QString()
        << "This drawing lies 2,500,000 m below the waterline: too far out to be placed on "
           "sheets. Nothing was printed.";
    QTest::newRow("a profile along its positions")
        << 181818.512 << FarOut::FromPositionZero << QString()
        << "This drawing lies 181,819 m from position 0: too far out to be placed on sheets. "
           "Nothing was printed.";
    QTest::newRow("past any sensible count")
        << 1e290 << FarOut::AboveWaterline << "The station at position 1"
        << "The station at position 1 lies more than 1,000,000,000 km above the waterline: too far "
           "out to be placed on sheets, so it was not printed.";
}

void TestSheetTiling::tooFarIsRefusedWithItsDistance()
{
    QFETCH(double, metres);
    QFETCH(FarOut, where);
    QFETCH(QString, drawing);
    QFETCH(QString, message);
    QCOMPARE(tooFarMessage(metres, where, drawing), message);
}

void TestSheetTiling::reasonsForTheBoxOfSeveral()
{
    QCOMPARE(tooManySheetsReason(SheetGrid{2001, 3}),
             QString("6,003 sheets, more than the 2,000 that can be printed at once"));
    QCOMPARE(tooLargeReason(5866000.4, 0.23),
             QString("5,866,000 m wide and 0.23 m high, needing more than the 2,000 sheets that "
                     "can be printed at once"));
    QCOMPARE(tooFarReason(180000.4, FarOut::BelowWaterline),
             QString("180,000 m below the waterline, too far out to be placed on sheets"));
    QCOMPARE(tooFarReason(12.345, FarOut::FromPositionZero),
             QString("12.35 m from position 0, too far out to be placed on sheets"));
}

void TestSheetTiling::boundsOfEveryOrigin_data()
{
    QTest::addColumn<bool>("isProfile");
    QTest::addColumn<TilingInput>("in");
    QTest::addColumn<QList<double>>("bounds"); // minX, maxX, minY, maxY
    // t = 2362, v = -1771, l = -3543, r = 3543 on 2400 by 3150. Across: first 2 - l = 3545,
    // last 2400 - r - 2 = -1145, centred (2400 - l - r) \ 2 = 1200, and middle columns from
    // 1200 - r = -2343 to 1200 - l = 4743. Down: first t + 2 = 2364, last 3150 + v - 2 = 1377,
    // centred t + trunc((3150 - 4133) / 2) = 1871, and middle rows from v + (1575 - 2) = -198 to
    // t + 1573 = 3935.
    QTest::newRow("station") << false << station(300, 200, -150)
                             << QList<double>{-2343, 4743, -198, 3935};
    // t = 4133, v = -2362, l = 0, r = 14173. Across: first 2, last -11775, centred
    // trunc((2400 - 14173) / 2) = -5886, middle columns from 1198 - r = -12975 to 1198 - l =
    // 1198. Down: first 4135, last 786, centred 4133 + trunc((3150 - 6495) / 2) = 2461, middle
    // rows from -2362 + 1573 = -789 to 4133 + 1573 = 5706.
    QTest::newRow("profile") << true << profile(1200, 350, -200)
                             << QList<double>{-12975, 1198, -789, 5706};
    // 2e8 mm out is 2,362,200,000 pixels, past the integer range: no bounds that way. Across,
    // 80 mm is r = 944 pixels: first 946, last 1454, centred 1200, middle columns from 256 to
    // 2144.
    const double nan = std::nan("");
    QTest::newRow("station past the range down")
        << false << station(80, 2e8 + 100, 2e8 - 60) << QList<double>{256, 2144, nan, nan};
    // Down, t = 1181 and v = -708: first 1183, last 2440, centred 1181 + 630 = 1811, middle rows
    // from -708 + 1573 = 865 to 1181 + 1573 = 2754.
    QTest::newRow("profile past the range across")
        << true << profile(150, 100, -60, 2e8) << QList<double>{nan, nan, 865, 2754};
}

void TestSheetTiling::boundsOfEveryOrigin()
{
    QFETCH(bool, isProfile);
    QFETCH(TilingInput, in);
    QFETCH(QList<double>, bounds);
    const TilingBounds b = isProfile ? tilingBoundsProfile(in) : tilingBoundsCrossSec(in);
    const QList<double> got{b.minX, b.maxX, b.minY, b.maxY};
    for (int i = 0; i < 4; ++i) {
        if (std::isnan(bounds.at(i)))
            QVERIFY2(std::isnan(got.at(i)), qPrintable(QString::number(i)));
        else
            QCOMPARE(got.at(i), bounds.at(i));
    }
}

void TestSheetTiling::twoThousandSheetsArePrinted()
{
    FakePlatform fake;
    TilingInput in;
    in.paperWthPix = 100;
    in.paperHtPix = 100;
    in.rezY = 72;
    // Extents of nothing put every origin close together, so no sheet is added for overlap.
    const SheetGrid g = sheetGridCrossSec(in, 4999, 3999); // 50 by 40
    QCOMPARE(g.numCol, 50);
    QCOMPARE(g.numRow, 40);
    QVERIFY(fake.events.isEmpty());
}

QTEST_GUILESS_MAIN(TestSheetTiling)
#include "tst_sheet_tiling.moc"
