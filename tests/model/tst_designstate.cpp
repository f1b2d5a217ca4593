// The design state's station-list set-up, and the copy a load reads into.
#include "model/DesignState.h"
#include "model/PrintFileReader.h"
#include "platform/testing/FakePlatform.h"
#include "tests/support/PrintFileSamples.h"

#include <QtTest>

using namespace vp;

class TestDesignState : public QObject
{
    Q_OBJECT
  private slots:
    void instantiateShellGivesNewLists();
    void instantiateSkinLeavesShells();
    void negativeCountIsReported();
    void loadCopyLeavesLiveProfilesAlone();
    void readingTwiceMakesNewLists();
};

void TestDesignState::instantiateShellGivesNewLists()
{
    FakePlatform fake;
    DesignState s;
    s.instantiateShell(5);
    const auto old = s.xSecHullShell(0);
    s.instantiateShell(3);
    QCOMPARE(s.xSecHullShell.count(), 3);
    QCOMPARE(s.xSecDeckShell.count(), 3);
    for (int i = 0; i < 3; ++i) {
        QVERIFY(s.xSecHullShell(i) && s.xSecDeckShell(i));
        QCOMPARE(s.xSecHullShell(i)->uBound(), -1);
        QVERIFY(s.xSecHullShell(i) != s.xSecDeckShell(i));
    }
    QVERIFY(s.xSecHullShell(0) != old);
    s.instantiateShell(1);
    QCOMPARE(s.xSecHullShell.count(), 1);
    s.instantiateShell(0);
    QCOMPARE(s.xSecHullShell.count(), 0);
    QCOMPARE(s.xSecDeckShell.count(), 0);
    QCOMPARE(s.xSecHullSkin.count(), 0);
    QVERIFY(fake.events.isEmpty());
}

void TestDesignState::instantiateSkinLeavesShells()
{
    DesignState s;
    s.instantiateShell(2);
    const auto hull = s.xSecHullShell(1);
    s.instantiateSkin(4);
    QCOMPARE(s.xSecHullSkin.count(), 4);
    QCOMPARE(s.xSecDeckSkin.count(), 4);
    QCOMPARE(s.xSecHullShell.count(), 2);
    QCOMPARE(s.xSecHullShell(1), hull);
}

void TestDesignState::negativeCountIsReported()
{
    FakePlatform fake;
    DesignState s;
    s.instantiateShell(2);
    s.instantiateShell(-1);
    s.instantiateSkin(-4);
    QCOMPARE(fake.events, (QStringList{"log: Exception - winMain.instantiateShell",
                                       "box: --- Exception ---\nCLASS: winMain\nMETHOD: "
                                       "instantiateShell\nwinMain.instantiateShell",
                                       "log: Exception - winMain.instantiateSkin",
                                       "box: --- Exception ---\nCLASS: winMain\nMETHOD: "
                                       "instantiateSkin\nwinMain.instantiateSkin"}));
    QCOMPARE(s.xSecHullShell.count(), 2);
}

void TestDesignState::loadCopyLeavesLiveProfilesAlone()
{
    DesignState live;
    live.profile_Pos_Ht_Dpth = std::make_shared<Dou3Array>(1);
    live.profileHoldBow = std::make_shared<Dou3Array>();
    live.profileHoldStern = std::make_shared<Dou3Array>();
    DesignState load = designStateForLoad(live);
    QVERIFY(load.profile_Pos_Ht_Dpth != live.profile_Pos_Ht_Dpth);
    load.profile_Pos_Ht_Dpth->myRedim(4);
    load.profile_Pos_Ht_Dpth->set(4, 1, 2, 3);
    load.sKayakName = "Loaded";
    QCOMPARE(live.profile_Pos_Ht_Dpth->uBound(), 1);

    const auto working = live.profile_Pos_Ht_Dpth;
    adoptLoadedDesign(live, load);
    QCOMPARE(live.profile_Pos_Ht_Dpth, working); // the same list, with the loaded rows
    QCOMPARE(working->uBound(), 4);
    QCOMPARE(working->get3(4), 3.0);
    QCOMPARE(live.sKayakName, QString("Loaded"));
}

void TestDesignState::readingTwiceMakesNewLists()
{
    FakePlatform fake;
    DesignState s;
    s.profile_Pos_Ht_Dpth = std::make_shared<Dou3Array>();
    samples::CrossSection file;
    file.positions = {"1", "2"};
    readPrintFile(file.bytes(), s);
    std::weak_ptr<Dou2Array> first = s.xSecDeckShell(1);
    readPrintFile(file.bytes(), s);
    QVERIFY(first.expired()); // the first reading's lists are released
    QCOMPARE(s.xSecDeckShell(1)->get2(0), 151.0);
}

QTEST_GUILESS_MAIN(TestDesignState)
#include "tst_designstate.moc"
