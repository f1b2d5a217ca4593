#pragma once
// Date/time stamps and diagnostic file names. Every time comes from vp::platform().now(), so a
// test can fix the clock.
#include <QString>

namespace vp::ReturnString {

// The current date and time as a compact stamp; `style` 1 to 8 picks the form, any other value
// gives style 4 ("YYMMDD_hhmmss"). Style 7 appends a running letter pair (Aa, Ab ... Zz, Aa ...)
// so that stamps of the same second stay distinct. On a failure it reports and returns "".
QString rsAlphaDateTime(int style);

// `text` made into one plain file name, cut to its first `n` characters: ":", "/", "\", blanks
// and control characters become "_", and so do leading dots, so that the name can neither
// leave its folder nor hide. Reports nothing of its own.
QString rsCleanFileName(const QString& text, int n);

// The current date and time as "MM/DD/YY  hh:mm", as printed on the sheets.
QString rsNowMoDyYrHrMn();

// Starts the style-7 letter pair again at "Aa", as at the start of the program. For tests.
void resetLetterPair();

} // namespace vp::ReturnString
