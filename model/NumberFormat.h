#pragma once
// Numbers written by pattern, as the diagnostic dumps, displays and the printer report show
// them. A pattern is an optional "-", integer placeholders and an optional "." with decimal
// places: "#", "-#", "0#", "-0000#.0000", "-##,###". Every placeholder from the first "0" on
// always shows a digit ("0#" writes 7 as "07", "0000#" writes 12 as "00012"); a "#" before it
// only when needed. A "," among the whole placeholders groups the whole part's digits in threes
// ("##,###" writes 1000 as "1,000"). A negative value gets a minus sign whatever the pattern, so
// no value reads as another; the whole part shows at least one digit, so 0 with "#" is "0".
#include <QString>

namespace vp {

QString formatNumber(double value, const QString& pattern);

// A length in metres as the program's messages give it, never in powers of ten: to the
// centimetre below 100 m ("0.23 m", "12.5 m"), in whole metres with thousands grouped from there
// ("2,703,350 m"), and past a million million metres, or for no finite number at all, "more than
// 1,000,000,000 km". A length other than 0 never reads as 0: under half a centimetre it keeps its
// first digit ("0.004 m", "0.00003 m"), and under a micrometre it is "less than 0.000001 m". The
// sign is kept; callers give a distance as its size.
QString metresInWords(double metres);

} // namespace vp
