#pragma once
// The number patterns that the point display and the polyline report print with.
#include <QString>

namespace vp {

// `value` rounded to `decimals` places, its whole part padded with zeros to at least
// `minWholeDigits` digits, and `marker` written between the sign and the digits:
// formatZeroPadded(12.5, 4, 4) is "0012.5000" (the pattern "0000.0000"),
// formatZeroPadded(-3, 2, 0, "x") is "-x03" (the pattern "-x00"). The minus sign appears only
// when the rounded value is not zero, so -0.00001 prints as "0000.0000". A value that is not
// finite prints as "nan", "inf" or "-inf".
QString formatZeroPadded(double value, int minWholeDigits, int decimals,
                         const QString& marker = {});

} // namespace vp
