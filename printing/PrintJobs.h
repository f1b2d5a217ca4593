#pragma once
// The print drivers and the life of one print job. A job starts when the print dialog is
// accepted; its first sheet begins the job on the printer, every later sheet starts a new page,
// and the job is always ended, whatever fails part way, so the sheets drawn so far stay in the
// output. A job that prints no sheet begins nothing on the printer and leaves no output.
#include "model/DesignState.h"
#include "printing/PrinterState.h"

#include <QString>

#include <functional>

namespace vp {

// The message shown after an accepted print dialog when the job printed no sheet at all.
inline const QString kNothingPrinted =
    QStringLiteral("Nothing was printed: there was no sheet to print.");

// Starts the page of the next sheet. The job's first sheet takes the page that is waiting: the
// one in `gPrinter` where there is one, else the job that the print dialog accepted is begun
// on the stored set-up. Every later sheet asks `gPrinter` for a new page. A page that cannot be
// had sets `cancelPrint`, so nothing more of the job is tried, and throws.
void beginSheetPage(PrinterState& ps);

// Prints station `index` at life size on its overlapping sheets: for every sheet, row by row
// from the top and left to right, the page, the origin, the description ending with the sheet
// id, the circles, the grid and the outline. Sets the station's extents first. Reports its own
// failures in the window's words; sheets already drawn stay in the job.
void printCrossSection(PrinterState& ps, DesignState& ds, int index);

// The description's profile line for loaded-file kind `kind`: "Bow" (1), "Stern" (2); for a
// bow-and-stern file (3) the profile the sheets show, "Bow" when `bowShown`, else "Stern".
// Another kind gives an empty label after the message "Problem in winMain.printProfile".
QString profileLabel(int kind, bool bowShown);

// Prints the working profile at life size on its overlapping sheets, measuring its length,
// height and depth first. `bowShown` says which held profile a bow-and-stern file has made the
// working one. Reports its own failure; sheets already drawn stay in the job.
void printProfile(PrinterState& ps, DesignState& ds, bool bowShown);

// One print job from the print dialog to its end. Clears `cancelPrint` and
// `pageWaitingToPrint`, shows the print dialog on the stored set-up and, when it is accepted,
// runs `adopt` (the window caps the resolution of the settings the dialog chose and rewrites
// its report), marks the first page as waiting and runs `print`. Whatever happens, the job is
// ended and `gPrinter` let go afterwards; an accepted job that printed no sheet says so.
// Returns false when the dialog was cancelled. Failures of `print` go on to the caller, after
// the job has been ended.
bool runPrintJob(PrinterState& ps, const std::function<void()>& adopt,
                 const std::function<void()>& print);

} // namespace vp
