/*
 * Makes printer set-ups through a replaceable factory, and runs the print dialog in the order a
 * job needs: renew the printer, show the dialog, read what the chosen printer offers, then begin
 * the job.
 */
#include "platform/PrinterSetup.h"

#include "platform/Graphics.h"
#include "platform/Platform.h"
#include "platform/QtPrinterSetup.h"

#include <algorithm>

namespace vp {

namespace {
PrinterSetupFactory& factory()
{
    // A function-local static, so the factory exists on first use, before any install.
    static PrinterSetupFactory f;
    return f;
}
} // namespace

JobCopies copiesLeftToProgram(bool printerMakesCopies, int copyCount, bool collate)
{
    if (printerMakesCopies) return {};
    // A count of zero or less still leaves one copy to print.
    return {std::max(1, copyCount), collate};
}

bool PrinterSetup::PageSetupDialog()
{
    return platform().pageSetupDialog(*this);
}

Ref<PrinterSetup> newPrinterSetup()
{
    if (factory()) return factory()();
    return std::make_shared<QtPrinterSetup>();
}

PrinterSetupFactory installPrinterSetupFactory(PrinterSetupFactory f)
{
    PrinterSetupFactory previous = std::move(factory());
    factory() = std::move(f);
    return previous;
}

bool showPrintDialog(PrinterSetup& setup)
{
    setup.renewPrinter();
    if (!platform().printDialog(setup)) return false;
    setup.readChosenPrinter();
    return true;
}

Ref<Graphics> OpenPrinterDialog(PrinterSetup& setup)
{
    if (!showPrintDialog(setup)) return nullptr;
    return setup.beginJob();
}

} // namespace vp
