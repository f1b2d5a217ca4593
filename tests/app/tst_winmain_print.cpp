// The main window's print buttons and hidden test buttons, pressed as a user (or a tester)
// would: the dialog cancelled or accepted, each loaded-file kind, the radio buttons and the
// working profile, the window painted before the first page, the pages printed and their labels,
// and jobs that print nothing.
#include "../printing/PdfPages.h"
#include "app/winMain.h"
#include "model/PrintFileTypes.h"
#include "platform/QtPrinterSetup.h"
#include "platform/ReportGate.h"
#include "platform/testing/FakePlatform.h"
#include "platform/testing/FakePrinterSetup.h"
#include "printing/PrintJobs.h"
#include "printing/PrinterSetupActions.h"
#include "tests/support/Examples.h"
#include "tests/support/FileSizeLimit.h"
#include "tests/support/LetterPdf.h"
#include "tests/support/Outlines.h"
#include "tests/support/PrintFileSamples.h"
#include "tests/support/ShownMainWindow.h"
#include "tests/support/TemporaryFolder.h"
#include "tests/support/WinMainTestAccess.h"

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
using vp::testing::openFile;

namespace {
// A design of both profiles: its bow prints on one sheet, its stern on two.
QByteArray bowAndSternFile()
{
    return samples::profile("Bow & Stern", {"0\t15\t-8", "15\t12\t-6"},
                            {"0\t15\t-8", "30\t10\t-4"});
}

// A window opened on the test double's printer (600 dpi, printed at 300), with a bow-and-stern
// design loaded as the user loads it, and the stern chosen: the stern is the working profile.
Ref<FakePrinterSetup> loadBowAndStern(FakePlatform& fake, winMain& w)
{
    w.Event_Open();
    openFile(fake, w, "boatVSPF.txt", bowAndSternFile());
    w.rbStern()->click();
    return std::dynamic_pointer_cast<FakePrinterSetup>(w.printer().thePrinterSetup);
}

// A profile file of one kind, "Bow" or "Stern", with these points in centimetres.
void loadProfile(FakePlatform& fake, winMain& w, const QString& kind, const QStringList& points)
{
    openFile(fake, w, "profileVSPF.txt", samples::profile(kind, points));
}

// The outline of a station: hull (0, hull) to (seam, deck / 4), deck (0, deck) to
// (seam, deck / 4), in millimetres.
struct Station
{
    double seam;
    double deck;
    double hull;
};

// A cross-section file of these stations, at positions 100, 200, ...
QByteArray stationsFile(const QList<Station>& stations)
{
    samples::CrossSection file;
    file.positions.clear();
    for (int i = 0; i < stations.size(); ++i)
        file.positions << QString::number(100 * (i + 1));
    file.outline = [&stations](int i) {
        const Station& s = stations.at(i);
        return samples::StationOutline{{{0, s.hull}, {s.seam, s.deck / 4}},
                                       {{0, s.deck}, {s.seam, s.deck / 4}}};
    };
    return file.bytes();
}

// Loads a file of these stations (stationsFile).
void loadStations(FakePlatform& fake, winMain& w, const QList<Station>& stations)
{
    openFile(fake, w, "stationsVSPF.txt", stationsFile(stations));
}

// The example cross-section file with the points of its station at position `position`
// multiplied by `scale`, and then `lift` mm added to their heights.
QByteArray exampleScaled(const QString& position, double scale, double lift = 0)
{
    QStringList lines = QString::fromUtf8(example("SampleKayakXsVSPF.txt")).split(u'\n');
    bool inStation = false;
    for (QString& line : lines) {
        if (line.startsWith("Position ")) inStation = line == "Position " + position + " cm";
        if (!inStation || !line.contains(u'\t')) continue;
        QStringList fields = line.split(u'\t');
        for (int i = 0; i < fields.size(); ++i) // x, y, skin x, skin y
            fields[i] = QString::number(fields[i].toDouble() * scale + (i % 2 ? lift : 0), 'g', 17);
        line = fields.join(u'\t');
    }
    return lines.join(u'\n').toUtf8();
}

// Whether a box reports a failure in the exception forms.
bool isFailureReport(const QString& box)
{
    return box.startsWith("--- Exception") || box.startsWith(" - - - Exception") ||
           box.startsWith("Oops!");
}

int dumps(const FakePlatform& fake)
{
    return QDir(fake.working + "/DeBug").entryList(QDir::Files).size();
}

// What happens around a print, in order: "dialog" when the print dialog is accepted, "paint"
// for each paint of the window it filters, "job" when the first page begins (PrinterSeen) and
// "event loop" when an event posted to it is delivered, which only an event loop does.
class PrintSeen : public QObject
{
  public:
    QStringList seen;
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint) seen << "paint";
        return QObject::eventFilter(watched, event);
    }
    bool event(QEvent* event) override
    {
        if (event->type() != QEvent::User) return QObject::event(event);
        seen << "event loop";
        return true;
    }
};

// The test double's printer, telling `seen` when a job begins.
class PrinterSeen : public FakePrinterSetup
{
  public:
    explicit PrinterSeen(PrintSeen& seen) : m_seen(seen) {}
    Ref<Graphics> beginJob() override
    {
        m_seen.seen << "job";
        return FakePrinterSetup::beginJob();
    }

  private:
    PrintSeen& m_seen;
};
} // namespace

class TestWinMainPrint : public QObject
{
    Q_OBJECT
  private slots:
    void initTestCase() { PrintFileTypes::instantiateTypes(); }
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
    void windowIsPaintedBeforeTheFirstPage_data();
    void windowIsPaintedBeforeTheFirstPage();
    void lowResolutionPrinterChosenInTheDialog_data();
    void lowResolutionPrinterChosenInTheDialog();
    void jobOverTheSheetLimitIsRefused_data();
    void jobOverTheSheetLimitIsRefused();
    void sheetLimitCountsSheetsNotCopies_data();
    void sheetLimitCountsSheetsNotCopies();
    void stationOverTheSheetLimitAmongOthers();
    void exampleWithOneStationScaled_data();
    void exampleWithOneStationScaled();
    void sixtyStationsOverTheLimitInOneBox();
    void profileTooLargeIsNamed();
    void drawingTooFarOutIsNamed_data();
    void drawingTooFarOutIsNamed();
    void manyDifferentMessagesShowTenBoxes();
    void pdfCutShortIsNamed();
    void pdfToADevice_data();
    void pdfToADevice();
    void driverFailureSaysWhy();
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
    auto setup = loadBowAndStern(fake, w);
    fake.clear();
    w.pbPrint()->click();
    QCOMPARE(fake.events, QStringList{"print"});
    QVERIFY(w.rbStern()->isChecked());
    QCOMPARE(w.design().loaded.profile_Pos_Ht_Dpth->get1(1), 300.0); // still the stern
    QCOMPARE(setup->jobsBegun, 0);
    QVERIFY(w.printer().cancelPrint);
    QVERIFY(!w.printer().gPrinter);
}

void TestWinMainPrint::cancelledSternButtonStillShowsStern()
{
    FakePlatform fake;
    winMain w;
    auto setup = loadBowAndStern(fake, w);
    w.rbBow()->click();
    QCOMPARE(w.design().loaded.profile_Pos_Ht_Dpth->get1(1), 150.0);
    fake.clear();
    w.pbPrintStern()->click();
    QVERIFY(fake.events.contains("print"));
    QVERIFY(w.rbStern()->isChecked());
    QVERIFY(!w.rbBow()->isChecked());
    QCOMPARE(w.design().loaded.profile_Pos_Ht_Dpth->get1(1),
             300.0); // the stern is the working profile
    QCOMPARE(setup->jobsBegun, 0);
}

void TestWinMainPrint::printButtonPrintsTheBowOfBowAndStern()
{
    FakePlatform fake;
    winMain w;
    auto setup = loadBowAndStern(fake, w);
    fake.clear();
    fake.printAnswers << true;
    w.pbPrint()->click();
    QVERIFY(w.rbBow()->isChecked());
    QVERIFY(!w.rbStern()->isChecked());
    QCOMPARE(w.design().loaded.profile_Pos_Ht_Dpth->get1(1), 150.0);
    QCOMPARE(setup->jobsBegun, 1);
    QCOMPARE(setup->lastJob->pageCount(), 1);
    QCOMPARE(dumps(fake), 2);
    QCOMPARE(w.design().profileLength, 150);
    QVERIFY(!w.printer().gPrinter);
    QVERIFY2(fake.boxes.isEmpty(), qPrintable(fake.boxes.join("|")));
}

void TestWinMainPrint::sternButtonPrintsTheStern()
{
    FakePlatform fake;
    winMain w;
    auto setup = loadBowAndStern(fake, w);
    w.rbBow()->setChecked(true);
    fake.clear();
    fake.printAnswers << true;
    w.pbPrintStern()->click();
    QVERIFY(w.rbStern()->isChecked());
    QCOMPARE(setup->lastJob->pageCount(), 2);
    QCOMPARE(w.design().profileLength, 300);
    QCOMPARE(dumps(fake), 4);
    QVERIFY(!w.printer().gPrinter);
}

void TestWinMainPrint::sternButtonWithAnotherKindOpensNoDialog()
{
    FakePlatform fake;
    winMain w;
    auto setup = loadBowAndStern(fake, w);
    loadProfile(fake, w, "Bow", {"0\t15\t-8", "15\t12\t-6"});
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
    auto setup = loadBowAndStern(fake, w);
    // A print button left on while nothing is loaded, which no control gives.
    WinMainTestAccess::loaded(w).crossSecOrProfile = -1;
    fake.clear();
    fake.printAnswers << true;
    w.pbPrint_Action();
    // The dialog opens whatever is loaded; the kind is reported once a page is there, and the
    // job leaves nothing behind. That box says why nothing printed: no second one follows.
    QCOMPARE(fake.events.first(), QString("print"));
    QCOMPARE(fake.boxes, QStringList{"Problem in winMain.pbPrint.Action"});
    QCOMPARE(setup->jobsBegun, 0);
    QVERIFY(!w.printer().gPrinter);
}

void TestWinMainPrint::oneProfileLeavesTheRadioButtonsAlone()
{
    FakePlatform fake;
    winMain w;
    auto setup = loadBowAndStern(fake, w);
    loadProfile(fake, w, "Stern", {"0\t15\t-8", "15\t12\t-6"});
    w.rbStern()->click();
    fake.clear();
    fake.printAnswers << true;
    w.pbPrint()->click();
    QVERIFY(w.rbStern()->isChecked());
    QCOMPARE(setup->lastJob->pageCount(), 1);
    QCOMPARE(w.design().loaded.profile_Pos_Ht_Dpth->get1(1), 150.0);
}

void TestWinMainPrint::stationsPrintInOneJob()
{
    FakePlatform fake;
    winMain w;
    auto setup = loadBowAndStern(fake, w);
    loadStations(fake, w, QList<Station>(12, {80, 100, -60}));
    QCOMPARE(w.design().loaded.numberXSEC, 12);
    fake.clear();
    fake.printAnswers << true;
    w.pbPrint()->click();
    QCOMPARE(setup->jobsBegun, 1);
    QCOMPARE(setup->lastJob->pageCount(), 12);
    QVERIFY2(fake.boxes.isEmpty(), qPrintable(fake.boxes.join("|")));

    WinMainTestAccess::loaded(w).numberXSEC = 0; // no file has no station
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
    loadBowAndStern(fake, w);
    for (const bool bow : {true, false}) {
        const QString pdf = dir.path() + (bow ? "/bow.pdf" : "/stern.pdf");
        auto setup = QtPrinterSetup::pdf(pdf);
        setup->qprinter()->setPageSize(QPageSize(QPageSize::Letter));
        setup->qprinter()->setPageMargins(QMarginsF(0.25, 0.25, 0.25, 0.25), QPageLayout::Inch);
        WinMainTestAccess::printer(w).thePrinterSetup = setup;
        fake.printAnswers << true;
        if (bow)
            w.pbPrint()->click();
        else
            w.pbPrintStern()->click();
        QCOMPARE(w.printer().rezX, 300);
        const int pages = bow ? 1 : 2;
        QCOMPARE(pdfPageCount(pdf), pages);
        for (int page = 1; page <= pages; ++page) {
            QString text = pdfPageText(pdf, page);
            text.replace(QChar(0xFB01), "fi");
            QVERIFY2(text.contains(bow ? "Profile: Bow" : "Profile: Stern"), qPrintable(text));
            QVERIFY(!text.contains("Bow and Stern"));
            QVERIFY(text.contains(QStringList{"Grid: A1", "Grid: B1"}[page - 1]));
            QVERIFY(text.contains("Name: Test Boat"));
        }
    }
    QVERIFY2(fake.boxes.isEmpty(), qPrintable(fake.boxes.join("|")));
}

void TestWinMainPrint::failingDriverStillEndsTheJob()
{
    FakePlatform fake;
    winMain w;
    auto setup = loadBowAndStern(fake, w);
    loadProfile(fake, w, "Bow", {"0\t15\t-8", "15\t12\t-6"});
    // The driver reports a missing working profile, and the job still ends.
    WinMainTestAccess::loaded(w).profile_Pos_Ht_Dpth = ProfileList();
    fake.clear();
    fake.printAnswers << true;
    w.pbPrint()->click();
    QCOMPARE(fake.logs, QStringList{"Exception - winMain.printProfile"});
    // The report ends with why it failed.
    QCOMPARE(fake.boxes,
             (QStringList{QStringList{"--- Exception ---", "CLASS: winMain", "METHOD: printProfile",
                                      "winMain.printProfile", "Nil object"}
                              .join(kLineEnd)}));
    QVERIFY(!w.printer().gPrinter);
    QCOMPARE(setup->jobsBegun, 0);
}

void TestWinMainPrint::paperChosenInTheDialogIsAdopted()
{
    FakePlatform fake;
    winMain w;
    auto setup = loadBowAndStern(fake, w);
    loadProfile(fake, w, "Stern", {"0\t10\t-6", "25\t8\t-4"});
    const QString before = w.taPrinter()->toPlainText();
    QCOMPARE(w.printer().paperWthPix, 2400);
    // The user turns the paper and picks a printer of 1200 dpi in the dialog.
    fake.onPrintDialog = [](PrinterSetup& s) {
        auto& fakeSetup = dynamic_cast<FakePrinterSetup&>(s);
        fakeSetup.landscape = true;
        fakeSetup.choosePrinter(1200, 1200);
        return true;
    };
    w.pbPrint()->click();
    QCOMPARE(w.printer().rezX, 300);
    QCOMPARE(w.printer().paperWthPix, 3150); // 10.5 in across at 300 dpi
    QVERIFY(w.taPrinter()->toPlainText() != before);
    QVERIFY(w.taPrinter()->toPlainText().contains("Landscape"));
    // 250 mm fit across the turned paper (not the upright one): one sheet, at 300 dpi.
    QCOMPARE(setup->lastJob->pageCount(), 1);
    QCOMPARE(setup->lastJob->Resolution(), 300);
    QCOMPARE(setup->lastJob->Width(), 3150);
    QCOMPARE(setup->printerReads, 1);
    QVERIFY2(fake.boxes.isEmpty(), qPrintable(fake.boxes.join("|")));
}

void TestWinMainPrint::windowIsPaintedBeforeTheFirstPage_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("pages");
    QTest::newRow("stations") << stationsFile(QList<Station>(3, {80, 100, -60})) << "pbPrint" << 3;
    QTest::newRow("bow of bow and stern") << bowAndSternFile() << "pbPrint" << 1;
    QTest::newRow("stern") << bowAndSternFile() << "pbPrintStern" << 2;
    QTest::newRow("old test page") << bowAndSternFile() << "pbPrintOld" << 1;
    QTest::newRow("new test page") << bowAndSternFile() << "pbPrintNew" << 1;
}

void TestWinMainPrint::windowIsPaintedBeforeTheFirstPage()
{
    QFETCH(QByteArray, file);
    QFETCH(QString, button);
    QFETCH(int, pages);
    PrintSeen seen;
    testing::ShownMainWindow h;
    h.open("boatVSPF.txt", file);
    auto printer = std::make_shared<PrinterSeen>(seen);
    WinMainTestAccess::printer(h.w).thePrinterSetup = printer;
    QCoreApplication::processEvents(); // the paints the load asked for
    h.w.installEventFilter(&seen);
    h.fake.clear();
    h.fake.onPrintDialog = [&seen](PrinterSetup&) {
        seen.seen << "dialog";
        QCoreApplication::postEvent(&seen, new QEvent(QEvent::User));
        return true;
    };
    QPushButton* const pb = h.w.findChild<QPushButton*>(button);
    QVERIFY(pb);
    pb->click();
    // The window is painted between the dialog and the first page, and nothing comes after
    // that until the job has ended: no paint, and no event loop that a close could get through.
    QCOMPARE(seen.seen, (QStringList{"dialog", "paint", "job"}));
    QCOMPARE(printer->lastJob->pageCount(), pages);
    QVERIFY2(h.fake.boxes.isEmpty(), qPrintable(h.fake.boxes.join("|")));
    QCoreApplication::processEvents();
    QVERIFY(seen.seen.contains("event loop"));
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
    auto setup = loadBowAndStern(fake, w);
    loadStations(fake, w, {{300, 200, -150}});
    QCOMPARE(w.printer().rezX, 300);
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
    QCOMPARE(w.printer().rezX, vertical);
    QCOMPARE(w.printer().rezY, horizontal);
    QCOMPARE(setup->jobsBegun, pages > 0 ? 1 : 0);
    if (pages > 0) {
        QCOMPARE(setup->lastJob->pageCount(), pages);
        QCOMPARE(setup->lastJob->Resolution(), 200);
        QCOMPARE(setup->lastJob->Width(), w.printer().paperWthPix);
        QCOMPARE(w.printer().paperWthPix, 1600);
    }
}

void TestWinMainPrint::jobOverTheSheetLimitIsRefused_data()
{
    QTest::addColumn<int>("stations");
    QTest::addColumn<double>("seam");
    QTest::addColumn<QString>("sheets"); // in all
    // On sheets an inch square at 72 dpi (72 pixels, no margins), a station 20 mm each way of
    // the centre line and the waterline is trunc(40 x 72 x 0.03937) = 113 pixels across and down:
    // 113 \ 72 + 1 = 2 columns and 2 rows. The columns' origins 2 + 56 = 58 and 72 - 56 - 2 = 14
    // share 72 - (58 - 14) = 28 pixels, as do the rows': 4 sheets each, 2,004 in all.
    QTest::newRow("501 stations of 4 sheets") << 501 << 20.0 << "2,004";
    // 5 mm each way is 28 pixels: one sheet each.
    QTest::newRow("20,000 small stations") << 20000 << 5.0 << "20,000";
}

void TestWinMainPrint::jobOverTheSheetLimitIsRefused()
{
    QFETCH(int, stations);
    QFETCH(double, seam);
    QFETCH(QString, sheets);
    FakePlatform fake;
    winMain w;
    auto setup = loadBowAndStern(fake, w);
    setup->chooseInchSquarePaper();
    w.printerSetHighestResolution();
    loadStations(fake, w, QList<Station>(stations, {seam, seam, -seam}));
    fake.clear();
    fake.printAnswers << true;
    w.pbPrint()->click();
    // Counted first and refused with the count, before any page: nothing else is said.
    const QLocale c(QLocale::English, QLocale::UnitedStates);
    QCOMPARE(fake.boxes, QStringList{QString("These %1 stations would need %2 sheets in all, "
                                             "more than the 2,000 that can be printed at once. "
                                             "Nothing was printed.")
                                         .arg(c.toString(stations), sheets)});
    QCOMPARE(setup->jobsBegun, 0);
    QVERIFY(!w.printer().gPrinter);
}

void TestWinMainPrint::sheetLimitCountsSheetsNotCopies_data()
{
    QTest::addColumn<int>("stations");
    QTest::addColumn<bool>("collate");
    QTest::addColumn<int>("pages"); // 0: refused
    // On the inch-square sheets of the test above, stations of 4 sheets each: 500 of them are
    // the 2,000 sheets that may be printed at once, and three copies print every one of them
    // three times; 501 are refused as they are with one copy.
    for (bool collate : {true, false}) {
        const char* order = collate ? "collated" : "not collated";
        QTest::addRow("2,000 sheets, 3 copies %s", order) << 500 << collate << 6000;
        QTest::addRow("2,004 sheets, 3 copies %s", order) << 501 << collate << 0;
    }
}

void TestWinMainPrint::sheetLimitCountsSheetsNotCopies()
{
    QFETCH(int, stations);
    QFETCH(bool, collate);
    QFETCH(int, pages);
    FakePlatform fake;
    winMain w;
    auto setup = loadBowAndStern(fake, w);
    setup->chooseInchSquarePaper();
    setup->copies = {3, collate};
    w.printerSetHighestResolution();
    loadStations(fake, w, QList<Station>(stations, {20, 20, -20}));
    fake.clear();
    fake.printAnswers << true;
    w.pbPrint()->click();
    if (pages == 0) {
        QCOMPARE(fake.boxes, QStringList{"These 501 stations would need 2,004 sheets in all, more "
                                         "than the 2,000 that can be printed at once. Nothing "
                                         "was printed."});
        QCOMPARE(setup->jobsBegun, 0);
        return;
    }
    QVERIFY2(fake.boxes.isEmpty(), qPrintable(fake.boxes.join('|')));
    QCOMPARE(setup->jobsBegun, 1);
    QCOMPARE(setup->lastJob->pageCount(), pages);
}

void TestWinMainPrint::stationOverTheSheetLimitAmongOthers()
{
    FakePlatform fake;
    winMain w;
    auto setup = loadBowAndStern(fake, w);
    // At 300 dpi on a printable 2,400 by 3,075 pixels, 203,250 mm each side of the centre line
    // is trunc(406,500 x 300 x 0.03937) = 4,801,171 pixels across, 4,801,171 \ 2,400 + 1 = 2,001
    // columns; 100 mm above and below the waterline is 2,362 pixels, one row. Past 2,000 in a
    // direction no sheet is added for overlap: 2,001 sheets.
    const Station small{80, 100, -60};            // one sheet
    const Station large{203250, 100, -100};       // 2,001 sheets
    loadStations(fake, w, {small, large, small}); // at positions 100, 200 and 300
    fake.clear();
    fake.printAnswers << true;
    w.pbPrint()->click();
    // Named by its position, at its turn; the others print, and nothing says all was lost.
    QCOMPARE(fake.boxes,
             QStringList{"The station at position 200 would need 2,001 sheets (2,001 across, 1 "
                         "down), more than the 2,000 that can be printed at once, so it was not "
                         "printed."});
    QCOMPARE(setup->jobsBegun, 1);
    QCOMPARE(setup->lastJob->pageCount(), 2);

    // The only station: its refusal says that nothing was printed, and no box repeats it.
    loadStations(fake, w, {large});
    fake.clear();
    fake.printAnswers << true;
    w.pbPrint()->click();
    QCOMPARE(fake.boxes,
             QStringList{"This drawing would need 2,001 sheets (2,001 across, 1 down), more than "
                         "the 2,000 that can be printed at once. Nothing was printed."});
    QCOMPARE(setup->jobsBegun, 1);

    // Every station refused by its own check: each says why (one box for the two alike, with
    // its count), and nothing more is said.
    setup->acceptedHorizontal = {150, 600}; // 300 dpi down the page, 150 across
    loadStations(fake, w, {large, small});
    fake.clear();
    fake.printAnswers << true;
    w.pbPrint()->click();
    QCOMPARE(fake.boxes, QStringList{QStringLiteral("winMain.printCrossSection assumes that rezX "
                                                    "and rezY are the same. Problem.") +
                                     kLineEnd + shownTimesLine(2)});
    QCOMPARE(setup->jobsBegun, 1);
}

void TestWinMainPrint::exampleWithOneStationScaled_data()
{
    QTest::addColumn<double>("scale");
    QTest::addColumn<double>("lift"); // mm, after scaling
    QTest::addColumn<QString>("message");
    const QString name = "The station at position 260 ";
    const QString large = " high: it would need more than the 2,000 sheets that can be printed "
                          "at once, so it was not printed.";
    const QString far = " the waterline: too far out to be placed on sheets, so it was not "
                        "printed.";
    // The station reaches 293 mm each side (its skin), 163 mm up and 158 mm down. 1e4 times
    // that is 5,860,000 by 3,210,000 mm; at 72 dpi on a printable 1,728 pixels square,
    // trunc(5,860,000 x 72 x 0.03937) = 16,610,990 pixels across, 16,610,990 \ 1,728 + 1 =
    // 9,613 columns, and trunc(3,210,000 x 72 x 0.03937) = 9,099,194 down, 5,266 rows: past
    // 2,000 each way no sheet is added, 9,613 x 5,266 = 50,622,058 sheets.
    QTest::newRow("1e4") << 1e4 << 0.0
                         << name + "would need 50,622,058 sheets (9,613 across, 5,266 down), more "
                                   "than the 2,000 that can be printed at once, so it was not "
                                   "printed.";
    // Past the integer range in printer pixels, and in millimetres.
    QTest::newRow("1e7") << 1e7 << 0.0 << name + "is 5,860,000 m wide and 3,210,000 m" + large;
    QTest::newRow("1e9") << 1e9 << 0.0 << name + "is 586,000,000 m wide and 321,000,000 m" + large;
    // Of its own size 1e9 mm up (2,834,640,462 pixels): its keel at 999,999,842 mm. Down: its
    // deck at -999,999,837 mm.
    QTest::newRow("1e9 mm up") << 1.0 << 1e9 << name + "lies 1,000,000 m above" + far;
    QTest::newRow("1e9 mm down") << 1.0 << -1e9 << name + "lies 1,000,000 m below" + far;
}

void TestWinMainPrint::exampleWithOneStationScaled()
{
    QFETCH(double, scale);
    QFETCH(double, lift);
    QFETCH(QString, message);
    FakePlatform fake;
    winMain w;
    auto setup = loadBowAndStern(fake, w);
    // A printer of 72 dpi on paper 24 inches square (1,728 pixels) holds each other station on
    // one sheet: the widest, at 310, is trunc(570 x 72 x 0.03937) = 1,615 pixels across, the
    // highest 881 down.
    setup->offeredHorizontal = setup->offeredVertical = 72;
    setup->paperWidthInch = setup->paperHeightInch = 24;
    setup->marginLeftInch = setup->marginTopInch = setup->marginRightInch =
        setup->marginBottomInch = 0;
    w.printerSetHighestResolution();
    openFile(fake, w, "ScaledXsVSPF.txt", exampleScaled("260", scale, lift));
    QCOMPARE(w.design().loaded.numberXSEC, 5);
    QCOMPARE(w.design().loaded.xSecPosition(2), 260);
    fake.clear();
    fake.printAnswers << true;
    w.pbPrint()->click();
    // One plain box naming it; every other station prints, one page each; no failure is
    // reported.
    QCOMPARE(fake.boxes, QStringList{message});
    QVERIFY(!isFailureReport(fake.boxes.first()));
    QVERIFY(fake.logs.isEmpty());
    QCOMPARE(setup->jobsBegun, 1);
    QCOMPARE(setup->lastJob->pageCount(), 4);
}

void TestWinMainPrint::sixtyStationsOverTheLimitInOneBox()
{
    FakePlatform fake;
    winMain w;
    auto setup = loadBowAndStern(fake, w);
    // Sixty stations, each a little higher than the one before: 203,250 mm each side of the
    // centre line is 2,001 columns at 300 dpi (see stationOverTheSheetLimitAmongOthers), and
    // 260 x n mm from keel to deck is trunc(3,070.86 x n) pixels, between 3,075 x (n - 1) and
    // 3,075 x n: n rows. Station n takes 2,001 x n sheets.
    QList<Station> stations;
    for (int n = 1; n <= 60; ++n)
        stations << Station{203250, 130.0 * n, -130.0 * n};
    loadStations(fake, w, stations);
    const QString reason = " sheets, more than the 2,000 that can be printed at once";
    QStringList lines{"These 60 stations were not printed:"};
    const QLocale c(QLocale::English, QLocale::UnitedStates);
    for (int n = 1; n <= 20; ++n)
        lines << QString("Position %1: %2").arg(100 * n).arg(c.toString(2001 * n)) + reason;
    QCOMPARE(lines.at(20), "Position 2000: 40,020" + reason);
    lines << "and 40 more."
          << "Nothing was printed.";
    fake.clear();
    fake.printAnswers << true;
    w.pbPrint()->click();
    QCOMPARE(fake.boxes, QStringList{lines.join(kLineEnd)});
    QCOMPARE(setup->jobsBegun, 0);

    // Two of them among stations that print: both named in one box, the others printed.
    const Station small{80, 100, -60};
    loadStations(fake, w, {small, stations.at(0), small, stations.at(1)});
    fake.clear();
    fake.printAnswers << true;
    w.pbPrint()->click();
    QCOMPARE(fake.boxes, (QStringList{QStringList{
                             "These 2 stations were not printed:", "Position 200: 2,001" + reason,
                             "Position 400: 4,002" + reason}
                                          .join(kLineEnd)}));
    QCOMPARE(setup->jobsBegun, 1);
    QCOMPARE(setup->lastJob->pageCount(), 2);
}

void TestWinMainPrint::profileTooLargeIsNamed()
{
    FakePlatform fake;
    winMain w;
    auto setup = loadBowAndStern(fake, w);
    // 2e7 cm long, 23 cm from keel to deck.
    loadProfile(fake, w, "Bow", {"0\t15\t-8", "20000000\t12\t-6"});
    fake.clear();
    fake.printAnswers << true;
    w.pbPrint()->click();
    QCOMPARE(fake.boxes, QStringList{"This drawing is 200,000 m wide and 0.23 m high: it would "
                                     "need more than the 2,000 sheets that can be printed at "
                                     "once. Nothing was printed."});
    QVERIFY(fake.logs.isEmpty());
    QCOMPARE(setup->jobsBegun, 0);
    QCOMPARE(dumps(fake), 0);
}

void TestWinMainPrint::drawingTooFarOutIsNamed_data()
{
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("where");
    QTest::addColumn<int>("sternPages"); // printed next with the Stern button; 0: not tried
    // A bow keeps its positions: from 20,000,000 cm, 2e8 mm or 2,362,200,000 pixels along at
    // 300 dpi. The stern, shifted to start at 0, prints on its two sheets.
    QTest::newRow("the bow of a bow-and-stern file")
        << "boatVSPF.txt"
        << samples::profile("Bow & Stern", {"20000000\t15\t-8", "20000030\t12\t-6"},
                            {"0\t15\t-8", "30\t10\t-4"})
        << "200,000 m from position 0" << 2;
    // Its keel 49,999,992 cm up.
    QTest::newRow("a stern far up")
        << "sternVSPF.txt"
        << samples::profile("Stern", {"0\t50000015\t49999992", "30\t50000010\t49999996"})
        << "500,000 m above the waterline" << 0;
    // A file's one station, its deck 1e9 mm down.
    samples::CrossSection station;
    station.outline = [](int) {
        return samples::StationOutline{{{0, -1.00001e9}, {80, -1.000005e9}},
                                       {{0, -1e9}, {80, -1.000005e9}}};
    };
    QTest::newRow("one station far down")
        << "stationVSPF.txt" << station.bytes() << "1,000,000 m below the waterline" << 0;
}

void TestWinMainPrint::drawingTooFarOutIsNamed()
{
    QFETCH(QString, fileName);
    QFETCH(QByteArray, file);
    QFETCH(QString, where);
    QFETCH(int, sternPages);
    FakePlatform fake;
    winMain w;
    auto setup = loadBowAndStern(fake, w);
    openFile(fake, w, fileName, file);
    fake.clear();
    fake.printAnswers << true;
    w.pbPrint()->click();
    // One plain box, before the job begins: nothing printed, no report of a failure.
    QCOMPARE(fake.boxes, QStringList{"This drawing lies " + where +
                                     ": too far out to be placed on sheets. Nothing was printed."});
    QVERIFY(fake.logs.isEmpty());
    QCOMPARE(setup->jobsBegun, 0);
    QCOMPARE(dumps(fake), 0);
    if (sternPages == 0) return;
    fake.clear();
    fake.printAnswers << true;
    w.pbPrintStern()->click();
    QVERIFY2(fake.boxes.isEmpty(), qPrintable(fake.boxes.join(u'|')));
    QCOMPARE(setup->jobsBegun, 1);
    QCOMPARE(setup->lastJob->pageCount(), sternPages);
}

void TestWinMainPrint::manyDifferentMessagesShowTenBoxes()
{
    FakePlatform fake;
    winMain w;
    auto setup = loadBowAndStern(fake, w);
    setup->offeredHorizontal = setup->offeredVertical = 72; // small pages
    w.printerSetHighestResolution();
    // Forty stations whose hull starts off the centre line, each at another point: the outline
    // of every one gives a message of its own besides two that all share.
    samples::CrossSection file;
    file.positions.clear();
    for (int i = 0; i < 40; ++i)
        file.positions << QString::number(100 * (i + 1));
    file.outline = [](int i) {
        return samples::StationOutline{{{5.0 + i, -60}, {80, 25}}, {{0, 100}, {80, 25}}};
    };
    openFile(fake, w, "offCentreVSPF.txt", file.bytes());
    QCOMPARE(w.design().loaded.numberXSEC, 40);
    fake.clear();
    fake.printAnswers << true;
    w.pbPrint()->click();
    QCOMPARE(fake.boxes.size(), 11);
    QStringList firstX;
    for (const QString& line : fake.logs + fake.boxes)
        if (line.startsWith("FirstX: ") && !firstX.contains(line)) firstX << line;
    QCOMPARE(firstX.size(), 40); // every station's own message is kept
    int shown = 0;
    for (const QString& box : fake.boxes.mid(0, 10))
        shown += box.startsWith("FirstX: ") ? 1 : 0;
    QCOMPARE(fake.boxes.last(), QString("There were %1 more messages. The debug log holds them "
                                        "all.")
                                    .arg(40 - shown));
}

void TestWinMainPrint::pdfCutShortIsNamed()
{
    FakePlatform fake;
    QTemporaryDir dir;
    const QString pdf = dir.filePath("stations.pdf");
    fake.printerSetupFactory = [] { return letterPdfSetup(); };
    fake.onPrintDialog = [&pdf](PrinterSetup& setup) { return acceptLetterPdf(setup, pdf); };
    winMain w;
    w.Event_Open();
    loadStations(fake, w, QList<Station>(12, {300, 200, -150}));
    fake.clear();
    w.pbPrint()->click();
    QVERIFY2(fake.boxes.isEmpty(), qPrintable(fake.boxes.join("|")));
    const qint64 whole = QFileInfo(pdf).size();
    QVERIFY(isWholePdfFile(pdf));

    // The disk fills up part way through the job.
    {
        FileSizeLimit full(whole / 3);
        if (!full.isSet()) QSKIP("the file size limit cannot be set");
        w.pbPrint()->click();
    }
    QCOMPARE(fake.boxes, QStringList{incompletePdf(pdf)});
    QVERIFY(QFileInfo(pdf).isFile()); // left as it is
    QVERIFY(!isWholePdfFile(pdf));
}

void TestWinMainPrint::pdfToADevice_data()
{
    QTest::addColumn<QString>("device");
    QTest::addColumn<int>("pages"); // one station a page
    QTest::addColumn<QString>("why");
    QTest::newRow("/dev/full, one page") << "/dev/full" << 1 << "No space left on device";
    QTest::newRow("/dev/full, two pages") << "/dev/full" << 2 << "No space left on device";
    QTest::newRow("/dev/null, one page") << "/dev/null" << 1 << "";
    QTest::newRow("/dev/null, two pages") << "/dev/null" << 2 << "";
}

void TestWinMainPrint::pdfToADevice()
{
    QFETCH(QString, device);
    QFETCH(int, pages);
    QFETCH(QString, why);
    if (!QFileInfo::exists(device)) QSKIP("no such device here");
    FakePlatform fake;
    QTemporaryDir dir;
    QVERIFY(QDir(dir.path()).mkdir("tmp"));
    const TemporaryFolder inTest(dir.filePath("tmp"));
    fake.printerSetupFactory = [] { return letterPdfSetup(); };
    fake.onPrintDialog = [&device](PrinterSetup& setup) { return acceptLetterPdf(setup, device); };
    winMain w;
    w.Event_Open();
    loadStations(fake, w, QList<Station>(pages, {80, 100, -60}));
    fake.clear();
    w.pbPrint()->click();
    QCOMPARE(
        fake.boxes,
        why.isEmpty()
            ? QStringList()
            : QStringList{QString("The PDF could not be written to \"%1\": %2.").arg(device, why)});
    QCOMPARE(QDir(dir.filePath("tmp")).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
             QStringList());

    // The next dialog opens on the device chosen, not on the file the job was written to first.
    QString shown;
    fake.onPrintDialog = [&shown](PrinterSetup& setup) {
        shown = deref(setup.qprinter()).outputFileName();
        return false;
    };
    w.pbPrint()->click();
    QCOMPARE(shown, device);
}

void TestWinMainPrint::driverFailureSaysWhy()
{
    FakePlatform fake;
    winMain w;
    auto setup = loadBowAndStern(fake, w);
    loadStations(fake, w, QList<Station>(2, {80, 100, -60}));
    // The first station's hull list is gone: its report says why, and the other prints.
    WinMainTestAccess::loaded(w).xSecHullShell(0) = nullptr;
    fake.clear();
    fake.printAnswers << true;
    w.pbPrint()->click();
    QCOMPARE(fake.boxes, (QStringList{QStringList{" - - - Exception - - - ", " CLASS : winMain",
                                                  " METHOD : printCrossSection",
                                                  "winMain.printCrossSection", "Nil object"}
                                          .join(kLineEnd)}));
    QCOMPARE(setup->lastJob->pageCount(), 1);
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
    // The program's printer set-up writes a PDF file at that path.
    fake.printerSetupFactory = [&path] {
        auto setup = QtPrinterSetup::pdf(path);
        setup->qprinter()->setPageSize(QPageSize(QPageSize::Letter));
        return setup;
    };
    winMain w;
    loadBowAndStern(fake, w);
    loadStations(fake, w, QList<Station>(2, {80, 100, -60}));
    fake.clear();
    fake.printAnswers << true;
    w.pbPrint()->click();
    // One box: the driver's report and a plain line naming the file; nothing is written.
    const QString line =
        QString("The PDF file \"%1\" could not be written: %2")
            .arg(QDir::toNativeSeparators(QFileInfo(path).absoluteFilePath()), why);
    QCOMPARE(fake.boxes, QStringList{printFailure("printCrossSection", line, true)});
    QVERIFY(unchanged());
    QVERIFY(!w.printer().gPrinter);

    // A profile that cannot begin reports in its own words, with the same line.
    loadProfile(fake, w, "Stern", {"0\t15\t-8", "15\t12\t-6"});
    fake.clear();
    fake.printAnswers << true;
    w.pbPrint()->click();
    QCOMPARE(fake.boxes, QStringList{printFailure("printProfile", line, false)});
    QVERIFY(unchanged());
}

void TestWinMainPrint::testPagesPrintOnePage()
{
    FakePlatform fake;
    winMain w;
    auto setup = loadBowAndStern(fake, w);
    for (QPushButton* button : {w.pbPrintOld(), w.pbPrintNew()}) {
        WinMainTestAccess::printer(w).cancelPrint = true;
        fake.printAnswers << true;
        button->click();
        QCOMPARE(setup->lastJob->pageCount(), 1);
        QVERIFY(!w.printer().gPrinter);
        QVERIFY(!w.printer().cancelPrint);
        QVERIFY(w.printer().pageWaitingToPrint);
        // The square of 300 pixels from the anchor, drawn in black.
        const QImage page = setup->lastJob->pages().first();
        const int ax = w.printer().paperWthPix / 2 - 2, ay = w.printer().paperHtPix / 2 - 2;
        QCOMPARE(QColor(page.pixel(ax + 150, ay)).lightness() < 100, true);
        QCOMPARE(QColor(page.pixel(ax + 150, ay + 150)).lightness() > 200, true);
    }
    QVERIFY(fake.boxes.isEmpty());
}

void TestWinMainPrint::testPagesCancelled()
{
    FakePlatform fake;
    winMain w;
    auto setup = loadBowAndStern(fake, w);
    w.pbPrintOld_Action();
    w.pbPrintNew_Action();
    QVERIFY(w.printer().cancelPrint);
    QVERIFY(!w.printer().gPrinter);
    QCOMPARE(setup->jobsBegun, 0);
    QVERIFY(fake.boxes.isEmpty());
    w.pbDrawLine_Action();
    w.pbForcePaint_Action();
}

void TestWinMainPrint::calibrationSquare()
{
    FakePlatform fake;
    winMain w;
    auto setup = loadBowAndStern(fake, w);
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
    w.printerSetHighestResolution();
    fake.clear();
    {
        QPainter g(&image);
        w.drawCentralSquare(g, 1);
    }
    QCOMPARE(fake.boxes, (QStringList{"Not Used", "Problem with mismatching resolution"}));

    WinMainTestAccess::printer(w).thePrinterSetup = nullptr;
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
    loadBowAndStern(fake, w);
    QVERIFY(w.pbPrintOld()->isHidden());
    QVERIFY(w.pbPrintNew()->isHidden());
    fake.clear();
    w.pbPrintOld()->click();
    w.pbPrintNew()->click();
    QCOMPARE(fake.events, (QStringList{"print", "print"}));
}

QTEST_MAIN(TestWinMainPrint)
#include "tst_winmain_print.moc"
