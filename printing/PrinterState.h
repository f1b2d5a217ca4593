#pragma once
// The printer state that winMain holds: the one printer set-up of the program, the resolution
// and printable size every drawing scales by, and the state of the running print job.
#include "platform/Array.h"
#include "platform/Graphics.h"
#include "platform/PrinterSetup.h"
#include "platform/Ref.h"

#include <QList>
#include <QStringList>

#include <functional>

namespace vp {

// A sheet kept for the collated copies: its drawing, holding only what that sheet is drawn
// from, and the report of the print that drew it, in whose words a copy that fails is named
// (called inside the handler, it ends with the failure's reason).
struct KeptSheet
{
    std::function<void()> draw;
    void (*reportFailure)() = nullptr;
};

struct PrinterState
{
    // The page set-up every print dialog starts from; Nil until the window opens, then the same
    // object for the window's whole life.
    Ref<PrinterSetup> thePrinterSetup;
    // Dots per inch the drawings scale millimetres by (at most 300); rezX is read from the
    // set-up's vertical and rezY from its horizontal resolution.
    int rezX = 0;
    int rezY = 0;
    // The printable area of a sheet in printer pixels, read at the resolution in force.
    int paperWthPix = 0;
    int paperHtPix = 0;

    // --- one print job
    // The job's current page; Nil when no job runs. Releasing it ends the job.
    Ref<Graphics> gPrinter;
    // True while the page the print dialog returned is still empty.
    bool pageWaitingToPrint = false;
    // True when the dialog was cancelled or the page went missing.
    bool cancelPrint = false;
    // True once a box of the running job has said why something was not printed, so that a job
    // that prints nothing does not need a box of its own to say so.
    bool jobSaidWhy = false;
    // Set for a job that refuses more than one of its stations for their size or place: instead
    // of a box each, every refusal is kept here as one line, and the job's end names them in one
    // box.
    bool gatherSizeOrPlaceRefusals = false;
    QStringList sizeOrPlaceRefusals;
    // The copies the running job prints itself (those the printer does not make) and, when
    // they are collated, every sheet printed so far, each drawn again for every further copy
    // once the job's sheets are all out.
    JobCopies copies;
    QList<KeptSheet> sheetsToCopy;
    // The outline and skin polygons of the sheet being drawn, in printer pixels.
    Array<int> polyPoint;
    Array<int> polySkinPoint;
};

} // namespace vp
