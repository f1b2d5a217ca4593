#pragma once
// Every call that blocks or reaches outside the program goes through this one interface: the
// program runs on QtPlatform, tests install a FakePlatform that records and answers from a
// script. Code reaches the current one through vp::platform().
#include <QDateTime>
#include <QRect>
#include <QString>

class QWidget;


namespace vp {

class PrinterSetup;
class ReportGate;

// The platform's line end, which joins the lines of a report and ends each dump line.
inline const QString kLineEnd = QStringLiteral("\n");

class Platform {
public:
    virtual ~Platform() = default;

    // A modal message box showing plain text, centred on the window that raised it. Inside a
    // user action or a redraw (platform/ReportGate.h) it waits, with the action's other
    // reports, until the action ends; elsewhere it shows at once and returns when dismissed.
    void messageBox(const QString& text);
    // One line of the system debug log, kept in order with the message boxes around it.
    void debugLog(const QString& line);
    virtual void beep() = 0;
    virtual QDateTime now() = 0;

    virtual QString documentsFolder() = 0;
    virtual QString desktopFolder() = 0;
    virtual QString homeFolder() = 0;
    // The folder that relative names such as "DeBug" are resolved against.
    virtual QString workingFolder() = 0;

    // The open-file dialog. `filter` is a Qt name filter ("Text (*.txt)"), empty for every file.
    // Returns the chosen file's path, or an empty string when the user cancels.
    virtual QString openFileDialog(const QString& title, const QString& folder,
                                   const QString& filter) = 0;
    // The print dialog on `setup`; true when the user accepts (the set-up then holds the
    // chosen settings and its job can begin).
    virtual bool printDialog(PrinterSetup& setup) = 0;
    // The page-setup dialog on `setup`, with no parent window; true when the user accepts, the
    // set-up then holding the chosen settings.
    virtual bool pageSetupDialog(PrinterSetup& setup) = 0;

    // Opens the address in the default browser; false when that failed.
    virtual bool openUrl(const QString& url) = 0;
    // The main screen's available area.
    virtual QRect availableScreenGeometry() = 0;

  protected:
    // The services behind messageBox and debugLog, called by the gate when a report is due.
    // `parent` is the window the box is centred on; nullptr for the active window.
    virtual void showMessageBox(const QString& text, QWidget* parent) = 0;
    virtual void writeDebugLog(const QString& line) = 0;
    friend class ReportGate;
};

// The platform in use: the one installed last, else the Qt one.
Platform& platform();
// Installs `p` (not owned); nullptr restores the Qt platform. Returns the previous one.
Platform* installPlatform(Platform* p);

} // namespace vp
