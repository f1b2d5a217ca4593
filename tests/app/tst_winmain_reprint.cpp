// Printing again after a print to PDF that the disk cut short: in the same window, every later
// print is whole, with the pages of a print made before the failure and no box, whether it is
// of the stations, the bow, the stern or a hidden test page, and after "Change …" as well. And
// the next print dialog opens on what was chosen in the last one, whole print or cut short,
// save the pages to print and their order: every job prints all its sheets, first page first.
#include "../printing/PdfPages.h"
#include "app/winMain.h"
#include "model/PrintFileTypes.h"
#include "platform/Graphics.h"
#include "platform/testing/FakePlatform.h"
#include "tests/support/Examples.h"
#include "tests/support/FileSizeLimit.h"
#include "tests/support/LetterPdf.h"
#include "tests/support/ShownMainWindow.h"

#include <QFile>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QPushButton>
#include <QTemporaryDir>
#include <QVariant>
#include <QtTest>

#include <functional>
#include <optional>

using namespace vp;
using namespace vp::test;
using vp::testing::openFile;

namespace {
// A choice made in the print dialog: how the user makes it, how a dialog shows it, and what the
// next dialog shows of it: what the first left, or (for what the job does not follow) this.
struct DialogChoice
{
    std::function<void(QPrinter&)> make;
    std::function<QVariant(const QPrinter&)> shown;
    QVariant next = {};
};

const QMap<QString, DialogChoice>& dialogChoices()
{
    auto range = [](const QPrinter& p) {
        return QVariant(QVariantList{int(p.printRange()), p.fromPage(), p.toPage()});
    };
    auto source = [](const QPrinter& p) { return QVariant(int(p.paperSource())); };
    const QVariant allPages = QVariantList{int(QPrinter::AllPages), 0, 0};
    static const QMap<QString, DialogChoice> choices{
        {"collate off",
         {[](QPrinter& p) { p.setCollateCopies(false); },
          [](const QPrinter& p) { return QVariant(p.collateCopies()); }}},
        {"paper source Manual", {[](QPrinter& p) { p.setPaperSource(QPrinter::Manual); }, source}},
        {"paper source Lower", {[](QPrinter& p) { p.setPaperSource(QPrinter::Lower); }, source}},
        {"3 copies",
         {[](QPrinter& p) { p.setCopyCount(3); },
          [](const QPrinter& p) { return QVariant(p.copyCount()); }}},
        {"grey scale",
         {[](QPrinter& p) { p.setColorMode(QPrinter::GrayScale); },
          [](const QPrinter& p) { return QVariant(int(p.colorMode())); }}},
        {"landscape",
         {[](QPrinter& p) { p.setPageOrientation(QPageLayout::Landscape); },
          [](const QPrinter& p) { return QVariant(int(p.pageLayout().orientation())); }}},
        {"A4",
         {[](QPrinter& p) { p.setPageSize(QPageSize(QPageSize::A4)); },
          [](const QPrinter& p) { return QVariant(int(p.pageLayout().pageSize().id())); }}},
        // The job prints every sheet whatever the pages chosen: the next dialog opens on all.
        {"pages 2 to 3",
         {[](QPrinter& p) {
              p.setPrintRange(QPrinter::PageRange);
              p.setFromTo(2, 3);
          },
          range, allPages}},
        {"current page",
         {[](QPrinter& p) { p.setPrintRange(QPrinter::CurrentPage); }, range, allPages}},
        {"selection", {[](QPrinter& p) { p.setPrintRange(QPrinter::Selection); }, range, allPages}},
        {"last page first",
         {[](QPrinter& p) { p.setPageOrder(QPrinter::LastPageFirst); },
          [](const QPrinter& p) { return QVariant(int(p.pageOrder())); },
          int(QPrinter::FirstPageFirst)}},
    };
    return choices;
}
} // namespace

class TestWinMainReprint : public QObject
{
    Q_OBJECT
  private slots:
    void initTestCase() { PrintFileTypes::instantiateTypes(); }
    void printsAfterACutShortPrintAreWhole_data();
    void printsAfterACutShortPrintAreWhole();
    void nextDialogOpensOnTheLastChoices_data();
    void nextDialogOpensOnTheLastChoices();
};

void TestWinMainReprint::printsAfterACutShortPrintAreWhole_data()
{
    QTest::addColumn<QString>("file");    // an example print file
    QTest::addColumn<QString>("failing"); // the button whose print is cut short
    QTest::addColumn<QString>("button");  // the button printed with before and after
    QTest::addColumn<bool>("change");     // "Change …" accepted after the failure
    // The buttons: "print", "stern", and the hidden test pages "old" and "new".
    const QString stations = "SampleKayakXsVSPF.txt", profiles = "SampleKayakPfVSPF.txt";
    QTest::newRow("stations") << stations << "print"
                              << "print" << false;
    QTest::newRow("bow") << profiles << "print"
                         << "print" << false;
    QTest::newRow("stern") << profiles << "stern"
                           << "stern" << false;
    QTest::newRow("stations, Change … after the failure") << stations << "print"
                                                          << "print" << true;
    QTest::newRow("old test page after the stations") << stations << "print"
                                                      << "old" << false;
    QTest::newRow("new test page after the stations") << stations << "print"
                                                      << "new" << false;
}

void TestWinMainReprint::printsAfterACutShortPrintAreWhole()
{
    QFETCH(QString, file);
    QFETCH(QString, failing);
    QFETCH(QString, button);
    QFETCH(bool, change);
    FakePlatform fake;
    QTemporaryDir dir;
    // The desktop's printer is Qt's PDF printer; in the print dialog the user names a new file
    // each time and leaves the rest as it is.
    fake.printerSetupFactory = [] { return letterPdfSetup(); };
    QString pdf;
    fake.onPrintDialog = [&pdf](PrinterSetup& setup) {
        deref(setup.qprinter()).setOutputFileName(pdf);
        return true;
    };
    winMain w;
    w.Event_Open();
    const PrinterSetup* setup = w.printer().thePrinterSetup.get();
    openFile(fake, w, file, example(file));
    auto buttonOf = [&w](const QString& name) {
        return name == "print"   ? w.pbPrint()
               : name == "stern" ? w.pbPrintStern()
               : name == "old"   ? w.pbPrintOld()
                                 : w.pbPrintNew();
    };
    auto printInto = [&](const QString& name, const QString& with) {
        pdf = dir.filePath(name);
        fake.clear();
        buttonOf(with)->click();
        return pdf;
    };

    const QString before = printInto("before.pdf", button);
    QVERIFY2(fake.boxes.isEmpty(), qPrintable(fake.boxes.join("|")));
    QVERIFY(isWholePdfFile(before));
    const int pages = pdfPageCount(before);
    QVERIFY(pages >= 1);
    const QString report = w.taPrinter()->toPlainText();
    QVERIFY(!report.isEmpty());

    // The disk fills up part way through.
    QString failed;
    {
        const QString whole = printInto("whole.pdf", failing);
        FileSizeLimit full(QFileInfo(whole).size() / 3);
        if (!full.isSet()) QSKIP("the file size limit cannot be set");
        failed = printInto("failed.pdf", failing);
    }
    QCOMPARE(fake.boxes, QStringList{incompletePdf(failed)});
    QVERIFY(!isWholePdfFile(failed));

    if (change) {
        fake.clear();
        fake.pageSetupAnswers << true;
        w.pbChangePrintPara()->click();
        QCOMPARE(fake.events, QStringList{"pagesetup"});
    }

    // Room is made; the user prints again, to other files.
    for (const QString& name : QStringList{"again.pdf", "once more.pdf"}) {
        const QString after = printInto(name, button);
        QVERIFY2(fake.boxes.isEmpty(), qPrintable(fake.boxes.join("|")));
        QVERIFY2(isWholePdfFile(after), qPrintable(name));
        QCOMPARE(pdfPageCount(after), pages);
        QCOMPARE(w.taPrinter()->toPlainText(), report);
    }
    QCOMPARE(w.printer().thePrinterSetup.get(), setup); // the window's set-up all along
}

void TestWinMainReprint::nextDialogOpensOnTheLastChoices_data()
{
    QTest::addColumn<QString>("choice");
    QTest::addColumn<bool>("cutShort"); // the print made with it fills the disk part way
    for (const QString& choice : dialogChoices().keys()) {
        QTest::addRow("%s, whole print", qPrintable(choice)) << choice << false;
        QTest::addRow("%s, print cut short", qPrintable(choice)) << choice << true;
    }
}

void TestWinMainReprint::nextDialogOpensOnTheLastChoices()
{
    QFETCH(QString, choice);
    QFETCH(bool, cutShort);
    const DialogChoice& made = dialogChoices()[choice];
    FakePlatform fake;
    QTemporaryDir dir;
    fake.printerSetupFactory = [] { return letterPdfSetup(); };
    const QString pdf = dir.filePath("stations.pdf");
    QVariant before, left;
    fake.onPrintDialog = [&](PrinterSetup& setup) {
        QPrinter& printer = deref(setup.qprinter());
        printer.setOutputFileName(pdf);
        before = made.shown(printer);
        made.make(printer);
        left = made.shown(printer);
        return true;
    };
    winMain w;
    w.Event_Open();
    const QString file = "SampleKayakXsVSPF.txt";
    openFile(fake, w, file, example(file));
    fake.clear();
    {
        std::optional<FileSizeLimit> full;
        if (cutShort) {
            full.emplace(4096);
            if (!full->isSet()) QSKIP("the file size limit cannot be set");
        }
        w.pbPrint()->click();
    }
    QVERIFY2(left != before, "the printer holds the choice");
    QCOMPARE(fake.boxes, cutShort ? QStringList{incompletePdf(pdf)} : QStringList());
    QCOMPARE(isWholePdfFile(pdf), !cutShort);

    QVariant shown;
    QString shownFile;
    fake.onPrintDialog = [&](PrinterSetup& setup) {
        const QPrinter& printer = deref(setup.qprinter());
        shown = made.shown(printer);
        shownFile = printer.outputFileName();
        return false;
    };
    w.pbPrint()->click();
    QCOMPARE(shown, made.next.isValid() ? made.next : left);
    QCOMPARE(shownFile, pdf);
}

QTEST_MAIN(TestWinMainReprint)
#include "tst_winmain_reprint.moc"
