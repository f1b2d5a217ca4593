#pragma once
// Drawing a station or a profile of the loaded design on the two preview canvases: the small
// raster canvas and the large vector canvas always show the same figure in the same world box.
// Each redraw starts afresh on both; the raster canvas is drawn whole and asked to repaint
// before the vector canvas gets anything beyond its background.
//
// Failures of the canvases' and point lists' own operations are reported by them and the
// drawing goes on. Anything else (an outline row that is missing, a box that does not fit the
// canvases' Integer box) throws to the caller, which reports it and clears both canvases.
#include "model/DesignState.h"
#include "preview/PreviewBox.h"

#include <QColor>
#include <QtGlobal>

#include <functional>
#include <vector>

namespace vp {

class cnIsotropic;
class cnvsIsotropic;

namespace preview {

inline const QColor kBackground{0xFF, 0xFF, 0xF0};
inline const QColor kGrid{0xDC, 0xDC, 0xDC};
inline const QColor kWaterline{0x66, 0xCC, 0xFF};
inline const QColor kCentreLine{0xC3, 0x68, 0x6C};
inline const QColor kSeamLine{0xF4, 0xBC, 0x00};
inline const QColor kOutline{0x00, 0x00, 0x00};
inline const QColor kSkin{0xFF, 0x00, 0x00};
inline const QColor kProfileLine{0x80, 0x00, 0x00};

// The grid of one axis from `lo` to `hi`: every 20 mm from the multiple of 20 nearest to lo up
// to the one nearest to hi. The outermost lines may lie up to 10 mm inside or beyond the box's
// edge; 0 is one of the values whenever it lies between them.
struct GridRange
{
    qint64 first = 0;
    qint64 last = 0;
    // The number of values, 0 when last lies below first.
    qint64 count() const { return last < first ? 0 : (last - first) / 20 + 1; }
};
GridRange gridRange(int lo, int hi);

// The values of `grid` that a canvas shows along an axis of `pixels` pixels, where `pixelOf`
// gives the pixel a value is drawn on and never turns back (it rises or falls throughout):
// values that land outside 0 .. pixels - 1 are left out, and of the values that land on one
// pixel only the first is kept. Lines drawn alike on one pixel make the same picture once or
// many times, so the picture is that of the whole grid, while the work is bounded by the pixels
// however wide the box.
std::vector<qint64> visibleGridValues(const GridRange& grid, int pixels,
                                      const std::function<qint64(qint64)>& pixelOf);

// Steps of a station preview. Erase both pictures; then (after the common extents are up to
// date) draw station `which` of `design`: the box from the extents, the grid, the waterline, the
// centre line, the seam line, the deck and hull outlines mirrored about the centre line and,
// when the file carries them, the skins.
void eraseBoth(cnvsIsotropic& raster, cnIsotropic& vector);
void drawCrossSection(const DesignState& design, int which, cnvsIsotropic& raster,
                      cnIsotropic& vector);

// Draws the working profile of `design`, whose measures (profileLength, currentHullDepth,
// currentDeckHt) are already up to date: the box, the grid, the waterline, the deck line through
// the heights and the hull line through the depths.
void drawProfile(const DesignState& design, cnvsIsotropic& raster, cnIsotropic& vector);

// A preview that cannot be drawn: both canvases show their background only, without a grid,
// and repaint.
void clearBoth(cnvsIsotropic& raster, cnIsotropic& vector);

} // namespace preview
} // namespace vp
