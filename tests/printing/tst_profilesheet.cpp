// A profile's sheet drawn on a page and read back pixel by pixel: the rows with the skipped line
// under the green one, the columns, the circles, the transparencies, and nothing drawn that
// cannot meet the page.
#include "CountingDevice.h"
#include "PageScan.h"
#include "platform/testing/FakePlatform.h"
#include "printing/ProfileSheet.h"

#include <QDir>
#include <QFile>
#include <QPaintEngine>
#include <QPainter>
#include <QtTest>

using namespace vp;
using namespace vp::test;

class TestProfileSheet : public QObject
{
    Q_OBJECT
  private slots:
    void gridRowsOnTheRenderedPage_data();
    void gridRowsOnTheRenderedPage();
    void gridColumnsOnTheRenderedPage();
    void circlesOnTheRenderedPage_data();
    void circlesOnTheRenderedPage();
    void onlyWhatMeetsThePageIsDrawn();
    void failureIsReportedAndDrawnPartStays();
    void outlineVerticesAndTwoDumps();
    void outlineOnTheRenderedPage();
    void outlineWarnsOfUnequalResolutionsAndDraws();
    void outlineOfOneRowWarnsTwiceAndDraws();
    void outlineWithoutProfileIsReported();
};

namespace {
Ref<Dou3Array> sampleProfile()
{
    auto p = std::make_shared<Dou3Array>();
    p->append(0, 100, -50);
    p->append(300, 150, -80);
    p->append(600, 120, -40);
    return p;
}

QStringList dumpFiles(const FakePlatform& fake)
{
    return QDir(fake.working + "/DeBug").entryList(QDir::Files, QDir::Name);
}

QString fileText(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return {};
    return QString::fromUtf8(f.readAll());
}
} // namespace

void TestProfileSheet::gridRowsOnTheRenderedPage_data()
{
    QTest::addColumn<int>("dpi");
    QTest::addColumn<int>("offX");
    QTest::addColumn<int>("offY");
    QTest::addColumn<QList<int>>("rows"); // top to bottom
    QTest::addColumn<int>("green");       // the row of the green line
    QTest::addColumn<int>("water");
    QTest::addColumn<double>("greyOpacity");
    QTest::addColumn<double>("lineOpacity");
    // 600 mm long, 300 mm high, 100 mm deep.
    QTest::newRow("300 dpi") << 300 << 100 << 2500 << QList<int>{137, 728, 1318, 1909, 2500, 3090}
                             << 137 << 2500 << 75.0 << 100.0;
    QTest::newRow("150 dpi") << 150 << 50 << 1250 << QList<int>{68, 364, 659, 954, 1250, 1545} << 68
                             << 1250 << 50.0 << 75.0;
}

void TestProfileSheet::gridRowsOnTheRenderedPage()
{
    QFETCH(int, dpi);
    QFETCH(int, offX);
    QFETCH(int, offY);
    QFETCH(QList<int>, rows);
    QFETCH(int, green);
    QFETCH(int, water);
    QFETCH(double, greyOpacity);
    QFETCH(double, lineOpacity);
    FakePlatform fake;
    const int w = dpi * 8, h = dpi * 21 / 2;
    QImage page = whitePage(w, h, dpi);
    {
        QPainter g(&page);
        drawGridProfile(g, dpi, w, h, offX, offY, 300, -100, 600);
    }
    // Left of the profile's start no column and no diagonal is drawn: only the rows.
    const QList<Ink> ink = inkAlongColumn(page, offX / 2);
    QCOMPARE(positions(ink), rows);
    for (const Ink& run : ink) {
        QCOMPARE(run.length, 1);
        if (run.at == green)
            QVERIFY2(near(run.colour, overWhite(0x008040, lineOpacity)),
                     qPrintable(QColor(run.colour).name())); // no grey line over it
        else if (run.at == water)
            QVERIFY(near(run.colour, overWhite(0x00FFFF, lineOpacity)));
        else
            QVERIFY2(near(run.colour, overWhite(0x666666, greyOpacity)),
                     qPrintable(QColor(run.colour).name()));
    }
    QVERIFY(fake.boxes.isEmpty());
}

void TestProfileSheet::gridColumnsOnTheRenderedPage()
{
    FakePlatform fake;
    QImage page = whitePage(2400, 3150, 300);
    {
        QPainter g(&page);
        drawGridProfile(g, 300, 2400, 3150, 100, 2500, 300, -100, 600);
    }
    // Below the lowest row only the columns cross; none at the start itself.
    const QList<Ink> ink = inkAlongRow(page, 3140);
    QCOMPARE(positions(ink), (QList<int>{690, 1281, 1871}));
    // Between the rows 1909 and 2500 the diagonals from the node (1281, 2500) run up to the
    // columns 690 and 1871: halfway up they are halfway across.
    const QList<Ink> mid = inkAlongRow(page, 2205);
    QVERIFY(mid.size() >= 5);
    bool left = false, right = false;
    for (const Ink& run : mid) {
        left = left || qAbs(run.at - 985) <= 2;
        right = right || qAbs(run.at - 1576) <= 2;
    }
    QVERIFY(left && right);
}

void TestProfileSheet::circlesOnTheRenderedPage_data()
{
    QTest::addColumn<int>("dpi");
    QTest::addColumn<double>("opacity");
    QTest::addColumn<QList<int>>("cyanRight"); // x where the cyan circles cross the waterline
    QTest::addColumn<int>("greenY");
    QTest::newRow("300 dpi") << 300 << 70.0 << QList<int>{643, 1305, 2084} << 138;
    QTest::newRow("150 dpi") << 150 << 30.0 << QList<int>{322, 652, 1042} << 69;
}

void TestProfileSheet::circlesOnTheRenderedPage()
{
    QFETCH(int, dpi);
    QFETCH(double, opacity);
    QFETCH(QList<int>, cyanRight);
    QFETCH(int, greenY);
    FakePlatform fake;
    const int w = dpi * 8, h = dpi * 21 / 2, offX = dpi / 3, offY = dpi * 25 / 3;
    QImage page = whitePage(w, h, dpi);
    {
        QPainter g(&page);
        // Limit 475 mm: six cyan circles (46 to 426 mm) and six green ones.
        drawWaterCircleProfile(g, dpi, offX, offY, 300, -100, 600);
    }
    auto ofColour = [](const QList<Ink>& runs, QRgb c) {
        QList<Ink> out;
        for (const Ink& r : runs)
            if (near(r.colour, c)) out << r;
        return out;
    };
    // The large green circles cross the waterline too, and the cyan ones the 200 mm row.
    const QList<Ink> water = ofColour(inkAlongRow(page, offY), overWhite(0x00FFFF, opacity));
    QCOMPARE(water.size(), cyanRight.size());
    for (int i = 0; i < water.size(); ++i) {
        QVERIFY2(qAbs(water[i].at - cyanRight[i]) <= 1, qPrintable(QString::number(water[i].at)));
    }
    const QList<Ink> up = ofColour(inkAlongRow(page, greenY), overWhite(0x008040, opacity));
    QCOMPARE(up.size(), cyanRight.size());
    for (int i = 0; i < up.size(); ++i)
        QVERIFY(qAbs(up[i].at - cyanRight[i]) <= 1);
}

void TestProfileSheet::onlyWhatMeetsThePageIsDrawn()
{
    FakePlatform fake;
    CountingDevice device(2400, 3150);
    {
        QPainter g(&device);
        // A sheet far right of the start of a 5 m profile: sixteen circles are worked out and
        // the largest (22866 px) stops short of the page.
        drawWaterCircleProfile(g, 300, -30000, 1500, 300, -100, 5000);
    }
    QCOMPARE(device.engine.ellipses, 0);
    CountingDevice near(2400, 3150);
    {
        QPainter g(&near);
        drawWaterCircleProfile(g, 300, -9000, 1500, 300, -100, 5000);
    }
    // Radii 774 to 1056 mm (9142 to 12472 px) reach across the page; 8 green all miss.
    QVERIFY(near.engine.ellipses > 0);
    QVERIFY(near.engine.ellipses < 16);

    CountingDevice grid(2400, 3150);
    {
        QPainter g(&grid);
        drawGridProfile(g, 300, 2400, 3150, -20000, 1500, 300, -100, 5000);
    }
    // Of 99 columns and their diagonals only those within the page's width are drawn.
    QVERIFY(grid.engine.lines < 2 + 5 + 6 + 4 * 3 * 4);
    QVERIFY(grid.engine.lines > 2 + 5);
}

void TestProfileSheet::failureIsReportedAndDrawnPartStays()
{
    FakePlatform fake;
    QImage page = whitePage(2400, 3150, 300);
    {
        QPainter g(&page);
        // A depth beyond every page position cannot be drawn: the waterline stays, the report
        // follows.
        drawGridProfile(g, 300, 2400, 3150, 100, 2500, 300, -1e12, 600);
        drawWaterCircleProfile(g, 300, 100, 2500, 1e12, -100, 600);
    }
    QCOMPARE(fake.logs, (QStringList{"Exception - winMain.drawGridProfile",
                                     "Exception - winMain.drawWaterCircleProfile"}));
    QCOMPARE(fake.boxes.first(), QStringList({"--- Exception ---", "CLASS: winMain",
                                              "METHOD: drawGridProfile", "winMain.drawGridProfile"})
                                     .join(kLineEnd));
    QCOMPARE(fake.events.first(), QString("log: Exception - winMain.drawGridProfile"));
    QCOMPARE(positions(inkAlongColumn(page, 50)), (QList<int>{137, 2500}));
}

void TestProfileSheet::outlineVerticesAndTwoDumps()
{
    FakePlatform fake;
    QImage page = whitePage(2400, 3150, 300);
    Array<int> polyPoint{7, 7, 7};
    {
        QPainter g(&page);
        drawProfile(g, 300, 300, 100, 2000, sampleProfile(), polyPoint);
    }
    // Deck forward, keel back; each value rounded before the sign change and the shift.
    QCOMPARE(polyPoint,
             (Array<int>{-1, 100, 819, 3643, 228, 7187, 583, 7187, 2472, 3643, 2945, 100, 2591}));
    const QStringList dumps = dumpFiles(fake);
    QCOMPARE(dumps.size(), 2);
    const QString before = fileText(fake.working + "/DeBug/" + dumps[0]);
    const QString after = fileText(fake.working + "/DeBug/" + dumps[1]);
    QVERIFY2(before.contains("\n2\t1181\n"), qPrintable(before));
    QVERIFY2(after.contains("\n2\t-1181\n"), qPrintable(after));
    QVERIFY(fake.boxes.isEmpty());
    QCOMPARE(fake.beeps, 0);
}

void TestProfileSheet::outlineOnTheRenderedPage()
{
    FakePlatform fake;
    QImage page = whitePage(2400, 3150, 300);
    Array<int> polyPoint;
    {
        QPainter g(&page);
        drawProfile(g, 300, 300, 100, 2000, sampleProfile(), polyPoint);
    }
    // The closing edge at the start runs from deck to keel in opaque black.
    const QList<Ink> start = inkAlongColumn(page, 100);
    QCOMPARE(start.size(), 1);
    QVERIFY(qAbs(start[0].at - 819) <= 1);
    QVERIFY(qAbs(start[0].at + start[0].length - 1 - 2591) <= 1);
    QCOMPARE(start[0].colour, qRgb(0, 0, 0));
    const QList<Ink> across = inkAlongRow(page, 1500);
    QCOMPARE(positions(across), QList<int>{100});
}

void TestProfileSheet::outlineWarnsOfUnequalResolutionsAndDraws()
{
    FakePlatform fake;
    QImage page = whitePage(2400, 3150, 300);
    Array<int> polyPoint;
    {
        QPainter g(&page);
        drawProfile(g, 300, 150, 100, 2000, sampleProfile(), polyPoint);
    }
    QCOMPARE(fake.events.mid(0, 2),
             (QStringList{"box: rezX: 300rezY: 150They are supposed to be equal", "beep"}));
    QCOMPARE(polyPoint(3), 3643); // scaled by rezX on both axes
    QCOMPARE(positions(inkAlongRow(page, 1500)), QList<int>{100});
}

void TestProfileSheet::outlineOfOneRowWarnsTwiceAndDraws()
{
    FakePlatform fake;
    QImage page = whitePage(2400, 3150, 300);
    Array<int> polyPoint;
    auto one = std::make_shared<Dou3Array>();
    one->append(0, 100, -50);
    {
        QPainter g(&page);
        drawProfile(g, 300, 300, 100, 2000, one, polyPoint);
    }
    QCOMPARE(polyPoint, (Array<int>{-1, 100, 819, 100, 2591}));
    QCOMPARE(fake.boxes.size(), 2);
    QVERIFY(fake.boxes[0].startsWith("Array should be large enough to at least draw a triangle "
                                     "with it: PolyMorph.horizMirrorAtZero"));
    QVERIFY(fake.boxes[1].endsWith("PolyMorph.offsetValues"));
    QCOMPARE(fake.beeps, 2);
    QCOMPARE(inkAlongColumn(page, 100).size(), 1);
    QVERIFY(fake.logs.isEmpty());
}

void TestProfileSheet::outlineWithoutProfileIsReported()
{
    FakePlatform fake;
    QImage page = whitePage(240, 315, 30);
    Array<int> polyPoint{1, 2, 3};
    {
        QPainter g(&page);
        drawProfile(g, 300, 300, 100, 2000, nullptr, polyPoint);
    }
    QVERIFY(polyPoint.isEmpty());
    QCOMPARE(fake.logs, QStringList{"Exception - winMain.drawProfile"});
    QCOMPARE(fake.boxes, QStringList{QStringList({"--- Exception ---", "CLASS: winMain",
                                                  "METHOD: drawProfile", "winMain.drawProfile"})
                                         .join(kLineEnd)});
    QVERIFY(dumpFiles(fake).isEmpty());
}

QTEST_MAIN(TestProfileSheet)
#include "tst_profilesheet.moc"
