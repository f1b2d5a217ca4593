// The main window's printer methods: the page-setup button rewrites the report in taPrinter
// (byte for byte through Qt's PDF printer) or, cancelled, changes nothing; the builders, the
// description and the tiling are reached through the window.
#include "app/winMain.h"
#include "platform/QtPrinterSetup.h"
#include "platform/testing/FakePlatform.h"
#include "platform/testing/FakePrinterSetup.h"

#include <QPlainTextEdit>
#include <QPrinter>
#include <QPushButton>
#include <QtTest>

#include "tests/support/PrinterReportLetter300.h"
#include "tests/support/WinMainTestAccess.h"

using namespace vp;

// Tests winMain's printer handling through the window's own methods and, where fields must be set
// directly, through WinMainTestAccess. Each test creates a FakePlatform before the window and
// reads what the window did from its events, logs and boxes. Where real output matters,
// printerSetupFactory hands the window Qt's PDF printer on Letter paper with fixed margins, and
// the report it writes must match the kLetter300 fixture byte for byte. Event_Open must run before
// the page-setup button, because it stores thePrinterSetup; without it the button reports an
// exception. The tiling and description tests fill PrinterState and DesignState by hand and check
// exact coordinates or drawn pixels.
class TestWinMainPrinter : public QObject
{
    Q_OBJECT
  private slots:
    void openEventWritesTheReport();
    void pageSetupAcceptedWritesTheReport();
    void pageSetupCancelledChangesNothing();
    void pageSetupTurnedToLandscape();
    void pageSetupWithoutSetupIsReported();
    void buildersAndTilingThroughTheWindow();
    void descriptionAtTheWindowsResolution();
};

void TestWinMainPrinter::openEventWritesTheReport()
{
    FakePlatform fake;
    QTemporaryDir dir;
    fake.printerSetupFactory = [&] {
        auto s = QtPrinterSetup::pdf(dir.filePath("sheets.pdf"));
        s->qprinter()->setPageSize(QPageSize(QPageSize::Letter));
        s->qprinter()->setPageMargins(QMarginsF(0.25, 0.25, 0.25, 0.5), QPageLayout::Inch);
        return s;
    };
    winMain w;
    QVERIFY(!w.printer().thePrinterSetup);
    QCOMPARE(w.taPrinter()->toPlainText(), QString());
    w.Event_Open();
    QVERIFY(w.printer().thePrinterSetup);
    QCOMPARE(w.printer().thePrinterSetup->HorizontalResolution(),
             300); // Qt's PDF printer offers 1200
    QCOMPARE(w.printer().rezX, 300);
    QCOMPARE(w.printer().rezY, 300);
    // Printable width: 8.5 in at 300 dpi is 2550 pixels, less 0.25 + 0.25 in of side margins (150
    // pixels), gives 2400.
    QCOMPARE(w.printer().paperWthPix, 2400);
    // Printable height: 11 in at 300 dpi is 3300, less 0.25 + 0.5 in of top and bottom margins
    // (225 pixels), gives 3075.
    QCOMPARE(w.printer().paperHtPix, 3075);
    QCOMPARE(w.taPrinter()->toPlainText().toUtf8(), QByteArray(fixtures::kLetter300));
    QVERIFY(fake.boxes.isEmpty());
}

void TestWinMainPrinter::pageSetupAcceptedWritesTheReport()
{
    FakePlatform fake;
    QTemporaryDir dir;
    fake.printerSetupFactory = [&] {
        auto s = QtPrinterSetup::pdf(dir.filePath("sheets.pdf"));
        s->qprinter()->setPageSize(QPageSize(QPageSize::Letter));
        s->qprinter()->setPageMargins(QMarginsF(0.25, 0.25, 0.25, 0.5), QPageLayout::Inch);
        return s;
    };
    winMain w;
    w.Event_Open();
    const Ref<PrinterSetup> stored = w.printer().thePrinterSetup;
    // Placeholder text, so that matching the fixture afterwards proves the report was rewritten
    // rather than left alone.
    w.taPrinter()->setPlainText("the report before");
    // Drops what Event_Open recorded, so events below hold only the page-setup call.
    fake.clear();
    fake.pageSetupAnswers = {true};
    w.pbChangePrintPara()->click();
    QCOMPARE(w.taPrinter()->toPlainText().toUtf8(), QByteArray(fixtures::kLetter300));
    // Accepting the dialog keeps the stored set-up object; the factory is not asked for a new one.
    QCOMPARE(w.printer().thePrinterSetup, stored);
    QCOMPARE(w.printer().rezX, 300);
    QCOMPARE(w.printer().rezY, 300);
    QCOMPARE(w.printer().paperWthPix, 2400);
    QCOMPARE(w.printer().paperHtPix, 3075);
    QCOMPARE(fake.events, QStringList({"pagesetup"}));
}

void TestWinMainPrinter::pageSetupCancelledChangesNothing()
{
    FakePlatform fake;
    winMain w;
    w.Event_Open();
    w.taPrinter()->setPlainText("the report before");
    fake.clear();
    // Captured so the check below shows that the landscape turn made inside a cancelled dialog is
    // not kept.
    const QString settings = w.printer().thePrinterSetup->SetupString();
    fake.onPageSetupDialog = [](PrinterSetup& s) {
        s.setLandscape(true);
        return false;
    };
    w.pbChangePrintPara()->click();
    QCOMPARE(w.taPrinter()->toPlainText(), QString("the report before"));
    QCOMPARE(w.printer().thePrinterSetup->SetupString(), settings);
    QCOMPARE(w.printer().paperWthPix, 2400);
    QCOMPARE(fake.events, QStringList({"pagesetup"}));
}

void TestWinMainPrinter::pageSetupTurnedToLandscape()
{
    FakePlatform fake;
    winMain w;
    w.Event_Open(); // the printer set-up of the test double: a 600 dpi printer, Letter
    fake.onPageSetupDialog = [](PrinterSetup& s) {
        s.setLandscape(true);
        return true;
    };
    w.pbChangePrintPara()->click();
    // Resolution stays 300 although the test double's printer offers 600 dpi.
    QCOMPARE(w.printer().rezX, 300);
    // Landscape swaps the sides: 11 in wide (3300) less the 150 side pixels, 8.5 in high (2550)
    // less the 225 top and bottom pixels.
    QCOMPARE(w.printer().paperWthPix, 3300 - 150);
    QCOMPARE(w.printer().paperHtPix, 2550 - 225);
    const QString report = w.taPrinter()->toPlainText();
    QVERIFY(report.startsWith("DPI Resolution\n    Horizontal: 300  Vertical: 300\n"));
    QVERIFY(report.endsWith("PAPER SIZE\n    US Letter\n\nORIENTATION\n    Landscape"));
}

void TestWinMainPrinter::pageSetupWithoutSetupIsReported()
{
    FakePlatform fake;
    winMain w;
    // No Event_Open, so no set-up is stored and the click ends in the exception path.
    w.pbChangePrintPara()->click();
    QCOMPARE(fake.events,
             QStringList({"log: Exception: winMain.pbChangePrintPara.Action",
                          "box: --- Exception ---\nWINDOW: winMain\nCONTROL: pbChangePrintPara\n"
                          "EVENT: Action\nwinMain.pbChangePrintPara.Action"}));
    // The report is left empty when the action fails.
    QCOMPARE(w.taPrinter()->toPlainText(), QString());
}

void TestWinMainPrinter::buildersAndTilingThroughTheWindow()
{
    FakePlatform fake;
    winMain w;
    OvalShape o;
    w.o2D_Oval(&o, 20, 10, 100, 50, true, 100, QColor(0, 0xFF, 0xFF), 1, 0, QColor(0, 0, 0));
    QCOMPARE(o.X, 110.0);
    QCOMPARE(o.Y, 55.0);
    // A null shape makes o2D_Rect log an exception under its own name instead of drawing.
    w.o2D_Rect(nullptr, 1, 1, 0, 0, false, 0, QColor(0, 0, 0), 1, 0, QColor(0, 0, 0));
    QCOMPARE(fake.logs, QStringList({"Exception - winMain.o2D_Rect"}));
    // A span of 4800 pixels on sheets of 2400 is taken as needing 3 rows or columns.
    QCOMPARE(w.riRequiredRowCol(2400, 4800), 3);
    QCOMPARE(w.rsGridID(2, 3), QString("B3"));

    // Origins from the window's own state: how far the drawing being printed reaches.
    PrinterState& printer = WinMainTestAccess::printer(w);
    DesignState& design = WinMainTestAccess::design(w);
    printer.rezY = 300;
    printer.paperWthPix = 2400;
    printer.paperHtPix = 3150;
    design.currentExtremes = {200, -150, -300, 300};
    int x = 0, y = 0;
    w.getOffsetX_OffsetY_CrossSec(3, 2, 2, 2, x, y);
    QCOMPARE(QPoint(x, y), QPoint(1200, 1377));
    design.currentExtremes = {350, -200, 0, 1200};
    w.getOffsetX_OffsetY_Profile(6, 3, 2, 2, x, y);
    QCOMPARE(QPoint(x, y), QPoint(-2345, 2460));
}

void TestWinMainPrinter::descriptionAtTheWindowsResolution()
{
    FakePlatform fake;
    winMain w;
    PrinterState& printer = WinMainTestAccess::printer(w);
    printer.rezX = 72;
    // A page of 300 by 300 pixels at 72 dpi, the same resolution as rezX, so the text is sized as
    // the window expects.
    auto page = std::make_shared<ImageGraphics>(300, 300, 72);
    printer.gPrinter = page;
    w.drawDescription(w.printer().gPrinter, "Name: Loon\rGrid: A1");
    page->finish();
    // The second copy stands at 167 (size 12, step 120), so that area is drawn on.
    const QImage& img = page->pages().first();
    int dark = 0;
    for (int y = 150; y < 185; ++y)
        for (int x = 167; x < 260; ++x)
            if (qGray(img.pixel(x, y)) < 250) ++dark;
    QVERIFY(dark > 20);
    // With no graphics to draw on, drawDescription logs its exception rather than drawing.
    printer.gPrinter = nullptr;
    w.drawDescription(w.printer().gPrinter, "Name: Loon");
    QCOMPARE(fake.logs, QStringList({"Exception - winMain.drawDescription"}));
}

QTEST_MAIN(TestWinMainPrinter)
#include "tst_winmain_printer.moc"
