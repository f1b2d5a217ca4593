/*
 * Carries out the main window's printer actions on the shared PrinterState. Each action reaches
 * the stored set-up through thePrinterSetup and changes its resolution limits, orientation or page
 * settings. It then reads the printable size back into the state, and for the resolution also rezX
 * and rezY, which every drawing scales by. Each action catches every exception itself and reports
 * it under kWindow.
 */
#include "printing/PrinterSetupActions.h"

#include "platform/Report.h"

namespace vp {

namespace {
const QString kWindow = QStringLiteral("winMain");
} // namespace

void printerSetHighestResolution(PrinterState& state)
{
    try {
        PrinterSetup& setup = deref(state.thePrinterSetup);
        // Setting -1 lifts both limits first, so the values read next are the printer's highest
        // rather than an earlier limit. Example: vertical 600 and horizontal 1200 give r = 600,
        // capped to 300 on both axes.
        setup.setMaxHorizontalResolution(-1);
        setup.setMaxVerticalResolution(-1);
        int r = setup.VerticalResolution();
        const int h = setup.HorizontalResolution();
        if (h < r) r = h;
        if (r > kMaxPrintDpi) r = kMaxPrintDpi;
        setup.setMaxHorizontalResolution(r);
        setup.setMaxVerticalResolution(r);
        state.rezX = setup.VerticalResolution();
        state.rezY = setup.HorizontalResolution();
        state.paperWthPix = setup.Width();
        state.paperHtPix = setup.Height();
    } catch (...) {
        report::boxedMethod(report::Owner::Class, kWindow,
                            QStringLiteral("printerSetHighestResolution"), report::caughtReason());
    }
}

bool pbChangePrintPara_Action(PrinterState& state, const std::function<void()>& afterAccept)
{
    try {
        PrinterSetup& stored = deref(state.thePrinterSetup);
        Ref<PrinterSetup> copy = newPrinterSetup();
        // Only the settings string crosses between the two objects. A cancelled dialog leaves the
        // stored set-up untouched, and after acceptance the stored object is still the same one,
        // so every holder of thePrinterSetup sees the new settings.
        deref(copy).setSetupString(stored.SetupString());
        if (!copy->PageSetupDialog()) return false;
        stored.setSetupString(copy->SetupString());
        if (afterAccept) afterAccept();
        return true;
    } catch (...) {
        report::boxedControlEvent(report::Owner::Window, kWindow,
                                  QStringLiteral("pbChangePrintPara"), QStringLiteral("Action"));
    }
    return false;
}

void printerSetUpDialog(PrinterState& state)
{
    try {
        PrinterSetup& setup = deref(state.thePrinterSetup);
        // The dialog's result is ignored: the printable size is read again whether the user
        // accepted or cancelled.
        setup.PageSetupDialog();
        state.paperWthPix = setup.Width();
        state.paperHtPix = setup.Height();
    } catch (...) {
        report::boxedMethod(report::Owner::Class, kWindow, QStringLiteral("printerSetUpDialog"),
                            report::caughtReason());
    }
}

void toggleLandscapePortrait(PrinterState& state)
{
    try {
        // A missing set-up returns quietly here instead of failing through deref and being
        // reported.
        if (!state.thePrinterSetup) return;
        PrinterSetup& setup = *state.thePrinterSetup;
        setup.setLandscape(!setup.Landscape());
        const QString settings = setup.SetupString();
        setup.setMaxHorizontalResolution(-1);
        setup.setMaxVerticalResolution(-1);
        setup.setSetupString(settings);
        state.paperWthPix = setup.Width();
        state.paperHtPix = setup.Height();
    } catch (...) {
        report::boxedMethod(report::Owner::Class, kWindow,
                            QStringLiteral("toggleLandscapePortrait"));
    }
}

} // namespace vp
