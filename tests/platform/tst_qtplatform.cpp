// The desktop's own message box and open dialog, as the program sets them up (never shown
// modally here): plain text with carriage-return rows on lines of their own, centred on the
// window that raised it; the dialog in the given folder with no file name filled in.
#include "platform/QtPlatform.h"

#include <QDir>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QtTest>

using namespace vp;

class TestQtPlatform : public QObject
{
    Q_OBJECT
  private slots:
    void messageBoxRows_data();
    void messageBoxRows();
    void messageBoxCentredOnItsWindow();
    void openDialogStartsInFolderWithNoName();
};

// A lone CR and a CRLF each become one LF, a plain LF stays, and tags stay literal because the box
// uses plain text.
void TestQtPlatform::messageBoxRows_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("shown");
    QTest::newRow("CR rows") << "  1.0000  2.0000\r  3.0000  4.0000\r"
                             << "  1.0000  2.0000\n  3.0000  4.0000\n";
    QTest::newRow("CRLF rows") << "a\r\nb"
                               << "a\nb";
    QTest::newRow("LF rows") << "a\nb"
                             << "a\nb";
    QTest::newRow("markup stays text") << "<b>x</b>"
                                       << "<b>x</b>";
}

void TestQtPlatform::messageBoxRows()
{
    QFETCH(QString, text);
    QFETCH(QString, shown);
    // A null parent gives a box with no window to centre on; only its text and format are checked
    // here.
    const auto box = QtPlatform::makeMessageBox(text, nullptr);
    QCOMPARE(box->text(), shown);
    QCOMPARE(box->textFormat(), Qt::PlainText);
}

void TestQtPlatform::messageBoxCentredOnItsWindow()
{
    QWidget window;
    window.setGeometry(300, 200, 900, 700);
    // The window must be exposed first so its frame geometry is real before the box centres on it.
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const auto box = QtPlatform::makeMessageBox(QStringLiteral("Centred"), &window);
    QCOMPARE(box->parentWidget(), &window);
    // show rather than exec keeps the box non-modal, so the test is not blocked.
    box->show();
    QVERIFY(QTest::qWaitForWindowExposed(box.get()));
    const QPoint offset = box->frameGeometry().center() - window.frameGeometry().center();
    // Up to 4 pixels summed over both axes is tolerated, e.g. an offset of (2, 2).
    QVERIFY2(offset.manhattanLength() <= 4,
             qPrintable(QStringLiteral("%1, %2").arg(offset.x()).arg(offset.y())));
    box->hide();
}

void TestQtPlatform::openDialogStartsInFolderWithNoName()
{
    QTemporaryDir dir;
    const QString folder = QDir(dir.path()).filePath("Documents");
    QVERIFY(QDir().mkpath(folder));
    const auto dialog =
        QtPlatform::makeOpenFileDialog(QStringLiteral("Select a VSPF file"), folder, QString());
    // The widget dialog is forced so that the child named fileNameEdit exists for findChild below.
    dialog->setOption(QFileDialog::DontUseNativeDialog);
    QCOMPARE(dialog->windowTitle(), QStringLiteral("Select a VSPF file"));
    // Canonical paths are compared so symlinks in the temporary folder do not cause a mismatch.
    QCOMPARE(QDir(dialog->directory()).canonicalPath(), QDir(folder).canonicalPath());
    const auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    QVERIFY(name);
    QCOMPARE(name->text(), QString());
    // ExistingFile lets only one file that already exists be chosen.
    QCOMPARE(dialog->fileMode(), QFileDialog::ExistingFile);
}

QTEST_MAIN(TestQtPlatform)
#include "tst_qtplatform.moc"
