#pragma once
// The program's Integer is 32 bits, signed. A real becomes one by truncation toward zero (see
// Rounding.h for the one rounding), so whether it can become one is a question of its range
// alone: this is the one test of it, for every layer.
#include <concepts>
#include <cstdint>
#include <utility>

namespace vp {

// Whether `v`, truncated toward zero, is an Integer: from -2147483648.999… to 2147483647.999….
// No number (NaN) and the infinities are not.
constexpr bool truncatesToInteger(double v)
{
    return v > -2147483649.0 && v < 2147483648.0;
}

// Whether a whole number worked out in a wider type is an Integer. A real is asked with
// truncatesToInteger: this takes none, since converting one first could wrap.
template <std::integral T> constexpr bool isInteger(T v)
{
    return std::in_range<std::int32_t>(v);
}

} // namespace vp
