// Qt's own print dialog, shown by the program's QtPlatform and answered by timers as a user
// would: Print to File (PDF), a relative name typed as the Output file, the dialog's own Print
// button, and its question whether to replace a file that exists. Qt writes a relative name
// into the home folder, so the question has to be about the file there; the working folder,
// which places the program's own notes, is the same after the dialog as before it.
#include "platform/Graphics.h"
#include "platform/QtPlatform.h"
#include "platform/QtPrinterSetup.h"
#include "platform/testing/FakePlatform.h"
#include "tests/support/TemporaryFolder.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>
#include <QMessageBox>
#include <QPainter>
#include <QPointer>
#include <QPrintDialog>
#include <QPrinter>
#include <QTimer>
#include <QtTest>

using namespace vp;

namespace {

// HOME and the working folder set to the test's own folders while one lives, both put back
// after, however the test ends.
class HomeAndWorkingFolder
{
  public:
    HomeAndWorkingFolder(const QString& home, const QString& working)
        : m_home("HOME", QFile::encodeName(home)), m_working(QDir::currentPath()),
          m_entered(QDir::setCurrent(working))
    {
    }
    ~HomeAndWorkingFolder() { QDir::setCurrent(m_working); }
    HomeAndWorkingFolder(const HomeAndWorkingFolder&) = delete;
    HomeAndWorkingFolder& operator=(const HomeAndWorkingFolder&) = delete;
    bool entered() const { return m_entered; }

  private:
    test::EnvironmentVariable m_home;
    QString m_working;
    bool m_entered;
};

// The user at Qt's print dialog, from a timer, so that nothing blocks the test: empties the
// Output file, types `name` (nothing, to leave it as it is) and presses Print; answers a
// question with `answer`; presses Cancel when the dialog stays open after a box. Whatever is
// still open after half a minute is closed, so a test never hangs.
class DialogUser : public QObject
{
  public:
    DialogUser(const QString& name, QMessageBox::StandardButton answer)
        : m_name(name), m_answer(answer)
    {
        connect(&m_timer, &QTimer::timeout, this, [this] { look(); });
        m_timer.start(20);
        m_clock.start();
    }

    // The Output file as the dialog first showed it.
    QString shownFile;
    // The text of every box the dialog showed, in order.
    QStringList boxes;
    // What went other than a user would have it.
    QStringList faults;

  private:
    static QAbstractButton* buttonOf(QWidget* dialog, QDialogButtonBox::ButtonRole role)
    {
        const auto* box = dialog->findChild<QDialogButtonBox*>();
        if (!box) return nullptr;
        for (QAbstractButton* button : box->buttons())
            if (box->buttonRole(button) == role) return button;
        return nullptr;
    }
    // Clicked from the event loop, not from inside this timer: a click on Print only returns
    // once its question is answered.
    static void clickLater(QAbstractButton* button)
    {
        QMetaObject::invokeMethod(button, &QAbstractButton::click, Qt::QueuedConnection);
    }

    void cancel(QPrintDialog* dialog)
    {
        m_cancelled = true;
        if (QAbstractButton* button = buttonOf(dialog, QDialogButtonBox::RejectRole))
            clickLater(button);
        else
            dialog->reject();
    }

    void look()
    {
        QPrintDialog* dialog = nullptr;
        QMessageBox* box = nullptr;
        for (QWidget* window : QApplication::topLevelWidgets()) {
            if (!window->isVisible()) continue;
            if (auto* d = qobject_cast<QPrintDialog*>(window)) dialog = d;
            if (auto* b = qobject_cast<QMessageBox*>(window)) box = b;
        }
        if (m_clock.elapsed() > 30000) {
            faults << QStringLiteral("timed out");
            if (box) box->reject();
            if (dialog) dialog->reject();
            m_timer.stop();
            return;
        }
        if (box) {
            if (box == m_box) return; // the click is on its way
            m_box = box;
            boxes << box->text();
            QAbstractButton* button = box->button(m_answer);
            if (!button) button = box->escapeButton(); // a box that asks nothing
            if (button)
                clickLater(button);
            else
                box->reject();
            return;
        }
        if (!dialog || m_cancelled) return;
        if (!boxes.isEmpty()) {
            cancel(dialog);
            return;
        }
        if (m_typed) return;
        m_typed = true;
        auto* file = dialog->findChild<QLineEdit*>(QStringLiteral("filename"));
        QAbstractButton* print = buttonOf(dialog, QDialogButtonBox::AcceptRole);
        if (!file || !file->isEnabled() || !print) {
            faults << QStringLiteral("no Output file to type into, or no Print button");
            dialog->reject();
            return;
        }
        shownFile = file->text();
        if (m_name.isEmpty()) {
            cancel(dialog);
            return;
        }
        file->clear();
        QTest::keyClicks(file, m_name);
        clickLater(print);
    }

    QString m_name;
    QMessageBox::StandardButton m_answer;
    QTimer m_timer;
    QElapsedTimer m_clock;
    bool m_typed = false;
    bool m_cancelled = false;
    QPointer<QMessageBox> m_box;
};

QByteArray bytesOf(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(none)");
}

void write(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size()) qFatal("cannot write");
}

// Every file under `folder`, hidden ones too, by its path from there.
QStringList filesIn(const QString& folder)
{
    QStringList files;
    QDirIterator it(folder, QDir::Files | QDir::Hidden | QDir::System,
                    QDirIterator::Subdirectories);
    while (it.hasNext())
        files << QDir(folder).relativeFilePath(it.next());
    files.sort();
    return files;
}

QString canonical(const QString& folder)
{
    return QDir(folder).canonicalPath();
}

} // namespace

class TestQtPrintDialog : public QObject
{
    Q_OBJECT
  private slots:
    void relativeNameIsAskedAboutAtHome_data();
    void relativeNameIsAskedAboutAtHome();
    void cancelShowsTheDefaultFileAndKeepsTheWorkingFolder();
    void workingFolderRenamedMeanwhileComesBack();
};

void TestQtPrintDialog::relativeNameIsAskedAboutAtHome_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("atHome");
    QTest::addColumn<bool>("inWorking");
    QTest::addColumn<QMessageBox::StandardButton>("answer");
    const QString rel = "rel.pdf";
    QTest::newRow("nowhere") << rel << false << false << QMessageBox::No;
    QTest::newRow("at home, No") << rel << true << false << QMessageBox::No;
    QTest::newRow("in the working folder, No") << rel << false << true << QMessageBox::No;
    QTest::newRow("in both, No") << rel << true << true << QMessageBox::No;
    QTest::newRow("in both, Yes") << rel << true << true << QMessageBox::Yes;
    const QString sub = "out/k.pdf"; // the folder is in both
    QTest::newRow("in a folder, at home, No") << sub << true << false << QMessageBox::No;
    QTest::newRow("in a folder, in the working folder, No")
        << sub << false << true << QMessageBox::No;
    QTest::newRow("a folder named ~, at home, No")
        << QString("~/k.pdf") << true << false << QMessageBox::No;
}

void TestQtPrintDialog::relativeNameIsAskedAboutAtHome()
{
    QFETCH(QString, name);
    QFETCH(bool, atHome);
    QFETCH(bool, inWorking);
    QFETCH(QMessageBox::StandardButton, answer);
    FakePlatform fake;
    const HomeAndWorkingFolder folders(fake.home, fake.working);
    QVERIFY(folders.entered());
    const QString homeFile = fake.home + "/" + name;
    const QString workingFile = fake.working + "/" + name;
    QVERIFY(QDir().mkpath(QFileInfo(homeFile).path()));
    QVERIFY(QDir().mkpath(QFileInfo(workingFile).path()));
    if (atHome) write(homeFile, "precious at home");
    if (inWorking) write(workingFile, "precious in the working folder");

    QString workingAfterDialog;
    fake.onPrintDialog = [&workingAfterDialog](PrinterSetup& setup) {
        const bool accepted = QtPlatform().printDialog(setup);
        workingAfterDialog = QDir::currentPath();
        return accepted;
    };
    const Ref<QtPrinterSetup> setup = QtPrinterSetup::pdf(QString());
    DialogUser user(name, answer);
    const Ref<Graphics> page = OpenPrinterDialog(*setup);
    if (page) {
        page->painter().drawRect(100, 100, 600, 300);
        QCOMPARE(page->finish(), QString());
    }
    QCOMPARE(user.faults, QStringList());

    // No file is replaced unless the question about that very file was answered Yes.
    const bool accepted = !atHome || answer == QMessageBox::Yes;
    QCOMPARE(bytesOf(workingFile),
             inWorking ? QByteArray("precious in the working folder") : QByteArray("(none)"));
    if (accepted)
        QVERIFY2(isWholePdfFile(homeFile), bytesOf(homeFile).left(40).constData());
    else
        QCOMPARE(bytesOf(homeFile), QByteArray("precious at home"));
    // The question, where one came, was about the file that is written: it came exactly
    // where the home folder holds one.
    const QStringList question{name + " already exists.\nDo you want to overwrite it?"};
    QCOMPARE(user.boxes, atHome ? question : QStringList());
    QCOMPARE(bool(page), accepted);
    if (accepted) QCOMPARE(setup->qprinter()->outputFileName(), homeFile);
    QCOMPARE(filesIn(fake.working), inWorking ? QStringList{name} : QStringList());
    QCOMPARE(filesIn(fake.home), atHome || accepted ? QStringList{name} : QStringList());
    QCOMPARE(canonical(workingAfterDialog), canonical(fake.working));
    QCOMPARE(canonical(QDir::currentPath()), canonical(fake.working));
    QCOMPARE(fake.boxes, QStringList());
}

void TestQtPrintDialog::cancelShowsTheDefaultFileAndKeepsTheWorkingFolder()
{
    if (QGuiApplication::platformName() != QLatin1String("offscreen"))
        QSKIP("the Output file Qt fills in is the platform's own");
    // A working folder inside the home folder: Qt fills in that folder for a printer that
    // names no file, where it would fill in the home folder for one outside it.
    FakePlatform fake;
    const QString working = fake.home + "/sub";
    QVERIFY(QDir().mkpath(working));
    const HomeAndWorkingFolder folders(fake.home, working);
    QVERIFY(folders.entered());
    const Ref<QtPrinterSetup> setup = QtPrinterSetup::pdf(QString());
    DialogUser user(QString(), QMessageBox::No);
    QVERIFY(!QtPlatform().printDialog(*setup));
    QCOMPARE(user.faults, QStringList());
    QCOMPARE(user.shownFile, working + "/");
    QCOMPARE(user.boxes, QStringList());
    QCOMPARE(canonical(QDir::currentPath()), canonical(working));
}

void TestQtPrintDialog::workingFolderRenamedMeanwhileComesBack()
{
    FakePlatform fake;
    const HomeAndWorkingFolder folders(fake.home, fake.working);
    QVERIFY(folders.entered());
    const QString moved = fake.root() + "/moved";
    // The first thing the dialog's event loop does, as the user might in its file browser.
    QTimer::singleShot(0, [&fake, &moved] { QDir().rename(fake.working, moved); });
    const Ref<QtPrinterSetup> setup = QtPrinterSetup::pdf(QString());
    DialogUser user(QString(), QMessageBox::No);
    QVERIFY(!QtPlatform().printDialog(*setup));
    QCOMPARE(user.faults, QStringList());
    QVERIFY(!QFileInfo::exists(fake.working));
    QCOMPARE(canonical(QDir::currentPath()), canonical(moved));
}

QTEST_MAIN(TestQtPrintDialog)
#include "tst_qtprintdialog.moc"
