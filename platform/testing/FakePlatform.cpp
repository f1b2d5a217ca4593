/*
 * Sets up the test platform. The constructor makes four folders in the fake's temporary folder and
 * installs both the fake and a printer set-up factory; the destructor puts back what each install
 * replaced. Each recorded call appends to `events` as well as to its own list, so a test can check
 * either the order across kinds or one kind alone. Scripted answers are taken first in first out.
 */
#include "platform/testing/FakePlatform.h"

#include "platform/ReportGate.h"
#include "platform/testing/FakePrinterSetup.h"

#include <QDir>

namespace vp {

FakePlatform::FakePlatform()
{
    QDir root(m_dir.path());
    for (const char* name : {"Documents", "Desktop", "work", "home"})
        root.mkpath(QLatin1String(name));
    documents = root.filePath(QStringLiteral("Documents"));
    home = root.filePath(QStringLiteral("home"));
    desktop = root.filePath(QStringLiteral("Desktop"));
    working = root.filePath(QStringLiteral("work"));
    // installPlatform returns the platform it replaces, which is kept so the destructor can
    // restore it.
    m_previous = installPlatform(this);
    printerSetupFactory = [] { return std::make_shared<FakePrinterSetup>(); };
    // The installed lambda reads printerSetupFactory on every call, so a test may replace that
    // factory after construction.
    m_previousFactory = installPrinterSetupFactory([this] { return printerSetupFactory(); });
}

FakePlatform::~FakePlatform()
{
    // This must come before installPlatform(m_previous), so that what it shows is still recorded
    // by this fake.
    settleRedrawReports();
    installPrinterSetupFactory(std::move(m_previousFactory));
    installPlatform(m_previous);
}

void FakePlatform::clear()
{
    events.clear();
    boxes.clear();
    boxParents.clear();
    logs.clear();
    urls.clear();
    beeps = 0;
}

void FakePlatform::showMessageBox(const QString& text, QWidget* parent)
{
    events << QStringLiteral("box: ") + text;
    boxes << text;
    boxParents << parent;
}

void FakePlatform::writeDebugLog(const QString& line)
{
    events << QStringLiteral("log: ") + line;
    logs << line;
}

void FakePlatform::beep()
{
    events << QStringLiteral("beep");
    ++beeps;
}

QString FakePlatform::openFileDialog(const QString& title, const QString& folder,
                                     const QString& filter)
{
    events << QStringLiteral("open: %1|%2|%3").arg(title, folder, filter);
    // With no answers left, this returns a null string, the same answer as a cancelled dialog.
    return openFileAnswers.isEmpty() ? QString() : openFileAnswers.takeFirst();
}

bool FakePlatform::printDialog(PrinterSetup& setup)
{
    events << QStringLiteral("print");
    // A set handler wins even when printAnswers still has entries; those entries stay untaken.
    if (onPrintDialog) return onPrintDialog(setup);
    return printAnswers.isEmpty() ? false : printAnswers.takeFirst();
}

bool FakePlatform::pageSetupDialog(PrinterSetup& setup)
{
    events << QStringLiteral("pagesetup");
    if (onPageSetupDialog) return onPageSetupDialog(setup);
    return pageSetupAnswers.isEmpty() ? false : pageSetupAnswers.takeFirst();
}

bool FakePlatform::openUrl(const QString& url)
{
    events << QStringLiteral("url: ") + url;
    urls << url;
    return openUrlResult;
}

} // namespace vp
