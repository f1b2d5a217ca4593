#pragma once
// The clock of a whole-program run that leaves its dumps in a folder other runs use too
// (printcheck). A dump is named by its second and a letter pair that every run starts at "Aa"
// and that comes round after 676 dumps, so two runs within one second, or one run of more than
// 676 dumps in a second, would name two dumps alike. This clock starts at the later of the real
// time and one second after the newest stamp already in the folder, and moves on one second
// after every 676 readings: no second holds more readings than there are letter pairs.
#include <QDateTime>
#include <QString>

namespace vp {

class DumpStampClock
{
  public:
    // Readings within one second: the 26 x 26 letter pairs of a dump's stamp.
    static constexpr int kReadingsPerSecond = 26 * 26;

    // `realNow` is the time the run starts at; `dumpFolder` need not exist.
    DumpStampClock(const QDateTime& realNow, const QString& dumpFolder);

    // The time of this reading; every call is one reading.
    QDateTime read();

    // The latest time named by a dump in `folder` (a name starting "yyMMdd_hhmmss"); invalid
    // when there is none.
    static QDateTime newestStamp(const QString& folder);

  private:
    QDateTime m_start;
    qint64 m_readings = 0;
};

} // namespace vp
