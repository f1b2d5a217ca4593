#include "canvas/IsotropicModel.h"

#include "platform/Exceptions.h"
#include "platform/Rounding.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace vp {

namespace {

constexpr double kInfinity = std::numeric_limits<double>::infinity();

// Room per world unit along one axis, for choosing the deciding axis only. A box flat along the
// axis leaves endless room there, so the other axis decides.
double ratio(int pixels, std::int64_t extent)
{
    if (extent == 0) return kInfinity;
    return static_cast<double>(pixels) / static_cast<double>(extent);
}

// The pixels a box spans along the deciding axis: one less than the control's size, never
// negative, so a control of 0 or 1 pixels gives the scale 0 instead of a mirrored or endless one.
double span(int pixels)
{
    return static_cast<double>(std::max(pixels - 1, 0));
}

// Extents and centre sums in 64 bits: the Integer box edges may be anywhere in their range.
std::int64_t extent(int hi, int lo)
{
    return std::int64_t{hi} - std::int64_t{lo};
}
double centre(int hi, int lo)
{
    return static_cast<double>(std::int64_t{hi} + std::int64_t{lo}) / 2.0;
}

// Integer halving of the pixels less one, truncating toward zero.
int halfSpan(int pixels)
{
    return (pixels - 1) / 2;
}

} // namespace

double roundPixel(double v)
{
    return roundHalfAway(v);
}

int toPixelInt(double v)
{
    if (std::isnan(v))
        throw InvalidArgumentException(QStringLiteral("A pixel position is not a number"));
    if (v >= kPixelLimit) return kPixelLimit;
    if (v <= -kPixelLimit) return -kPixelLimit;
    return static_cast<int>(v);
}

bool IsotropicModel::heightDecides(int width, int height) const
{
    return ratio(height, extent(yMax, yMin)) < ratio(width, extent(xMax, xMin));
}

void IsotropicModel::fitBox(int width, int height)
{
    const double s = heightDecides(width, height)
                         ? span(height) / static_cast<double>(extent(yMax, yMin))
                         : span(width) / static_cast<double>(extent(xMax, xMin));
    if (!std::isfinite(s))
        throw InvalidArgumentException(
            QStringLiteral("The world box %1..%2 by %3..%4 gives no scale")
                .arg(xMin)
                .arg(xMax)
                .arg(yMin)
                .arg(yMax));
    const int xZero = toPixelInt(halfSpan(width) - roundPixel(centre(xMax, xMin) * s));
    const int yZero = toPixelInt(halfSpan(height) + roundPixel(centre(yMax, yMin) * s));
    xZeroPix = xZero;
    yZeroPix = yZero;
    yToPixel = -s;
    xToPixel = s;
}

int IsotropicModel::pixelColumn(double x) const
{
    return toPixelInt(roundPixel(x * xToPixel) + xZeroPix);
}

int IsotropicModel::pixelRow(double y) const
{
    return toPixelInt(roundPixel(y * yToPixel) + yZeroPix);
}

WorldPoint IsotropicModel::worldFromPixel(int column, int row, int width, int height) const
{
    const double cc = roundPixel((width - 1) / 2.0);
    const double cr = roundPixel((height - 1) / 2.0);
    double u = 0.0;
    if (heightDecides(width, height)) {
        if (height > 1) u = static_cast<double>(extent(yMax, yMin)) / (height - 1);
    } else {
        if (width > 1) u = static_cast<double>(extent(xMax, xMin)) / (width - 1);
    }
    WorldPoint p;
    p.x = centre(xMax, xMin) + (column - cc) * u;
    p.y = centre(yMax, yMin) - u * (row - cr);
    return p;
}

} // namespace vp
