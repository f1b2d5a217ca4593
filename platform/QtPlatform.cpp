#include "platform/QtPlatform.h"

#include "platform/Exceptions.h"
#include "platform/PrinterSetup.h"

#include <QApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFileDialog>
#include <QMessageBox>
#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QPrinter>
#include <QScreen>
#include <QStandardPaths>
#include <QUrl>
#include <QtDebug>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <fcntl.h>
#include <unistd.h>
#endif

namespace vp {

namespace {
QtPlatform& qtPlatform()
{
    static QtPlatform instance;
    return instance;
}
Platform* g_installed = nullptr;

// The desktop dialogs work on a QPrinter; a set-up without one cannot be shown to the user.
QPrinter& printerOf(PrinterSetup& setup)
{
    QPrinter* printer = setup.qprinter();
    if (!printer) throw NilObjectException(QStringLiteral("The printer set-up has no printer"));
    return *printer;
}

#ifdef Q_OS_UNIX
// Qt's print dialog writes a relative Output file name into the home folder, but checks it
// (whether it exists, so whether to ask before replacing it) in the working folder. While one of
// these lives the working folder is the home folder, so that the check is about the file that
// will be written; the folder before comes back after. It is held open rather than by its path,
// so that it comes back even when it was renamed meanwhile, through the dialog's own file
// browser say. Where the home folder cannot be entered nothing changes: no file can be written
// there either.
class WorkingFolderAtHome
{
  public:
    WorkingFolderAtHome()
    {
#ifdef O_PATH
        const int access = O_PATH; // needs no permission to read the folder
#else
        const int access = O_RDONLY;
#endif
        m_before = ::open(".", access | O_DIRECTORY | O_CLOEXEC);
        if (m_before >= 0 && !QDir::setCurrent(QDir::homePath())) {
            ::close(m_before);
            m_before = -1;
        }
    }
    ~WorkingFolderAtHome()
    {
        if (m_before < 0) return;
        if (::fchdir(m_before) != 0)
            qWarning("The working folder could not be entered again after the print dialog: %s",
                     qPrintable(qt_error_string(errno)));
        ::close(m_before);
    }
    WorkingFolderAtHome(const WorkingFolderAtHome&) = delete;
    WorkingFolderAtHome& operator=(const WorkingFolderAtHome&) = delete;

  private:
    int m_before = -1;
};
#endif

} // namespace

Platform& platform() { return g_installed ? *g_installed : qtPlatform(); }

Platform* installPlatform(Platform* p)
{
    Platform* previous = g_installed;
    g_installed = p;
    return previous;
}

std::unique_ptr<QMessageBox> QtPlatform::makeMessageBox(const QString& text, QWidget* parent)
{
    auto box = std::make_unique<QMessageBox>(parent ? parent : QApplication::activeWindow());
    box->setTextFormat(Qt::PlainText); // file names and file text never render as markup
    // Rows that end in a carriage return show as lines of their own.
    box->setText(QString(text)
                     .replace(QLatin1String("\r\n"), QLatin1String("\n"))
                     .replace(QLatin1Char('\r'), QLatin1Char('\n')));
    box->setIcon(QMessageBox::NoIcon);
    return box;
}

void QtPlatform::showMessageBox(const QString& text, QWidget* parent)
{
    makeMessageBox(text, parent)->exec();
}

void QtPlatform::writeDebugLog(const QString& line) { qDebug().noquote() << line; }

void QtPlatform::beep() { QApplication::beep(); }

QDateTime QtPlatform::now() { return QDateTime::currentDateTime(); }

QString QtPlatform::documentsFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
}

QString QtPlatform::desktopFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::DesktopLocation);
}

QString QtPlatform::homeFolder() { return QDir::homePath(); }

QString QtPlatform::workingFolder() { return QDir::currentPath(); }

std::unique_ptr<QFileDialog>
QtPlatform::makeOpenFileDialog(const QString& title, const QString& folder, const QString& filter)
{
    auto dialog =
        std::make_unique<QFileDialog>(QApplication::activeWindow(), title, QString(), filter);
    dialog->setFileMode(QFileDialog::ExistingFile);
    dialog->setAcceptMode(QFileDialog::AcceptOpen);
    // The folder alone: given as a path, a missing folder would fill in its name as the file.
    dialog->setDirectory(folder);
    dialog->selectFile(QString());
    return dialog;
}

QString QtPlatform::openFileDialog(const QString& title, const QString& folder,
                                   const QString& filter)
{
    const auto dialog = makeOpenFileDialog(title, folder, filter);
    if (dialog->exec() != QDialog::Accepted) return {};
    const QStringList chosen = dialog->selectedFiles();
    return chosen.isEmpty() ? QString() : chosen.first();
}

bool QtPlatform::printDialog(PrinterSetup& setup)
{
    // Built first: the Output file it fills in for a printer that names none comes from the
    // working folder as the user left it.
    QPrintDialog dialog(&printerOf(setup), QApplication::activeWindow());
#ifdef Q_OS_UNIX
    const WorkingFolderAtHome atHome;
#endif
    return dialog.exec() == QDialog::Accepted;
}

bool QtPlatform::pageSetupDialog(PrinterSetup& setup)
{
    QPageSetupDialog dialog(&printerOf(setup), nullptr);
    return dialog.exec() == QDialog::Accepted;
}

bool QtPlatform::openUrl(const QString& url) { return QDesktopServices::openUrl(QUrl(url)); }

QRect QtPlatform::availableScreenGeometry()
{
    QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry() : QRect();
}

} // namespace vp
