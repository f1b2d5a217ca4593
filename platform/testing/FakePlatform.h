#pragma once
// The test double of the platform: records every box, log line, beep, dialog and URL in order,
// answers dialogs from a script, keeps a fixed clock, and gives Documents, Desktop and the
// working folder as folders inside one temporary folder. Constructing it installs it;
// destroying it shows what redrawing still holds (so it is recorded here), then restores the
// platform that was there before. It records the boxes as the user would see them: held to the
// end of their action and shown once with their count (platform/ReportGate.h).
#include "platform/Platform.h"
#include "platform/PrinterSetup.h"

#include <QList>
#include <QStringList>
#include <QTemporaryDir>

#include <functional>

namespace vp {

class FakePlatform : public Platform {
public:
    FakePlatform();
    ~FakePlatform() override;
    FakePlatform(const FakePlatform&) = delete;
    FakePlatform& operator=(const FakePlatform&) = delete;

    // --- what was recorded
    // Every call in order: "box: <text>", "log: <line>", "beep", "open: <title>|<folder>|<filter>",
    // "print", "pagesetup", "url: <address>".
    QStringList events;
    QStringList boxes;
    // The window each box was centred on, beside `boxes`.
    QList<QWidget*> boxParents;
    QStringList logs;
    int beeps = 0;
    QStringList urls;
    void clear();

    // --- the script
    QDateTime fixedNow{QDate(2026, 3, 7), QTime(9, 5, 4)};
    // Answers of the open-file dialog, first in first out; an empty answer or none left cancels.
    QStringList openFileAnswers;
    // Answers of the print and page-setup dialogs; none left answers false (cancel). A handler,
    // where set, is called with the set-up and its result used instead.
    QList<bool> printAnswers;
    QList<bool> pageSetupAnswers;
    std::function<bool(PrinterSetup&)> onPrintDialog;
    std::function<bool(PrinterSetup&)> onPageSetupDialog;
    // What a new printer set-up is while the fake is installed: by default a FakePrinterSetup
    // (Letter, margins 0.25/0.25/0.25/0.5 in, a 600 dpi printer), so no test finds a real printer.
    PrinterSetupFactory printerSetupFactory;
    bool openUrlResult = true;
    QRect screen{0, 25, 1920, 1055};

    // The folders, created inside one temporary folder that goes with the fake.
    QString root() const { return m_dir.path(); }
    QString documents;
    QString desktop;
    QString working;
    QString home;

    // Platform
    void beep() override;
    QDateTime now() override { return fixedNow; }
    QString documentsFolder() override { return documents; }
    QString desktopFolder() override { return desktop; }
    QString homeFolder() override { return home; }
    QString workingFolder() override { return working; }
    QString openFileDialog(const QString& title, const QString& folder,
                           const QString& filter) override;
    bool printDialog(PrinterSetup& setup) override;
    bool pageSetupDialog(PrinterSetup& setup) override;
    bool openUrl(const QString& url) override;
    QRect availableScreenGeometry() override { return screen; }

  protected:
    void showMessageBox(const QString& text, QWidget* parent) override;
    void writeDebugLog(const QString& line) override;

private:
    QTemporaryDir m_dir;
    Platform* m_previous = nullptr;
    PrinterSetupFactory m_previousFactory;
};

} // namespace vp
