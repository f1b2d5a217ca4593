// The loaded design's station-list set-up, the copy a load reads into, and the whole of a load
// going over to the live design.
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
    void wholeLoadGoesOver_data();
    void wholeLoadGoesOver();
    void readingTwiceMakesNewLists();
};

void TestDesignState::instantiateShellGivesNewLists()
{
    FakePlatform fake;
    LoadedDesign s;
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
    LoadedDesign s;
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
    LoadedDesign s;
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
    LoadedDesign live;
    live.profile_Pos_Ht_Dpth = ProfileList(std::make_shared<Dou3Array>(1));
    live.profileHoldBow.makeNew();
    live.profileHoldStern.makeNew();
    LoadedDesign load = live;
    QVERIFY(load.profile_Pos_Ht_Dpth.ref() != live.profile_Pos_Ht_Dpth.ref());
    load.profile_Pos_Ht_Dpth->myRedim(4);
    load.profile_Pos_Ht_Dpth->set(4, 1, 2, 3);
    load.sKayakName = "Loaded";
    QCOMPARE(live.profile_Pos_Ht_Dpth->uBound(), 1);

    const auto working = live.profile_Pos_Ht_Dpth.ref();
    live = std::move(load);
    QCOMPARE(live.profile_Pos_Ht_Dpth.ref(), working); // the same list, with the loaded rows
    QCOMPARE(working->uBound(), 4);
    QCOMPARE(working->get3(4), 3.0);
    QCOMPARE(live.sKayakName, QString("Loaded"));
}

void TestDesignState::wholeLoadGoesOver_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("stations");    // numberXSEC afterwards
    QTest::addColumn<bool>("skin");       // fSkin afterwards
    QTest::addColumn<int>("skinLists");   // lists in each skin array afterwards
    QTest::addColumn<int>("leftmost");    // leftmostProfilePoint afterwards
    QTest::addColumn<int>("workingLast"); // the working profile's upper bound afterwards
    QTest::addColumn<int>("sternLast");   // the stern holder's upper bound afterwards
    samples::CrossSection stations;
    stations.name = "Three stations";
    stations.positions = {"120", "80", "40"};
    // Without a skin the skin lists of the earlier file stay.
    QTest::newRow("cross-sections") << stations.bytes() << 0 << 3 << false << 7 << 9 << -1 << 7;
    // A profile file leaves the station count and the skin flag of the earlier file.
    QTest::newRow("bow and stern") << samples::profile("Bow & Stern", {"0\t15\t-8", "15\t12\t-6"},
                                                       {"2.5\t15\t-8", "30\t10\t-4"})
                                   << 3 << 7 << true << 0 << 2 << 1 << 1;
}

void TestDesignState::wholeLoadGoesOver()
{
    QFETCH(QByteArray, file);
    QFETCH(int, kind);
    QFETCH(int, stations);
    QFETCH(bool, skin);
    QFETCH(int, skinLists);
    QFETCH(int, leftmost);
    QFETCH(int, workingLast);
    QFETCH(int, sternLast);
    FakePlatform fake;
    // A live design that holds something else in every part a file can load.
    DesignState live;
    LoadedDesign& was = live.loaded;
    was.crossSecOrProfile = 2;
    was.sKayakName = "Earlier";
    was.sCreateDateTime = "Earlier date";
    was.fSkin = true;
    was.numberXSEC = 7;
    was.leftmostProfilePoint = 9;
    was.xSecPosition = {1, 2, 3, 4, 5, 6, 7};
    was.instantiateShell(7);
    was.instantiateSkin(7);
    was.profile_Pos_Ht_Dpth = ProfileList(std::make_shared<Dou3Array>(5));
    was.profileHoldBow = ProfileList(std::make_shared<Dou3Array>(6));
    was.profileHoldStern = ProfileList(std::make_shared<Dou3Array>(7));
    live.indexShowCrossSec = 3;
    live.maxDeckHt = 12;
    const Dou3Array* working = &*was.profile_Pos_Ht_Dpth;
    const Dou3Array* bow = &*was.profileHoldBow;
    const Dou3Array* stern = &*was.profileHoldStern;

    LoadedDesign loaded = live.loaded;
    readPrintFile(file, loaded);
    live.loaded = loaded;

    // Every part the load read is the live design's now, fields added later included.
    QVERIFY(live.loaded == loaded);
    QCOMPARE(live.loaded.crossSecOrProfile, kind);
    QVERIFY(live.loaded.sKayakName != "Earlier");
    QVERIFY(live.loaded.sCreateDateTime != "Earlier date");
    QCOMPARE(live.loaded.numberXSEC, stations);
    QCOMPARE(live.loaded.fSkin, skin);
    QCOMPARE(live.loaded.leftmostProfilePoint, leftmost);
    QCOMPARE(live.loaded.xSecPosition.count(), kind == 0 ? 3 : 0);
    QCOMPARE(live.loaded.xSecHullShell.count(), kind == 0 ? 3 : 0);
    QCOMPARE(live.loaded.xSecHullSkin.count(), skinLists);
    QCOMPARE(live.loaded.profile_Pos_Ht_Dpth->uBound(), workingLast);
    QCOMPARE(live.loaded.profileHoldStern->uBound(), sternLast);
    // The profile lists are the same objects, holding the rows read.
    QCOMPARE(&*live.loaded.profile_Pos_Ht_Dpth, working);
    QCOMPARE(&*live.loaded.profileHoldBow, bow);
    QCOMPARE(&*live.loaded.profileHoldStern, stern);
    // What a load does not read stays as it was.
    QCOMPARE(live.indexShowCrossSec, 3);
    QCOMPARE(live.maxDeckHt, 12.0);
    QVERIFY(fake.boxes.isEmpty());
}

void TestDesignState::readingTwiceMakesNewLists()
{
    FakePlatform fake;
    LoadedDesign s;
    s.profile_Pos_Ht_Dpth.makeNew();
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
