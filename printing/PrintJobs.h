#pragma once
// The print drivers and the life of one print job. A job starts when the print dialog is
// accepted; its first sheet begins the job on the printer, every later sheet starts a new page,
// and the job is always ended, whatever fails part way, so the sheets drawn so far stay in the
// output. A job that prints no sheet begins nothing on the printer and leaves no output.
#include "model/DesignState.h"
#include "platform/Exceptions.h"
#include "printing/PrinterState.h"
#include "printing/SheetTiling.h"

#include <QString>

#include <functional>

namespace vp {

// The message shown after an accepted print dialog when the job printed no sheet at all.
inline const QString kNothingPrinted =
    QStringLiteral("Nothing was printed: there was no sheet to print.");

// The most refusals for size or place that the box at the end of a job lists one by one; the
// rest it counts.
inline constexpr int kMaxListedRefusals = 20;

// A drawing that cannot be laid out on sheets at all, refused in plain words before any page.
class DrawingRefusedException : public InvalidArgumentException
{
  public:
    using InvalidArgumentException::InvalidArgumentException;
    // The refusal in one sentence: `drawing` names it ("The station at position 210", in a job
    // that prints others); without a name it is "This drawing", and nothing was printed.
    virtual QString refusal(const QString& drawing = {}) const = 0;
    // Why, as a line of the box at a job's end that names several stations.
    virtual QString reason() const = 0;
};

// A drawing whose size in millimetres or in printer pixels is past the integer range: it is
// refused like one of more than kMaxSheets sheets. It carries the drawing's width and height in
// metres.
class DrawingTooLargeException : public DrawingRefusedException
{
  public:
    DrawingTooLargeException(double widthMetres, double heightMetres);
    QString refusal(const QString& drawing = {}) const override;
    QString reason() const override;

  private:
    double m_width;
    double m_height;
};

// A drawing of a size that fits, lying so far from the waterline (or a profile from position 0)
// that a sheet origin, or a circle or line of its sheets, would lie past the integer range of
// printer pixels. It carries how far its nearest point lies, in metres, and where.
class DrawingTooFarException : public DrawingRefusedException
{
  public:
    DrawingTooFarException(double metres, FarOut where);
    QString refusal(const QString& drawing = {}) const override;
    QString reason() const override;

  private:
    double m_metres;
    FarOut m_where;
};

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
// a profile (from its smallest to its largest position). Every value its sheets need as an
// Integer of printer pixels (or of millimetres) is checked here once, in double, from the
// drawing's extremes: its size, its extents, every sheet origin (tilingBoundsCrossSec and
// tilingBoundsProfile), the green circles above the waterline and, for a profile, its 200 mm
// line, its circles and its grid columns. A drawing whose size does not fit throws
// DrawingTooLargeException; one whose size fits but that lies too far out throws
// DrawingTooFarException, or DrawingTooLargeException where it is no farther out than it is
// large. Throws what else cannot be worked out.
SheetLayout crossSecLayout(const PrinterState& ps, const DesignState& ds, int index);
SheetLayout profileLayout(const PrinterState& ps, Dou3Array& profile);

// A print of every station, counted silently: the sheets it takes, and the stations refused for
// their size or place (more than kMaxSheets sheets by themselves, or too large or too far out to
// be laid out), which count no sheet. A station that the print refuses for another reason (unequal
// resolutions, a layout that cannot be worked out) counts nothing: it says why at its turn.
struct CrossSecJobPlan
{
    qint64 sheets = 0;
    int refusedForSizeOrPlace = 0;
};
CrossSecJobPlan crossSecJobPlan(const PrinterState& ps, const DesignState& ds);

// Whether a print of every station may go ahead: one that would take more than kMaxSheets
// sheets in all is refused with a message before any page, and nothing is printed. When it may
// and more than one station will be refused for its size or place, the job gathers those
// refusals for one box at its end (`gatherSizeOrPlaceRefusals`); a station refused alone says so at
// its turn.
bool crossSecJobFits(PrinterState& ps, const DesignState& ds);

// What differs, in plain words, between the pages a job begun now would print on and the
// sheets laid out for the printer state (resolution and printable size); empty when they agree.
QString pageDifference(const PrinterState& ps);

// The print dialog on the stored set-up (showPrintDialog): on a fresh printer carrying the
// stored settings, so that a job that failed before leaves nothing behind. When the user
// accepts, the set-up reads again what the printer now chosen offers, so that the resolution
// and paper adopted next are that printer's. Returns whether the user accepted.
bool acceptPrintDialog(PrinterState& ps);

// Starts the page of the next sheet. The job's first sheet takes the page that is waiting: the
// one in `gPrinter` where there is one, else the job that the print dialog accepted is begun
// on the stored set-up, once its pages are found to be those the sheets were laid out for
// (JobNotBegunException otherwise). Every later sheet asks `gPrinter` for a new page. A page
// that cannot be had sets `cancelPrint`, so nothing more of the job is tried, and throws.
void beginSheetPage(PrinterState& ps);

// Prints one sheet: starts its page (beginSheetPage) and draws it with `draw`. Where the job
// prints its copies itself (`ps.copies`), the sheet is drawn again on a page of its own for each
// further copy: at once when they are not collated, else at the job's end (printCollatedCopies),
// for which `draw` is kept with `reportFailure`, the report of the print that drew it. A further
// copy repeats the page, not the job: it writes no note, and raises no report that the action
// has raised already (QuietScope). Returns false when no page could be had without a failure.
//
// `draw` holds by value what its sheet is drawn from and nothing more, so that a kept sheet costs
// what the sheet shows, never the whole design: a station's extents, whether the file has skin,
// and its own four outline lists; a profile's measures and its list. The lists it shares with the
// design, and that is safe. A station's lists are only ever replaced by a load, never written
// into, so a kept one stays as it was drawn. The working profile list is rewritten in place, but
// only by a load or the Bow/Stern choice, and neither can run during a job: the job runs within
// one handler of the window and never turns the event loop.
bool printSheet(PrinterState& ps, const std::function<void()>& draw, void (*reportFailure)());

// The further collated copies of a job whose sheets are all out: every sheet kept by printSheet,
// in order, once for each copy after the first. A job cut short stops here at once
// (OutputCutShortException); its end names the file. Any other failure of a copy is reported in
// the words of the print that drew the sheet, with its reason, and stops the copies; the job's
// end comes as usual.
void printCollatedCopies(PrinterState& ps);

// Sets the extents that station `index`'s sheets go by as the current ones: the grid, seam line
// and circles go by its seam and by the first rows of its deck and hull. Throws for a station or
// outline that is not there.
void setStationExtents(DesignState& ds, int index);

// One sheet of station `index` on the page of `ps.gPrinter`, the drawing's origin at (offX,
// offY), by the current extents: the description (`description`, then the sheet id `id`), the
// circles, the grid and the outline.
void drawCrossSecSheet(PrinterState& ps, const DesignState& ds, int index,
                       const QString& description, const QString& id, int offX, int offY);

// Prints station `index` at life size on its overlapping sheets: for every sheet, row by row
// from the top and left to right, the page, the origin, the description ending with the sheet
// id, the circles, the grid and the outline. Sets the station's extents and extremes first. A
// station that would need more than kMaxSheets sheets, or is too large or too far out to be laid
// out, is refused in plain words, by its position when the file has other stations (gathered
// for the job's end where the job says so). Reports its own failures in the window's words, ending
// with the failure's reason; sheets already drawn stay in the job.
void printCrossSection(PrinterState& ps, DesignState& ds, int index);

// The description's profile line for loaded-file kind `kind`: "Bow" (1), "Stern" (2); for a
// bow-and-stern file (3) the profile the sheets show, "Bow" when `bowShown`, else "Stern".
// Another kind gives an empty label after the message "Problem in winMain.printProfile".
QString profileLabel(int kind, bool bowShown);

// Prints the working profile at life size on its overlapping sheets, measuring its height, depth,
// extremes and length first. `bowShown` says which held profile a bow-and-stern file has made
// the working one. A profile too large for its sheets, or too far out to be laid out, is refused
// in plain words as "This drawing". Reports its own failure, ending with the failure's reason;
// sheets already drawn stay in the job.
void printProfile(PrinterState& ps, DesignState& ds, bool bowShown);

// One sheet of `profile` on the page of `ps.gPrinter`, its origin at (offX, offY), by the
// current height, depth and profileLength: the description (`description`, then the sheet id
// `id`), the circles, the grid and the outline.
void drawProfileSheet(PrinterState& ps, const DesignState& ds, const Ref<Dou3Array>& profile,
                      const QString& description, const QString& id, int offX, int offY);

// One print job from the print dialog to its end. Keeps slack at the top of the heap for its pages
// (keepHeapSlack), clears `cancelPrint`, `pageWaitingToPrint` and `jobSaidWhy`, shows the print
// dialog (acceptPrintDialog) and, when it is accepted, runs `adopt` (the window caps the resolution
// of the printer and settings the dialog chose and rewrites its report). Pages unlike the sheets
// then laid out are refused with a message, before anything is begun; otherwise the first page is
// marked as waiting and `print` runs, and then the collated copies that the printer leaves to the
// program (printCollatedCopies). Whatever happens, the job is ended and `gPrinter` let go
// afterwards (endPrintJob). The stations refused for their size or place that the job gathered are
// named in one box, each with its reason, at most kMaxListedRefusals of them. A PDF file that could
// not be written whole is named when the job ends; a driver stopped by it (OutputCutShortException)
// says nothing of its own. An accepted job that printed no sheet says so, unless a box of the job
// has already said why. Returns false when the dialog was cancelled. Failures of `print` go on to
// the caller, after the job has been ended.
bool runPrintJob(PrinterState& ps, const std::function<void()>& adopt,
                 const std::function<void()>& print);

// Ends the job on its page, if one is held, and lets `gPrinter` go: the printer finishes the
// last page and the output is complete. Output that could not be written whole (a PDF file cut
// short) is named in a box. Never throws, so that destructors may end a job.
void endPrintJob(PrinterState& ps) noexcept;

} // namespace vp
