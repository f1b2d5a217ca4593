/*
 * Draws one preview twice, on a raster canvas and on a vector canvas, from the same design. Both
 * draw functions first write one world box into both canvases and start them. Each canvas then
 * gets its grid, waterline and outlines in turn, and is painted once it is complete.
 * visibleGridValues keeps at most one 20 mm grid value per pixel by binary search, so a huge box
 * costs no more lines than the canvas has pixels.
 */
#include "preview/PreviewDrawing.h"

#include "canvas/IsotropicModel.h"
#include "canvas/RasterPicture.h"
#include "canvas/cnIsotropic.h"
#include "canvas/cnvsIsotropic.h"
#include "platform/Exceptions.h"

#include <cmath>
#include <limits>

namespace vp::preview {

namespace {

void writeBox(const WorldBox& box, IsotropicModel& canvas)
{
    canvas.xMin = box.xMin;
    canvas.xMax = box.xMax;
    canvas.yMin = box.yMin;
    canvas.yMax = box.yMax;
}

// Copies the outline's rows, as they are, into a canvas's point list. A row missing from one of
// the two columns throws.
void loadOutline(Dou2Array& target, Dou2Array& outline)
{
    const int n = outline.uBound();
    target.myRedim(n);
    for (int i = 0; i <= n; ++i)
        target.set(i, outline.ar1(i), outline.ar2(i));
}

// Loads a profile's positions against its heights (column 2) or its depths (column 3).
void loadProfileLine(Dou2Array& target, Dou3Array& profile, int m, int column)
{
    // The caller sizes target first. m is the profile's upper bound, so rows 0 to m are all
    // copied.
    for (int i = 0; i <= m; ++i)
        target.set(i, profile.ar1(i), column == 2 ? profile.ar2(i) : profile.ar3(i));
}

void startBoth(cnvsIsotropic& raster, cnIsotropic& vector)
{
    // Both draw functions call this only after writeBox, so the canvases start from the new box.
    raster.InitialDimension();
    raster.ColorBackground(kBackground);
    vector.initialDimension();
    vector.colorBackground(kBackground, 100.0);
}

// Each canvas is given only the grid lines it shows, found with its own pixel rules: the raster
// canvas rounds a vertical line's column down, the vector canvas to the nearest.
void rasterGrid(cnvsIsotropic& raster)
{
    const RasterPicture& picture = deref(raster.myPict);
    for (qint64 k : visibleGridValues(gridRange(raster.xMin, raster.xMax), picture.width(),
                                      [&](qint64 x) { return raster.pixelColumnDown(double(x)); }))
        raster.DrawVerticalLine(double(k), kGrid);
    for (qint64 k : visibleGridValues(gridRange(raster.yMin, raster.yMax), picture.height(),
                                      [&](qint64 y) { return raster.pixelRow(double(y)); }))
        raster.DrawHorizontalLine(double(k), kGrid);
    // The waterline is drawn after the grid, so it lies over the grid line at 0.
    raster.DrawHorizontalLine(0, kWaterline);
}

void vectorGrid(cnIsotropic& vector)
{
    for (qint64 k : visibleGridValues(gridRange(vector.xMin, vector.xMax), vector.width(),
                                      [&](qint64 x) { return vector.pixelColumn(double(x)); }))
        vector.drawVerticalLine(double(k), kGrid);
    for (qint64 k : visibleGridValues(gridRange(vector.yMin, vector.yMax), vector.height(),
                                      [&](qint64 y) { return vector.pixelRow(double(y)); }))
        vector.drawHorizontalLine(double(k), kGrid);
    vector.drawHorizontalLine(0, kWaterline);
}

} // namespace

GridRange gridRange(int lo, int hi)
{
    // Wide values, so that the multiple of 20 beyond an Integer's end cannot wrap.
    return {20 * qint64(roundPixel(lo / 20.0)), 20 * qint64(roundPixel(hi / 20.0))};
}

std::vector<qint64> visibleGridValues(const GridRange& grid, int pixels,
                                      const std::function<qint64(qint64)>& pixelOf)
{
    std::vector<qint64> values;
    const qint64 n = grid.count();
    // With no grid value or no pixel, there is nothing to show.
    if (n == 0 || pixels < 1) return values;
    // Pixels are compared in the direction the axis runs, so that they rise with the index.
    const auto valueAt = [&](qint64 i) { return grid.first + 20 * i; };
    // When the last value falls at a smaller pixel than the first, every pixel is negated. This
    // makes pixelAt rise with i, so the binary search works for axes running either way.
    const qint64 sign = pixelOf(valueAt(n - 1)) < pixelOf(valueAt(0)) ? -1 : 1;
    const auto pixelAt = [&](qint64 i) { return sign * pixelOf(valueAt(i)); };
    // The visible pixels are 0 to pixels − 1, or when negated, −(pixels − 1) to 0. With 400 pixels
    // and sign −1, lowest is −399 and highest is 0.
    const qint64 lowest = sign > 0 ? 0 : -(qint64(pixels) - 1);
    const qint64 highest = lowest + pixels - 1;
    // The first index from `from` on whose pixel is at least `p`; n when there is none.
    const auto firstReaching = [&](qint64 from, qint64 p) {
        qint64 lo = from, hi = n;
        while (lo < hi) {
            const qint64 mid = lo + (hi - lo) / 2;
            if (pixelAt(mid) >= p)
                hi = mid;
            else
                lo = mid + 1;
        }
        return lo;
    };
    // Starts at the first value on screen, keeps it, then jumps past every later value on the same
    // pixel. With 1000 values over 100 pixels, at most 100 are kept, each found in about 10
    // probes.
    for (qint64 i = firstReaching(0, lowest); i < n;) {
        const qint64 p = pixelAt(i);
        // Pixels only rise with i, so once one passes the last visible pixel, all the rest do too.
        if (p > highest) break;
        values.push_back(valueAt(i));
        // Searching for at least p + 1 skips every value that lands on the pixel just kept.
        i = firstReaching(i + 1, p + 1);
    }
    return values;
}

void eraseBoth(cnvsIsotropic& raster, cnIsotropic& vector)
{
    raster.ErasePictureReadyToDraw();
    vector.erasePictureReadyToDraw();
}

void clearBoth(cnvsIsotropic& raster, cnIsotropic& vector)
{
    eraseBoth(raster, vector);
    raster.ColorBackground(kBackground);
    // Painting right after the background is set shows the cleared canvas at once.
    raster.PaintFire();
    vector.colorBackground(kBackground, 100.0);
    vector.paintFire();
}

void drawCrossSection(const DesignState& design, int which, cnvsIsotropic& raster,
                      cnIsotropic& vector)
{
    const WorldBox box =
        crossSectionBox(design.maxSeamHalfWth, design.maxHullDepth, design.maxDeckHt);
    // Both canvases get the same box, so their drawings cover the same world range.
    writeBox(box, raster);
    writeBox(box, vector);
    startBoth(raster, vector);

    // The grid goes first, so the centre line, seam and outlines are drawn over it.
    rasterGrid(raster);
    raster.DrawVerticalLine(0, kCentreLine);
    Dou2Array& deck = deref(design.loaded.xSecDeckShell(which));
    {
        const int n = deck.uBound();
        const double xs = deck.ar1(n);
        const double ys = deck.ar2(n);
        // The seam runs across both sides at the height of the deck's last point, from −x to x.
        raster.DrawRealLineColor(-xs, ys, xs, ys, kSeamLine);
    }
    // The raster canvas takes its colour from its picture before drawing, while each vector call
    // passes its own colour. Both canvases draw the deck, then the hull, then the skin's deck and
    // hull when fSkin is set.
    deref(raster.myPict).setForeColor(kOutline);
    loadOutline(deref(raster.D2A), deck);
    raster.DrawD2A_AndMirror();
    loadOutline(deref(raster.D2A), deref(design.loaded.xSecHullShell(which)));
    raster.DrawD2A_AndMirror();
    if (design.loaded.fSkin) {
        deref(raster.myPict).setForeColor(kSkin);
        loadOutline(deref(raster.D2A), deref(design.loaded.xSecDeckSkin(which)));
        raster.DrawD2A_AndMirror();
        loadOutline(deref(raster.D2A), deref(design.loaded.xSecHullSkin(which)));
        raster.DrawD2A_AndMirror();
    }
    raster.PaintFire();

    vectorGrid(vector);
    vector.drawVerticalLine(0, kCentreLine);
    {
        const int n = deck.uBound();
        const double xs = deck.ar1(n);
        const double ys = deck.ar2(n);
        vector.drawRealLineColor(-xs, ys, xs, ys, kSeamLine);
    }
    loadOutline(deref(vector.D2A), deck);
    vector.drawD2A_AndMirror(100.0, kOutline, 1.0);
    loadOutline(deref(vector.D2A), deref(design.loaded.xSecHullShell(which)));
    vector.drawD2A_AndMirror(100.0, kOutline, 1.0);
    if (design.loaded.fSkin) {
        loadOutline(deref(vector.D2A), deref(design.loaded.xSecDeckSkin(which)));
        vector.drawD2A_AndMirror(100.0, kSkin, 1.0);
        loadOutline(deref(vector.D2A), deref(design.loaded.xSecHullSkin(which)));
        vector.drawD2A_AndMirror(100.0, kSkin, 1.0);
    }
    vector.paintFire();
}

void drawProfile(const DesignState& design, cnvsIsotropic& raster, cnIsotropic& vector)
{
    const WorldBox box =
        profileBox(design.profileLength, design.currentHullDepth, design.currentDeckHt);
    writeBox(box, raster);
    writeBox(box, vector);
    // Unlike drawCrossSection, this erases both canvases before starting them.
    eraseBoth(raster, vector);
    startBoth(raster, vector);

    Dou3Array& profile = design.loaded.profile_Pos_Ht_Dpth.rows();
    rasterGrid(raster);
    {
        const int m = profile.uBound();
        Dou2Array& points = deref(raster.D2A);
        // The point list is sized once for both lines, since heights and depths come from the same
        // m + 1 rows.
        points.myRedim(m);
        deref(raster.myPict).setForeColor(kProfileLine);
        loadProfileLine(points, profile, m, 2);
        raster.DrawD2A();
        loadProfileLine(points, profile, m, 3);
        raster.DrawD2A();
        // Sets the picture back to the outline colour once the profile lines are drawn.
        deref(raster.myPict).setForeColor(kOutline);
    }
    raster.PaintFire();

    vectorGrid(vector);
    {
        const int m = profile.uBound();
        Dou2Array& points = deref(vector.D2A);
        // The vector canvas's point list is sized the same way; its colour is passed with each
        // drawD2A call.
        points.myRedim(m);
        loadProfileLine(points, profile, m, 2);
        vector.drawD2A(100.0, kProfileLine, 1.0);
        loadProfileLine(points, profile, m, 3);
        vector.drawD2A(100.0, kProfileLine, 1.0);
    }
    vector.paintFire();
}

} // namespace vp::preview
