#include "model/NumberFormat.h"

#include <QLocale>

#include <algorithm>
#include <cmath>

namespace vp {

QString formatNumber(double value, const QString& pattern)
{
    if (!std::isfinite(value)) return QString::number(value);

    const qsizetype dot = pattern.indexOf(u'.');
    const QString whole = dot < 0 ? pattern : pattern.left(dot);
    const int decimals = dot < 0 ? 0 : int(pattern.size() - dot - 1);
    // Every placeholder from the first "0" on always shows a digit: "0#" is two digits.
    const qsizetype firstZero = whole.indexOf(u'0');
    const QString fixed = firstZero < 0 ? QString() : whole.mid(firstZero);
    const int minDigits = std::max(1, int(fixed.count(u'0') + fixed.count(u'#')));

    QString digits = QString::number(std::fabs(value), 'f', decimals);
    // A value that rounds to zero is written without a sign.
    const bool negative = value < 0 && std::any_of(digits.cbegin(), digits.cend(),
                                                   [](QChar c) { return c >= u'1' && c <= u'9'; });
    const qsizetype point = digits.indexOf(u'.');
    const qsizetype wholeDigits = point < 0 ? digits.size() : point;
    if (wholeDigits < minDigits) digits.prepend(QString(minDigits - wholeDigits, u'0'));
    // A "," among the whole placeholders groups the whole part in threes: 2550 as "2,550".
    if (whole.contains(u',')) {
        const qsizetype end = std::max(wholeDigits, qsizetype(minDigits));
        for (qsizetype i = end - 3; i > 0; i -= 3)
            digits.insert(i, u',');
    }
    return negative ? u'-' + digits : digits;
}

QString metresInWords(double metres)
{
    // Beyond this no count of metres says more to a reader than that it is absurdly far.
    constexpr double kLimit = 1e12;
    if (!std::isfinite(metres) || std::abs(metres) > kLimit)
        return QStringLiteral("more than 1,000,000,000 km");
    const QLocale c(QLocale::English, QLocale::UnitedStates);
    if (std::abs(metres) >= 100) return c.toString(metres, 'f', 0) + QStringLiteral(" m");
    // Adding 0 turns a negative zero into a plain one.
    double rounded = std::round(metres * 100) / 100 + 0.0;
    // A size that is there never reads as none: under half a centimetre it keeps its first
    // digit. Below a micrometre, finer than any sheet or preview shows, it says only that.
    if (rounded == 0 && metres != 0) {
        constexpr double kFinest = 1e-6;
        if (std::abs(metres) < kFinest) return QStringLiteral("less than 0.000001 m");
        // By a whole power of ten, so that the digit comes out as written: 0.0003, not
        // 0.00030000000000000003.
        const double scale = std::pow(10.0, -std::floor(std::log10(std::abs(metres))));
        rounded = std::round(metres * scale) / scale;
    }
    return c.toString(rounded, 'f', QLocale::FloatingPointShortest) + QStringLiteral(" m");
}

} // namespace vp
