// A station's sheet drawn on a page and read back: the worked grid, circle and outline examples
// at 300 and 150 dpi, the skin, the warnings that still draw, the failures that draw nothing of
// their step, and what is left out because it cannot meet the page.
#include "CountingDevice.h"
#include "PageScan.h"
#include "platform/Graphics.h"
#include "platform/testing/FakePlatform.h"
#include "printing/CrossSecSheet.h"
#include "printing/SheetGeometry.h"
#include "tests/support/Outlines.h"

#include <QPainter>
#include <QtTest>

using namespace vp;
using namespace vp::test;

namespace {
using Rows = QList<QPointF>;

// The outline's black line lies under its faint grey band.
const QRgb kOutline = qRgb(20, 20, 20);

const Rows kHull{{0, -150}, {200, -100}, {250, 0}};
const Rows kDeck{{0, 120}, {180, 100}, {250, 0}};

bool isLine(QRgb c, QRgb line)
{
    return near(c, line, 6);
}

// Whether one of the pixels within `reach` of (x, y) along the row has colour `c`.
bool lineNear(const QImage& img, int x, int y, QRgb c, int reach = 1)
{
    for (int dx = -reach; dx <= reach; ++dx)
        for (int dy = -reach; dy <= reach; ++dy)
            if (x + dx >= 0 && x + dx < img.width() && y + dy >= 0 && y + dy < img.height() &&
                isLine(img.pixel(x + dx, y + dy), c))
                return true;
    return false;
}

PrinterState printer(int rez, int width, int height)
{
    PrinterState ps;
    ps.rezX = ps.rezY = rez;
    ps.paperWthPix = width;
    ps.paperHtPix = height;
    ps.gPrinter = std::make_shared<ImageGraphics>(width, height, rez);
    return ps;
}

QImage pageOf(PrinterState& ps)
{
    auto* page = dynamic_cast<ImageGraphics*>(ps.gPrinter.get());
    page->finish();
    return page->pages().last();
}
} // namespace

class TestCrossSecSheet : public QObject
{
    Q_OBJECT
  private slots:
    void gridWorkedExample_data();
    void gridWorkedExample();
    void circlesWorkedExample_data();
    void circlesWorkedExample();
    void greenCentresTruncate();
    void outlineWorkedExample_data();
    void outlineWorkedExample();
    void outlineWithSkin();
    void outlineWarnsOfUnequalResolutionsAndDraws();
    void outlineWithDifferingFirstXIsLeftOpen();
    void outlineOfMissingStationDrawsNothing();
    void outlineOfNilDeckIsReported_data();
    void outlineOfNilDeckIsReported();
    void gridFailureDrawsNothingOfIt();
    void gridLineBeyondEveryPositionOffThePageSpoilsNothing();
    void farSheetDrawsOnlyWhatMeetsIt();
    void olderOutlineDrawsStationZero();
};

void TestCrossSecSheet::gridWorkedExample_data()
{
    QTest::addColumn<int>("rez");
    QTest::addColumn<QList<int>>("greyRows"); // left of the grid, top to bottom
    QTest::addColumn<QList<int>>("columns");  // below the diagonals
    QTest::addColumn<QList<int>>("seam");     // x1, x2, y
    QTest::addColumn<double>("opacity");
    QTest::newRow("300 dpi") << 300 << QList<int>{909, 2090, 2681} << QList<int>{684, 1275, 1865}
                             << QList<int>{93, 2456, 437} << 100.0;
    QTest::newRow("150 dpi") << 150 << QList<int>{1204, 1795, 2090} << QList<int>{979, 1275, 1570}
                             << QList<int>{684, 1865, 968} << 75.0;
}

void TestCrossSecSheet::gridWorkedExample()
{
    QFETCH(int, rez);
    QFETCH(QList<int>, greyRows);
    QFETCH(QList<int>, columns);
    QFETCH(QList<int>, seam);
    QFETCH(double, opacity);
    FakePlatform fake;
    PrinterState ps = printer(rez, 2400, 3150);
    drawGridCrossSec(ps.gPrinter->painter(), rez, 2400, 3150, 1275, 1500, -180, 120, 100, 90);
    const QImage page = pageOf(ps);
    const QRgb grey = overWhite(0x666666, opacity);

    // Left of the seam and of every diagonal only the rows cross: the grey lines, and the
    // waterline as a faint band with the opaque line in its middle.
    const QList<Ink> left = inkAlongColumn(page, 40);
    QList<int> greys;
    for (const Ink& run : left) {
        if (isLine(run.colour, grey) && run.length == 1)
            greys << run.at;
        else {
            QVERIFY2(run.length >= 19 && run.length <= 21, qPrintable(QString::number(run.length)));
            QCOMPARE(run.at + run.length / 2, 1500);
            QVERIFY(isLine(run.colour, overWhite(0x00FFFF, 20)));
            QVERIFY(isLine(page.pixel(40, 1500), 0x00FFFF));
        }
    }
    QCOMPARE(greys, greyRows);
    QCOMPARE(left.size(), greyRows.size() + 1);

    // Below the diagonals only the columns cross, the centre line among them.
    const QList<Ink> bottom = inkAlongRow(page, 3100);
    QCOMPARE(positions(bottom), columns);
    for (const Ink& run : bottom)
        QVERIFY(isLine(run.colour, grey));

    // The seam line, amber over its band, from seam point to seam point.
    QVERIFY(isLine(page.pixel((seam[0] + seam[1]) / 2, seam[2]), 0xF4BC00));
    QVERIFY(isLine(page.pixel(seam[0] + 1, seam[2]), 0xF4BC00));
    QVERIFY(isLine(page.pixel(std::min(seam[1] - 1, 2399), seam[2]), 0xF4BC00));
    QVERIFY(isLine(page.pixel((seam[0] + seam[1]) / 2, seam[2] - 7), overWhite(0xF4BC00, 20)));

    // One diagonal from the centre node to each corner: halfway up the upper left cell it is
    // halfway across.
    const int midY = (greyRows[0] + 1500) / 2;
    const int midX = (columns[0] + columns[1]) / 2;
    QVERIFY(lineNear(page, midX, midY, overWhite(0x000000, opacity), 2));
    QVERIFY(lineNear(page, (columns[1] + columns[2]) / 2, midY, overWhite(0x000000, opacity), 2));
    QVERIFY(fake.events.isEmpty());
}

void TestCrossSecSheet::circlesWorkedExample_data()
{
    QTest::addColumn<int>("rez");
    QTest::addColumn<QList<int>>("radii"); // the cyan ones that meet the page right of the origin
    QTest::newRow("300 dpi") << 300 << QList<int>{12, 47, 118, 189, 307, 496, 803};
    QTest::newRow("150 dpi") << 150 << QList<int>{6, 24, 59, 94, 154, 248, 402, 650, 945};
}

void TestCrossSecSheet::circlesWorkedExample()
{
    QFETCH(int, rez);
    QFETCH(QList<int>, radii);
    FakePlatform fake;
    PrinterState ps = printer(rez, 2400, 3150);
    // Deck 300 mm, seam 280 mm: limit 175 mm, nine cyan circles (1 to 160 mm), seven green.
    drawWaterCircleCrossSec(ps.gPrinter->painter(), rez, 1275, 3000, 300, -150, 280);
    const QImage page = pageOf(ps);
    for (int r : radii)
        QVERIFY2(lineNear(page, 1275 + r, 3000, 0x00FFFF), qPrintable(QString::number(r)));
    // Each line lies in the middle of its faint band, 10 pixels wide.
    QVERIFY(isLine(page.pixel(1275 + radii.last() + 3, 3000), overWhite(0x00FFFF, 10)));
    QVERIFY(isWhite(page.pixel(1275 + radii.last() + 8, 3000)));
    const int green = truncToInt(3000 - 200 * pixelsPerMm(rez));
    QVERIFY(lineNear(page, 1275 - radii[3], green, 0x008040, 2));
    QVERIFY(fake.events.isEmpty());
}

void TestCrossSecSheet::greenCentresTruncate()
{
    FakePlatform fake;
    PrinterState ps = printer(300, 2400, 3150);
    drawWaterCircleCrossSec(ps.gPrinter->painter(), 300, 1275, 3000, 300, -150, 280);
    const QImage page = pageOf(ps);
    // 42 mm about y = 637, 68 mm about y = 638 (its top, -165, truncated toward zero).
    QVERIFY(lineNear(page, 1275 + 496, 637, 0x008040, 0) ||
            lineNear(page, 1275 + 495, 637, 0x008040, 0));
    QVERIFY(lineNear(page, 1275 + 803, 638, 0x008040, 0) ||
            lineNear(page, 1275 + 802, 638, 0x008040, 0));
    QVERIFY(lineNear(page, 1275, 638 + 803, 0x008040, 1));
    QVERIFY(lineNear(page, 1275, 637 + 496, 0x008040, 1));
}

void TestCrossSecSheet::outlineWorkedExample_data()
{
    QTest::addColumn<int>("rez");
    QTest::addColumn<int>("offX");
    QTest::addColumn<int>("offY");
    QTest::addColumn<QList<int>>("polygon");
    QTest::newRow("300 dpi") << 300 << 3000 << 2000
                             << QList<int>{3000, 3772, 5362, 3181, 5953, 2000, 5953, 2000,
                                           5126, 819,  3000, 583,  3000, 583,  874,  819,
                                           47,   2000, 47,   2000, 638,  3181, 3000, 3772};
    QTest::newRow("150 dpi") << 150 << 1500 << 1000
                             << QList<int>{1500, 1886, 2681, 1591, 2976, 1000, 2976, 1000,
                                           2563, 409,  1500, 291,  1500, 291,  437,  409,
                                           24,   1000, 24,   1000, 319,  1591, 1500, 1886};
}

void TestCrossSecSheet::outlineWorkedExample()
{
    QFETCH(int, rez);
    QFETCH(int, offX);
    QFETCH(int, offY);
    QFETCH(QList<int>, polygon);
    FakePlatform fake;
    PrinterState ps = printer(rez, 2400, 3150);
    const DesignState ds = station(kHull, kDeck);
    drawShellWhich(ps, ds, offX, offY, 0);
    QCOMPARE(QList<int>(ps.polyPoint.begin(), ps.polyPoint.end()), polygon);
    const QImage page = pageOf(ps);
    // The mirrored deck point in black under its grey band.
    const int mx = polygon[14], my = polygon[15];
    QVERIFY(lineNear(page, mx, my, kOutline));
    QVERIFY(lineNear(page, mx, my - 8, overWhite(0x666666, 20), 3));
    // The deck's top on the centre line, and the station's own lists keep their order.
    if (offX < 2400) QVERIFY(lineNear(page, offX, polygon[11], kOutline));
    QCOMPARE(ds.loaded.xSecDeckShell(0)->get2(0), 120.0);
    QVERIFY(fake.events.isEmpty());
}

void TestCrossSecSheet::outlineWithSkin()
{
    FakePlatform fake;
    PrinterState ps = printer(150, 1200, 1575);
    const DesignState ds = station(kHull, kDeck, {{0, -160}, {260, 0}}, {{0, 130}, {260, 0}});
    drawShellWhich(ps, ds, 600, 600, 0);
    QCOMPARE(ps.polySkinPoint.count(), 16); // 4 points mirrored, 2 values each
    QCOMPARE(ps.polySkinPoint(0), 600);
    QCOMPARE(ps.polySkinPoint(1), 600 + 945);
    const QImage page = pageOf(ps);
    QVERIFY(lineNear(page, 600, 600 + 945, 0xFF0000));
    QVERIFY(lineNear(page, 600, 600 + 886, kOutline));
}

void TestCrossSecSheet::outlineWarnsOfUnequalResolutionsAndDraws()
{
    FakePlatform fake;
    PrinterState ps = printer(300, 2400, 3150);
    ps.rezY = 150;
    drawShellWhich(ps, station(kHull, kDeck), 1200, 1000, 0);
    QCOMPARE(fake.events,
             (QStringList{"box: rezX: 300rezY: 150They are supposed to be equal", "beep"}));
    QCOMPARE(ps.polyPoint(1), 2772); // 11.811 pixels a millimetre down as well
    QVERIFY(lineNear(pageOf(ps), 1200, 2772, kOutline));
}

void TestCrossSecSheet::outlineWithDifferingFirstXIsLeftOpen()
{
    FakePlatform fake;
    PrinterState ps = printer(300, 2400, 3150);
    drawShellWhich(ps, station({{5, -150}, {250, 0}}, {{0, 120}, {250, 0}}), 1200, 1000, 0);
    QVERIFY(fake.boxes.contains("First and last X values are supposed to be the same: "
                                "winMain.drawShellWhich"));
    QVERIFY(fake.boxes.contains("Logical error in appendVerticalMirror - the first and last X "
                                "values are supposed to be the same"));
    QCOMPARE(ps.polyPoint.count(), 8); // the half outline only, drawn as an open chain
    QCOMPARE(ps.polyPoint(0), 1200 + 59);
    QCOMPARE(ps.polyPoint(7), 1000 - 1417);
    QVERIFY(lineNear(pageOf(ps), 1200 + 59, 1000 + 1772, kOutline));
}

void TestCrossSecSheet::outlineOfMissingStationDrawsNothing()
{
    FakePlatform fake;
    PrinterState ps = printer(300, 2400, 3150);
    drawShellWhich(ps, station(kHull, kDeck), 1200, 2000, 1);
    QCOMPARE(fake.logs, QStringList{"Exception - winMain.drawShellWhich"});
    QCOMPARE(fake.boxes,
             QStringList{QStringList({"--- Exception ---", "CLASS: winMain",
                                      "METHOD: drawShellWhich", "winMain.drawShellWhich"})
                             .join(kLineEnd)});
    const QImage page = pageOf(ps);
    QCOMPARE(inkAlongRow(page, 2000).size(), 0);
}

void TestCrossSecSheet::outlineOfNilDeckIsReported_data()
{
    QTest::addColumn<bool>("skin");
    QTest::newRow("shell") << false;
    QTest::newRow("skin") << true;
}

void TestCrossSecSheet::outlineOfNilDeckIsReported()
{
    QFETCH(bool, skin);
    FakePlatform fake;
    PrinterState ps = printer(300, 2400, 3150);
    DesignState ds = station(kHull, kDeck, kHull, kDeck);
    ds.loaded.fSkin = skin;
    (skin ? ds.loaded.xSecDeckSkin : ds.loaded.xSecDeckShell)(0) = nullptr;
    drawShellWhich(ps, ds, 1200, 2000, 0);
    QCOMPARE(fake.logs, QStringList{"Exception - winMain.drawShellWhich"});
    QCOMPARE(inkAlongRow(pageOf(ps), 2000).size(), 0);
}

void TestCrossSecSheet::gridFailureDrawsNothingOfIt()
{
    FakePlatform fake;
    PrinterState ps = printer(300, 2400, 3150);
    // A seam half-breadth past the integer range of millimetres: the grid is worked out first,
    // so nothing of it is drawn.
    drawGridCrossSec(ps.gPrinter->painter(), 300, 2400, 3150, 1275, 1500, -180, 120, 1e12, 90);
    drawWaterCircleCrossSec(ps.gPrinter->painter(), 300, 1275, 1500, 1e12, -180, 100);
    QCOMPARE(fake.logs, (QStringList{"Exception - winMain.drawGridCrossSec",
                                     "Exception - winMain.drawWaterCircleCrossSec"}));
    const QImage page = pageOf(ps);
    QCOMPARE(inkAlongColumn(page, 40).size(), 0);
}

void TestCrossSecSheet::gridLineBeyondEveryPositionOffThePageSpoilsNothing()
{
    FakePlatform fake;
    PrinterState ps = printer(300, 2400, 3150);
    // A seam line beyond every page position, far off this page: the rest of the grid is drawn.
    drawGridCrossSec(ps.gPrinter->painter(), 300, 2400, 3150, 1275, 1500, -180, 120, 100, 1e12);
    QVERIFY2(fake.logs.isEmpty(), qPrintable(fake.logs.join('|')));
    const QImage page = pageOf(ps);
    // The waterline (its band, the line within it) and the rows at 909, 2090 and 2681.
    QCOMPARE(inkAlongColumn(page, 40).size(), 4);
}

void TestCrossSecSheet::farSheetDrawsOnlyWhatMeetsIt()
{
    FakePlatform fake;
    // A 4 m wide section, sheet far right of its centre line: of 79 columns and their
    // diagonals only those within the page are drawn; the circles about an origin 20000 pixels
    // away cannot meet it at all.
    CountingDevice device(2400, 3150);
    {
        QPainter g(&device);
        drawGridCrossSec(g, 300, 2400, 3150, -20000, 1500, -180, 120, 2000, 90);
    }
    QVERIFY2(device.engine.total() < 40, qPrintable(QString::number(device.engine.total())));
    QVERIFY(device.engine.total() > 5);
    CountingDevice circles(2400, 3150);
    {
        QPainter g(&circles);
        drawWaterCircleCrossSec(g, 300, -20000, 1500, 300, -180, 2000);
    }
    QCOMPARE(circles.engine.total(), 0);
}

void TestCrossSecSheet::olderOutlineDrawsStationZero()
{
    FakePlatform fake;
    PrinterState ps = printer(300, 2400, 3150);
    DesignState ds = station(kHull, kDeck);
    QImage page = whitePage(2400, 3150, 300);
    {
        QPainter g(&page);
        drawShell(g, ps, ds, 1200, 2000);
    }
    QCOMPARE(fake.boxes.first(),
             QString("drawShell method is no longer used or I don't expect it to be used"));
    QCOMPARE(ps.polyPoint(0), -1); // the placeholder stays
    QCOMPARE(ps.polyPoint(1), 1200);
    QCOMPARE(ps.polyPoint(2), 3772);
    QVERIFY(lineNear(page, 1200, 583, 0x000000));
}

QTEST_MAIN(TestCrossSecSheet)
#include "tst_crosssecsheet.moc"
