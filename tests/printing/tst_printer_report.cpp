// The printer-parameter report, byte for byte through Qt's PDF printer, with the paper names,
// the number patterns and the failure that leaves the old report standing.
#include "model/NumberFormat.h"
#include "platform/QtPrinterSetup.h"
#include "platform/testing/FakePlatform.h"
#include "platform/testing/FakePrinterSetup.h"
#include "printing/PrinterReport.h"
#include "printing/PrinterSetupActions.h"

#include <QPrinter>
#include <QtTest>

#include "tests/support/PrinterReportLetter300.h"

using namespace vp;

namespace {

Ref<FakePrinterSetup> paper(double w, double h, bool landscape, int dpi)
{
    // Both resolutions get the same `dpi`, so a row's pixel figures are its inches times `dpi`. A
    // `dpi` of 0 gives the set-up that `failureKeepsTheOldReport` expects to be refused.
    auto s = std::make_shared<FakePrinterSetup>();
    s->offeredHorizontal = s->offeredVertical = dpi;
    s->paperWidthInch = w;
    s->paperHeightInch = h;
    s->landscape = landscape;
    return s;
}
} // namespace

class TestPrinterReport : public QObject
{
    Q_OBJECT
  private slots:
    void letterThroughQtPdfPrinter();
    void paperNames_data();
    void paperNames();
    void reportNamesThePaper_data();
    void reportNamesThePaper();
    void marginPatterns();
    void patterns_data();
    void patterns();
    void failureKeepsTheOldReport();
};

void TestPrinterReport::letterThroughQtPdfPrinter()
{
    FakePlatform fake;
    QTemporaryDir dir;
    // A Qt PDF printer writing into the temporary folder. The report is read from the set-up and
    // checked against the fixture byte for byte.
    auto setup = QtPrinterSetup::pdf(dir.filePath("report.pdf"));
    setup->qprinter()->setPageSize(QPageSize(QPageSize::Letter));
    // QMarginsF takes left, top, right, bottom, so the bottom margin is half an inch and the other
    // three a quarter.
    setup->qprinter()->setPageMargins(QMarginsF(0.25, 0.25, 0.25, 0.5), QPageLayout::Inch);
    PrinterState state;
    state.thePrinterSetup = setup;
    // The resolution is chosen before the report is written, because every pixel figure in the
    // report depends on it.
    printerSetHighestResolution(state);
    QString text;
    QVERIFY(ShowUserPrintParameters(state.thePrinterSetup, text));
    QCOMPARE(text.toUtf8(), QByteArray(fixtures::kLetter300));

    // Turned to landscape the page is 11 by 8.5 inches: US Letter again, by its second row.
    setup->setLandscape(true);
    QVERIFY(ShowUserPrintParameters(state.thePrinterSetup, text));
    // At 300 dpi the turned page is 11 × 300 = 3,300 pixels wide and 8.5 × 300 = 2,550 high.
    QVERIFY(text.contains("        Width: 3,300  Height: 2,550\n"));
    QVERIFY(text.endsWith("PAPER SIZE\n    US Letter\n\nORIENTATION\n    Landscape"));
    QVERIFY(fake.events.isEmpty());
}

void TestPrinterReport::paperNames_data()
{
    QTest::addColumn<double>("w");
    QTest::addColumn<double>("h");
    QTest::addColumn<bool>("landscape");
    QTest::addColumn<QString>("name");
    QTest::newRow("letter") << 8.5 << 11.0 << false << "US Letter";
    QTest::newRow("letter turned") << 11.0 << 8.5 << true << "US Letter";
    QTest::newRow("legal") << 8.5 << 14.0 << false << "US Legal";
    QTest::newRow("legal turned") << 14.0 << 8.5 << true << "US Legal";
    QTest::newRow("A3") << 11.7 << 16.5 << false << "A3";
    QTest::newRow("A3 turned") << 16.5 << 11.7 << true << "A3";
    QTest::newRow("A4") << 8.3 << 11.7 << false << "A4";
    QTest::newRow("A4 turned") << 11.7 << 8.3 << true << "A4";
    QTest::newRow("A5") << 5.8 << 8.3 << false << "A5";
    QTest::newRow("A5 turned") << 8.3 << 5.8 << true << "A5";
    // A size is named only when the landscape flag agrees with which side is longer. Letter
    // dimensions with the wrong flag get an empty name, as does a page 0.1 inch narrower than
    // letter.
    QTest::newRow("letter size, landscape flag") << 8.5 << 11.0 << true << "";
    QTest::newRow("letter turned, portrait flag") << 11.0 << 8.5 << false << "";
    QTest::newRow("8.4 by 11") << 8.4 << 11.0 << false << "";
}

void TestPrinterReport::paperNames()
{
    QFETCH(double, w);
    QFETCH(double, h);
    QFETCH(bool, landscape);
    QFETCH(QString, name);
    QCOMPARE(paperName(w, h, landscape), name);
}

void TestPrinterReport::reportNamesThePaper_data()
{
    QTest::addColumn<Ref<FakePrinterSetup>>("setup");
    QTest::addColumn<QString>("name");
    // A4 is 8.27 by 11.69 inches.
    QTest::newRow("A4 at 300 dpi, landscape") << paper(8.27, 11.69, true, 300) << "A4";
    // The same 8.27 by 11.69 inch page is named A4 at 72 dpi as at 300, so the name comes from the
    // inches and not from the pixels.
    QTest::newRow("A4 at 72 dpi, portrait") << paper(8.27, 11.69, false, 72) << "A4";
    QTest::newRow("8.4 by 11: no name") << paper(8.4, 11, false, 300) << "";
    // The page is 8.5 by 11 inches as it lies, but flagged landscape.
    QTest::newRow("8.5 by 11, landscape flag") << paper(11, 8.5, true, 300) << "";
}

void TestPrinterReport::reportNamesThePaper()
{
    FakePlatform fake;
    QFETCH(Ref<FakePrinterSetup>, setup);
    QFETCH(QString, name);
    QString text;
    QVERIFY(ShowUserPrintParameters(setup, text));
    const QString orientation = setup->landscape ? "Landscape" : "Portrait";
    const QString inchMargins = text.section('\n', 17, 17);
    QVERIFY(inchMargins.startsWith("        Top: "));
    if (name.isEmpty()) {
        QVERIFY(!text.contains("PAPER SIZE"));
        QVERIFY(text.endsWith(inchMargins + "\n\nORIENTATION\n    " + orientation));
    } else {
        QVERIFY(text.endsWith(inchMargins + "\n\nPAPER SIZE\n    " + name +
                              "\n\nORIENTATION\n    " + orientation));
    }
    // The report ends with the orientation word and no newline after it.
    QVERIFY(!text.endsWith('\n'));
}

void TestPrinterReport::marginPatterns()
{
    // The top margin is written without grouping, the other three with it.
    FakePlatform fake;
    auto setup = paper(11, 17, false, 300);
    setup->marginTopInch = setup->marginLeftInch = 10.0 / 3;
    setup->marginRightInch = 0;
    setup->marginBottomInch = 0;
    QString text;
    QVERIFY(ShowUserPrintParameters(setup, text));
    QCOMPARE(text.section('\n', 9, 9),
             QString("        Top: 1000  Left: 1,000  Bottom: 0  Right: 0"));
    QCOMPARE(text.section('\n', 17, 17),
             QString("        Top: 3.333  Left: 3.333  Bottom: 0.000  Right: 0.000"));
}

void TestPrinterReport::patterns_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<QString>("text");
    QTest::newRow("resolution") << 300.0 << "-###"
                                << "300";
    // Digits beyond the pattern's placeholders are still written: 1200 under "-###" keeps all four
    // digits.
    QTest::newRow("resolution past the placeholders") << 1200.0 << "-###"
                                                      << "1200";
    QTest::newRow("pixels grouped") << 2550.0 << "-##,###"
                                    << "2,550";
    QTest::newRow("pixels under a thousand") << 999.0 << "-##,###"
                                             << "999";
    // A comma in the pattern groups every three digits, however many there are: 1234567 becomes
    // "1,234,567".
    QTest::newRow("pixels past the placeholders") << 1234567.0 << "-##,###"
                                                  << "1,234,567";
    QTest::newRow("negative grouped") << -2550.0 << "-##,###"
                                      << "-2,550";
    QTest::newRow("top margin") << 1000.0 << "-#"
                                << "1000";
    QTest::newRow("margin grouped") << 1000.0 << "##,###"
                                    << "1,000";
    // Zero is written as a single "0", with or without grouping.
    QTest::newRow("no margin") << 0.0 << "##,###"
                               << "0";
    QTest::newRow("no top margin") << 0.0 << "-#"
                                   << "0";
    QTest::newRow("inches") << 0.25 << "-#0.000"
                            << "0.250";
    QTest::newRow("whole inches") << 11.0 << "-#0.000"
                                  << "11.000";
    // "#0.000" always gives three decimals and never groups, so 1234.5 becomes "1234.500".
    QTest::newRow("inches past a thousand") << 1234.5 << "-#0.000"
                                            << "1234.500";
}

void TestPrinterReport::patterns()
{
    QFETCH(double, value);
    QFETCH(QString, pattern);
    QFETCH(QString, text);
    QCOMPARE(formatNumber(value, pattern), text);
}

void TestPrinterReport::failureKeepsTheOldReport()
{
    FakePlatform fake;
    QString text = "the report before";
    // A null set-up is refused, and the text it was given keeps its earlier contents.
    QVERIFY(!ShowUserPrintParameters(nullptr, text));
    QCOMPARE(text, QString("the report before"));
    // A set-up that reports no resolution cannot be turned into inches.
    auto broken = paper(8.5, 11, false, 0);
    QVERIFY(!ShowUserPrintParameters(broken, text));
    QCOMPARE(text, QString("the report before"));
    const QString log = "log: Exception - winMain.ShowUserPrintParameters";
    const QString box = "box: --- Exception ---\nWINDOW: winMain\nMETHOD: ShowUserPrintParameters\n"
                        "winMain.ShowUserPrintParameters";
    // Each of the two failures leaves one log line followed by one message box, in that order,
    // giving four events.
    QCOMPARE(fake.events, QStringList({log, box, log, box}));
}

QTEST_MAIN(TestPrinterReport)
#include "tst_printer_report.moc"
