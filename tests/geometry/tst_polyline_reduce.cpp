// Thinning a node list: which nodes each variant keeps, copies against shared points, and the
// counts too small to thin.
#include "PolylineTestSupport.h"
#include "platform/testing/FakePlatform.h"

#include <QtTest>

using namespace vp;
using namespace vp::test;

class TestPolylineReduce : public QObject
{
    Q_OBJECT
  private slots:
    void reduceNodeNum_data();
    void reduceNodeNum();
    void reduceNodeNumNoUse_data();
    void reduceNodeNumNoUse();
    void shortListsAreCopiedOrHandedBack();
    void emptyList();
    void reducedCopiesAreIndependent();
    void sharedResultChangesTheNodes();
    void tooSmallCountIsReported_data();
    void tooSmallCountIsReported();
    void nilNodeFailsTheCopyButIsHandedOn();
};

// Rows list the kept node indices for a 20-node list: counts 2 to 15 keep count + 1 nodes, the
// last three nodes are among them in every row, and node 0 drops out only at count 2.
void TestPolylineReduce::reduceNodeNum_data()
{
    QTest::addColumn<int>("nodes");
    QTest::addColumn<int>("count");
    QTest::addColumn<QList<int>>("kept");

    QTest::newRow("20, 9") << 20 << 9 << QList<int>{0, 1, 2, 4, 7, 11, 16, 17, 18, 19};
    QTest::newRow("20, 15") << 20 << 15
                            << QList<int>{0, 1, 2, 4, 5, 6, 7, 8, 10, 11, 13, 14, 16, 17, 18, 19};
    // Exact halves (5.5 and 12.5) go away from zero.
    QTest::newRow("20, 10 halves") << 20 << 10 << QList<int>{0, 1, 2, 4, 6, 9, 13, 16, 17, 18, 19};
    QTest::newRow("20, 7") << 20 << 7 << QList<int>{0, 1, 2, 4, 16, 17, 18, 19};
    QTest::newRow("20, 6") << 20 << 6 << QList<int>{0, 1, 2, 4, 17, 18, 19};
    QTest::newRow("20, 5") << 20 << 5 << QList<int>{0, 1, 2, 17, 18, 19};
    QTest::newRow("20, 4") << 20 << 4 << QList<int>{0, 1, 17, 18, 19};
    QTest::newRow("20, 3") << 20 << 3 << QList<int>{0, 17, 18, 19};
    QTest::newRow("20, 2") << 20 << 2 << QList<int>{17, 18, 19};
    QList<int> all;
    for (int i = 0; i < 20; ++i)
        all << i;
    // At count 16 all 20 nodes are copied.
    QTest::newRow("20, 16 copies all") << 20 << 16 << all;
    // Seven nodes would be copied whole for any count, as shortListsAreCopiedOrHandedBack shows.
    QTest::newRow("8, 3 is the shortest that thins") << 8 << 3 << QList<int>{0, 5, 6, 7};
}

void TestPolylineReduce::reduceNodeNum()
{
    QFETCH(int, nodes);
    QFETCH(int, count);
    QFETCH(QList<int>, kept);
    FakePlatform fake;
    auto poly = indexedPolyline(nodes);
    // The result is a new list of point copies; the polyline's own node count is checked unchanged
    // below.
    const Ref<PointList> result = poly->reduceNodeNum(count);
    QVERIFY(result);
    QCOMPARE(nodeIndices(*result), kept);
    for (const auto& p : *result)
        QCOMPARE(p->Y, 10.0 * p->X);
    QCOMPARE(poly->node->count(), nodes);
    QVERIFY(fake.events.isEmpty());
}

// The older variant picks other nodes, and each count of 7 or less here, even 0 or negative, keeps
// the six end nodes without a report.
void TestPolylineReduce::reduceNodeNumNoUse_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<QList<int>>("kept");

    QTest::newRow("9") << 9 << QList<int>{0, 1, 2, 8, 12, 17, 18, 19};
    QTest::newRow("16") << 16 << QList<int>{0, 1, 2, 4, 6, 7, 9, 10, 11, 13, 14, 16, 17, 18, 19};
    QTest::newRow("7") << 7 << QList<int>{0, 1, 2, 17, 18, 19};
    QTest::newRow("6") << 6 << QList<int>{0, 1, 2, 17, 18, 19};
    QTest::newRow("1") << 1 << QList<int>{0, 1, 2, 17, 18, 19};
    QTest::newRow("0") << 0 << QList<int>{0, 1, 2, 17, 18, 19};
    QTest::newRow("-3") << -3 << QList<int>{0, 1, 2, 17, 18, 19};
}

void TestPolylineReduce::reduceNodeNumNoUse()
{
    QFETCH(int, count);
    QFETCH(QList<int>, kept);
    FakePlatform fake;
    auto poly = indexedPolyline(20);
    const Ref<PointList> result = poly->reduceNodeNumNoUse(count);
    QVERIFY(result);
    // A separate list object is returned, yet it holds the same point objects as the nodes,
    // compared by pointer below.
    QVERIFY(result != poly->node);
    QCOMPARE(nodeIndices(*result), kept);
    for (int k = 0; k < kept.size(); ++k)
        QCOMPARE((*result)(k), (*poly->node)(kept[k]));
    QCOMPARE(poly->node->count(), 20);
    QVERIFY(fake.events.isEmpty());
}

// Seven nodes are too few to thin: the copying variant returns a full copy for every count tried,
// even those it reports on a 20-node list, and the older one hands back the node list itself.
void TestPolylineReduce::shortListsAreCopiedOrHandedBack()
{
    FakePlatform fake;
    auto seven = indexedPolyline(7);
    for (int count : {-5, 0, 3, 7, 100}) {
        const Ref<PointList> copy = seven->reduceNodeNum(count);
        QVERIFY(copy);
        QCOMPARE(nodeIndices(*copy), (QList<int>{0, 1, 2, 3, 4, 5, 6}));
        for (int i = 0; i < 7; ++i)
            QVERIFY((*copy)(i) != (*seven->node)(i));
        QCOMPARE(seven->reduceNodeNumNoUse(count), seven->node);
    }
    // Twenty nodes: the older variant hands the list back from count 17 on.
    auto twenty = indexedPolyline(20);
    QCOMPARE(twenty->reduceNodeNumNoUse(17), twenty->node);
    QVERIFY(twenty->reduceNodeNumNoUse(16) != twenty->node);
    QVERIFY(fake.events.isEmpty());
}

// With no nodes the copying variant still returns a new empty list, and the older one returns the
// node list.
void TestPolylineReduce::emptyList()
{
    FakePlatform fake;
    Polyline poly;
    const Ref<PointList> copy = poly.reduceNodeNum(5);
    QVERIFY(copy);
    QVERIFY(copy != poly.node);
    QCOMPARE(copy->uBound(), -1);
    QCOMPARE(poly.reduceNodeNumNoUse(5), poly.node);
    QVERIFY(fake.events.isEmpty());
}

// Writing into the reduced copy touches neither the nodes nor the scanned extremes.
void TestPolylineReduce::reducedCopiesAreIndependent()
{
    FakePlatform fake;
    auto poly = indexedPolyline(20);
    poly->calcMaxMinXY_Point();
    const Ref<PointList> result = poly->reduceNodeNum(9);
    for (const auto& p : *result)
        p->X = -1;
    for (int i = 0; i < 20; ++i)
        QCOMPARE((*poly->node)(i)->X, double(i));
    QCOMPARE(poly->maxX_Index, 19);
    QCOMPARE(poly->maxX_Point->X, 19.0);
}

// For count 9 the result's fourth entry is node 8, so writing its Y writes node 8.
void TestPolylineReduce::sharedResultChangesTheNodes()
{
    FakePlatform fake;
    auto poly = indexedPolyline(20);
    const Ref<PointList> result = poly->reduceNodeNumNoUse(9);
    (*result)(3)->Y = -42;
    QCOMPARE((*poly->node)(8)->Y, -42.0);
}

// Counts below 2 are rejected on a 20-node list, down to the lowest int.
void TestPolylineReduce::tooSmallCountIsReported_data()
{
    QTest::addColumn<int>("count");
    QTest::newRow("1") << 1;
    QTest::newRow("0") << 0;
    QTest::newRow("-1") << -1;
    QTest::newRow("-3") << -3;
    QTest::newRow("lowest") << std::numeric_limits<int>::min();
}

void TestPolylineReduce::tooSmallCountIsReported()
{
    QFETCH(int, count);
    FakePlatform fake;
    auto poly = indexedPolyline(20);
    // A rejected count returns a null list and an OutOfBoundsException report.
    QVERIFY(!poly->reduceNodeNum(count));
    QCOMPARE(fake.events, oopsEvents("Polyline", "reduceNodeNum", "OutOfBoundsException"));
    QCOMPARE(poly->node->count(), 20);
}

// A null node makes the copying variant fail with a null result and a report, while the older one
// hands the null on in its result unreported.
void TestPolylineReduce::nilNodeFailsTheCopyButIsHandedOn()
{
    FakePlatform fake;
    auto poly = indexedPolyline(20);
    (*poly->node)(1) = nullptr;
    QVERIFY(!poly->reduceNodeNum(9));
    QCOMPARE(fake.events, oopsEvents("Polyline", "reduceNodeNum", "NilObjectException"));

    fake.clear();
    const Ref<PointList> shared = poly->reduceNodeNumNoUse(9);
    QVERIFY(shared);
    QCOMPARE(shared->count(), 8);
    QVERIFY(!(*shared)(1));
    QVERIFY(fake.events.isEmpty());

    // A missing node list is reported by the older variant, which then returns null.
    poly->node = nullptr;
    QVERIFY(!poly->reduceNodeNumNoUse(9));
    QCOMPARE(fake.events, oopsEvents("Polyline", "reduceNodeNumNoUse", "NilObjectException"));
}

QTEST_GUILESS_MAIN(TestPolylineReduce)
#include "tst_polyline_reduce.moc"
