#pragma once
// A profile's sheet, drawn straight on the printer page with the page's own lines, ovals and
// polygon, each method setting the page's colour and transparency first. Only what can meet
// the page is drawn; the page looks the same as if everything had been.
#include "printing/SheetGeometry.h"

#include <QSize>

class QPainter;

namespace vp {

// The page's current colour and transparency (per cent, 0 opaque) as the pen of `g`: the
// page's default pen, one printer pixel wide, no fill.
void setPageColour(QPainter& g, QRgb color, int transparency);

// The printable size of the page that `g` draws on, in its pixels.
QSize pageSize(const QPainter& g);

// The alignment circles about the profile's start on the waterline and about the point 200 mm
// above it. Reports its own failure ("winMain.drawWaterCircleProfile").
void drawWaterCircleProfile(QPainter& g, int rezX, int offX, int offY, double currentDeckHt,
                            double currentHullDepth, int profileLength);

// The waterline, the 200 mm line, the 50 mm grid and its diagonals. Reports its own failure
// ("winMain.drawGridProfile").
void drawGridProfile(QPainter& g, int rezX, int paperWthPix, int paperHtPix, int offX, int offY,
                     double currentDeckHt, double currentHullDepth, int profileLength);

} // namespace vp
