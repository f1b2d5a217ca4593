// The printer set-up and its resolution: the cap at 300 dpi on both axes, the page-setup dialog
// on a working copy, the two set-up changes no control calls, a printer chosen in the print
// dialog, a fresh printer for each print dialog, and print jobs on Qt's PDF printer and on the
// test double, with what their end says of the file, device or pipe they wrote.
#include "PdfPages.h"
#include "platform/Graphics.h"
#include "platform/QtPrinterSetup.h"
#include "platform/testing/FakePlatform.h"
#include "platform/testing/FakePrinterSetup.h"
#include "printing/PrinterSetupActions.h"
#include "tests/support/FileSizeLimit.h"
#include "tests/support/TemporaryFolder.h"

#include <QPainter>
#include <QPrinter>
#include <QtTest>

#include <optional>

#include <csignal>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace vp;
using namespace vp::test;

namespace {
Ref<FakePrinterSetup> fakeSetup(int horizontal, int vertical)
{
    auto s = std::make_shared<FakePrinterSetup>();
    s->offeredHorizontal = horizontal;
    s->offeredVertical = vertical;
    return s;
}

// The boxed report of `method`, ending with the failure's reason.
QString boxed(const QString& method, const QString& reason)
{
    return "box: --- Exception ---\nCLASS: winMain\nMETHOD: " + method + "\nwinMain." + method +
           "\n" + reason;
}
} // namespace

class TestPrinterSetup : public QObject
{
    Q_OBJECT
  private slots:
    void highestResolution_data();
    void highestResolution();
    void rezXIsTheVerticalValue();
    void qtPdfPrinterIsCappedAt300();
    void withoutSetupNothingIsRead();
    void pageSetupAcceptedAdoptsTheCopy();
    void pageSetupAcceptedUnchangedStillReapplies();
    void pageSetupCancelledChangesNothing();
    void pageSetupFailureIsReported();
    void setUpDialogReadsTheSizeOnly();
    void setUpDialogFailureSaysWhy();
    void toggleTurnsThePage();
    void setupStringCopiesQtSettings();
    void foreignSetupStringIsRefused();
    void chosenPrinterIsLearntWhenRead();
    void printDialogCancelGivesNoPage();
    void printDialogGetsAFreshPrinter();
    void jobKeepsItsPrinterWhenRenewed();
    void pdfJobHasItsPages();
    void wholePdfFile_data();
    void wholePdfFile();
    void pdfJobEnded_data();
    void pdfJobEnded();
    void deviceJobThatCannotBegin_data();
    void deviceJobThatCannotBegin();
    void deviceJobLetGoLeavesNothing();
    void pipeTakesTheWholePdf();
    void pipeWhoseReaderQuitsIsNamed();
    void copiesLeftToTheProgram_data();
    void copiesLeftToTheProgram();
};

void TestPrinterSetup::highestResolution_data()
{
    QTest::addColumn<int>("horizontal");
    QTest::addColumn<int>("vertical");
    QTest::addColumn<int>("dpi");
    QTest::newRow("600 x 600") << 600 << 600 << 300;
    QTest::newRow("1200 x 600") << 1200 << 600 << 300;
    QTest::newRow("360 x 180") << 360 << 180 << 180;
    QTest::newRow("300 x 300") << 300 << 300 << 300;
    QTest::newRow("72 x 72") << 72 << 72 << 72;
    QTest::newRow("299 x 400") << 299 << 400 << 299;
    QTest::newRow("301 x 301") << 301 << 301 << 300;
}

void TestPrinterSetup::highestResolution()
{
    FakePlatform fake;
    QFETCH(int, horizontal);
    QFETCH(int, vertical);
    QFETCH(int, dpi);
    PrinterState state;
    auto setup = fakeSetup(horizontal, vertical);
    setup->setMaxHorizontalResolution(100); // an earlier limit is lifted first
    state.thePrinterSetup = setup;
    printerSetHighestResolution(state);
    QCOMPARE(setup->MaxHorizontalResolution(), dpi);
    QCOMPARE(setup->MaxVerticalResolution(), dpi);
    QCOMPARE(state.rezX, dpi);
    QCOMPARE(state.rezY, dpi);
    // Letter with margins of 0.25 in and a bottom margin of 0.5 in, at the chosen resolution.
    QCOMPARE(state.paperWthPix, qRound(8.5 * dpi) - 2 * qRound(0.25 * dpi));
    QCOMPARE(state.paperHtPix, 11 * dpi - qRound(0.25 * dpi) - qRound(0.5 * dpi));
    QVERIFY(fake.events.isEmpty());
}

void TestPrinterSetup::rezXIsTheVerticalValue()
{
    // A printer that cannot print at 180 dpi across: the two values stay apart, and rezX is
    // read from the vertical, rezY from the horizontal resolution.
    FakePlatform fake;
    PrinterState state;
    auto setup = fakeSetup(360, 180);
    setup->acceptedHorizontal = {360, 240};
    state.thePrinterSetup = setup;
    printerSetHighestResolution(state);
    QCOMPARE(setup->MaxHorizontalResolution(), 180);
    QCOMPARE(state.rezX, 180);
    QCOMPARE(state.rezY, 240);
    QCOMPARE(state.paperWthPix, 8 * 240);
}

void TestPrinterSetup::qtPdfPrinterIsCappedAt300()
{
    FakePlatform fake;
    QTemporaryDir dir;
    auto setup = QtPrinterSetup::pdf(dir.filePath("job.pdf"));
    QCOMPARE(setup->offeredResolution(), 1200);
    setup->qprinter()->setPageSize(QPageSize(QPageSize::Letter));
    setup->qprinter()->setPageMargins(QMarginsF(0.25, 0.25, 0.25, 0.5), QPageLayout::Inch);
    PrinterState state;
    state.thePrinterSetup = setup;
    printerSetHighestResolution(state);
    QCOMPARE(state.rezX, 300);
    QCOMPARE(state.rezY, 300);
    QCOMPARE(setup->qprinter()->resolution(), 300);
    QCOMPARE(state.paperWthPix, 2400);
    QCOMPARE(state.paperHtPix, 3075);
    QCOMPARE(setup->PageWidth(), 2550);
    QCOMPARE(setup->PageLeft(), -75);
    QVERIFY(fake.events.isEmpty());
}

void TestPrinterSetup::withoutSetupNothingIsRead()
{
    FakePlatform fake;
    PrinterState state;
    printerSetHighestResolution(state);
    QCOMPARE(state.rezX, 0);
    QCOMPARE(state.rezY, 0);
    QCOMPARE(state.paperWthPix, 0);
    QCOMPARE(state.paperHtPix, 0);
    QCOMPARE(fake.events, QStringList({"log: Exception - winMain.printerSetHighestResolution",
                                       boxed("printerSetHighestResolution", "Nil object")}));
    fake.clear();
    printerSetUpDialog(state);
    QCOMPARE(fake.events, QStringList({"log: Exception - winMain.printerSetUpDialog",
                                       boxed("printerSetUpDialog", "Nil object")}));
    fake.clear();
    toggleLandscapePortrait(state); // nothing to turn: no report either
    QVERIFY(fake.events.isEmpty());
}

void TestPrinterSetup::pageSetupAcceptedAdoptsTheCopy()
{
    FakePlatform fake;
    PrinterState state;
    auto stored = fakeSetup(600, 600);
    state.thePrinterSetup = stored;
    printerSetHighestResolution(state);
    PrinterSetup* shown = nullptr;
    int shownDpi = 0;
    fake.onPageSetupDialog = [&](PrinterSetup& s) {
        shown = &s;
        shownDpi = s.HorizontalResolution();
        s.setLandscape(true);
        return true;
    };
    int after = 0;
    QVERIFY(pbChangePrintPara_Action(state, [&] {
        ++after;
        printerSetHighestResolution(state);
    }));
    QVERIFY(shown && shown != stored.get());                    // the dialog worked on a copy
    QCOMPARE(shownDpi, 300);                                    // that carried the stored settings
    QCOMPARE(state.thePrinterSetup, Ref<PrinterSetup>(stored)); // still the same object
    QVERIFY(stored->Landscape());
    QCOMPARE(after, 1);
    QCOMPARE(state.paperWthPix, 3300 - 75 - 75);
    QCOMPARE(state.paperHtPix, 2550 - 75 - 150);
    QCOMPARE(fake.events, QStringList({"pagesetup"}));
}

void TestPrinterSetup::pageSetupAcceptedUnchangedStillReapplies()
{
    FakePlatform fake;
    PrinterState state;
    state.thePrinterSetup = fakeSetup(600, 600);
    printerSetHighestResolution(state);
    const QString before = state.thePrinterSetup->SetupString();
    fake.pageSetupAnswers = {true};
    int after = 0;
    QVERIFY(pbChangePrintPara_Action(state, [&] { ++after; }));
    QCOMPARE(after, 1);
    QCOMPARE(state.thePrinterSetup->SetupString(), before);
}

void TestPrinterSetup::pageSetupCancelledChangesNothing()
{
    FakePlatform fake;
    PrinterState state;
    auto stored = fakeSetup(600, 600);
    state.thePrinterSetup = stored;
    printerSetHighestResolution(state);
    const QString before = stored->SetupString();
    fake.onPageSetupDialog = [](PrinterSetup& s) {
        s.setLandscape(true);
        s.setMaxHorizontalResolution(-1);
        return false;
    };
    int after = 0;
    QVERIFY(!pbChangePrintPara_Action(state, [&] { ++after; }));
    QCOMPARE(after, 0);
    QCOMPARE(stored->SetupString(), before);
    QCOMPARE(state.rezX, 300);
    QCOMPARE(state.paperWthPix, 2400);
    QCOMPARE(state.paperHtPix, 3075);
}

void TestPrinterSetup::pageSetupFailureIsReported()
{
    FakePlatform fake;
    PrinterState state; // no set-up yet
    int after = 0;
    QVERIFY(!pbChangePrintPara_Action(state, [&] { ++after; }));
    QCOMPARE(after, 0);
    QCOMPARE(fake.events,
             QStringList({"log: Exception: winMain.pbChangePrintPara.Action",
                          "box: --- Exception ---\nWINDOW: winMain\nCONTROL: pbChangePrintPara\n"
                          "EVENT: Action\nwinMain.pbChangePrintPara.Action"}));
}

void TestPrinterSetup::setUpDialogReadsTheSizeOnly()
{
    FakePlatform fake;
    PrinterState state;
    auto stored = fakeSetup(600, 600);
    state.thePrinterSetup = stored;
    printerSetHighestResolution(state);
    PrinterSetup* shown = nullptr;
    fake.onPageSetupDialog = [&](PrinterSetup& s) {
        shown = &s;
        stored->paperHeightInch = 14; // US Legal
        return false;                 // cancel or accept is not looked at
    };
    printerSetUpDialog(state);
    QCOMPARE(shown, static_cast<PrinterSetup*>(stored.get())); // straight on the stored one
    QCOMPARE(state.paperHtPix, 14 * 300 - 75 - 150);
    QCOMPARE(state.rezX, 300);
}

void TestPrinterSetup::setUpDialogFailureSaysWhy()
{
    FakePlatform fake;
    PrinterState state;
    state.thePrinterSetup = fakeSetup(600, 600);
    printerSetHighestResolution(state);
    const int height = state.paperHtPix;
    fake.onPageSetupDialog = [](PrinterSetup&) -> bool {
        throw IOException("The page set-up could not be shown");
    };
    fake.clear();
    printerSetUpDialog(state);
    QCOMPARE(fake.events,
             QStringList({"pagesetup", "log: Exception - winMain.printerSetUpDialog",
                          boxed("printerSetUpDialog", "The page set-up could not be shown")}));
    QCOMPARE(state.paperHtPix, height); // nothing read after the failure
}

void TestPrinterSetup::toggleTurnsThePage()
{
    FakePlatform fake;
    PrinterState state;
    state.thePrinterSetup = fakeSetup(600, 600);
    printerSetHighestResolution(state);
    toggleLandscapePortrait(state);
    QVERIFY(state.thePrinterSetup->Landscape());
    QCOMPARE(state.paperWthPix, state.thePrinterSetup->Width());
    QCOMPARE(state.paperHtPix, state.thePrinterSetup->Height());
    QCOMPARE(state.paperWthPix, 11 * state.thePrinterSetup->HorizontalResolution() -
                                    2 * state.thePrinterSetup->HorizontalResolution() / 4);
    QCOMPARE(state.rezX, 300);
    toggleLandscapePortrait(state);
    QVERIFY(!state.thePrinterSetup->Landscape());
    QVERIFY(fake.events.isEmpty());
}

void TestPrinterSetup::setupStringCopiesQtSettings()
{
    FakePlatform fake;
    QTemporaryDir dir;
    auto a = QtPrinterSetup::pdf(dir.filePath("a.pdf"));
    a->qprinter()->setPageSize(QPageSize(QPageSize::A3));
    a->qprinter()->setPageMargins(QMarginsF(10, 12, 14, 16), QPageLayout::Millimeter);
    a->setLandscape(true);
    a->qprinter()->setCopyCount(2);
    a->qprinter()->setColorMode(QPrinter::GrayScale);
    a->qprinter()->setFullPage(true);
    a->qprinter()->setCollateCopies(false);
    a->qprinter()->setPaperSource(QPrinter::Manual);
    a->setMaxHorizontalResolution(300);
    a->setMaxVerticalResolution(300);
    auto b = QtPrinterSetup::pdf(QString());
    QCOMPARE(b->HorizontalResolution(), 1200);
    b->setSetupString(a->SetupString());
    QCOMPARE(b->SetupString(), a->SetupString());
    QVERIFY(b->Landscape());
    QCOMPARE(b->HorizontalResolution(), 300);
    QCOMPARE(b->PageWidth(), a->PageWidth());
    QCOMPARE(b->PageHeight(), a->PageHeight());
    QCOMPARE(b->Width(), a->Width());
    QCOMPARE(b->Height(), a->Height());
    QCOMPARE(b->PageLeft(), a->PageLeft());
    QCOMPARE(b->PageTop(), a->PageTop());
    QCOMPARE(b->qprinter()->outputFileName(), dir.filePath("a.pdf"));
    QCOMPARE(b->qprinter()->copyCount(), 2);
    QCOMPARE(b->qprinter()->colorMode(), QPrinter::GrayScale);
    QVERIFY(b->qprinter()->fullPage());
    QVERIFY(!b->qprinter()->collateCopies());
    QCOMPARE(b->qprinter()->paperSource(), QPrinter::Manual);
    QCOMPARE(b->PageLeft(), 0); // the whole paper is drawn on
}

void TestPrinterSetup::foreignSetupStringIsRefused()
{
    FakePlatform fake;
    auto b = QtPrinterSetup::pdf(QString());
    const QString before = b->SetupString();
    for (const QString& s : {QString(), QString("garbage"), QString("{\"kind\":\"other\"}"),
                             FakePrinterSetup().SetupString()})
        QVERIFY_THROWS_EXCEPTION(InvalidArgumentException, b->setSetupString(s));
    QCOMPARE(b->SetupString(), before);
    QVERIFY_THROWS_EXCEPTION(InvalidArgumentException, FakePrinterSetup().setSetupString(before));
}

void TestPrinterSetup::chosenPrinterIsLearntWhenRead()
{
    // The print dialog picks a printer of 200 dpi: a job would print on it at once, but the
    // set-up reports it only once it has read it again.
    FakePlatform fake;
    auto setup = fakeSetup(600, 600);
    PrinterState state;
    state.thePrinterSetup = setup;
    printerSetHighestResolution(state);
    setup->choosePrinter(200, 200);
    printerSetHighestResolution(state);
    QCOMPARE(state.rezX, 300);
    QCOMPARE(setup->jobPage().horizontalResolution, 200);
    QCOMPARE(setup->jobPage().width, 1600);
    setup->readChosenPrinter();
    QCOMPARE(setup->printerReads, 1);
    printerSetHighestResolution(state);
    QCOMPARE(state.rezX, 200);
    QCOMPARE(state.rezY, 200);
    QCOMPARE(state.paperWthPix, 1600);
    const JobPage page = setup->jobPage();
    QCOMPARE(
        QList<int>({page.horizontalResolution, page.verticalResolution, page.width, page.height}),
        QList<int>({200, 200, 1600, 2050}));

    // The desktop set-up: what a dialog left on the printer is brought back within the limits.
    QTemporaryDir dir;
    auto pdf = QtPrinterSetup::pdf(dir.filePath("job.pdf"));
    state.thePrinterSetup = pdf;
    printerSetHighestResolution(state);
    pdf->qprinter()->setResolution(1200);
    pdf->readChosenPrinter();
    QCOMPARE(pdf->HorizontalResolution(), 300);
    const JobPage pdfPage = pdf->jobPage();
    QCOMPARE(QList<int>({pdfPage.horizontalResolution, pdfPage.verticalResolution, pdfPage.width,
                         pdfPage.height}),
             QList<int>({300, 300, pdf->Width(), pdf->Height()}));
    QVERIFY(fake.events.isEmpty());
}

void TestPrinterSetup::printDialogCancelGivesNoPage()
{
    FakePlatform fake;
    auto setup = fakeSetup(600, 600);
    QVERIFY(!OpenPrinterDialog(*setup));
    QCOMPARE(setup->jobsBegun, 0);
    fake.printAnswers = {true};
    setup->setMaxHorizontalResolution(72);
    setup->setMaxVerticalResolution(72);
    Ref<Graphics> page = OpenPrinterDialog(*setup);
    QVERIFY(page);
    QCOMPARE(page->Width(), 8 * 72);
    QCOMPARE(page->Height(), qRound(10.25 * 72));
    QCOMPARE(page->Resolution(), 72);
    page->NextPage();
    QCOMPARE(page->pageCount(), 2);
    page->finish();
    QCOMPARE(setup->lastJob->pages().size(), 2);
    QVERIFY_THROWS_EXCEPTION(NilObjectException, page->painter());
    QCOMPARE(fake.events, QStringList({"print", "print"}));
}

void TestPrinterSetup::printDialogGetsAFreshPrinter()
{
    FakePlatform fake;
    QTemporaryDir dir;
    const QString file = dir.filePath("job.pdf");
    auto setup = QtPrinterSetup::pdf(file);
    QPrinter* before = setup->qprinter();
    before->setPageSize(QPageSize(QPageSize::A3));
    before->setPageMargins(QMarginsF(10, 12, 14, 16), QPageLayout::Millimeter);
    before->setPageOrientation(QPageLayout::Landscape);
    before->setCopyCount(3);
    before->setColorMode(QPrinter::GrayScale);
    before->setFullPage(true);
    setup->setMaxHorizontalResolution(150);
    setup->setMaxVerticalResolution(200);
    QCOMPARE(before->resolution(), 150);
    const QString settings = setup->SetupString();

    // The dialog is shown on another printer that holds all of it, and makes its own choices.
    QPrinter* shown = nullptr;
    fake.onPrintDialog = [&](PrinterSetup& s) {
        shown = s.qprinter();
        [&] {
            QCOMPARE(&s, static_cast<PrinterSetup*>(setup.get()));
            QVERIFY(shown && shown != before);
            QCOMPARE(shown->outputFormat(), QPrinter::PdfFormat);
            QCOMPARE(shown->outputFileName(), file);
            QCOMPARE(shown->pageLayout().pageSize().id(), QPageSize::A3);
            QCOMPARE(shown->pageLayout().orientation(), QPageLayout::Landscape);
            QCOMPARE(shown->pageLayout().margins(QPageLayout::Millimeter),
                     QMarginsF(10, 12, 14, 16));
            QCOMPARE(shown->resolution(), 150);
            QCOMPARE(shown->copyCount(), 3);
            QCOMPARE(shown->colorMode(), QPrinter::GrayScale);
            QVERIFY(shown->fullPage());
        }();
        shown->setPrintRange(QPrinter::PageRange);
        shown->setFromTo(2, 3);
        shown->setCollateCopies(false);
        return true;
    };
    Ref<Graphics> page = OpenPrinterDialog(*setup);
    QVERIFY(page);
    QCOMPARE(setup->qprinter(), shown);
    QCOMPARE(setup->MaxHorizontalResolution(), 150);
    QCOMPARE(setup->MaxVerticalResolution(), 200);
    // The set-up keeps the collation chosen, not the page range: each job prints every sheet.
    auto kept = QtPrinterSetup::pdf(QString());
    kept->setSetupString(settings);
    kept->qprinter()->setCollateCopies(false);
    QCOMPARE(setup->SetupString(), kept->SetupString());
    // The job prints on the printer the dialog chose for.
    QCOMPARE(page->Resolution(), 150);
    QCOMPARE(shown->fromPage(), 2);
    QCOMPARE(shown->toPage(), 3);
    QVERIFY(!shown->collateCopies());
    QVERIFY(shown->paintingActive());
    QCOMPARE(page->finish(), QString());
    QVERIFY(isWholePdfFile(file));

    // A set-up with no printer of its own is shown as it is.
    auto testDouble = fakeSetup(600, 600);
    const QString fakeSettings = testDouble->SetupString();
    fake.onPrintDialog = nullptr;
    fake.printAnswers = {true};
    QVERIFY(OpenPrinterDialog(*testDouble));
    QCOMPARE(testDouble->SetupString(), fakeSettings);
}

void TestPrinterSetup::jobKeepsItsPrinterWhenRenewed()
{
    // A fresh printer taken while a job still draws (no window does so) leaves the job whole.
    FakePlatform fake;
    QTemporaryDir dir;
    const QString file = dir.filePath("job.pdf");
    auto setup = QtPrinterSetup::pdf(file);
    QPrinter* first = setup->qprinter();
    Ref<Graphics> page = setup->beginJob();
    page->painter().drawLine(0, 0, 100, 100);
    setup->renewPrinter();
    QVERIFY(setup->qprinter() != first);
    QVERIFY(!setup->qprinter()->paintingActive());
    page->painter().drawLine(0, 100, 100, 0);
    page->NextPage();
    page->painter().drawLine(0, 0, 100, 100);
    QCOMPARE(page->Resolution(), 1200);
    QCOMPARE(page->finish(), QString());
    QVERIFY(isWholePdfFile(file));
    QCOMPARE(pdfPageCount(file), 2);
}

void TestPrinterSetup::pdfJobHasItsPages()
{
    FakePlatform fake;
    QTemporaryDir dir;
    const QString file = dir.filePath("job.pdf");
    auto setup = QtPrinterSetup::pdf(file);
    PrinterState state;
    state.thePrinterSetup = setup;
    printerSetHighestResolution(state);
    fake.printAnswers = {true};
    state.gPrinter = OpenPrinterDialog(*setup);
    QVERIFY(state.gPrinter);
    QCOMPARE(state.gPrinter->Resolution(), 300);
    QCOMPARE(state.gPrinter->Width(), state.paperWthPix);
    state.gPrinter->painter().drawLine(0, 0, 100, 100);
    state.gPrinter->NextPage();
    state.gPrinter->painter().drawLine(0, 0, 100, 100);
    state.gPrinter = nullptr; // letting go of the page ends the job
    QFile pdf(file);
    QVERIFY(pdf.open(QIODevice::ReadOnly));
    const QByteArray bytes = pdf.readAll();
    QVERIFY(bytes.startsWith("%PDF"));
    QCOMPARE(bytes.count("/Type /Page\n") + bytes.count("/Type /Page\r") +
                 bytes.count("/Type /Page "),
             2);
}

namespace {
// The bytes of a PDF file of one page, as Qt's PDF printer writes it.
QByteArray wholePdf()
{
    QTemporaryDir dir;
    const QString file = dir.filePath("whole.pdf");
    {
        auto setup = QtPrinterSetup::pdf(file);
        PrinterGraphics page(*setup->qprinter(), nullptr);
        page.painter().drawLine(0, 0, 100, 100);
    }
    QFile pdf(file);
    return pdf.open(QIODevice::ReadOnly) ? pdf.readAll() : QByteArray();
}
} // namespace

void TestPrinterSetup::wholePdfFile_data()
{
    QTest::addColumn<QString>("kind"); // "file", "missing" or "folder"
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("whole");
    const QByteArray pdf = wholePdf();
    QVERIFY(pdf.trimmed().endsWith("%%EOF"));
    const QByteArray bare = pdf.trimmed();
    QTest::newRow("as written") << "file" << pdf << true;
    QTest::newRow("the mark last") << "file" << bare << true;
    QTest::newRow("white space after the mark") << "file" << bare + " \t\r\n\f\0\n" << true;
    QTest::newRow("cut in half") << "file" << pdf.left(pdf.size() / 2) << false;
    QTest::newRow("the mark's last byte lost") << "file" << bare.chopped(1) << false;
    QTest::newRow("more after the mark") << "file" << bare + "\n1 0 obj" << false;
    QTest::newRow("empty") << "file" << QByteArray() << false;
    QTest::newRow("no file") << "missing" << QByteArray() << false;
    QTest::newRow("a folder") << "folder" << QByteArray() << false;
}

void TestPrinterSetup::wholePdfFile()
{
    QFETCH(QString, kind);
    QFETCH(QByteArray, bytes);
    QFETCH(bool, whole);
    QTemporaryDir dir;
    const QString path = dir.filePath("job.pdf");
    if (kind == "file") {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QCOMPARE(file.write(bytes), bytes.size());
    } else if (kind == "folder") {
        QVERIFY(QDir(dir.path()).mkdir("job.pdf"));
    }
    QCOMPARE(isWholePdfFile(path), whole);
}

namespace {
// A page heavy enough that a few of them fill the write buffers several times over.
void drawHeavyPage(QPainter& g)
{
    for (int k = 0; k < 2000; ++k)
        g.drawLine(k, 0, 100, k);
}

// What the end of a PDF job written to `target` says: "incomplete" (a file not written to its
// end), "device" (a device that had no room for it) or "temporary folder" (the file made first
// for a device, in `temporaryFolder`, not written whole); nothing for "".
QString jobEndLine(const QString& said, const QString& target, const QString& temporaryFolder)
{
    const QString path = QDir::toNativeSeparators(target);
    if (said == "incomplete")
        return QString("The PDF file \"%1\" is incomplete and cannot be used: it could not be "
                       "written to its end. The disk may be full, or the file was moved or "
                       "deleted while it was written.")
            .arg(path);
    if (said == "device")
        return QString("The PDF could not be written to \"%1\": No space left on device.")
            .arg(path);
    if (said == "temporary folder")
        return QString("The PDF could not be written to \"%1\": it is made first in the "
                       "temporary folder \"%2\", and it could not be written there to its end; "
                       "that folder's disk may be full. Nothing was written to \"%1\".")
            .arg(path, QDir::toNativeSeparators(temporaryFolder));
    return {};
}

// What is in `folder`, hidden entries included.
QStringList entries(const QString& folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System |
                                  QDir::NoDotAndDotDot);
}

// A named pipe in `folder` and its reading end, opened without waiting for a writer.
struct Pipe
{
    QString path;
    int reader = -1;
    explicit Pipe(const QString& folder) : path(folder + "/job.pdf")
    {
        if (::mkfifo(QFile::encodeName(path).constData(), 0600) == 0)
            reader = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    }
    ~Pipe() { closeReader(); }
    Pipe(const Pipe&) = delete;
    Pipe& operator=(const Pipe&) = delete;
    void closeReader()
    {
        if (reader >= 0) ::close(reader);
        reader = -1;
    }
    // All that was written so far, without waiting for more.
    QByteArray readAll() const
    {
        QByteArray bytes;
        char chunk[4096];
        for (ssize_t got; (got = ::read(reader, chunk, sizeof chunk)) > 0;)
            bytes.append(chunk, got);
        return bytes;
    }
};
} // namespace

void TestPrinterSetup::pdfJobEnded_data()
{
    QTest::addColumn<QString>("target"); // "new file", "old file" (one there before) or a device
    QTest::addColumn<QString>("during"); // "", "disk full" or "removed"
    QTest::addColumn<int>("pages");
    QTest::addColumn<QString>("said"); // what the end says: see jobEndLine
    QTest::newRow("whole") << "new file"
                           << "" << 3 << "";
    QTest::newRow("whole over a file there before") << "old file"
                                                    << "" << 3 << "";
    QTest::newRow("cut short") << "new file"
                               << "disk full" << 6 << "incomplete";
    QTest::newRow("removed") << "new file"
                             << "removed" << 1 << "incomplete";
    QTest::newRow("cut short over a file there before") << "old file"
                                                        << "disk full" << 6 << "incomplete";
    // A device keeps nothing to read back: the job is written to a file first, and copied.
    QTest::newRow("/dev/null") << "/dev/null"
                               << "" << 3 << "";
    QTest::newRow("/dev/null, one page") << "/dev/null"
                                         << "" << 1 << "";
    QTest::newRow("/dev/full, one page") << "/dev/full"
                                         << "" << 1 << "device";
    QTest::newRow("/dev/full, two pages") << "/dev/full"
                                          << "" << 2 << "device";
    QTest::newRow("/dev/full") << "/dev/full"
                               << "" << 6 << "device";
    // The disk of the temporary folder fills up: the device is not to blame.
    QTest::newRow("/dev/null, temporary folder full") << "/dev/null"
                                                      << "disk full" << 6 << "temporary folder";
    QTest::newRow("/dev/full, temporary folder full") << "/dev/full"
                                                      << "disk full" << 6 << "temporary folder";
}

void TestPrinterSetup::pdfJobEnded()
{
    QFETCH(QString, target);
    QFETCH(QString, during);
    QFETCH(int, pages);
    QFETCH(QString, said);
    FakePlatform fake;
    QTemporaryDir dir;
    QVERIFY(QDir(dir.path()).mkdir("tmp"));
    const QString temporaryFolder = QFileInfo(dir.filePath("tmp")).canonicalFilePath();
    const TemporaryFolder inTest(temporaryFolder);
    const bool device = !target.endsWith("file");
    const QString file = device ? target : dir.filePath("job.pdf");
    if (device && !QFileInfo::exists(file)) QSKIP("no such device here");
    if (target == "old file") {
        QFile old(file);
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write("an older file");
    }
    auto setup = QtPrinterSetup::pdf(file);
    QPrinter* printer = setup->qprinter();
    std::optional<FileSizeLimit> full;
    if (during == "disk full") {
        full.emplace(20000);
        if (!full->isSet()) QSKIP("the file size limit cannot be set");
    }
    Ref<Graphics> job = setup->beginJob();
    // A device's job is written into the temporary folder first; the set-up still names the
    // device, so that a fresh printer taken meanwhile (no window does so) names it too.
    QCOMPARE(QFileInfo(printer->outputFileName()).absolutePath() == temporaryFolder, device);
    setup->renewPrinter();
    QCOMPARE(setup->qprinter()->outputFileName(), file);
    try {
        for (int page = 1; page <= pages; ++page) {
            if (page > 1) job->NextPage();
            drawHeavyPage(job->painter());
        }
    } catch (const OutputCutShortException&) {
        QVERIFY(!said.isEmpty()); // nothing more of the job is drawn
    }
    if (during == "removed") QVERIFY(QFile::remove(file));
    const QString line = job->finish();
    full.reset();
    QCOMPARE(line, jobEndLine(said, file, temporaryFolder));
    QCOMPARE(job->finish(), QString()); // ended once
    QCOMPARE(printer->outputFileName(), file);
    QCOMPARE(entries(temporaryFolder), QStringList()); // nothing left behind
    if (!device && during != "removed") {
        QCOMPARE(isWholePdfFile(file), said.isEmpty());
        if (said.isEmpty()) QCOMPARE(pdfPageCount(file), pages);
    }
    QVERIFY(fake.events.isEmpty()); // the page says it; the job shows it
}

void TestPrinterSetup::deviceJobThatCannotBegin_data()
{
    QTest::addColumn<QString>("target");          // "pipe" (one that nobody reads) or a device
    QTest::addColumn<QString>("temporaryFolder"); // "folder", "missing" or "file"
    QTest::addColumn<QString>("why");             // "%1": the temporary folder
    QTest::newRow("a pipe nobody reads") << "pipe"
                                         << "folder"
                                         << "no program is reading from it.";
    QTest::newRow("no temporary folder")
        << "/dev/null"
        << "missing"
        << "it is made first in the temporary folder \"%1\", which does not exist.";
    QTest::newRow("a file as the temporary folder")
        << "/dev/null"
        << "file"
        << "it is made first in the temporary folder \"%1\", where no file could be made: Not a "
           "directory.";
}

void TestPrinterSetup::deviceJobThatCannotBegin()
{
    QFETCH(QString, target);
    QFETCH(QString, temporaryFolder);
    QFETCH(QString, why);
    FakePlatform fake;
    QTemporaryDir dir;
    const QString folder = dir.filePath("tmp");
    if (temporaryFolder == "folder") QVERIFY(QDir(dir.path()).mkdir("tmp"));
    if (temporaryFolder == "file") QVERIFY(QFile(folder).open(QIODevice::WriteOnly));
    std::optional<Pipe> pipe;
    if (target == "pipe") {
        pipe.emplace(dir.path());
        pipe->closeReader(); // nobody reads: a job that waited for a reader would never end
        target = pipe->path;
    }
    if (!QFileInfo::exists(target)) QSKIP("no such device or pipe here");
    const TemporaryFolder inTest(folder);
    auto setup = QtPrinterSetup::pdf(target);
    try {
        setup->beginJob();
        QFAIL("the job began");
    } catch (const JobNotBegunException& e) {
        QCOMPARE(e.message(), QString("The PDF could not be written to \"%1\": ")
                                      .arg(QDir::toNativeSeparators(target)) +
                                  why.arg(QDir::toNativeSeparators(folder)));
    }
    QCOMPARE(setup->qprinter()->outputFileName(), target);
    QVERIFY(!setup->qprinter()->paintingActive());
    if (temporaryFolder == "folder") QCOMPARE(entries(folder), QStringList());
}

void TestPrinterSetup::deviceJobLetGoLeavesNothing()
{
    // A job dropped part way, as when a failure unwinds past it, still takes its file away.
    if (!QFileInfo::exists("/dev/null")) QSKIP("no such device here");
    FakePlatform fake;
    QTemporaryDir dir;
    QVERIFY(QDir(dir.path()).mkdir("tmp"));
    const TemporaryFolder inTest(dir.filePath("tmp"));
    auto setup = QtPrinterSetup::pdf("/dev/null");
    Ref<Graphics> job = setup->beginJob();
    drawHeavyPage(job->painter());
    QCOMPARE(entries(dir.filePath("tmp")).size(), 1);
    job = nullptr;
    QCOMPARE(entries(dir.filePath("tmp")), QStringList());
    QCOMPARE(setup->qprinter()->outputFileName(), QString("/dev/null"));
    QVERIFY(fake.events.isEmpty());
}

void TestPrinterSetup::pipeTakesTheWholePdf()
{
    FakePlatform fake;
    QTemporaryDir dir;
    QVERIFY(QDir(dir.path()).mkdir("tmp"));
    const TemporaryFolder inTest(dir.filePath("tmp"));
    const Pipe pipe(dir.path());
    if (pipe.reader < 0) QSKIP("no named pipe here");
    auto setup = QtPrinterSetup::pdf(pipe.path);
    // A page far smaller than what a pipe holds: writing it never waits for the reader.
    Ref<Graphics> job = setup->beginJob();
    job->painter().drawLine(0, 0, 100, 100);
    QCOMPARE(job->finish(), QString());
    const QByteArray bytes = pipe.readAll();
    QVERIFY(bytes.startsWith("%PDF"));
    QVERIFY(bytes.trimmed().endsWith("%%EOF"));
    QCOMPARE(entries(dir.filePath("tmp")), QStringList());
    QCOMPARE(setup->qprinter()->outputFileName(), pipe.path);
}

namespace {
int brokenPipeSignals = 0;
void countBrokenPipe(int)
{
    ++brokenPipeSignals;
}
} // namespace

void TestPrinterSetup::pipeWhoseReaderQuitsIsNamed()
{
    FakePlatform fake;
    QTemporaryDir dir;
    QVERIFY(QDir(dir.path()).mkdir("tmp"));
    const TemporaryFolder inTest(dir.filePath("tmp"));
    Pipe pipe(dir.path());
    if (pipe.reader < 0) QSKIP("no named pipe here");
    // What the program does on a broken pipe is its own again once the job has ended.
    struct sigaction counting
    {};
    counting.sa_handler = countBrokenPipe;
    sigemptyset(&counting.sa_mask);
    struct sigaction before
    {};
    QCOMPARE(::sigaction(SIGPIPE, &counting, &before), 0);
    brokenPipeSignals = 0;
    auto setup = QtPrinterSetup::pdf(pipe.path);
    Ref<Graphics> job = setup->beginJob();
    job->painter().drawLine(0, 0, 100, 100);
    pipe.closeReader(); // the reader quits before the job is written
    const QString line = job->finish();
    struct sigaction after
    {};
    ::sigaction(SIGPIPE, &before, &after);
    QCOMPARE(line, QString("The PDF could not be written to \"%1\": Broken pipe.")
                       .arg(QDir::toNativeSeparators(pipe.path)));
    QCOMPARE(brokenPipeSignals, 0);
    QVERIFY(after.sa_handler == countBrokenPipe);
    QCOMPARE(entries(dir.filePath("tmp")), QStringList());
}

void TestPrinterSetup::copiesLeftToTheProgram_data()
{
    QTest::addColumn<bool>("printerMakesCopies");
    QTest::addColumn<int>("chosen");
    QTest::addColumn<bool>("collate");
    QTest::addColumn<int>("copies");
    QTest::addColumn<bool>("collated");
    // A printer of the print system is handed the count and makes the copies: the job prints
    // one, whatever the collation.
    QTest::newRow("printer makes 3, not collated") << true << 3 << false << 1 << true;
    QTest::newRow("printer makes 3, collated") << true << 3 << true << 1 << true;
    // The PDF printer makes none: the job prints them all, in the order chosen.
    QTest::newRow("PDF, 3 not collated") << false << 3 << false << 3 << false;
    QTest::newRow("PDF, 3 collated") << false << 3 << true << 3 << true;
    QTest::newRow("PDF, 1") << false << 1 << false << 1 << false;
    // A count below one still prints the job once.
    QTest::newRow("PDF, 0") << false << 0 << true << 1 << true;
}

void TestPrinterSetup::copiesLeftToTheProgram()
{
    QFETCH(bool, printerMakesCopies);
    QFETCH(int, chosen);
    QFETCH(bool, collate);
    QFETCH(int, copies);
    QFETCH(bool, collated);
    const JobCopies left = copiesLeftToProgram(printerMakesCopies, chosen, collate);
    QCOMPARE(left.copies, copies);
    QCOMPARE(left.collate, collated);
}

QTEST_MAIN(TestPrinterSetup)
#include "tst_printer_setup.moc"
