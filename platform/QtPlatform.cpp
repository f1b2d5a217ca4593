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
    QPrintDialog dialog(&printerOf(setup), QApplication::activeWindow());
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
