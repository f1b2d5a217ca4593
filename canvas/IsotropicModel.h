#pragma once
// The coordinate model that both preview canvases share: an integer world box fitted into the
// control with one scale on both axes (the axis that runs out of room first decides), world y
// pointing up. A canvas derives from IsotropicModel so that its box, scale and origin are its
// own public members (`xMin`, `xToPixel`, `xZeroPix`, ...) and wraps the conversions below in
// its own operations and failure reports.
//
// Every conversion of both canvases rounds with roundPixel() and stores a pixel with
// toPixelInt(), so the two canvases agree to the pixel and a mirrored outline is exactly
// symmetric about the column of x = 0.
#include <limits>

namespace vp {

// Pixel coordinates are kept within +-kPixelLimit: far beyond any screen or page, yet with room
// for the small integer offsets the canvases add afterwards.
inline constexpr int kPixelLimit = 1 << 30;

// Rounds to the nearest whole number, halves away from zero, so that R(-v) == -R(v).
double roundPixel(double v);

// A whole-valued pixel position as an Integer. Values beyond +-kPixelLimit (infinities
// included) are clamped there; NaN has no pixel and throws InvalidArgumentException.
int toPixelInt(double v);

// A world point found from a pixel.
struct WorldPoint
{
    double x = 0.0;
    double y = 0.0;
};

class IsotropicModel
{
  public:
    // The world box, written by the caller. Integers, world units.
    int xMax = 0;
    int yMax = 0;
    // Pixel column of world x = 0 and pixel row of world y = 0.
    int xZeroPix = 0;
    int yZeroPix = 0;
    int xMin = 0;
    int yMin = 0;
    // Pixels per world unit along x, and its negative along y (rows grow downwards).
    double xToPixel = 0.0;
    double yToPixel = 0.0;

    // Fits the box into a control of `width` x `height` pixels and writes xZeroPix, yZeroPix,
    // yToPixel and xToPixel, in that order. A box that gives no finite scale (flat in both
    // directions) throws InvalidArgumentException before anything is written. A control of
    // fewer than 2 pixels along the deciding axis gets the scale 0: every point lands on its
    // one row or column.
    void fitBox(int width, int height);

    // R(x * xToPixel) + xZeroPix and R(y * yToPixel) + yZeroPix: the product rounded first,
    // then the origin added, stored with toPixelInt().
    int pixelColumn(double x) const;
    int pixelRow(double y) const;

    // The world point of pixel (column, row) on a control of `width` x `height`, worked from the
    // box alone: the centre pixel is (R((W - 1) / 2.0), R((H - 1) / 2.0)) and one pixel measures
    // the deciding axis's extent over its pixels less one. A control of fewer than 2 pixels
    // along the deciding axis gives every pixel the box's centre.
    WorldPoint worldFromPixel(int column, int row, int width, int height) const;

    // True when the height decides the scale: H / dy strictly less than W / dx, where a zero
    // extent counts as endless room.
    bool heightDecides(int width, int height) const;
};

} // namespace vp
