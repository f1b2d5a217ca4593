// The main window's print buttons and hidden test buttons, pressed as a user (or a tester)
// would: the dialog cancelled or accepted, each loaded-file kind, the radio buttons and the
// working profile, the pages printed and their labels, and jobs that print nothing.
#include "../printing/PdfPages.h"
#include "app/winMain.h"
#include "platform/QtPrinterSetup.h"
#include "platform/testing/FakePlatform.h"
#include "platform/testing/FakePrinterSetup.h"
#include "printing/PrintJobs.h"
#include "printing/PrinterSetupActions.h"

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
Ref<Dou3Array> profile(std::initializer_list<std::array<double, 3>> points)
{
    auto p = std::make_shared<Dou3Array>();
    for (const auto& r : points)
        p->append(r[0], r[1], r[2]);
    return p;
}

// A window with a bow-and-stern design loaded and a test printer of 300 dpi.
Ref<FakePrinterSetup> loadBowAndStern(winMain& w)
{
    auto setup = std::make_shared<FakePrinterSetup>();
    w.thePrinterSetup = setup;
    printerSetHighestResolution(w);
    w.sKayakName = QStringLiteral("Sea Otter");
    w.sCreateDateTime = QStringLiteral("02/14/26  18:30");
    w.crossSecOrProfile = 3;
    w.profileHoldBow = profile({{0, 150, -80}, {150, 120, -60}});   // one sheet
    w.profileHoldStern = profile({{0, 150, -80}, {300, 100, -40}}); // two sheets
    w.profile_Pos_Ht_Dpth = profile({{0, 0, 0}});
    w.rbStern()->setChecked(true);
    return setup;
}

Ref<Dou2Array> rows(const QList<QPointF>& points)
{
    auto list = std::make_shared<Dou2Array>();
    for (const QPointF& p : points)
        list->append(p.x(), p.y());
    return list;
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
    w.profile_Pos_Ht_Dpth = profile({{0, 150, -80}, {150, 120, -60}});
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
    w.profile_Pos_Ht_Dpth = profile({{0, 100, -60}, {250, 80, -40}});
    const QString before = w.taPrinter()->toPlainText();
    QCOMPARE(w.paperWthPix, 2400);
    // The user turns the paper and picks a printer of 1200 dpi in the dialog.
    fake.onPrintDialog = [](PrinterSetup& s) {
        auto& fakeSetup = dynamic_cast<FakePrinterSetup&>(s);
        fakeSetup.landscape = true;
        fakeSetup.offeredHorizontal = fakeSetup.offeredVertical = 1200;
        fakeSetup.maxH = fakeSetup.maxV = -1;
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
    QVERIFY2(fake.boxes.isEmpty(), qPrintable(fake.boxes.join("|")));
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
