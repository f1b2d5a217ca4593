#pragma once
// A station's sheet, built from vector shapes: each step collects its shapes in one group and
// draws the group once at the end, so a failure part way leaves nothing of that step on the
// page. Only shapes that can meet the page are kept; the page looks the same as if every one
// had been drawn.
#include "model/DesignState.h"
#include "printing/PrinterState.h"

class QPainter;

namespace vp {

// The waterline, the 50 mm grid with its diagonals, the centre line and the seam line. Reports
// its own failure ("winMain.drawGridCrossSec").
void drawGridCrossSec(QPainter& g, int rezX, int paperWthPix, int paperHtPix, int offX, int offY,
                      double currentHullDepth, double currentDeckHt, double currentSeamHalfWidth,
                      double currentSeamHt);

// The alignment circles about the sheet origin and about the point 200 mm above it. Reports
// its own failure ("winMain.drawWaterCircleCrossSec").
void drawWaterCircleCrossSec(QPainter& g, int rezX, int offX, int offY, double currentDeckHt,
                             double currentHullDepth, double currentSeamHalfWidth);

// The mirrored outline of station `index` (and its skin when the file has one) on the job's
// page `gPrinter`, built in `polyPoint` and `polySkinPoint`. Warns and draws all the same when
// the resolutions differ or a polygon check fails. Reports its own failure
// ("winMain.drawShellWhich").
void drawShellWhich(PrinterState& ps, const DesignState& ds, int offX, int offY, int index);

// The older outline drawing: station 0 as plain polygons on `g`, after a notice that it is no
// longer used. Reports its own failure ("winMain.drawShell").
void drawShell(QPainter& g, PrinterState& ps, const DesignState& ds, int offX, int offY);

} // namespace vp
