// The main window's print buttons and hidden test buttons, pressed as a user (or a tester)
// would: the dialog cancelled or accepted, each loaded-file kind, the radio buttons and the
// working profile, the pages printed and their labels, and jobs that print nothing.
#include "../printing/PdfPages.h"
#include "app/winMain.h"
#include "platform/QtPrinterSetup.h"
#include "platform/ReportGate.h"
#include "platform/testing/FakePlatform.h"
#include "platform/testing/FakePrinterSetup.h"
#include "printing/PrintJobs.h"
#include "printing/PrinterSetupActions.h"
#include "tests/support/Outlines.h"

#include <QPageLayout>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QtTest>

using namespace vp;
using namespace vp::test;

namespace {
// A window with a bow-and-stern design loaded and a test printer of 300 dpi.
Ref<FakePrinterSetup> loadBowAndStern(winMain& w)
{
    auto setup = std::make_shared<FakePrinterSetup>();
    w.thePrinterSetup = setup;
    printerSetHighestResolution(w);
    w.sKayakName = QStringLiteral("Sea Otter");
    w.sCreateDateTime = QStringLiteral("02/14/26  18:30");
    w.crossSecOrProfile = 3;
    w.profileHoldBow = profileRows({{0, 150, -80}, {150, 120, -60}});   // one sheet
    w.profileHoldStern = profileRows({{0, 150, -80}, {300, 100, -40}}); // two sheets
    w.profile_Pos_Ht_Dpth = profileRows({{0, 0, 0}});
    w.rbStern()->setChecked(true);
    return setup;
}

// Gives the window `count` stations of the same outline at positions 100, 200, ...
void addStations(winMain& w, int count, double seam, double deck, double hull)
{
    for (int i = 0; i < count; ++i) {
        w.xSecHullShell.append(rows({{0, hull}, {seam, deck / 4}}));
        w.xSecDeckShell.append(rows({{0, deck}, {seam, deck / 4}}));
        w.xSecPosition.append(100 * (w.xSecPosition.count() + 1));
    }
    w.numberXSEC = w.xSecPosition.count();
    w.crossSecOrProfile = 0;
}

// The sheets station `index` of the window takes, more than the limit or not.
qint64 sheetsOf(winMain& w, int index)
{
    const SheetLayout layout = crossSecLayout(w, w, index);
    return plannedGridCrossSec(layout.in, layout.width, layout.height).sheets();
}

// The report of a driver whose job could not begin, with its plain line.
QString notBegun(const QString& method, const QString& line, bool spaced)
{
    const QStringList lines = spaced ? QStringList{" - - - Exception - - - ", " CLASS : winMain",
                                                   " METHOD : " + method, "winMain." + method, line}
                                     : QStringList{"--- Exception ---", "CLASS: winMain",
                                                   "METHOD: " + method, "winMain." + method, line};
    return lines.join(kLineEnd);
}

int dumps(const FakePlatform& fake)
{
    return QDir(fake.working + "/DeBug").entryList(QDir::Files).size();
}
} // namespace

class TestWinMainPrint : public QObject
{
    Q_OBJECT
  private slots:
    void cancelledPrintButtonChangesNothing();
    void cancelledSternButtonStillShowsStern();
    void printButtonPrintsTheBowOfBowAndStern();
    void sternButtonPrintsTheStern();
    void sternButtonWithAnotherKindOpensNoDialog();
    void unexpectedKindAfterAPage();
    void oneProfileLeavesTheRadioButtonsAlone();
    void stationsPrintInOneJob();
    void bowAndSternThroughPdf();
    void failingDriverStillEndsTheJob();
    void paperChosenInTheDialogIsAdopted();
    void lowResolutionPrinterChosenInTheDialog_data();
    void lowResolutionPrinterChosenInTheDialog();
    void jobOverTheSheetLimitIsRefused_data();
    void jobOverTheSheetLimitIsRefused();
    void stationOverTheSheetLimitAmongOthers();
    void jobThatCannotBeginSaysWhy_data();
    void jobThatCannotBeginSaysWhy();
    void testPagesPrintOnePage();
    void testPagesCancelled();
    void calibrationSquare();
    void hiddenButtonsAreWired();
};

void TestWinMainPrint::cancelledPrintButtonChangesNothing()
{
    FakePlatform fake;
    winMain w;
    auto setup = loadBowAndStern(w);
    fake.clear();
    w.pbPrint()->click();
    QCOMPARE(fake.events, QStringList{"print"});
    QVERIFY(w.rbStern()->isChecked());
    QCOMPARE(w.profile_Pos_Ht_Dpth->uBound(), 0);
    QCOMPARE(setup->jobsBegun, 0);
    QVERIFY(w.cancelPrint);
    QVERIFY(!w.gPrinter);
}

void TestWinMainPrint::cancelledSternButtonStillShowsStern()
{
    FakePlatform fake;
    winMain w;
    auto setup = loadBowAndStern(w);
    w.rbBow()->setChecked(true);
    fake.clear();
    w.pbPrintStern()->click();
    QVERIFY(fake.events.contains("print"));
    QVERIFY(w.rbStern()->isChecked());
    QVERIFY(!w.rbBow()->isChecked());
    QCOMPARE(w.profile_Pos_Ht_Dpth->get1(1), 300.0); // the stern is the working profile
    QCOMPARE(setup->jobsBegun, 0);
}

void TestWinMainPrint::printButtonPrintsTheBowOfBowAndStern()
{
    FakePlatform fake;
    winMain w;
    auto setup = loadBowAndStern(w);
    fake.clear();
    fake.printAnswers << true;
    w.pbPrint()->click();
    QVERIFY(w.rbBow()->isChecked());
    QVERIFY(!w.rbStern()->isChecked());
    QCOMPARE(w.profile_Pos_Ht_Dpth->get1(1), 150.0);
    QCOMPARE(setup->jobsBegun, 1);
    QCOMPARE(setup->lastJob->pageCount(), 1);
    QCOMPARE(dumps(fake), 2);
    QCOMPARE(w.profileLength, 150);
    QVERIFY(!w.gPrinter);
    QVERIFY2(fake.boxes.isEmpty(), qPrintable(fake.boxes.join("|")));
}

void TestWinMainPrint::sternButtonPrintsTheStern()
{
    FakePlatform fake;
    winMain w;
    auto setup = loadBowAndStern(w);
    w.rbBow()->setChecked(true);
    fake.clear();
    fake.printAnswers << true;
    w.pbPrintStern()->click();
    QVERIFY(w.rbStern()->isChecked());
    QCOMPARE(setup->lastJob->pageCount(), 2);
    QCOMPARE(w.profileLength, 300);
    QCOMPARE(dumps(fake), 4);
    QVERIFY(!w.gPrinter);
}

void TestWinMainPrint::sternButtonWithAnotherKindOpensNoDialog()
{
    FakePlatform fake;
    winMain w;
    auto setup = loadBowAndStern(w);
    w.crossSecOrProfile = 1;
    fake.clear();
    fake.printAnswers << true;
    w.pbPrintStern_Action();
    QCOMPARE(fake.events, QStringList{"box: Unanticipated problem. This button is only supposed "
                                      "to be visible when there is stern and bow data"});
    QCOMPARE(setup->jobsBegun, 0);
}

void TestWinMainPrint::unexpectedKindAfterAPage()
{
    FakePlatform fake;
    winMain w;
    auto setup = loadBowAndStern(w);
    w.crossSecOrProfile = -1;
    fake.clear();
    fake.printAnswers << true;
    w.pbPrint_Action();
    // The dialog opens whatever is loaded; the kind is reported once a page is there, and the
    // job leaves nothing behind. That box says why nothing printed: no second one follows.
    QCOMPARE(fake.events.first(), QString("print"));
    QCOMPARE(fake.boxes, QStringList{"Problem in winMain.pbPrint.Action"});
    QCOMPARE(setup->jobsBegun, 0);
    QVERIFY(!w.gPrinter);
}

void TestWinMainPrint::oneProfileLeavesTheRadioButtonsAlone()
{
    FakePlatform fake;
    winMain w;
    auto setup = loadBowAndStern(w);
    w.crossSecOrProfile = 2;
    w.profile_Pos_Ht_Dpth = profileRows({{0, 150, -80}, {150, 120, -60}});
    fake.clear();
    fake.printAnswers << true;
    w.pbPrint()->click();
    QVERIFY(w.rbStern()->isChecked());
    QCOMPARE(setup->lastJob->pageCount(), 1);
    QCOMPARE(w.profile_Pos_Ht_Dpth->get1(1), 150.0);
}

void TestWinMainPrint::stationsPrintInOneJob()
{
    FakePlatform fake;
    winMain w;
    auto setup = loadBowAndStern(w);
    w.crossSecOrProfile = 0;
    for (int i = 0; i < 12; ++i) {
        w.xSecHullShell.append(rows({{0, -60}, {80, 10}}));
        w.xSecDeckShell.append(rows({{0, 100}, {80, 10}}));
        w.xSecPosition.append(100 * i);
    }
    w.numberXSEC = 12;
    fake.clear();
    fake.printAnswers << true;
    w.pbPrint()->click();
    QCOMPARE(setup->jobsBegun, 1);
    QCOMPARE(setup->lastJob->pageCount(), 12);
    QVERIFY2(fake.boxes.isEmpty(), qPrintable(fake.boxes.join("|")));

    w.numberXSEC = 0;
    fake.clear();
    fake.printAnswers << true;
    w.pbPrint()->click();
    QCOMPARE(setup->jobsBegun, 1); // no job begun for no station
    QCOMPARE(fake.boxes, QStringList{kNothingPrinted});
}

void TestWinMainPrint::bowAndSternThroughPdf()
{
    FakePlatform fake;
    QTemporaryDir dir;
    winMain w;
    loadBowAndStern(w);
    for (const bool bow : {true, false}) {
        const QString pdf = dir.path() + (bow ? "/bow.pdf" : "/stern.pdf");
        auto setup = QtPrinterSetup::pdf(pdf);
        setup->qprinter()->setPageSize(QPageSize(QPageSize::Letter));
        setup->qprinter()->setPageMargins(QMarginsF(0.25, 0.25, 0.25, 0.25), QPageLayout::Inch);
        w.thePrinterSetup = setup;
        fake.printAnswers << true;
        if (bow)
            w.pbPrint()->click();
        else
            w.pbPrintStern()->click();
        QCOMPARE(w.rezX, 300);
        const int pages = bow ? 1 : 2;
        QCOMPARE(pdfPageCount(pdf), pages);
        for (int page = 1; page <= pages; ++page) {
            QString text = pdfPageText(pdf, page);
            text.replace(QChar(0xFB01), "fi");
            QVERIFY2(text.contains(bow ? "Profile: Bow" : "Profile: Stern"), qPrintable(text));
            QVERIFY(!text.contains("Bow and Stern"));
            QVERIFY(text.contains(QStringList{"Grid: A1", "Grid: B1"}[page - 1]));
            QVERIFY(text.contains("Name: Sea Otter"));
        }
    }
    QVERIFY2(fake.boxes.isEmpty(), qPrintable(fake.boxes.join("|")));
}

void TestWinMainPrint::failingDriverStillEndsTheJob()
{
    FakePlatform fake;
    winMain w;
    auto setup = loadBowAndStern(w);
    w.crossSecOrProfile = 1;
    w.profile_Pos_Ht_Dpth = nullptr; // the driver reports, the job still ends
    fake.clear();
    fake.printAnswers << true;
    w.pbPrint()->click();
    QVERIFY(fake.logs.contains("Exception - winMain.printProfile"));
    QVERIFY(!w.gPrinter);
    QCOMPARE(setup->jobsBegun, 0);
}

void TestWinMainPrint::paperChosenInTheDialogIsAdopted()
{
    FakePlatform fake;
    winMain w;
    auto setup = loadBowAndStern(w);
    w.crossSecOrProfile = 2;
    w.profile_Pos_Ht_Dpth = profileRows({{0, 100, -60}, {250, 80, -40}});
    const QString before = w.taPrinter()->toPlainText();
    QCOMPARE(w.paperWthPix, 2400);
    // The user turns the paper and picks a printer of 1200 dpi in the dialog.
    fake.onPrintDialog = [](PrinterSetup& s) {
        auto& fakeSetup = dynamic_cast<FakePrinterSetup&>(s);
        fakeSetup.landscape = true;
        fakeSetup.choosePrinter(1200, 1200);
        return true;
    };
    w.pbPrint()->click();
    QCOMPARE(w.rezX, 300);
    QCOMPARE(w.paperWthPix, 3150); // 10.5 in across at 300 dpi
    QVERIFY(w.taPrinter()->toPlainText() != before);
    QVERIFY(w.taPrinter()->toPlainText().contains("Landscape"));
    // 250 mm fit across the turned paper (not the upright one): one sheet, at 300 dpi.
    QCOMPARE(setup->lastJob->pageCount(), 1);
    QCOMPARE(setup->lastJob->Resolution(), 300);
    QCOMPARE(setup->lastJob->Width(), 3150);
    QCOMPARE(setup->printerReads, 1);
    QVERIFY2(fake.boxes.isEmpty(), qPrintable(fake.boxes.join("|")));
}

void TestWinMainPrint::lowResolutionPrinterChosenInTheDialog_data()
{
    QTest::addColumn<int>("horizontal");
    QTest::addColumn<int>("vertical");
    QTest::addColumn<QList<int>>("acceptedAcross"); // the only resolutions it prints at across
    QTest::addColumn<QStringList>("boxes");
    QTest::addColumn<int>("pages");
    // 200 dpi: the worked station, 4724 by 2755 pixels, on sheets of 1600 by 2050 pixels.
    QTest::newRow("200 dpi") << 200 << 200 << QList<int>{} << QStringList{} << 6;
    // 180 dpi is the common value, but across it prints at 360 only: the resolutions differ,
    // and the station is refused without a page.
    QTest::newRow("360 by 180, 360 only across")
        << 360 << 180 << QList<int>{360}
        << QStringList{"winMain.printCrossSection assumes that rezX and rezY are the same. "
                       "Problem."}
        << 0;
}

void TestWinMainPrint::lowResolutionPrinterChosenInTheDialog()
{
    QFETCH(int, horizontal);
    QFETCH(int, vertical);
    QFETCH(QList<int>, acceptedAcross);
    QFETCH(QStringList, boxes);
    QFETCH(int, pages);
    FakePlatform fake;
    winMain w;
    auto setup = loadBowAndStern(w);
    addStations(w, 1, 300, 200, -150);
    QCOMPARE(w.rezX, 300);
    fake.clear();
    fake.onPrintDialog = [&](PrinterSetup& s) {
        auto& chosen = dynamic_cast<FakePrinterSetup&>(s);
        chosen.choosePrinter(horizontal, vertical);
        chosen.acceptedHorizontal = acceptedAcross;
        return true;
    };
    w.pbPrint()->click();
    QCOMPARE(fake.boxes, boxes);
    // The report shows the printer chosen, at its own resolution.
    QVERIFY2(w.taPrinter()->toPlainText().contains(
                 QString("Horizontal: %1  Vertical: %2").arg(horizontal).arg(vertical)),
             qPrintable(w.taPrinter()->toPlainText()));
    QCOMPARE(w.rezX, vertical);
    QCOMPARE(w.rezY, horizontal);
    QCOMPARE(setup->jobsBegun, pages > 0 ? 1 : 0);
    if (pages > 0) {
        QCOMPARE(setup->lastJob->pageCount(), pages);
        QCOMPARE(setup->lastJob->Resolution(), 200);
        QCOMPARE(setup->lastJob->Width(), w.paperWthPix);
        QCOMPARE(w.paperWthPix, 1600);
    }
}

void TestWinMainPrint::jobOverTheSheetLimitIsRefused_data()
{
    QTest::addColumn<int>("stations");
    QTest::addColumn<double>("seam");
    QTest::addColumn<double>("deck");
    // Three stations of over a thousand sheets each, on sheets an inch square at 72 dpi.
    QTest::newRow("three large stations") << 3 << 500.0 << 400.0;
    // A file of 20,000 stations of a sheet each.
    QTest::newRow("20,000 small stations") << 20000 << 5.0 << 5.0;
}

void TestWinMainPrint::jobOverTheSheetLimitIsRefused()
{
    QFETCH(int, stations);
    QFETCH(double, seam);
    QFETCH(double, deck);
    FakePlatform fake;
    winMain w;
    auto setup = loadBowAndStern(w);
    setup->offeredHorizontal = setup->offeredVertical = 72;
    setup->paperWidthInch = setup->paperHeightInch = 1;
    setup->marginLeftInch = setup->marginTopInch = setup->marginRightInch =
        setup->marginBottomInch = 0;
    printerSetHighestResolution(w);
    addStations(w, stations, seam, deck, -deck);
    const qint64 each = sheetsOf(w, 0);
    QVERIFY(each <= kMaxSheets);
    QVERIFY(each * stations > kMaxSheets);
    fake.clear();
    fake.printAnswers << true;
    w.pbPrint()->click();
    // Counted first and refused with the count, before any page: nothing else is said.
    const QLocale c(QLocale::English, QLocale::UnitedStates);
    QCOMPARE(fake.boxes, QStringList{QString("These %1 stations would need %2 sheets in all, "
                                             "more than the 2,000 that can be printed at once. "
                                             "Nothing was printed.")
                                         .arg(c.toString(stations), c.toString(each * stations))});
    QCOMPARE(setup->jobsBegun, 0);
    QVERIFY(!w.gPrinter);
}

void TestWinMainPrint::stationOverTheSheetLimitAmongOthers()
{
    FakePlatform fake;
    winMain w;
    auto setup = loadBowAndStern(w);
    addStations(w, 1, 80, 100, -60);       // one sheet, at position 100
    addStations(w, 1, 20000, 4000, -4000); // thousands, at 200
    addStations(w, 1, 80, 100, -60);       // one sheet, at 300
    const SheetLayout huge = crossSecLayout(w, w, 1);
    const SheetGrid grid = plannedGridCrossSec(huge.in, huge.width, huge.height);
    QVERIFY(grid.sheets() > kMaxSheets);
    fake.clear();
    fake.printAnswers << true;
    w.pbPrint()->click();
    // Named by its position, at its turn; the others print, and nothing says all was lost.
    const QLocale c(QLocale::English, QLocale::UnitedStates);
    QCOMPARE(fake.boxes,
             QStringList{QString("The station at position 200 would need %1 sheets (%2 across, %3 "
                                 "down), more than the 2,000 that can be printed at once, so it "
                                 "was not printed.")
                             .arg(c.toString(grid.sheets()), c.toString(grid.numCol),
                                  c.toString(grid.numRow))});
    QCOMPARE(setup->jobsBegun, 1);
    QCOMPARE(setup->lastJob->pageCount(), 2);

    // The only station: its refusal says that nothing was printed, and no box repeats it.
    w.xSecHullShell.remove(2);
    w.xSecHullShell.remove(0);
    w.xSecDeckShell.remove(2);
    w.xSecDeckShell.remove(0);
    w.xSecPosition.remove(2);
    w.xSecPosition.remove(0);
    w.numberXSEC = 1;
    fake.clear();
    fake.printAnswers << true;
    w.pbPrint()->click();
    QCOMPARE(fake.boxes, QStringList{tooManySheetsMessage(grid)});
    QVERIFY(fake.boxes.first().endsWith(". Nothing was printed."));
    QCOMPARE(setup->jobsBegun, 1);

    // Every station refused by its own check: each says why (one box for the two alike, with
    // its count), and nothing more is said.
    setup->acceptedHorizontal = {150, 600}; // 300 dpi down the page, 150 across
    addStations(w, 1, 80, 100, -60);
    fake.clear();
    fake.printAnswers << true;
    w.pbPrint()->click();
    QCOMPARE(fake.boxes, QStringList{QStringLiteral("winMain.printCrossSection assumes that rezX "
                                                    "and rezY are the same. Problem.") +
                                     kLineEnd + shownTimesLine(2)});
    QCOMPARE(setup->jobsBegun, 1);
}

void TestWinMainPrint::jobThatCannotBeginSaysWhy_data()
{
    QTest::addColumn<QString>("folder"); // under the temporary folder
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("why");
    QTest::addColumn<QString>("locked"); // made read-only: "folder", "file" or ""
    QTest::newRow("missing folder") << "missing"
                                    << "missing/stations.pdf"
                                    << "its folder does not exist."
                                    << "";
    QTest::newRow("a folder's name") << "taken.pdf"
                                     << "taken.pdf"
                                     << "that name is a folder."
                                     << "";
    QTest::newRow("read-only folder") << "locked"
                                      << "locked/stations.pdf"
                                      << "its folder is read-only."
                                      << "folder";
    // A file already at that path, which the job may not write over.
    QTest::newRow("read-only file") << "kept"
                                    << "kept/stations.pdf"
                                    << "the file is read-only."
                                    << "file";
    // "notes.txt" is made a file, not a folder.
    QTest::newRow("a file's name as its folder") << "notes.txt"
                                                 << "notes.txt/stations.pdf"
                                                 << "its folder is a file."
                                                 << "";
}

void TestWinMainPrint::jobThatCannotBeginSaysWhy()
{
    QFETCH(QString, folder);
    QFETCH(QString, file);
    QFETCH(QString, why);
    QFETCH(QString, locked);
    FakePlatform fake;
    QTemporaryDir dir;
    if (folder.endsWith(".txt")) {
        QFile notes(dir.filePath(folder));
        QVERIFY(notes.open(QIODevice::WriteOnly));
    } else if (folder != "missing") {
        QVERIFY(QDir(dir.path()).mkdir(folder));
    }
    const QString path = dir.filePath(file);
    const QByteArray before = "a file that was there";
    if (locked == "file") {
        QFile old(path);
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write(before);
    }
    // What is locked is made writable again however the test ends, so that it can be removed.
    struct Writable
    {
        QString path;
        ~Writable()
        {
            if (!path.isEmpty())
                QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        }
    } writable{locked.isEmpty() ? QString() : locked == "file" ? path : dir.filePath(folder)};
    if (!locked.isEmpty()) {
        QFile::setPermissions(writable.path, QFile::ReadOwner | QFile::ExeOwner);
        if (QFileInfo(writable.path).isWritable())
            QSKIP("this user may write into what is read-only");
    }
    auto unchanged = [&] {
        if (locked != "file") return !QFileInfo(path).isFile();
        QFile kept(path);
        return kept.open(QIODevice::ReadOnly) && kept.readAll() == before;
    };
    winMain w;
    loadBowAndStern(w);
    addStations(w, 2, 80, 100, -60);
    auto setup = QtPrinterSetup::pdf(path);
    setup->qprinter()->setPageSize(QPageSize(QPageSize::Letter));
    w.thePrinterSetup = setup;
    fake.clear();
    fake.printAnswers << true;
    w.pbPrint()->click();
    // One box: the driver's report and a plain line naming the file; nothing is written.
    const QString line =
        QString("The PDF file \"%1\" could not be written: %2")
            .arg(QDir::toNativeSeparators(QFileInfo(path).absoluteFilePath()), why);
    QCOMPARE(fake.boxes, QStringList{notBegun("printCrossSection", line, true)});
    QVERIFY(unchanged());
    QVERIFY(!w.gPrinter);

    // A profile that cannot begin reports in its own words, with the same line.
    w.crossSecOrProfile = 2;
    w.profile_Pos_Ht_Dpth = profileRows({{0, 150, -80}, {150, 120, -60}});
    fake.clear();
    fake.printAnswers << true;
    w.pbPrint()->click();
    QCOMPARE(fake.boxes, QStringList{notBegun("printProfile", line, false)});
    QVERIFY(unchanged());
}

void TestWinMainPrint::testPagesPrintOnePage()
{
    FakePlatform fake;
    winMain w;
    auto setup = loadBowAndStern(w);
    for (QPushButton* button : {w.pbPrintOld(), w.pbPrintNew()}) {
        w.cancelPrint = true;
        fake.printAnswers << true;
        button->click();
        QCOMPARE(setup->lastJob->pageCount(), 1);
        QVERIFY(!w.gPrinter);
        QVERIFY(!w.cancelPrint);
        QVERIFY(w.pageWaitingToPrint);
        // The square of 300 pixels from the anchor, drawn in black.
        const QImage page = setup->lastJob->pages().first();
        const int ax = w.paperWthPix / 2 - 2, ay = w.paperHtPix / 2 - 2;
        QCOMPARE(QColor(page.pixel(ax + 150, ay)).lightness() < 100, true);
        QCOMPARE(QColor(page.pixel(ax + 150, ay + 150)).lightness() > 200, true);
    }
    QVERIFY(fake.boxes.isEmpty());
}

void TestWinMainPrint::testPagesCancelled()
{
    FakePlatform fake;
    winMain w;
    auto setup = loadBowAndStern(w);
    w.pbPrintOld_Action();
    w.pbPrintNew_Action();
    QVERIFY(w.cancelPrint);
    QVERIFY(!w.gPrinter);
    QCOMPARE(setup->jobsBegun, 0);
    QVERIFY(fake.boxes.isEmpty());
    w.pbDrawLine_Action();
    w.pbForcePaint_Action();
}

void TestWinMainPrint::calibrationSquare()
{
    FakePlatform fake;
    winMain w;
    auto setup = loadBowAndStern(w);
    QImage image(800, 800, QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        QPainter g(&image);
        w.drawCentralSquare(g, 1); // 300 pixels at 300 dpi
    }
    QCOMPARE(fake.boxes, QStringList{"Not Used"});
    QCOMPARE(QColor(image.pixel(200, 350)).lightness() < 100, true);
    QCOMPARE(QColor(image.pixel(500, 350)).lightness() < 100, true);
    QCOMPARE(QColor(image.pixel(350, 500)).lightness() < 100, true);
    QCOMPARE(QColor(image.pixel(350, 350)).lightness() > 200, true);

    // Unequal resolutions: both messages, the square sized by the vertical one.
    setup->acceptedHorizontal = {150, 600};
    printerSetHighestResolution(w);
    fake.clear();
    {
        QPainter g(&image);
        w.drawCentralSquare(g, 1);
    }
    QCOMPARE(fake.boxes, (QStringList{"Not Used", "Problem with mismatching resolution"}));

    w.thePrinterSetup = nullptr;
    fake.clear();
    {
        QPainter g(&image);
        w.drawCentralSquare(g, 1);
    }
    QCOMPARE(fake.logs, QStringList{"Exception - winMain.drawCentralSquare"});
}

void TestWinMainPrint::hiddenButtonsAreWired()
{
    FakePlatform fake;
    winMain w;
    loadBowAndStern(w);
    QVERIFY(w.pbPrintOld()->isHidden());
    QVERIFY(w.pbPrintNew()->isHidden());
    fake.clear();
    w.pbPrintOld()->click();
    w.pbPrintNew()->click();
    QCOMPARE(fake.events, (QStringList{"print", "print"}));
}

QTEST_MAIN(TestWinMainPrint)
#include "tst_winmain_print.moc"
