#pragma once
// The one rounding of the program: to the nearest whole number, an exact half away from zero,
// so that R(-v) == -R(v) and a mirror image rounds to the mirror of the rounded value.
#include <cmath>

namespace vp {

inline double roundHalfAway(double v)
{
    return std::round(v);
}

} // namespace vp
