/*
 * Builds fixed-decimal number text with a zero-padded whole part and an optional marker after the
 * sign.
 */
#include "geometry/NumberPattern.h"

#include <cmath>

namespace vp {

QString formatZeroPadded(double value, int minWholeDigits, int decimals, const QString& marker)
{
    if (std::isnan(value)) return QStringLiteral("nan");
    if (std::isinf(value)) return value < 0 ? QStringLiteral("-inf") : QStringLiteral("inf");

    QString digits = QString::number(std::fabs(value), 'f', decimals);
    const qsizetype point = digits.indexOf(u'.');
    // With zero decimals no point is written, so the whole string counts as whole digits.
    const qsizetype whole = point < 0 ? digits.size() : point;
    if (whole < minWholeDigits) digits.prepend(QString(minWholeDigits - whole, u'0'));

    bool allZero = true;
    for (QChar c : digits)
        if (c != u'0' && c != u'.') allZero = false;
    // The sign test reads the rounded text rather than the value, which is still negative.
    const bool negative = value < 0 && !allZero;
    return (negative ? QStringLiteral("-") : QString()) + marker + digits;
}

} // namespace vp
