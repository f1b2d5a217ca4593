// Printing again after a print to PDF that the disk cut short: in the same window, every later
// print is whole, with the pages of a print made before the failure and no box, whether it is
// of the stations, the bow, the stern or a hidden test page, and after "Change …" as well.
#include "../printing/PdfPages.h"
#include "app/winMain.h"
#include "model/PrintFileTypes.h"
#include "platform/Graphics.h"
#include "platform/testing/FakePlatform.h"
#include "tests/support/FileSizeLimit.h"
#include "tests/support/LetterPdf.h"
#include "tests/support/ShownMainWindow.h"

#include <QFile>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

using namespace vp;
using namespace vp::test;
using vp::testing::openFile;

namespace {
QByteArray example(const QString& name)
{
    QFile f(QStringLiteral(VP_EXAMPLES "/") + name);
    if (!f.open(QIODevice::ReadOnly)) qFatal("cannot read the example");
    return f.readAll();
}

QString incomplete(const QString& pdf)
{
    return QString("The PDF file \"%1\" is incomplete and cannot be used: it could not be written "
                   "to its end. The disk may be full, or the file was moved or deleted while it "
                   "was written.")
        .arg(QDir::toNativeSeparators(pdf));
}
} // namespace

class TestWinMainReprint : public QObject
{
    Q_OBJECT
  private slots:
    void initTestCase() { PrintFileTypes::instantiateTypes(); }
    void printsAfterACutShortPrintAreWhole_data();
    void printsAfterACutShortPrintAreWhole();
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
    QCOMPARE(fake.boxes, QStringList{incomplete(failed)});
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

QTEST_MAIN(TestWinMainReprint)
#include "tst_winmain_reprint.moc"
