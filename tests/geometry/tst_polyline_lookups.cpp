// Reading x for y and y for x off a polyline: hits, interpolation, the extremes, the condition
// messages and the failures.
#include "PolylineTestSupport.h"
#include "platform/testing/FakePlatform.h"

#include <QtTest>

#include <functional>

using namespace vp;
using namespace vp::test;

using Lookup = std::function<double(Polyline&)>;
// Registering the std::function type lets one data column carry any of the three lookup methods,
// so a single test body runs them all.
Q_DECLARE_METATYPE(Lookup)

namespace {
// These whole-range messages are plain boxes, not Oops reports, and the lookup still returns the
// other coordinate of the extreme node on the side the argument left.
const QString kNotArchRange = "box: rxKnowingYNotArch passed a Y value out of range";
const QString kXRange = "box: ryKnowingXN passed an X value out of range";
const QString kLimitedRange = "box: rxKnowingYLimitedRange passed a Y value out of range";
// Recorded when start is not below end, start is negative or end passes the last node; the lookup
// then returns 0.
const QString kIndices = "box: rxKnowingYLimitedRange passed inappropriate indices";
// Recorded when y lies outside the y values of the start and end nodes; the lookup returns the x
// of the end node on that side, 1 or 3 in the rows below.
const QString kSegment =
    "box: rxKnowingYLimitedRange passed a Y value out of range over the segment specified";

// Falling y: (0, 10), (1, 8), (2, 6), (3, 4), (4, 2).
const QList<QPointF> kFalling{{0, 10}, {1, 8}, {2, 6}, {3, 4}, {4, 2}};
// Rising x: (0, 0), (10, 5), (20, 20), (30, 25).
const QList<QPointF> kRising{{0, 0}, {10, 5}, {20, 20}, {30, 25}};
} // namespace

class TestPolylineLookups : public QObject
{
    Q_OBJECT
  private slots:
    void lookups_data();
    void lookups();
    void hitWithinToleranceIsExact();
    void equalEndsDoNotDivideByZero_data();
    void equalEndsDoNotDivideByZero();
    void lookupsOnEmptyListAreReported_data();
    void lookupsOnEmptyListAreReported();
    void nilNodeIsReported();
    void nilExtremeIsReported();
};

void TestPolylineLookups::lookups_data()
{
    QTest::addColumn<QList<QPointF>>("nodes");
    QTest::addColumn<Lookup>("lookup");
    QTest::addColumn<double>("expected");
    QTest::addColumn<QStringList>("events");

    auto notArch = [](double y) {
        return Lookup([y](Polyline& p) { return p.rxKnowingYNotArch(y); });
    };
    auto yForX = [](double x) { return Lookup([x](Polyline& p) { return p.ryKnowingX(x); }); };
    auto limited = [](double y, int s, int e) {
        return Lookup([=](Polyline& p) { return p.rxKnowingYLimitedRange(y, s, e); });
    };

    // Y 6 is exactly node 2's y, so node 2's x comes back.
    QTest::newRow("not arch: first midpoint hits")
        << kFalling << notArch(6) << 2.0 << QStringList{};
    // Y 5 lies between (2, 6) and (3, 4): x = 2 + (6 - 5) / (6 - 4) = 2.5.
    QTest::newRow("not arch: interpolated") << kFalling << notArch(5) << 2.5 << QStringList{};
    QTest::newRow("not arch: near the bottom") << kFalling << notArch(2.5) << 3.75 << QStringList{};
    QTest::newRow("not arch: at the top") << kFalling << notArch(10) << 0.0 << QStringList{};
    // Out of range, 0 comes from the top node (0, 10) and 4 from the bottom node (4, 2).
    QTest::newRow("not arch: above")
        << kFalling << notArch(12) << 0.0 << QStringList{kNotArchRange};
    QTest::newRow("not arch: below") << kFalling << notArch(1) << 4.0 << QStringList{kNotArchRange};
    // The same nodes in reverse order: y 7 between (2, 6) and (1, 8) gives 1.5, so the lookup does
    // not need y to fall.
    QTest::newRow("not arch: rising y") << QList<QPointF>{{4, 2}, {3, 4}, {2, 6}, {1, 8}, {0, 10}}
                                        << notArch(7) << 1.5 << QStringList{};

    // X 15 is halfway from (10, 5) to (20, 20), so y = 5 + 0.5 * 15 = 12.5.
    QTest::newRow("y for x: interpolated") << kRising << yForX(15) << 12.5 << QStringList{};
    // X 30 equals the last node's x and is reached without a range box.
    QTest::newRow("y for x: last node by interpolation")
        << kRising << yForX(30) << 25.0 << QStringList{};
    QTest::newRow("y for x: beyond") << kRising << yForX(35) << 25.0 << QStringList{kXRange};
    QTest::newRow("y for x: before") << kRising << yForX(-1) << 0.0 << QStringList{kXRange};
    QTest::newRow("y for x: first node hit") << kRising << yForX(0) << 0.0 << QStringList{};

    // Nodes 1 to 3 cover y 8 down to 4, and y 5 inside them gives the same 2.5 as the unrestricted
    // lookup.
    QTest::newRow("limited: interpolated") << kFalling << limited(5, 1, 3) << 2.5 << QStringList{};
    QTest::newRow("limited: segment top") << kFalling << limited(8, 1, 3) << 1.0 << QStringList{};
    QTest::newRow("limited: segment bottom")
        << kFalling << limited(4, 1, 3) << 3.0 << QStringList{};
    QTest::newRow("limited: above segment")
        << kFalling << limited(9, 1, 3) << 1.0 << QStringList{kSegment};
    QTest::newRow("limited: below segment")
        << kFalling << limited(3, 1, 3) << 3.0 << QStringList{kSegment};
    QTest::newRow("limited: reversed indices")
        << kFalling << limited(5, 3, 1) << 0.0 << QStringList{kIndices};
    QTest::newRow("limited: equal indices")
        << kFalling << limited(5, 2, 2) << 0.0 << QStringList{kIndices};
    QTest::newRow("limited: negative start")
        << kFalling << limited(5, -1, 3) << 0.0 << QStringList{kIndices};
    QTest::newRow("limited: end past the list")
        << kFalling << limited(5, 1, 5) << 0.0 << QStringList{kIndices};
    // The whole-list range is checked first: y 12 above every node gives that range box and 0, the
    // x of the top node, and the reversed indices are never reported.
    QTest::newRow("limited: range before indices")
        << kFalling << limited(12, 3, 1) << 0.0 << QStringList{kLimitedRange};
    // Likewise y 1 returns 4, the x of the list's lowest node, although the segment ends at node
    // 3.
    QTest::newRow("limited: below all")
        << kFalling << limited(1, 1, 3) << 4.0 << QStringList{kLimitedRange};
    // Over nodes 0 to 4, y 3 lies between (3, 4) and (4, 2): 3.5.
    QTest::newRow("limited: whole list") << kFalling << limited(3, 0, 4) << 3.5 << QStringList{};
}

void TestPolylineLookups::lookups()
{
    QFETCH(QList<QPointF>, nodes);
    QFETCH(Lookup, lookup);
    QFETCH(double, expected);
    QFETCH(QStringList, events);
    FakePlatform fake;
    // measured scans the extremes first; the out-of-range rows return coordinates of those extreme
    // nodes.
    auto poly = measured(nodes);
    QCOMPARE(lookup(*poly), expected);
    QCOMPARE(fake.events, events);
}

// A target a few millionths from a node's coordinate returns that node's other coordinate exactly:
// plain interpolation at y 6.000009 would give 1.9999955, which QCOMPARE on doubles would reject.
void TestPolylineLookups::hitWithinToleranceIsExact()
{
    FakePlatform fake;
    auto poly = measured(kFalling);
    QCOMPARE(poly->rxKnowingYNotArch(6.000009), 2.0);
    QCOMPARE(poly->rxKnowingYLimitedRange(5.999991, 0, 4), 2.0);
    auto rising = measured(kRising);
    QCOMPARE(rising->ryKnowingX(10.000009), 5.0);
    QVERIFY(fake.events.isEmpty());
}

void TestPolylineLookups::equalEndsDoNotDivideByZero_data()
{
    QTest::addColumn<QList<QPointF>>("nodes");
    QTest::addColumn<Lookup>("lookup");
    QTest::addColumn<double>("expected");
    QTest::addColumn<QStringList>("events");

    // Nodes out of the expected order let the search end on two nodes of one height (or one
    // x), or on one node twice: the node the interpolation starts from gives the value.
    QTest::newRow("x for y: two ends of one height")
        << QList<QPointF>{{0, 0}, {1, 1}, {2, 0}, {3, 0}, {4, 0}}
        << Lookup([](Polyline& p) { return p.rxKnowingYNotArch(0.5); }) << 3.0 << QStringList{};
    // Here the search ends on one node twice; the lookup records a box saying it did not converge
    // and returns 0.
    QTest::newRow("x for y: one node twice")
        << QList<QPointF>{{0, 1}, {1, 2}, {2, 3}, {3, 0}, {4, 4}}
        << Lookup([](Polyline& p) { return p.rxKnowingYNotArch(0.5); }) << 0.0
        << QStringList{"box: Problem with rxKnowingYNotArch: Not converging correctly"};
    QTest::newRow("y for x: two ends of one x")
        << QList<QPointF>{{0, 0}, {1, 10}, {0, 20}, {0, 30}, {0, 40}}
        << Lookup([](Polyline& p) { return p.ryKnowingX(0.5); }) << 30.0 << QStringList{};
    QTest::newRow("y for x: one node twice")
        << QList<QPointF>{{1, 7}, {2, 8}, {3, 9}, {0, 6}, {4, 5}}
        << Lookup([](Polyline& p) { return p.ryKnowingX(0.5); }) << 7.0
        << QStringList{"box: Problem with ryKnowingX: Not converging correctly"};
}

// Reuses the body of lookups(): QFETCH reads the current row by column name, so both data
// functions must declare the same four columns.
void TestPolylineLookups::equalEndsDoNotDivideByZero()
{
    lookups();
}

// Every row here expects 0, so the rows carry only the lookup and its events.
void TestPolylineLookups::lookupsOnEmptyListAreReported_data()
{
    QTest::addColumn<Lookup>("lookup");
    QTest::addColumn<QStringList>("events");
    QTest::newRow("x for y") << Lookup([](Polyline& p) { return p.rxKnowingYNotArch(0); })
                             << oopsEvents("Polyline", "rxKnowingYNotArch", "OutOfBoundsException");
    QTest::newRow("y for x") << Lookup([](Polyline& p) { return p.ryKnowingX(0.5); })
                             << oopsEvents("Polyline", "ryKnowingX", "OutOfBoundsException");
    // The indices are checked before any node is read.
    QTest::newRow("x for y in range")
        << Lookup([](Polyline& p) { return p.rxKnowingYLimitedRange(0, 0, 1); })
        << QStringList{kIndices};
}

void TestPolylineLookups::lookupsOnEmptyListAreReported()
{
    QFETCH(Lookup, lookup);
    QFETCH(QStringList, events);
    FakePlatform fake;
    // Extremes left from a scan of nodes that were then removed.
    auto poly = measured({{0, -5}, {1, 5}});
    poly->node->clear();
    QCOMPARE(lookup(*poly), 0.0);
    QCOMPARE(fake.events, events);
}

// A null node inside the list is reported as an Oops, and the lookup returns 0.
void TestPolylineLookups::nilNodeIsReported()
{
    FakePlatform fake;
    auto poly = measured(kFalling);
    (*poly->node)(2) = nullptr;
    QCOMPARE(poly->rxKnowingYNotArch(5), 0.0);
    QCOMPARE(fake.events, oopsEvents("Polyline", "rxKnowingYNotArch", "NilObjectException"));
}

// Clearing an extreme point gives the same report, so this lookup reads the extreme points as well
// as the nodes.
void TestPolylineLookups::nilExtremeIsReported()
{
    FakePlatform fake;
    auto poly = measured(kFalling);
    poly->minY_Point = nullptr;
    QCOMPARE(poly->rxKnowingYNotArch(5), 0.0);
    QCOMPARE(fake.events, oopsEvents("Polyline", "rxKnowingYNotArch", "NilObjectException"));
}

QTEST_GUILESS_MAIN(TestPolylineLookups)
#include "tst_polyline_lookups.moc"
