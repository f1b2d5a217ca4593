// printcheck's clock: where it starts against the stamps already in the dump folder, how it
// moves on with its readings, and that two runs of dumps under it never name two dumps alike.
#include "model/ReturnString.h"
#include "platform/testing/DumpStampClock.h"
#include "platform/testing/FakePlatform.h"

#include <QtTest>

using namespace vp;

namespace {

const QDateTime kStart{QDate(2026, 3, 7), QTime(9, 5, 4)};

bool touch(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly);
}

// The scripted platform on a dump clock, as printcheck runs it.
class ClockedPlatform : public FakePlatform
{
  public:
    explicit ClockedPlatform(const DumpStampClock& clock) : m_clock(clock) {}
    QDateTime now() override { return m_clock.read(); }

  private:
    DumpStampClock m_clock;
};

// One run's style-7 stamps with a reading of another kind after every tenth, as a print reads
// the clock for its sheets too. Each becomes a file in `folder`; false when a name was taken.
bool dumpRun(const QString& folder, const QDateTime& realNow, int dumps, QStringList& names)
{
    ClockedPlatform fake{DumpStampClock(realNow, folder)};
    ReturnString::resetLetterPair(); // every run starts at "Aa"
    for (int i = 0; i < dumps; ++i) {
        const QString name = ReturnString::rsAlphaDateTime(7) + QStringLiteral("_PoMo_x");
        if (QFileInfo::exists(folder + u'/' + name) || !touch(folder + u'/' + name)) return false;
        names << name;
        if (i % 10 == 9) ReturnString::rsNowMoDyYrHrMn();
    }
    return true;
}

} // namespace

class TestDumpStampClock : public QObject
{
    Q_OBJECT
  private slots:
    void startsAfterTheNewestStamp_data();
    void startsAfterTheNewestStamp();
    void movesOnEvery676Readings();
    void runsIntoOneFolderNeverCollide();
};

void TestDumpStampClock::startsAfterTheNewestStamp_data()
{
    QTest::addColumn<QStringList>("files");
    QTest::addColumn<QDateTime>("realNow");
    QTest::addColumn<QDateTime>("first");
    const QDateTime start = kStart;
    QTest::newRow("no folder") << QStringList{"-"} << start << start;
    QTest::newRow("empty folder") << QStringList() << start << start;
    QTest::newRow("only older stamps")
        << QStringList{"260307_090503Zz_PoMo_PolyMorph_pArr", "260306_235959_D3A_x"} << start
        << start;
    QTest::newRow("a stamp of this second")
        << QStringList{"260307_090503Aa_PoMo_PolyMorph_pArr", "260307_090504Ab_PoMo_PolyMorph_pArr"}
        << start << start.addSecs(1);
    QTest::newRow("the newest of several, by time not by name")
        << QStringList{"260307_090510Aa_PoMo", "260307_091200Aa_PoMo", "251231_235959Zz_PoMo"}
        << start << QDateTime(QDate(2026, 3, 7), QTime(9, 12, 1));
    QTest::newRow("a style-4 stamp counts too") << QStringList{"260307_090600_Dou3Array_x"} << start
                                                << QDateTime(QDate(2026, 3, 7), QTime(9, 6, 1));
    QTest::newRow("a stamp within the real second")
        << QStringList{"260307_090504Aa_PoMo"} << start.addMSecs(700) << start.addSecs(1);
    QTest::newRow("real time after the stamp's second")
        << QStringList{"260307_090504Aa_PoMo"} << start.addMSecs(1300) << start.addMSecs(1300);
    QTest::newRow("across a day") << QStringList{"260307_235959Aa_PoMo"} << start
                                  << QDateTime(QDate(2026, 3, 8), QTime(0, 0, 0));
    QTest::newRow("names that are no stamps")
        << QStringList{"notes.txt",       "261307_090600Aa",  "260307_250000Aa",
                       "260230_120000Aa", "x260307_120000Aa", "2603070_120000"}
        << start << start;
}

void TestDumpStampClock::startsAfterTheNewestStamp()
{
    QFETCH(QStringList, files);
    QFETCH(QDateTime, realNow);
    QFETCH(QDateTime, first);
    QTemporaryDir dir;
    QString folder = dir.filePath("DeBug");
    if (files == QStringList{"-"}) {
        files.clear();
    } else {
        QVERIFY(QDir().mkpath(folder));
    }
    for (const QString& name : files)
        QVERIFY(touch(folder + u'/' + name));
    // A folder inside is not a dump.
    if (!files.isEmpty()) QVERIFY(QDir().mkpath(folder + "/270101_000000Aa"));

    DumpStampClock clock(realNow, folder);
    QCOMPARE(clock.read(), first);
}

void TestDumpStampClock::movesOnEvery676Readings()
{
    QTemporaryDir dir;
    DumpStampClock clock(kStart, dir.path());
    QList<QDateTime> readings;
    for (int i = 0; i < 3 * 676 + 1; ++i)
        readings << clock.read();
    QCOMPARE(readings.at(0), kStart);
    QCOMPARE(readings.at(675), kStart);
    QCOMPARE(readings.at(676), kStart.addSecs(1));
    QCOMPARE(readings.at(2 * 676 - 1), kStart.addSecs(1));
    QCOMPARE(readings.at(2 * 676), kStart.addSecs(2));
    QCOMPARE(readings.at(3 * 676), kStart.addSecs(3));
}

void TestDumpStampClock::runsIntoOneFolderNeverCollide()
{
    // Two runs starting within one second, each with more dumps than there are letter pairs.
    QTemporaryDir dir;
    QStringList first, second;
    QVERIFY(dumpRun(dir.path(), kStart, 1500, first));
    QVERIFY(dumpRun(dir.path(), kStart.addMSecs(400), 1500, second));
    QCOMPARE(first.first(), QStringLiteral("260307_090504Aa_PoMo_x"));
    // The second run begins after the first one's last second, at "Aa" again.
    QCOMPARE(first.last().left(13), QStringLiteral("260307_090506"));
    QCOMPARE(second.first(), QStringLiteral("260307_090507Aa_PoMo_x"));
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files).size(), 3000);
}

QTEST_GUILESS_MAIN(TestDumpStampClock)
#include "tst_dumpstampclock.moc"
