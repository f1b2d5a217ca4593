// Print jobs from the dialog to the last sheet: a station of three columns and two rows through
// Qt's PDF printer, read back page by page; stations and profiles in one job; the checks that
// print nothing; a printer that runs out of pages; jobs that print no sheet at all; outlines of
// no width that still make sound PDF; a profile's notes on a disk that fills up.
#include "PageScan.h"
#include "PdfPages.h"
#include "platform/QtPrinterSetup.h"
#include "platform/testing/FakePlatform.h"
#include "platform/testing/FakePrinterSetup.h"
#include "printing/CrossSecSheet.h"
#include "printing/PrintJobs.h"
#include "printing/PrinterSetupActions.h"
#include "printing/ProfileSheet.h"
#include "tests/support/Examples.h"
#include "tests/support/FileSizeLimit.h"
#include "tests/support/Outlines.h"

#include <QPageLayout>
#include <QPainter>
#include <QPrinter>
#include <QTemporaryDir>
#include <QVector3D>
#include <QtTest>

#include <functional>

using namespace vp;
using namespace vp::test;

namespace {
// The worked station: seam half-width 300 mm, deck 200 mm, hull -150 mm; at 300 dpi on a
// printable 2400 by 3150 pixels it takes three columns and two rows.
void addStation(DesignState& ds, int position, double seam = 300, double deck = 200,
                double hull = -150)
{
    ds.loaded.xSecHullShell.append(
        rows({{0, hull}, {seam * 0.6, hull * 0.7}, {seam * 0.95, hull * 0.2}, {seam, 40}}));
    ds.loaded.xSecDeckShell.append(rows({{0, deck}, {seam * 0.5, deck * 0.9}, {seam, 40}}));
    ds.loaded.xSecPosition.append(position);
    ds.loaded.numberXSEC = ds.loaded.xSecPosition.count();
}

// A station of ordinary size (160 mm wide and high) whose bottom lies `bottom` mm above the
// waterline (below it where negative): hull from (0, bottom), deck from (0, bottom + 160), both
// out to the seam at (80, bottom + 85).
void addFarStation(DesignState& ds, int position, double bottom)
{
    ds.loaded.xSecHullShell.append(rows({{0, bottom}, {80, bottom + 85}}));
    ds.loaded.xSecDeckShell.append(rows({{0, bottom + 160}, {80, bottom + 85}}));
    ds.loaded.xSecPosition.append(position);
    ds.loaded.numberXSEC = ds.loaded.xSecPosition.count();
}

DesignState design()
{
    DesignState ds;
    ds.loaded.crossSecOrProfile = 0;
    ds.loaded.sKayakName = QStringLiteral("Sea Otter");
    ds.loaded.sCreateDateTime = QStringLiteral("02/14/26  18:30");
    return ds;
}

// Letter, 0.25 in margins, resolution capped at 300 dpi, writing `pdf`.
Ref<QtPrinterSetup> letterPdf(const QString& pdf, PrinterState& ps)
{
    auto setup = QtPrinterSetup::pdf(pdf);
    QPrinter* printer = setup->qprinter();
    printer->setPageSize(QPageSize(QPageSize::Letter));
    printer->setPageOrientation(QPageLayout::Portrait);
    printer->setPageMargins(QMarginsF(0.25, 0.25, 0.25, 0.25), QPageLayout::Inch);
    ps.thePrinterSetup = setup;
    printerSetHighestResolution(ps);
    return setup;
}

bool isGreyLine(QRgb c)
{
    return qRed(c) < 170 && std::abs(qRed(c) - qGreen(c)) < 25 &&
           std::abs(qGreen(c) - qBlue(c)) < 25;
}
bool isCyanLine(QRgb c)
{
    return qRed(c) < 60 && qGreen(c) > 200 && qBlue(c) > 200;
}

// Columns (or rows) of the printable area where a line of the kind runs nearly all the way.
QList<int> fullColumns(const QImage& page, int margin, int w, int h, bool (*kind)(QRgb))
{
    QList<int> out;
    for (int x = 0; x < w; ++x) {
        int ink = 0;
        for (int y = 0; y < h; ++y)
            ink += kind(page.pixel(margin + x, margin + y)) ? 1 : 0;
        if (ink > h * 8 / 10) out << x;
    }
    return out;
}

QList<int> fullRows(const QImage& page, int margin, int w, int h, bool (*kind)(QRgb))
{
    QList<int> out;
    for (int y = 0; y < h; ++y) {
        int ink = 0;
        for (int x = 0; x < w; ++x)
            ink += kind(page.pixel(margin + x, margin + y)) ? 1 : 0;
        if (ink > w * 8 / 10) out << y;
    }
    return out;
}

// Neighbouring positions of one line drawn one pixel wide may come out two pixels wide.
QList<int> merged(const QList<int>& positions)
{
    QList<int> out;
    for (int p : positions)
        if (out.isEmpty() || p - out.last() > 2) out << p;
    return out;
}

bool hasNear(const QList<int>& list, int value)
{
    for (int v : list)
        if (std::abs(v - value) <= 1) return true;
    return false;
}

// Every line of `from` within [lo, hi) appears in `to` moved by -shift.
void checkOverlap(const QList<int>& from, const QList<int>& to, int lo, int hi, int shift,
                  const char* what)
{
    int seen = 0;
    for (int p : from) {
        if (p < lo || p >= hi) continue;
        ++seen;
        QVERIFY2(hasNear(to, p - shift), qPrintable(QString("%1 line at %2").arg(what).arg(p)));
    }
    QVERIFY2(seen > 0, what);
}

// The test double's printer, offering `dpi` at most, with the resolution capped as the window
// caps it.
Ref<FakePrinterSetup> fakePrinter(PrinterState& ps, int dpi = 600)
{
    auto setup = std::make_shared<FakePrinterSetup>();
    setup->offeredHorizontal = setup->offeredVertical = dpi;
    ps.thePrinterSetup = setup;
    printerSetHighestResolution(ps);
    return setup;
}

ImageGraphics& job(FakePrinterSetup& setup)
{
    return *setup.lastJob;
}

// `print` run as a job through Qt's PDF printer prints sheets, and every page reads back without
// a fault in its drawing.
void printsSoundPdf(const std::function<void(PrinterState&)>& print)
{
    FakePlatform fake;
    QTemporaryDir dir;
    const QString pdf = dir.path() + "/job.pdf";
    PrinterState ps;
    letterPdf(pdf, ps);
    fake.printAnswers << true;
    runPrintJob(
        ps, [&] { printerSetHighestResolution(ps); }, [&] { print(ps); });
    QVERIFY(pdfPageCount(pdf) >= 1);
    const QString errors = pdfReadErrors(pdf);
    QVERIFY2(errors.isEmpty(), qPrintable(errors));
}
} // namespace

class TestPrintJobs : public QObject
{
    Q_OBJECT
  private slots:
    void stationOfThreeColumnsAndTwoRowsThroughPdf();
    void stationsShareOneJob();
    void checksPrintNothing();
    void printerOutOfPagesEndsTheJob();
    void stationTooLargeIsRefusedInPlainWords_data();
    void stationTooLargeIsRefusedInPlainWords();
    void thinStationIsRefusedWithItsHeight();
    void stationsRefusedForSizeAreNamedInOneBox();
    void profileTooLargeIsRefusedInPlainWords_data();
    void profileTooLargeIsRefusedInPlainWords();
    void drawingAtTheLimitOfPlacement_data();
    void drawingAtTheLimitOfPlacement();
    void pdfNotWrittenWholeIsNamed();
    void pagesUnlikeTheLayoutAreRefused();
    void refusedPdfJobLeavesItsFileAsItWas();
    void noSheetLeavesNoOutput();
    void cancelledDialogPrintsNothing();
    void profileSheetsAndLabels_data();
    void profileSheetsAndLabels();
    void profileLabels();
    void profileWithoutRowsPrintsOneSheet();
    void profileNotesWithoutRoomAreRemoved();
    void bowAndSternThroughPdf();
    void printerMarginsShowWhatIsDrawnThere();
    void stationsOfNoWidthPrintSoundPdf_data();
    void stationsOfNoWidthPrintSoundPdf();
    void profilesOfNoSizePrintSoundPdf_data();
    void profilesOfNoSizePrintSoundPdf();
};

void TestPrintJobs::stationOfThreeColumnsAndTwoRowsThroughPdf()
{
    FakePlatform fake;
    QTemporaryDir dir;
    const QString pdf = dir.path() + "/station.pdf";
    PrinterState ps;
    letterPdf(pdf, ps);
    QCOMPARE(ps.rezX, 300);
    QCOMPARE(ps.paperWthPix, 2400);
    QCOMPARE(ps.paperHtPix, 3150);
    DesignState ds = design();
    addStation(ds, 1234);
    fake.printAnswers << true;
    QVERIFY(runPrintJob(
        ps, [&] { printerSetHighestResolution(ps); }, [&] { printCrossSection(ps, ds, 0); }));
    QVERIFY2(fake.boxes.isEmpty(), qPrintable(fake.boxes.join("|")));
    QVERIFY(!ps.gPrinter);

    QCOMPARE(pdfPageCount(pdf), 6);
    const QStringList ids{"A1", "B1", "C1", "A2", "B2", "C2"};
    QList<QImage> pages;
    for (int i = 0; i < 6; ++i) {
        const QString text = pdfPageText(pdf, i + 1);
        QVERIFY2(text.contains("Grid : " + ids[i]), qPrintable(text));
        for (const QString& other : ids)
            if (other != ids[i]) QVERIFY(!text.contains("Grid : " + other));
        QVERIFY(text.contains("Name: Sea Otter"));
        QVERIFY(text.contains("Created: 02/14/26"));
        QVERIFY(text.contains("Printed: 03/07/26"));
        QVERIFY(text.contains("Position: 1234"));
        pages << pdfPageImage(pdf, i + 1, 300, dir.path());
        QCOMPARE(pages.last().size(), QSize(2550, 3300));
    }

    // The origins: row 1 at y 2364, row 2 at 1377; columns at x 3545, 1200 and -1145.
    const int m = 75, W = 2400, H = 3150;
    QList<QList<int>> columns, greyRows;
    for (int i = 0; i < 6; ++i) {
        const QList<int> water = merged(fullRows(pages[i], m, W, H, isCyanLine));
        QCOMPARE(water.size(), 1);
        QVERIFY2(std::abs(water[0] - (i < 3 ? 2364 : 1377)) <= 1,
                 qPrintable(QString::number(water[0])));
        columns << merged(fullColumns(pages[i], m, W, H, isGreyLine));
        // The waterline is one of the grid's rows.
        greyRows << merged(fullRows(pages[i], m, W, H, isGreyLine)) + water;
        std::sort(greyRows.last().begin(), greyRows.last().end());
        // The 50 mm grid: neighbouring lines 590 or 591 pixels apart.
        for (const QList<int>& lines : {columns.last(), greyRows.last()}) {
            QVERIFY(lines.size() >= 2);
            for (int j = 1; j < lines.size(); ++j) {
                const int gap = lines[j] - lines[j - 1];
                QVERIFY2(gap >= 589 && gap <= 592,
                         qPrintable(QString("page %1: %2")
                                        .arg(i + 1)
                                        .arg(QStringList([&] {
                                                 QStringList l;
                                                 for (int v : lines)
                                                     l << QString::number(v);
                                                 return l;
                                             }())
                                                 .join(' '))));
            }
        }
    }
    QVERIFY(hasNear(columns[1], 1200)); // the centre line on the middle column's middle
    QVERIFY(hasNear(columns[0], 2363)); // 100 mm left of the centre line
    QVERIFY(hasNear(columns[1], 18));   // the same line on the sheet to its right
    // Across: neighbouring sheets are 2345 pixels apart, overlapping by 55.
    for (int r = 0; r < 2; ++r)
        for (int c = 0; c < 2; ++c) {
            const QList<int>& left = columns[3 * r + c];
            const QList<int>& right = columns[3 * r + c + 1];
            checkOverlap(left, right, 2345, W, 2345, "across");
            checkOverlap(right, left, 0, W - 2345, -2345, "across back");
        }
    // Down: row 2 shows the same heights 987 pixels higher.
    for (int c = 0; c < 3; ++c) {
        checkOverlap(greyRows[c], greyRows[c + 3], 987, H, 987, "down");
        QCOMPARE(columns[c], columns[c + 3]);
    }
}

void TestPrintJobs::stationsShareOneJob()
{
    FakePlatform fake;
    PrinterState ps;
    auto setup = fakePrinter(ps);
    DesignState ds = design();
    addStation(ds, 100);
    addStation(ds, 200, 80, 100, -60); // one sheet
    addStation(ds, 300);
    fake.printAnswers << true;
    runPrintJob(ps, {}, [&] {
        for (int i = 0; i < 3; ++i)
            printCrossSection(ps, ds, i);
    });
    QCOMPARE(setup->jobsBegun, 1);
    QCOMPARE(job(*setup).pageCount(), 6 + 1 + 6);
    QCOMPARE(job(*setup).pages().size(), 13);
    // The extents of the last station stay.
    QCOMPARE(ds.currentSeamHalfWidth, 300.0);
    QCOMPARE(ds.currentDeckHt, 200.0);
    QCOMPARE(ds.currentSeamHt, 40.0);
    QCOMPARE(ds.currentHullDepth, -150.0);
    QVERIFY(fake.boxes.isEmpty());
}

void TestPrintJobs::checksPrintNothing()
{
    FakePlatform fake;
    PrinterState ps;
    auto setup = fakePrinter(ps);
    DesignState ds = design();
    addStation(ds, 100, 80, 100, -60);
    fake.printAnswers << true;
    runPrintJob(ps, {}, [&] {
        printCrossSection(ps, ds, -1);
        printCrossSection(ps, ds, 1);
        printCrossSection(ps, ds, 0);
        ps.rezY = 600;
        printCrossSection(ps, ds, 0);
    });
    QCOMPARE(fake.boxes,
             (QStringList{"winMain.printCrossSectionpassed an out of range parameter",
                          "winMain.printCrossSectionpassed an out of range parameter",
                          "winMain.printCrossSection assumes that rezX and rezY are the same. "
                          "Problem."}));
    QCOMPARE(job(*setup).pageCount(), 1); // only station 0 with equal resolutions printed
    QVERIFY(fake.logs.isEmpty());
}

namespace {
// A page device that gives only so many pages.
class ShortGraphics : public ImageGraphics
{
  public:
    ShortGraphics(int pages) : ImageGraphics(240, 315, 30), m_left(pages - 1) {}
    void NextPage() override
    {
        if (m_left-- <= 0) throw IOException(QStringLiteral("Out of paper"));
        ImageGraphics::NextPage();
    }

  private:
    int m_left;
};
} // namespace

void TestPrintJobs::printerOutOfPagesEndsTheJob()
{
    FakePlatform fake;
    PrinterState ps;
    auto setup = fakePrinter(ps);
    DesignState ds = design();
    addStation(ds, 100);
    addStation(ds, 200);
    fake.printAnswers << true;
    auto shortJob = std::make_shared<ShortGraphics>(4);
    runPrintJob(ps, {}, [&] {
        ps.gPrinter = shortJob; // the page the dialog gave
        printCrossSection(ps, ds, 0);
        printCrossSection(ps, ds, 1);
    });
    // One report for the page that could not be had, none for the next station.
    QCOMPARE(fake.logs, QStringList{" Exception - winMain.printCrossSection"});
    QCOMPARE(fake.boxes, QStringList{QStringList({" - - - Exception - - - ", " CLASS : winMain",
                                                  " METHOD : printCrossSection",
                                                  "winMain.printCrossSection", "Out of paper"})
                                         .join(kLineEnd)});
    QVERIFY(ps.cancelPrint);
    QVERIFY(!ps.gPrinter);
    // The four sheets drawn stay, and the job was ended.
    QCOMPARE(shortJob->pages().size(), 4);
    QVERIFY_THROWS_EXCEPTION(NilObjectException, shortJob->painter());
    QCOMPARE(setup->jobsBegun, 0);
}

void TestPrintJobs::stationTooLargeIsRefusedInPlainWords_data()
{
    QTest::addColumn<double>("scale"); // of the worked station at position 200
    QTest::addColumn<int>("dpi");
    QTest::addColumn<QString>("message");
    const QString tail = " high: it would need more than the 2,000 sheets that can be printed at "
                         "once, so it was not printed.";
    // 600,000 by 350,000 mm at 300 dpi: trunc(600,000 x 300 x 0.03937) = 7,086,600 pixels across,
    // 7,086,600 \ 2,400 + 1 = 2,953 columns; 4,133,850 down, 4,133,850 \ 3,075 + 1 = 1,345 rows.
    // Past 2,000 in a direction no sheet is added for overlap: 2,953 x 1,345 = 3,971,785 sheets.
    QTest::newRow("thousands of sheets")
        << 1e3 << 300
        << "The station at position 200 would need 3,971,785 sheets (2,953 across, 1,345 down), "
           "more than the 2,000 that can be printed at once, so it was not printed.";
    QTest::newRow("pixels past the integer range")
        << 1e6 << 300 << "The station at position 200 is 600,000 m wide and 350,000 m" + tail;
    QTest::newRow("1e7") << 1e7 << 300
                         << "The station at position 200 is 6,000,000 m wide and 3,500,000 m" +
                                tail;
    QTest::newRow("1e9") << 1e9 << 300
                         << "The station at position 200 is 600,000,000 m wide and 350,000,000 m" +
                                tail;
    // At 10 dpi the millimetres leave the integer range before the pixels do.
    QTest::newRow("millimetres past the integer range")
        << 5e6 << 10 << "The station at position 200 is 3,000,000 m wide and 1,750,000 m" + tail;
}

void TestPrintJobs::stationTooLargeIsRefusedInPlainWords()
{
    QFETCH(double, scale);
    QFETCH(int, dpi);
    QFETCH(QString, message);
    FakePlatform fake;
    PrinterState ps;
    auto setup = fakePrinter(ps, dpi);
    QCOMPARE(ps.rezX, dpi);
    DesignState ds = design();
    addStation(ds, 100, 80, 100, -60);
    addStation(ds, 200, 300 * scale, 200 * scale, -150 * scale);
    addStation(ds, 300, 80, 100, -60);
    fake.printAnswers << true;
    runPrintJob(ps, {}, [&] {
        QVERIFY(crossSecJobFits(ps, ds));
        for (int i = 0; i < 3; ++i)
            printCrossSection(ps, ds, i);
    });
    // Named in plain words at its turn; the others print, and no report of a failure comes.
    QCOMPARE(fake.boxes, QStringList{message});
    QVERIFY(fake.logs.isEmpty());
    QCOMPARE(job(*setup).pageCount(), 2);
    // The refused station's extents were taken; the last station's are those left.
    QCOMPARE(ds.currentSeamHalfWidth, 80.0);

    // Alone in its file it is "This drawing", and nothing is printed.
    DesignState alone = design();
    addStation(alone, 200, 300 * scale, 200 * scale, -150 * scale);
    fake.clear();
    fake.printAnswers << true;
    runPrintJob(ps, {}, [&] {
        QVERIFY(crossSecJobFits(ps, alone));
        printCrossSection(ps, alone, 0);
    });
    QCOMPARE(fake.boxes.size(), 1);
    QVERIFY2(fake.boxes.first().startsWith("This drawing "), qPrintable(fake.boxes.first()));
    QVERIFY(fake.boxes.first().endsWith(" that can be printed at once. Nothing was printed."));
    QCOMPARE(setup->jobsBegun, 1);
}

// A station 200 km wide and 4 mm high: its pixels across are past the integer range, and its
// height, under a centimetre, is not given as none.
void TestPrintJobs::thinStationIsRefusedWithItsHeight()
{
    FakePlatform fake;
    PrinterState ps;
    auto setup = fakePrinter(ps, 300);
    DesignState ds = design();
    addStation(ds, 100, 80, 100, -60);
    ds.loaded.xSecHullShell.append(rows({{0, 0}, {1e8, 2}}));
    ds.loaded.xSecDeckShell.append(rows({{0, 4}, {1e8, 2}}));
    ds.loaded.xSecPosition.append(200);
    ds.loaded.numberXSEC = 2;
    fake.printAnswers << true;
    runPrintJob(ps, {}, [&] {
        QVERIFY(crossSecJobFits(ps, ds));
        printCrossSection(ps, ds, 0);
        printCrossSection(ps, ds, 1);
    });
    QCOMPARE(fake.boxes,
             QStringList{"The station at position 200 is 200,000 m wide and 0.004 m high: it "
                         "would need more than the 2,000 sheets that can be printed at once, so "
                         "it was not printed."});
    QCOMPARE(job(*setup).pageCount(), 1);
}

void TestPrintJobs::stationsRefusedForSizeAreNamedInOneBox()
{
    FakePlatform fake;
    PrinterState ps;
    auto setup = fakePrinter(ps);
    DesignState ds = design();
    addStation(ds, 100, 3e9, 2e9, -1.5e9); // too large to lay out
    addStation(ds, 200, 80, 100, -60);     // one sheet
    addStation(ds, 300, 3e5, 2e5, -1.5e5); // 3,971,785 sheets (see the table above)
    addFarStation(ds, 400, 181'820'356);   // the first too far up (drawingAtTheLimitOfPlacement)
    addFarStation(ds, 500, -181'820'508);  // the first too far down
    // The plan counts the one sheet, and the four refused, whatever their reason.
    const CrossSecJobPlan plan = crossSecJobPlan(ps, ds);
    QCOMPARE(plan.sheets, 1);
    QCOMPARE(plan.refusedForSizeOrPlace, 4);
    fake.printAnswers << true;
    runPrintJob(ps, {}, [&] {
        QVERIFY(crossSecJobFits(ps, ds));
        QVERIFY(ps.gatherSizeOrPlaceRefusals);
        for (int i = 0; i < 5; ++i)
            printCrossSection(ps, ds, i);
    });
    // One box at the end names the four, each with its own reason; the other printed.
    QCOMPARE(fake.boxes,
             (QStringList{QStringList{"These 4 stations were not printed:",
                                      "Position 100: 6,000,000 m wide and 3,500,000 m high, "
                                      "needing more than the 2,000 sheets that can be printed at "
                                      "once",
                                      "Position 300: 3,971,785 sheets, more than the 2,000 that "
                                      "can be printed at once",
                                      "Position 400: 181,820 m above the waterline, too far out "
                                      "to be placed on sheets",
                                      "Position 500: 181,820 m below the waterline, too far out "
                                      "to be placed on sheets"}
                              .join(kLineEnd)}));
    QVERIFY(fake.logs.isEmpty());
    QCOMPARE(job(*setup).pageCount(), 1);
    QVERIFY(!ps.gatherSizeOrPlaceRefusals);
    QVERIFY(ps.sizeOrPlaceRefusals.isEmpty());

    // The next job starts afresh: printed on its own, a station says so in its own box.
    fake.clear();
    fake.printAnswers << true;
    runPrintJob(ps, {}, [&] {
        printCrossSection(ps, ds, 0);
        printCrossSection(ps, ds, 3);
    });
    QCOMPARE(fake.boxes, (QStringList{"The station at position 100 is 6,000,000 m wide and "
                                      "3,500,000 m high: it would need more than the 2,000 sheets "
                                      "that can be printed at once, so it was not printed.",
                                      "The station at position 400 lies 181,820 m above the "
                                      "waterline: too far out to be placed on sheets, so it was "
                                      "not printed."}));
}

void TestPrintJobs::profileTooLargeIsRefusedInPlainWords_data()
{
    QTest::addColumn<double>("length"); // in millimetres
    QTest::addColumn<double>("lift");   // millimetres added to every height and depth
    QTest::addColumn<QString>("reason");
    const QString size = ": it would need more than the 2,000 sheets that can be printed at once";
    const QString far = ": too far out to be placed on sheets";
    // 2e7 cm: its pixels are past the integer range.
    QTest::newRow("2e7 cm") << 2e8 << 0.0 << "is 200,000 m wide and 0.43 m high" + size;
    // 3e8 cm: so is its length in millimetres.
    QTest::newRow("3e8 cm") << 3e9 << 0.0 << "is 3,000,000 m wide and 0.43 m high" + size;
    // 500 km up, 5.9e9 pixels: its keel at -130 mm lies 499,999,870 mm up.
    QTest::newRow("far up") << 300.0 << 5e8 << "lies 500,000 m above the waterline" + far;
    // Its deck at 300 mm lies 499,999,700 mm down.
    QTest::newRow("far down") << 300.0 << -5e8 << "lies 500,000 m below the waterline" + far;
}

void TestPrintJobs::profileTooLargeIsRefusedInPlainWords()
{
    QFETCH(double, length);
    QFETCH(double, lift);
    QFETCH(QString, reason);
    FakePlatform fake;
    PrinterState ps;
    auto setup = fakePrinter(ps);
    DesignState ds = design();
    ds.loaded.crossSecOrProfile = 1;
    ds.loaded.profile_Pos_Ht_Dpth.makeNew();
    ds.loaded.profile_Pos_Ht_Dpth->append(0, 300 + lift, -130 + lift);
    ds.loaded.profile_Pos_Ht_Dpth->append(length, 50 + lift, -20 + lift);
    ds.profileLength = 7;
    fake.printAnswers << true;
    runPrintJob(ps, {}, [&] { printProfile(ps, ds, true); });
    // One plain box, and no other: nothing was begun, no dump was written.
    QCOMPARE(fake.boxes, QStringList{"This drawing " + reason + ". Nothing was printed."});
    QVERIFY(fake.logs.isEmpty());
    QCOMPARE(setup->jobsBegun, 0);
    QVERIFY(!QDir(fake.working + "/DeBug").exists());
    QCOMPARE(ds.profileLength, 7); // not measured: it may not fit
    QCOMPARE(ds.currentDeckHt, 300 + lift);
}

void TestPrintJobs::drawingAtTheLimitOfPlacement_data()
{
    QTest::addColumn<bool>("bow");      // the bow of a bow-and-stern file, else a lone station
    QTest::addColumn<double>("from");   // mm: the station's bottom, or the bow's first position
    QTest::addColumn<int>("pages");     // 0: refused
    QTest::addColumn<QString>("where"); // how far out the refusal says it lies
    // At 300 dpi, 11.811 pixels a millimetre, on a printable 2,400 by 3,075 pixels. Every origin
    // and circle of any grid must be an Integer, -2,147,483,648 to 2,147,483,647.
    //
    // A station 160 mm high (one sheet): its highest origin would be a middle row's,
    // t + (3,075 \ 2 - 2) = t + 1,535, with t = trunc(top x 11.811).
    //   top 181,820,515: t = 2,147,482,102 (.665), t + 1,535 = 2,147,483,637: fits.
    //   top 181,820,516: t = 2,147,482,114 (.476), t + 1,535 = 2,147,483,649: refused. Its
    //   bottom lies 181,820,356 mm up.
    QTest::newRow("station up, inside") << false << 181'820'355.0 << 1 << QString();
    QTest::newRow("station up, outside")
        << false << 181'820'356.0 << 0 << "181,820 m above the waterline";
    // Below, the lowest origin would be a middle row's, v + 1,535, with v = trunc(bottom x
    // 11.811), and the top of its largest green circle (68 mm, round(803.148) = 803 pixels)
    // 200 mm (2,362.2 pixels) above it: trunc(v + 1,535 - 803 - 2,362.2).
    //   bottom -181,820,507: v = -2,147,482,008 (.177), -2,147,483,638 (.2): fits.
    //   bottom -181,820,508: v = -2,147,482,019 (.988), -2,147,483,649 (.2): refused. Its top
    //   lies 181,820,348 mm down.
    QTest::newRow("station down, inside") << false << -181'820'507.0 << 1 << QString();
    QTest::newRow("station down, outside")
        << false << -181'820'508.0 << 0 << "181,820 m below the waterline";
    // A bow 300 mm long (3,543 pixels: two sheets across), far along its own positions: its
    // leftmost origin would be a middle column's, (2,400 \ 2 - 2) - r = 1,198 - r, with
    // r = trunc((from + 300) x 11.811), and the left of its largest cyan circle (1,936 mm,
    // round(22,866.096) = 22,866 pixels) 1,198 - r - 22,866.
    //   from 181,818,511: r = 2,147,461,976 (.721), -2,147,483,644: fits.
    //   from 181,818,512: r = 2,147,461,988 (.532), -2,147,483,656: refused, 181,818.512 m from
    //   position 0.
    QTest::newRow("bow along, inside") << true << 181'818'511.0 << 2 << QString();
    QTest::newRow("bow along, outside")
        << true << 181'818'512.0 << 0 << "181,819 m from position 0";
}

void TestPrintJobs::drawingAtTheLimitOfPlacement()
{
    QFETCH(bool, bow);
    QFETCH(double, from);
    QFETCH(int, pages);
    QFETCH(QString, where);
    FakePlatform fake;
    PrinterState ps;
    auto setup = fakePrinter(ps);
    QCOMPARE(ps.rezX, 300);
    QCOMPARE(ps.paperWthPix, 2400);
    QCOMPARE(ps.paperHtPix, 3075);
    DesignState ds = design();
    if (bow) {
        ds.loaded.crossSecOrProfile = 3;
        ds.loaded.profile_Pos_Ht_Dpth.makeNew();
        ds.loaded.profile_Pos_Ht_Dpth->append(from, 150, -80);
        ds.loaded.profile_Pos_Ht_Dpth->append(from + 300, 100, -40);
    } else {
        addFarStation(ds, 200, from);
    }
    fake.printAnswers << true;
    runPrintJob(ps, {}, [&] {
        if (bow) {
            printProfile(ps, ds, true);
            return;
        }
        QVERIFY(crossSecJobFits(ps, ds));
        printCrossSection(ps, ds, 0);
    });
    if (pages > 0) {
        // Placed whole: every sheet prints without a word.
        QVERIFY2(fake.boxes.isEmpty(), qPrintable(fake.boxes.join(u'|')));
        QCOMPARE(job(*setup).pageCount(), pages);
        return;
    }
    // One drawing in the file: "This drawing", and nothing printed.
    QCOMPARE(fake.boxes, QStringList{"This drawing lies " + where +
                                     ": too far out to be placed on sheets. Nothing was printed."});
    QVERIFY(fake.logs.isEmpty());
    QCOMPARE(setup->jobsBegun, 0);
}

void TestPrintJobs::pdfNotWrittenWholeIsNamed()
{
    FakePlatform fake;
    QTemporaryDir dir;
    const QString pdf = dir.path() + "/stations.pdf";
    PrinterState ps;
    letterPdf(pdf, ps);
    DesignState ds = design();
    addStation(ds, 100);
    addStation(ds, 200);
    auto printBoth = [&] {
        fake.printAnswers << true;
        runPrintJob(ps, {}, [&] {
            printCrossSection(ps, ds, 0);
            printCrossSection(ps, ds, 1);
        });
    };
    const QString incomplete = incompletePdf(pdf);

    // Written whole, it is said nothing of.
    printBoth();
    QVERIFY2(fake.boxes.isEmpty(), qPrintable(fake.boxes.join("|")));
    const qint64 whole = QFileInfo(pdf).size();
    QCOMPARE(pdfPageCount(pdf), 12);

    // The disk fills up half way: the file is named once, and kept as far as it was written.
    fake.clear();
    {
        FileSizeLimit full(whole / 2);
        if (!full.isSet()) QSKIP("the file size limit cannot be set");
        printBoth();
    }
    QCOMPARE(fake.boxes, QStringList{incomplete});
    QVERIFY(QFileInfo(pdf).isFile());
    QVERIFY(QFileInfo(pdf).size() > 0);
    QVERIFY(QFileInfo(pdf).size() <= whole / 2);
    QVERIFY(!ps.gPrinter);

    // The file is taken away between the stations.
    fake.clear();
    fake.printAnswers << true;
    runPrintJob(ps, {}, [&] {
        printCrossSection(ps, ds, 0);
        QVERIFY(QFile::remove(pdf));
        printCrossSection(ps, ds, 1);
    });
    QCOMPARE(fake.boxes, QStringList{incomplete});
}

void TestPrintJobs::pagesUnlikeTheLayoutAreRefused()
{
    FakePlatform fake;
    PrinterState ps;
    auto setup = fakePrinter(ps);
    setup->paperWidthInch = 8.27; // the printer now holds other paper than was laid out
    DesignState ds = design();
    addStation(ds, 100, 80, 100, -60);
    addStation(ds, 200, 80, 100, -60);
    fake.printAnswers << true;
    bool printed = false;
    runPrintJob(ps, {}, [&] { printed = true; });
    // Refused in plain words before the job begins: nothing is tried, nothing begun.
    QCOMPARE(fake.boxes,
             QStringList{"Nothing was printed: the printer's printable area would be 2,331 by "
                         "3,075 pixels, not the 2,400 by 3,075 the sheets were laid out for."});
    QVERIFY(fake.logs.isEmpty());
    QVERIFY(!printed);
    QCOMPARE(setup->jobsBegun, 0);
    QVERIFY(!ps.gPrinter);

    // A printer whose pages come out at another resolution than its set-up says.
    setup->paperWidthInch = 8.5;
    setup->printsAtResolution = 150;
    fake.clear();
    fake.printAnswers << true;
    runPrintJob(ps, {}, [&] { printed = true; });
    QCOMPARE(fake.boxes,
             QStringList{"Nothing was printed: the printer would print at 150 by 150 dots per "
                         "inch, not at the 300 by 300 the sheets were laid out for, and the "
                         "printer's printable area would be 1,199 by 1,537 pixels, not the 2,400 "
                         "by 3,075 the sheets were laid out for."});
    QVERIFY(!printed);
    QCOMPARE(setup->jobsBegun, 0);
}

void TestPrintJobs::refusedPdfJobLeavesItsFileAsItWas()
{
    // Beginning a PDF job empties its file at once: a job refused before that keeps the file.
    FakePlatform fake;
    QTemporaryDir dir;
    const QString pdf = dir.path() + "/kept.pdf";
    {
        QFile f(pdf);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("what was there");
    }
    PrinterState ps;
    auto setup = letterPdf(pdf, ps);
    DesignState ds = design();
    addStation(ds, 100, 80, 100, -60);
    fake.printAnswers << true;
    runPrintJob(
        ps,
        [&] {
            printerSetHighestResolution(ps);
            // The paper changes after the sheets were laid out.
            setup->qprinter()->setPageSize(QPageSize(QPageSize::A4));
        },
        [&] { printCrossSection(ps, ds, 0); });
    QCOMPARE(fake.boxes, QStringList{"Nothing was printed: the printer's printable area would be "
                                     "2,329 by 3,358 pixels, not the 2,400 by 3,150 the sheets "
                                     "were laid out for."});
    QFile f(pdf);
    QVERIFY(f.open(QIODevice::ReadOnly));
    QCOMPARE(f.readAll(), QByteArray("what was there"));
}

void TestPrintJobs::noSheetLeavesNoOutput()
{
    FakePlatform fake;
    QTemporaryDir dir;
    const QString pdf = dir.path() + "/none.pdf";
    PrinterState ps;
    letterPdf(pdf, ps);
    DesignState ds = design(); // no station
    fake.printAnswers << true;
    QVERIFY(runPrintJob(ps, {}, [&] {
        for (int i = 0; i <= ds.loaded.numberXSEC - 1; ++i)
            printCrossSection(ps, ds, i);
    }));
    QCOMPARE(fake.boxes, QStringList{kNothingPrinted});
    QVERIFY(!QFile::exists(pdf));
    QVERIFY(!ps.gPrinter);
}

void TestPrintJobs::cancelledDialogPrintsNothing()
{
    FakePlatform fake;
    PrinterState ps;
    auto setup = std::make_shared<FakePrinterSetup>();
    ps.thePrinterSetup = setup;
    bool adopted = false, printed = false;
    QVERIFY(!runPrintJob(
        ps, [&] { adopted = true; }, [&] { printed = true; }));
    QVERIFY(!adopted && !printed);
    QVERIFY(ps.cancelPrint);
    QVERIFY(!ps.gPrinter);
    QCOMPARE(setup->jobsBegun, 0);
    QCOMPARE(fake.events, QStringList{"print"});
}

void TestPrintJobs::profileSheetsAndLabels_data()
{
    QTest::addColumn<double>("length");
    QTest::addColumn<int>("pages");
    QTest::newRow("one sheet") << 150.0 << 1;
    // 1200 mm long, 350 high, 200 deep: six columns by three rows.
    QTest::newRow("six by three") << 1200.0 << 18;
}

void TestPrintJobs::profileSheetsAndLabels()
{
    QFETCH(double, length);
    QFETCH(int, pages);
    FakePlatform fake;
    PrinterState ps;
    auto setup = std::make_shared<FakePrinterSetup>();
    setup->marginBottomInch = 0.25;
    ps.thePrinterSetup = setup;
    printerSetHighestResolution(ps);
    DesignState ds = design();
    ds.loaded.crossSecOrProfile = 1;
    ds.loaded.profile_Pos_Ht_Dpth.makeNew();
    const bool big = length > 1000;
    ds.loaded.profile_Pos_Ht_Dpth->append(0, big ? 300 : 100, big ? -150 : -60);
    ds.loaded.profile_Pos_Ht_Dpth->append(length / 2, big ? 350 : 80, big ? -200 : -50);
    ds.loaded.profile_Pos_Ht_Dpth->append(length, 50, -20);
    fake.printAnswers << true;
    runPrintJob(ps, {}, [&] { printProfile(ps, ds, true); });
    QCOMPARE(job(*setup).pageCount(), pages);
    QCOMPARE(ds.profileLength, int(length));
    QCOMPARE(ds.currentDeckHt, big ? 350.0 : 100.0);
    QCOMPARE(ds.currentHullDepth, big ? -200.0 : -60.0);
    // Two dumps for every sheet.
    QCOMPARE(QDir(fake.working + "/DeBug").entryList(QDir::Files).size(), 2 * pages);
    QVERIFY(fake.boxes.isEmpty());
}

void TestPrintJobs::profileLabels()
{
    FakePlatform fake;
    QCOMPARE(profileLabel(1, false), QString("Bow"));
    QCOMPARE(profileLabel(2, true), QString("Stern"));
    QCOMPARE(profileLabel(3, true), QString("Bow"));
    QCOMPARE(profileLabel(3, false), QString("Stern"));
    QVERIFY(fake.boxes.isEmpty());
    QCOMPARE(profileLabel(0, true), QString());
    QCOMPARE(profileLabel(-1, true), QString());
    QCOMPARE(fake.boxes,
             QStringList({"Problem in winMain.printProfile", "Problem in winMain.printProfile"}));
}

void TestPrintJobs::profileWithoutRowsPrintsOneSheet()
{
    FakePlatform fake;
    PrinterState ps;
    auto setup = fakePrinter(ps);
    DesignState ds = design();
    ds.loaded.crossSecOrProfile = 2;
    ds.loaded.profile_Pos_Ht_Dpth.makeNew();
    fake.printAnswers << true;
    runPrintJob(ps, {}, [&] { printProfile(ps, ds, true); });
    // Every read of a missing row is reported by the list and gives 0: one sheet, no circles,
    // and an outline of no point that the polygon checks warn about.
    QCOMPARE(job(*setup).pageCount(), 1);
    QCOMPARE(ds.profileLength, 0);
    QVERIFY(fake.boxes.contains("Exception: Dou3Array get2"));
    QVERIFY(fake.boxes.contains("Array should be large enough to at least draw a triangle with "
                                "it: PolyMorph.horizMirrorAtZero"));
    QVERIFY(!fake.logs.contains("Exception - winMain.printProfile"));
    QVERIFY(!ps.gPrinter);
}

void TestPrintJobs::profileNotesWithoutRoomAreRemoved()
{
    FakePlatform fake;
    PrinterState ps;
    auto setup = fakePrinter(ps);
    DesignState ds = design();
    ds.loaded.crossSecOrProfile = 1;
    ds.loaded.profile_Pos_Ht_Dpth.makeNew();
    // The keel meets the waterline at the end: mirrored, the outline gains a minus sign, so each
    // sheet's second note is a byte longer than its first.
    ds.loaded.profile_Pos_Ht_Dpth->append(0, 300, -150);
    ds.loaded.profile_Pos_Ht_Dpth->append(600, 350, -200);
    ds.loaded.profile_Pos_Ht_Dpth->append(1200, 50, 0);
    const auto print = [&] {
        fake.printAnswers << true;
        runPrintJob(ps, {}, [&] { printProfile(ps, ds, true); });
    };
    print();
    const int pages = job(*setup).pageCount();
    QVERIFY(pages > 1);
    QDir debug(fake.working + "/DeBug");
    const QStringList notes = debug.entryList(QDir::Files, QDir::Name);
    QCOMPARE(notes.size(), 2 * pages);
    QFile first(debug.filePath(notes.at(0)));
    QVERIFY(first.open(QIODevice::ReadOnly));
    const QByteArray whole = first.readAll();
    QCOMPARE(QFileInfo(debug.filePath(notes.at(1))).size(), whole.size() + 1);
    for (const QString& note : notes)
        QVERIFY(debug.remove(note));

    // The disk has room for the first note of each sheet, and cuts the second off.
    fake.clear();
    {
        FileSizeLimit full(whole.size());
        if (!full.isSet()) QSKIP("the file size limit cannot be set");
        print();
    }
    QCOMPARE(job(*setup).pageCount(), pages);
    QCOMPARE(fake.boxes.size(), 1);
    QVERIFY2(fake.boxes.first().startsWith("--- Exception ---\nCLASS: PolyMorph\nMETHOD: "
                                           "diskAllDebug\nPolyMorph.diskAllDebug\nWriting "),
             qPrintable(fake.boxes.first()));
    QCOMPARE(fake.logs, QStringList(pages, "Exception - PolyMorph.diskAllDebug"));
    const QStringList kept = debug.entryList(QDir::Files, QDir::Name);
    QCOMPARE(kept.size(), pages);
    for (const QString& note : kept) {
        QFile file(debug.filePath(note));
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), whole);
    }
}

void TestPrintJobs::bowAndSternThroughPdf()
{
    FakePlatform fake;
    QTemporaryDir dir;
    DesignState ds = design();
    ds.loaded.crossSecOrProfile = 3;
    ds.loaded.profile_Pos_Ht_Dpth.makeNew();
    ds.loaded.profile_Pos_Ht_Dpth->append(0, 150, -80);
    ds.loaded.profile_Pos_Ht_Dpth->append(300, 120, -60);
    for (const bool bow : {true, false}) {
        const QString pdf = dir.path() + (bow ? "/bow.pdf" : "/stern.pdf");
        PrinterState ps;
        letterPdf(pdf, ps);
        fake.printAnswers << true;
        runPrintJob(ps, {}, [&] { printProfile(ps, ds, bow); });
        QCOMPARE(pdfPageCount(pdf), 2); // 300 mm at 300 dpi: two columns
        for (int page = 1; page <= 2; ++page) {
            QString text = pdfPageText(pdf, page);
            text.replace(QChar(0xFB01), "fi"); // the font's ligature
            QVERIFY2(text.contains(bow ? "Profile: Bow" : "Profile: Stern"), qPrintable(text));
            QVERIFY(!text.contains("Bow and Stern"));
            QVERIFY(text.contains(page == 1 ? "Grid: A1" : "Grid: B1"));
        }
    }
}

void TestPrintJobs::printerMarginsShowWhatIsDrawnThere()
{
    // A printer's page shows what is drawn in its margins, left of and above the printable
    // area: a grid line that falls there prints as the outline and circles beside it do.
    FakePlatform fake;
    QTemporaryDir dir;
    const QString pdf = dir.path() + "/margins.pdf";
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(pdf);
    printer.setPageSize(QPageSize(QPageSize::Letter));
    printer.setPageMargins(QMarginsF(0.25, 0.25, 0.25, 0.25), QPageLayout::Inch);
    printer.setResolution(300);
    {
        QPainter g(&printer);
        // The station's line 50 mm left of its centre line lies at x = -30.
        drawGridCrossSec(g, 300, 2400, 3150, 560, 1500, -180, 120, 100, 90);
        printer.newPage();
        // The profile's column 50 mm right of its start lies at x = -29.
        drawGridProfile(g, 300, 2400, 3150, -620, 1500, 300, -100, 600);
    }
    QCOMPARE(pdfPageCount(pdf), 2);
    const int m = 75; // the margin in pixels
    const QList<int> station =
        positions(inkAlongRow(pdfPageImage(pdf, 1, 300, dir.path()), m + 3100));
    QVERIFY(hasNear(station, m + 560));
    QVERIFY2(hasNear(station, m - 30), qPrintable(QString::number(station.value(0))));
    const QList<int> profile =
        positions(inkAlongRow(pdfPageImage(pdf, 2, 300, dir.path()), m + 3100));
    QVERIFY(hasNear(profile, m + 561));
    QVERIFY2(hasNear(profile, m - 29), qPrintable(QString::number(profile.value(0))));
    QVERIFY(fake.events.isEmpty());
}

void TestPrintJobs::stationsOfNoWidthPrintSoundPdf_data()
{
    // Hull from its bottom up, deck from its top out to the seam, in millimetres.
    QTest::addColumn<QList<QPointF>>("hull");
    QTest::addColumn<QList<QPointF>>("deck");
    const QList<QPointF> hull{{0, -150}, {180, -105}, {285, -30}, {300, 40}};
    QTest::newRow("deck ending on the centre line under a normal hull")
        << hull << QList<QPointF>{{0, 200}, {150, 180}, {0, 40}};
    QTest::newRow("hull and deck closing on the centre line at the bow's tip")
        << QList<QPointF>{{0, -50}, {0, 20}, {0, 60}} << QList<QPointF>{{0, 100}, {0, 80}, {0, 60}};
    QTest::newRow("three points at the origin")
        << QList<QPointF>{{0, 0}, {0, 0}, {0, 0}} << QList<QPointF>{{0, 0}, {0, 0}, {0, 0}};
    QTest::newRow("one point") << QList<QPointF>{{0, 0}} << QList<QPointF>{{0, 0}};
    QTest::newRow("no points") << QList<QPointF>{} << QList<QPointF>{};
    QTest::newRow("deck ending off the centre line")
        << hull << QList<QPointF>{{0, 200}, {150, 180}, {300, 40}};
}

void TestPrintJobs::stationsOfNoWidthPrintSoundPdf()
{
    // A seam on the centre line leaves its band and line no length.
    QFETCH(QList<QPointF>, hull);
    QFETCH(QList<QPointF>, deck);
    DesignState ds = station(hull, deck);
    printsSoundPdf([&](PrinterState& ps) { printCrossSection(ps, ds, 0); });
}

void TestPrintJobs::profilesOfNoSizePrintSoundPdf_data()
{
    QTest::addColumn<QList<QVector3D>>("profile"); // position, height, depth
    QTest::newRow("three rows at the origin") << QList<QVector3D>{{0, 0, 0}, {0, 0, 0}, {0, 0, 0}};
    QTest::newRow("one row") << QList<QVector3D>{{0, 0, 0}};
    QTest::newRow("no rows") << QList<QVector3D>{};
}

void TestPrintJobs::profilesOfNoSizePrintSoundPdf()
{
    // The profile's outline goes onto the page as a polygon of its own, not as a shape.
    QFETCH(QList<QVector3D>, profile);
    DesignState ds = design();
    ds.loaded.crossSecOrProfile = 1;
    ds.loaded.profile_Pos_Ht_Dpth.makeNew();
    for (const QVector3D& row : profile)
        ds.loaded.profile_Pos_Ht_Dpth->append(row.x(), row.y(), row.z());
    printsSoundPdf([&](PrinterState& ps) { printProfile(ps, ds, true); });
}

QTEST_MAIN(TestPrintJobs)
#include "tst_printjobs.moc"
