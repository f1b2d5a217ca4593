#pragma once
// A profile's sheet, drawn straight on the printer page with the page's own lines, ovals and
// polygon, each method setting the page's colour and transparency first. Only what can meet
// the page is drawn; the page looks the same as if everything had been.
#include "model/Dou3Array.h"
#include "platform/Array.h"
#include "platform/Ref.h"
#include "printing/SheetGeometry.h"

#include <QRect>

class QPainter;

namespace vp {

// The page's current colour and transparency (per cent, 0 opaque) as the pen of `g`: the
// page's default pen, one printer pixel wide, no fill.
void setPageColour(QPainter& g, QRgb color, int transparency);

// Where ink drawn with `g` can show, in its pixels: the device, and on a printer's page also its
// margins, left of and above the printable area's corner (0, 0).
QRect pageArea(const QPainter& g);

// The alignment circles about the profile's start on the waterline and about the point 200 mm
// above it. Reports its own failure ("winMain.drawWaterCircleProfile").
void drawWaterCircleProfile(QPainter& g, int rezX, int offX, int offY, double currentDeckHt,
                            double currentHullDepth, int profileLength);

// The waterline, the 200 mm line, the 50 mm grid and its diagonals. Reports its own failure
// ("winMain.drawGridProfile").
void drawGridProfile(QPainter& g, int rezX, int paperWthPix, int paperHtPix, int offX, int offY,
                     double currentDeckHt, double currentHullDepth, int profileLength);

// The outline of the working profile: along the deck from the first position to the last and
// back along the keel, rounded to whole pixels, then mirrored so heights go up the page and
// moved to the sheet origin. `polyPoint` is the work buffer and keeps the sheet's polygon in
// the integer-polygon convention. Writes the polygon into "DeBug" before and after the mirror.
// Warns (and draws all the same) when `rezX` and `rezY` differ. Reports its own failure
// ("winMain.drawProfile").
void drawProfile(QPainter& g, int rezX, int rezY, int offX, int offY, const Ref<Dou3Array>& profile,
                 Array<int>& polyPoint);

// The closed outline of an integer-polygon array (element 0 a placeholder, then x and y of each
// point), unfilled, in the page's current colour; nothing when it cannot meet the page.
void drawPolygonOnPage(QPainter& g, const Array<int>& polygon);

} // namespace vp
