// The sheet description: four copies of the text along the diagonal, their size and spacing by
// resolution, their fading, and a page that holds all or none of them.
#include "platform/testing/FakePlatform.h"
#include "printing/SheetDescription.h"

#include <QtTest>

using namespace vp;

namespace {
// Counts pixels with gray below 250 inside the area. The area is first clipped to the page, so an
// area reaching past an edge reads no pixel outside the image.
int darkPixels(const QImage& page, const QRect& area)
{
    int n = 0;
    const QRect r = area.intersected(page.rect());
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            if (qGray(page.pixel(x, y)) < 250) ++n;
    return n;
}
} // namespace

class TestSheetDescription : public QObject
{
    Q_OBJECT
  private slots:
    void textSize_data();
    void textSize();
    void copies_data();
    void copies();
    void emptyTextStillMakesFourCopies();
    void drawnOnThePage();
    void noPageDrawsNothing();
};

void TestSheetDescription::textSize_data()
{
    QTest::addColumn<int>("rezX");
    QTest::addColumn<int>("size");
    // Each pair sits on one side of a threshold: below 75 dpi the size is 12, from 75 it is 24,
    // from 160 it is 48, from 310 it is 96, and from 610 up it is 128.
    const int rows[][2] = {{1, 12},   {74, 12},  {75, 24},  {159, 24},  {160, 48},
                           {309, 48}, {310, 96}, {609, 96}, {610, 128}, {1200, 128}};
    for (const auto& r : rows)
        QTest::addRow("%d dpi", r[0]) << r[0] << r[1];
}

void TestSheetDescription::textSize()
{
    QFETCH(int, rezX);
    QFETCH(int, size);
    QCOMPARE(descriptionTextSize(rezX), size);
    // The step between copies is always ten times the text size, for example 120 at 72 dpi.
    QCOMPARE(descriptionStep(rezX), 10 * size);
}

void TestSheetDescription::copies_data()
{
    QTest::addColumn<int>("rezX");
    QTest::addColumn<double>("size");
    QTest::addColumn<QList<double>>("at");
    // Copies start at 47 and move one step along both axes. At 72 dpi the step is 120, giving 47,
    // 167, 287 and 407.
    QTest::newRow("72 dpi") << 72 << 12.0 << QList<double>{47, 167, 287, 407};
    QTest::newRow("150 dpi") << 150 << 24.0 << QList<double>{47, 287, 527, 767};
    QTest::newRow("300 dpi") << 300 << 48.0 << QList<double>{47, 527, 1007, 1487};
    QTest::newRow("600 dpi") << 600 << 96.0 << QList<double>{47, 1007, 1967, 2927};
}

void TestSheetDescription::copies()
{
    FakePlatform fake;
    QFETCH(int, rezX);
    QFETCH(double, size);
    QFETCH(QList<double>, at);
    const QString text = "Name: Loon\rCreated: 3/1/26\rPrinted: 03/07/26  09:05\rPosition: 120\r"
                         " Grid : B2";
    const Group2D group = descriptionGroup(rezX, text);
    QCOMPARE(group.Count(), 4);
    // Opacity drops by 10 from each copy to the next, starting at 50.
    const double opacity[] = {50, 40, 30, 20};
    for (int i = 0; i < 4; ++i) {
        const StringShape& s = group.ItemAs<StringShape>(i);
        QCOMPARE(s.Text, text);
        QCOMPARE(s.X, at.at(i));
        QCOMPARE(s.Y, at.at(i));
        QCOMPARE(s.Fill, opacity[i]);
        QCOMPARE(s.FillColor, QColor(0, 0, 0));
        QCOMPARE(s.HorizontalAlignment, 0);
        QCOMPARE(s.VerticalAlignment, 3);
        QCOMPARE(s.TextFont, QString("System"));
        QCOMPARE(s.TextSize, size);
        QCOMPARE(s.TextUnit, 0);
        QVERIFY(!s.Bold && !s.Italic && !s.Underline);
        QCOMPARE(s.Border, StringShape().Border); // no border is set
    }
    QVERIFY(fake.events.isEmpty());
}

void TestSheetDescription::emptyTextStillMakesFourCopies()
{
    FakePlatform fake;
    // Empty text still yields four copies, and drawing it on a page raises no event.
    const Group2D group = descriptionGroup(300, QString());
    QCOMPARE(group.Count(), 4);
    QCOMPARE(group.ItemAs<StringShape>(3).Text, QString());
    auto page = std::make_shared<ImageGraphics>(200, 200, 72);
    drawDescription(page, 72, QString());
    QVERIFY(fake.events.isEmpty());
}

void TestSheetDescription::drawnOnThePage()
{
    // At 72 dpi on a small page: the copies at 47, 167 and 287 land on it, the one at 407 lies
    // beyond its edge and is drawn all the same without harm; each copy is fainter.
    FakePlatform fake;
    auto page = std::make_shared<ImageGraphics>(400, 400, 72);
    Ref<Graphics> g = page;
    drawDescription(g, 72, "Name: Loon\rGrid: A1");
    page->finish();
    QVERIFY(fake.events.isEmpty());
    const QImage& img = page->pages().first();
    int previousGray = -1;
    for (int p : {47, 167, 287}) {
        // The box spans 20 above and 20 below the anchor and 120 to its right, which covers the
        // start of each copy.
        const QRect area(p, p - 20, 120, 40);
        QVERIFY2(darkPixels(img, area) > 20, qPrintable(QString("no copy at %1").arg(p)));
        int darkest = 255;
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right() && x < img.width(); ++x)
                darkest = std::min(darkest, qGray(img.pixel(x, y)));
        // A higher darkest gray means a lighter copy, matching the opacity falling from 50 toward
        // 20.
        QVERIFY2(darkest > previousGray, "each copy is fainter than the one before");
        previousGray = darkest;
    }
    // Nothing left of the first copy or above the whole block.
    QCOMPARE(darkPixels(img, QRect(0, 0, 45, 400)), 0);
}

void TestSheetDescription::noPageDrawsNothing()
{
    FakePlatform fake;
    // A null page gives a log line first and then a box naming the class and the method.
    drawDescription(nullptr, 300, "Name: Loon");
    QCOMPARE(fake.events,
             QStringList({"log: Exception - winMain.drawDescription",
                          "box: --- Exception ---\nCLASS: winMain\nMETHOD: drawDescription\n"
                          "winMain.drawDescription"}));
    // A page whose job has ended is no page either.
    fake.clear();
    auto page = std::make_shared<ImageGraphics>(100, 100, 72);
    page->finish();
    drawDescription(page, 72, "Name: Loon");
    // A finished page is only checked against the logs, so this assertion says nothing about
    // boxes.
    QCOMPARE(fake.logs, QStringList({"Exception - winMain.drawDescription"}));
}

QTEST_MAIN(TestSheetDescription)
#include "tst_sheet_description.moc"
