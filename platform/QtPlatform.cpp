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

void QtPlatform::messageBox(const QString& text)
{
    QMessageBox box(QApplication::activeWindow());
    box.setTextFormat(Qt::PlainText); // file names and file text never render as markup
    box.setText(text);
    box.setIcon(QMessageBox::NoIcon);
    box.exec();
}

void QtPlatform::debugLog(const QString& line) { qDebug().noquote() << line; }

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

QString QtPlatform::workingFolder() { return QDir::currentPath(); }

QString QtPlatform::openFileDialog(const QString& title, const QString& folder,
                                   const QString& filter)
{
    return QFileDialog::getOpenFileName(QApplication::activeWindow(), title, folder, filter);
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
