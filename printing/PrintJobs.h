#pragma once
// The print drivers and the life of one print job. A job starts when the print dialog is
// accepted; its first sheet begins the job on the printer, every later sheet starts a new page,
// and the job is always ended, whatever fails part way, so the sheets drawn so far stay in the
// output. A job that prints no sheet begins nothing on the printer and leaves no output.
#include "model/DesignState.h"
#include "printing/PrinterState.h"
#include "printing/SheetTiling.h"

#include <QString>

#include <functional>

namespace vp {

// The message shown after an accepted print dialog when the job printed no sheet at all.
inline const QString kNothingPrinted =
    QStringLiteral("Nothing was printed: there was no sheet to print.");

// A drawing as it lies on its sheets: what its sheet origins are worked out from (the printer
// state and how far every outline of the drawing reaches) and its size in printer pixels, from
// which the sheets are counted.
struct SheetLayout
{
    TilingInput in;
    int width = 0;
    int height = 0;
};

// The layout of station `index` (drawn mirrored, so twice its largest half-breadth wide) and of
// a profile (from its smallest to its largest position). Throws what cannot be worked out.
SheetLayout crossSecLayout(const PrinterState& ps, const DesignState& ds, int index);
SheetLayout profileLayout(const PrinterState& ps, Dou3Array& profile);

// The sheets a print of every station takes, counted silently. A station that the print refuses
// on its own (unequal resolutions, a layout that cannot be worked out, more than kMaxSheets
// sheets by itself) counts none: it says why at its turn.
qint64 crossSecJobSheets(const PrinterState& ps, const DesignState& ds);

// Whether a print of every station may go ahead: one that would take more than kMaxSheets
// sheets in all is refused with a message before any page, and nothing is printed.
bool crossSecJobFits(PrinterState& ps, const DesignState& ds);

// What differs, in plain words, between the pages a job begun now would print on and the
// sheets laid out for the printer state (resolution and printable size); empty when they agree.
QString pageDifference(const PrinterState& ps);

// The print dialog on the stored set-up. When the user accepts, the set-up reads again what the
// printer now chosen offers, so that the resolution and paper adopted next are that printer's.
// Returns whether the user accepted.
bool acceptPrintDialog(PrinterState& ps);

// Starts the page of the next sheet. The job's first sheet takes the page that is waiting: the
// one in `gPrinter` where there is one, else the job that the print dialog accepted is begun
// on the stored set-up, once its pages are found to be those the sheets were laid out for
// (JobNotBegunException otherwise). Every later sheet asks `gPrinter` for a new page. A page
// that cannot be had sets `cancelPrint`, so nothing more of the job is tried, and throws.
void beginSheetPage(PrinterState& ps);

// Prints station `index` at life size on its overlapping sheets: for every sheet, row by row
// from the top and left to right, the page, the origin, the description ending with the sheet
// id, the circles, the grid and the outline. Sets the station's extents and extremes first. A
// station that would need more than kMaxSheets sheets is refused, by its position when the file
// has other stations. Reports its own failures in the window's words, with a line saying why
// when the job could not begin; sheets already drawn stay in the job.
void printCrossSection(PrinterState& ps, DesignState& ds, int index);

// The description's profile line for loaded-file kind `kind`: "Bow" (1), "Stern" (2); for a
// bow-and-stern file (3) the profile the sheets show, "Bow" when `bowShown`, else "Stern".
// Another kind gives an empty label after the message "Problem in winMain.printProfile".
QString profileLabel(int kind, bool bowShown);

// Prints the working profile at life size on its overlapping sheets, measuring its length,
// height, depth and extremes first. `bowShown` says which held profile a bow-and-stern file has
// made the working one. Reports its own failure, with a line saying why when the job could not
// begin; sheets already drawn stay in the job.
void printProfile(PrinterState& ps, DesignState& ds, bool bowShown);

// One print job from the print dialog to its end. Clears `cancelPrint`, `pageWaitingToPrint`
// and `jobSaidWhy`, shows the print dialog (acceptPrintDialog) and, when it is accepted, runs
// `adopt` (the window caps the resolution of the printer and settings the dialog chose and
// rewrites its report). Pages unlike the sheets then laid out are refused with a message, before
// anything is begun; otherwise the first page is marked as waiting and `print` runs. Whatever
// happens, the job is ended and `gPrinter` let go afterwards. An accepted job that printed no
// sheet says so, unless a box of the job has already said why. Returns false when the dialog was
// cancelled. Failures of `print` go on to the caller, after the job has been ended.
bool runPrintJob(PrinterState& ps, const std::function<void()>& adopt,
                 const std::function<void()>& print);

} // namespace vp
