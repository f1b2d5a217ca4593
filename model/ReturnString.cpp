/*
 * Builds date and time stamps and file names. Each stamp reads the clock once through
 * platform().now(); an invalid reading throws, and the function reports it and returns "". Style 7
 * appends a letter pair taken from two file-scope counters shared by every caller, which advance
 * on each style-7 call and go back to "Aa" through resetLetterPair. rsCleanFileName replaces
 * unsafe characters, then cuts by characters, not UTF-16 units.
 */
#include "model/ReturnString.h"

#include "platform/Exceptions.h"
#include "platform/Platform.h"
#include "platform/Report.h"

#include <QDateTime>

namespace vp::ReturnString {

namespace {

// The character codes of the style-7 letter pair. They live for the whole run and are shared by
// every caller; 0 means not yet used.
int gCapital = 0;
// Zero means unstarted; the next pair seeds the counters to 'A' and 'a'.
int gSmall = 0;

QString twoDigits(int value)
{
    // Pads to two digits with a leading zero, so 7 becomes "07".
    return QStringLiteral("%1").arg(value, 2, 10, QLatin1Char('0'));
}

// One reading of the clock, so that the fields of one stamp never straddle a change of second.
QDateTime readClock()
{
    const QDateTime now = platform().now();
    if (!now.isValid())
        throw InvalidArgumentException(QStringLiteral("The clock gave no valid date and time"));
    return now;
}

QString nextLetterPair()
{
    if (gCapital == 0) gCapital = 'A';
    if (gSmall == 0) gSmall = 'a';
    // After "Az" the small letter stands past 'z', so it goes back to 'a' and the capital moves
    // on, giving "Ba"; after "Zz" the capital passes 'Z' too and both restart at "Aa".
    if (gSmall > 'z') {
        gSmall = 'a';
        ++gCapital;
    }
    if (gCapital > 'Z') {
        gCapital = 'A';
        gSmall = 'a';
    }
    QString pair;
    pair.append(QChar(gCapital));
    pair.append(QChar(gSmall));
    // Advanced only after the pair is built, so the counters always hold the next pair to give.
    ++gSmall;
    return pair;
}

} // namespace

QString rsAlphaDateTime(int style)
{
    try {
        const QDateTime now = readClock();
        const QDate date = now.date();
        const QTime time = now.time();
        const QString yyyy = QString::number(date.year());
        // Keeps the last two digits of the year string.
        const QString yy = yyyy.right(2);
        const QString mm = twoDigits(date.month());
        const QString dd = twoDigits(date.day());
        const QString hh = twoDigits(time.hour());
        const QString mi = twoDigits(time.minute());
        const QString ss = twoDigits(time.second());

        // Style 4 has no case of its own and, like any unlisted value, falls to the default.
        switch (style) {
        case 1:
            return yy + mm + dd;
        case 2:
            return yy + mm + dd + QLatin1Char('_') + hh;
        case 3:
            return yy + mm + dd + QLatin1Char('_') + hh + mi;
        case 5:
            return yy + mm + dd + hh + mi;
        case 6:
            return yyyy + QLatin1Char('.') + mm + QLatin1Char('.') + dd;
        case 7:
            return yy + mm + dd + QLatin1Char('_') + hh + mi + ss + nextLetterPair();
        case 8:
            return mm + QLatin1Char('/') + dd + QLatin1Char('/') + yyyy + QLatin1Char(' ') + hh +
                   QLatin1Char(':') + mi + QLatin1Char(':') + ss;
        default:
            return yy + mm + dd + QLatin1Char('_') + hh + mi + ss;
        }
    } catch (...) {
        // Reports the failure, then falls through to return "".
        report::classAndMethod(QStringLiteral("ReturnString"), QStringLiteral("rsAlphaDateTime"));
    }
    return {};
}

QString rsCleanFileName(const QString& text, int n)
{
    QString name = text;
    // A leading dot would hide the file, and "." or ".." would name a folder instead.
    for (qsizetype i = 0; i < name.size() && name.at(i) == QLatin1Char('.'); ++i)
        name[i] = QLatin1Char('_');
    for (QChar& c : name) {
        if (c == QLatin1Char(':') || c == QLatin1Char('/') || c == QLatin1Char('\\') ||
            c == QLatin1Char(' ') || c.category() == QChar::Other_Control)
            c = QLatin1Char('_');
    }
    // Zero or negative n gives "".
    if (n <= 0) return {};
    // Cut after n characters; a surrogate pair counts as one and is never split.
    qsizetype end = 0;
    // For "a", a surrogate pair, "b" with n = 2: 'a' moves end to 1, the pair moves it to 3, the
    // count reaches 2, and left(3) keeps the pair whole.
    for (int count = 0; end < name.size() && count < n; ++count)
        end += (name.at(end).isHighSurrogate() && end + 1 < name.size() &&
                name.at(end + 1).isLowSurrogate())
                   ? 2
                   : 1;
    return name.left(end);
}

QString rsNowMoDyYrHrMn()
{
    try {
        const QDateTime now = readClock();
        const QDate date = now.date();
        const QTime time = now.time();
        return twoDigits(date.month()) + QLatin1Char('/') + twoDigits(date.day()) +
               QLatin1Char('/') + QString::number(date.year()).right(2) + QStringLiteral("  ") +
               twoDigits(time.hour()) + QLatin1Char(':') + twoDigits(time.minute());
    } catch (...) {
        report::boxedMethod(report::Owner::Class, QStringLiteral("ReturnString"),
                            QStringLiteral("rsNowMoDyYrHrMn"));
    }
    return {};
}

void resetLetterPair()
{
    // Back to zero, so the next style-7 stamp seeds and returns "Aa".
    gCapital = 0;
    gSmall = 0;
}

} // namespace vp::ReturnString
