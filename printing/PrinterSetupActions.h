#pragma once
// The methods that set the printer state: the resolution (the highest the printer offers on
// both axes, at most 300 dpi), and the ways of changing the page settings. Each reports its own
// failure in the main window's words and returns; what it wrote before the failure stays. The
// reports of the resolution and of the page-setup dialog end with the failure's own reason.
#include "printing/PrinterState.h"

#include <functional>

namespace vp {

// The resolution cap: templates print at life size and need no more.
inline constexpr int kMaxPrintDpi = 300;

// Lifts the set-up's limits, takes the smaller of its highest vertical and horizontal
// resolution, caps it at 300 dpi and sets it as the limit of both axes; then reads rezX (the
// vertical value), rezY (the horizontal value) and the printable size back.
void printerSetHighestResolution(PrinterState& state);

// The page-setup button: the dialog works on a copy of the stored set-up; only when the user
// accepts are the copy's settings written into the stored one (which stays the same object)
// and `afterAccept` run (the window limits the resolution again and rewrites its report).
// Returns whether the user accepted.
bool pbChangePrintPara_Action(PrinterState& state, const std::function<void()>& afterAccept);

// The page-setup dialog straight on the stored set-up, then the printable size read again; the
// resolution limits and the report are left alone.
void printerSetUpDialog(PrinterState& state);

// Turns the page between portrait and landscape with the resolution limits lifted, then reads
// the printable size again. Nothing happens without a set-up.
void toggleLandscapePortrait(PrinterState& state);

} // namespace vp
