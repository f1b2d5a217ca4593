/*
 * Hands out dump times that never reuse a second already stamped in the dump folder. The
 * constructor moves the start past the folder's newest stamp, and each read adds one second per
 * 676 readings.
 */
#include "platform/testing/DumpStampClock.h"

#include <QDir>
#include <QRegularExpression>

namespace vp {

DumpStampClock::DumpStampClock(const QDateTime& realNow, const QString& dumpFolder)
    : m_start(realNow)
{
    const QDateTime newest = newestStamp(dumpFolder);
    // A newest stamp of 09:05:04 with a real start of 09:05:03 gives a start of 09:05:05. A folder
    // with no stamp leaves the real time.
    if (newest.isValid() && newest.addSecs(1) > m_start) m_start = newest.addSecs(1);
}

QDateTime DumpStampClock::read()
{
    // Integer division: readings 0 to 675 give the start, and reading 676 gives the start plus one
    // second.
    return m_start.addSecs(m_readings++ / kReadingsPerSecond);
}

QDateTime DumpStampClock::newestStamp(const QString& folder)
{
    static const QRegularExpression stamp(
        QStringLiteral("^(\\d\\d)(\\d\\d)(\\d\\d)_(\\d\\d)(\\d\\d)(\\d\\d)"));
    QDateTime newest;
    for (const QString& name : QDir(folder).entryList(QDir::Files)) {
        const QRegularExpressionMatch m = stamp.match(name);
        if (!m.hasMatch()) continue;
        auto field = [&m](int i) { return m.captured(i).toInt(); };
        // Two-digit years are this century's, as the stamps are written.
        const QDate date(2000 + field(1), field(2), field(3));
        const QTime time(field(4), field(5), field(6));
        // A name such as 991340_000000 fits the pattern, but month 13 is no date, so it is
        // skipped.
        if (!date.isValid() || !time.isValid()) continue;
        const QDateTime t(date, time);
        if (!newest.isValid() || t > newest) newest = t;
    }
    return newest;
}

} // namespace vp
