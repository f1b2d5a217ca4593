/*
 * Integer max and min helpers, and a rounding to multiples of 1 / (10 * n) that reports a bad
 * count and gives 0 instead of throwing.
 */
#include "model/MathMethods.h"

#include "platform/Exceptions.h"
#include "platform/Report.h"

#include <cmath>
#include <cstdint>
#include <limits>

namespace vp::MathMethods {

int riMax(int a, int b)
{
    return a >= b ? a : b;
}

int riMin(int a, int b)
{
    return a <= b ? a : b;
}

double rRoundPlace(double x, int n)
{
    try {
        // Done in 64 bits so that a huge n is refused rather than overflowing: n = 300000000 gives
        // 3000000000, above the int maximum.
        const std::int64_t steps = std::int64_t(10) * n;
        if (n <= 0 || steps > std::numeric_limits<int>::max())
            throw InvalidArgumentException(QStringLiteral("Count %1 out of range").arg(n));
        // For x = 11.66 and n = 1, 116.6 rounds to 117, which becomes 11.7.
        const double whole = std::round(x * 10.0 * double(n));
        // Divide, never multiply by the reciprocal: 117 / 10 is exactly the double 11.7.
        return whole / double(steps);
    } catch (...) {
        report::boxedMethod(report::Owner::Module, QStringLiteral("MathMethods"),
                            QStringLiteral("rRoundPlace"));
        return 0.0;
    }
}

} // namespace vp::MathMethods
