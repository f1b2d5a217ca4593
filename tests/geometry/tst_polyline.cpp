// Points and polylines: creation, the extremes scan, appending another polyline, the point
// display.
#include "PolylineTestSupport.h"
#include "geometry/PointXY.h"
#include "geometry/Polyline.h"
#include "platform/testing/FakePlatform.h"

#include <QtTest>

using namespace vp;
using namespace vp::test;

// Expected node indices of the four extremes for one data row, in the order the brace initialisers
// fill them: Extremes{1, 0, 3, 2} means smallest X at node 1, largest X at node 0, smallest Y at
// node 3, largest Y at node 2.
struct Extremes
{
    int minX, maxX, minY, maxY;
};
// Registering the struct lets QTest hold it in a data column of extremes_data.
Q_DECLARE_METATYPE(Extremes)

class TestPolyline : public QObject
{
    Q_OBJECT
  private slots:
    void newPolylineIsEmptyWithOwnExtremes();
    void extremes_data();
    void extremes();
    void extremesAreSnapshots();
    void extremesOfEmptyListAreReportedAndKept();
    void nilNodeLeavesExtremesAlone();
    void nilExtremePointStopsTheCopy();
    void addPolylineAppendsCopies();
    void addPolylineToItselfDoubles();
    void addEmptyPolylineChangesNothing();
    void addNilPolylineIsReported();
    void addPolylineStopsAtNilNode();
    void showXY_data();
    void showXY();
};

// A default polyline has no nodes, four separate non-null extreme points at the origin and zero
// indices; the points must be separate objects because a scan writes coordinates into them, so
// shared points would overwrite one another.
void TestPolyline::newPolylineIsEmptyWithOwnExtremes()
{
    FakePlatform fake;
    Polyline poly;
    QCOMPARE(poly.node->uBound(), -1);
    const QList<Ref<PointXY>> extremes{poly.minX_Point, poly.maxX_Point, poly.minY_Point,
                                       poly.maxY_Point};
    for (int i = 0; i < extremes.size(); ++i) {
        QVERIFY(extremes[i]);
        QCOMPARE(extremes[i]->X, 0.0);
        QCOMPARE(extremes[i]->Y, 0.0);
        // j starts after i, so each pair of extreme points is compared once.
        for (int j = i + 1; j < extremes.size(); ++j)
            QVERIFY(extremes[i] != extremes[j]);
    }
    QCOMPARE(poly.minX_Index, 0);
    QCOMPARE(poly.maxX_Index, 0);
    QCOMPARE(poly.minY_Index, 0);
    QCOMPARE(poly.maxY_Index, 0);
    QCOMPARE(poly.lengthPoly(), 0.0);
    QVERIFY(fake.events.isEmpty());
}

void TestPolyline::extremes_data()
{
    QTest::addColumn<QList<QPointF>>("nodes");
    QTest::addColumn<Extremes>("expected");

    // Ties go to the earlier node: X = 3 at nodes 0 and 2, X = 1 at nodes 1 and 3.
    QTest::newRow("ties") << QList<QPointF>{{3, 5}, {1, 5}, {3, 9}, {1, 2}} << Extremes{1, 0, 3, 2};
    // All x negative: the largest is -1 at node 1, not node 0.
    QTest::newRow("all negative x")
        << QList<QPointF>{{-4, 1}, {-1, 2}, {-2, 3}} << Extremes{0, 1, 0, 2};
    // Negative y too: Y runs -1, -2, -3, so the smallest is node 2 and the largest node 0.
    QTest::newRow("all negative") << QList<QPointF>{{-4, -1}, {-1, -2}, {-2, -3}}
                                  << Extremes{0, 1, 2, 0};
    QTest::newRow("single node") << QList<QPointF>{{5, -3}} << Extremes{0, 0, 0, 0};
    // Differences far below any tolerance still order the nodes: 2e-10 at node 2 is the largest X,
    // and the equal Y values leave both Y extremes at node 0.
    QTest::newRow("tiny positive")
        << QList<QPointF>{{1e-12, 0}, {1e-10, 0}, {2e-10, 0}} << Extremes{0, 2, 0, 0};
    // Coordinates above the int range compare as doubles: X runs 3e9, 2.5e9, 4e9, so node 1 is
    // smallest and node 2 largest.
    QTest::newRow("beyond two billion")
        << QList<QPointF>{{3e9, 5e9}, {2.5e9, 4e9}, {4e9, 6e9}} << Extremes{1, 2, 1, 2};
    QTest::newRow("one node wins all")
        << QList<QPointF>{{0, 0}, {-5, -5}, {1, 1}} << Extremes{1, 2, 1, 2};
}

void TestPolyline::extremes()
{
    QFETCH(QList<QPointF>, nodes);
    QFETCH(Extremes, expected);
    FakePlatform fake;
    auto poly = measured(nodes);

    QCOMPARE(poly->minX_Index, expected.minX);
    QCOMPARE(poly->maxX_Index, expected.maxX);
    QCOMPARE(poly->minY_Index, expected.minY);
    QCOMPARE(poly->maxY_Index, expected.maxY);
    // The points are compared by coordinates against the input, since they are objects apart from
    // the nodes.
    QCOMPARE(QPointF(poly->minX_Point->X, poly->minX_Point->Y), nodes[expected.minX]);
    QCOMPARE(QPointF(poly->maxX_Point->X, poly->maxX_Point->Y), nodes[expected.maxX]);
    QCOMPARE(QPointF(poly->minY_Point->X, poly->minY_Point->Y), nodes[expected.minY]);
    QCOMPARE(QPointF(poly->maxY_Point->X, poly->maxY_Point->Y), nodes[expected.maxY]);
    QVERIFY(fake.events.isEmpty());
}

// The extreme points hold coordinates copied at scan time: edited and appended nodes reach them
// only on the next scan, which writes into the same point objects.
void TestPolyline::extremesAreSnapshots()
{
    FakePlatform fake;
    auto poly = measured({{3, 5}, {1, 5}, {3, 9}, {1, 2}});
    const Ref<PointXY> maxYPoint = poly->maxY_Point;
    for (const auto& n : *poly->node)
        QVERIFY(n != maxYPoint);

    (*poly->node)(2)->Y = 100; // the node of the largest Y
    (*poly->node)(0)->X = -50;
    // The appended point becomes node 4 and would be the largest of both X and Y.
    poly->node->append(std::make_shared<PointXY>(1000, 1000));
    QCOMPARE(poly->maxY_Point, maxYPoint);
    QCOMPARE(poly->maxY_Point->Y, 9.0);
    QCOMPARE(poly->minX_Point->X, 1.0);
    QCOMPARE(poly->maxX_Index, 0);

    poly->calcMaxMinXY_Point();
    QCOMPARE(poly->maxY_Point, maxYPoint); // filled in, never replaced
    // After the rescan Y runs 5, 5, 100, 2, 1000, so node 4 is largest; X runs -50, 1, 3, 1, 1000,
    // so node 0 is smallest at -50.
    QCOMPARE(poly->maxY_Index, 4);
    QCOMPARE(poly->minX_Index, 0);
    QCOMPARE(poly->minX_Point->X, -50.0);
}

// Scanning an empty list records the Oops box and log line for OutOfBoundsException and leaves
// every extreme of the earlier scan of (-2, 7), (4, -1) in place: largest X and smallest Y stay at
// node 1.
void TestPolyline::extremesOfEmptyListAreReportedAndKept()
{
    FakePlatform fake;
    auto poly = measured({{-2, 7}, {4, -1}});
    poly->node->clear();
    poly->calcMaxMinXY_Point();

    QCOMPARE(fake.events, oopsEvents("Polyline", "calcMaxMinXY_Point", "OutOfBoundsException"));
    QCOMPARE(poly->minX_Point->X, -2.0);
    QCOMPARE(poly->maxX_Point->X, 4.0);
    QCOMPARE(poly->maxY_Point->Y, 7.0);
    QCOMPARE(poly->minY_Point->Y, -1.0);
    QCOMPARE(poly->maxX_Index, 1);
    QCOMPARE(poly->minY_Index, 1);

    // A polyline never measured keeps its origin extremes.
    fake.clear();
    Polyline fresh;
    fresh.calcMaxMinXY_Point();
    // One box shows the never-scanned polyline is reported as well, while its origin extremes
    // stay.
    QCOMPARE(fake.boxes.size(), 1);
    QCOMPARE(fresh.maxX_Point->X, 0.0);
}

// Node (9, 9) at index 2 would be the new largest X, but the null node after it makes the scan
// report NilObjectException and store none of it: the index and point stay at node 1.
void TestPolyline::nilNodeLeavesExtremesAlone()
{
    FakePlatform fake;
    auto poly = measured({{1, 1}, {2, 2}});
    poly->node->append(std::make_shared<PointXY>(9, 9));
    poly->node->append(nullptr);
    poly->calcMaxMinXY_Point();
    QCOMPARE(fake.events, oopsEvents("Polyline", "calcMaxMinXY_Point", "NilObjectException"));
    QCOMPARE(poly->maxX_Index, 1);
    QCOMPARE(poly->maxX_Point->X, 2.0);
}

void TestPolyline::nilExtremePointStopsTheCopy()
{
    FakePlatform fake;
    auto poly = polylineOf({{5, 6}, {-1, -2}, {8, 9}});
    poly->maxX_Point = nullptr;
    poly->calcMaxMinXY_Point();

    QCOMPARE(fake.events, oopsEvents("Polyline", "calcMaxMinXY_Point", "NilObjectException"));
    // Smallest X and smallest Y come before the largest X, so they were filled.
    QCOMPARE(poly->minX_Point->X, -1.0);
    QCOMPARE(poly->minY_Point->Y, -2.0);
    // The largest Y is filled after the largest X, so it keeps the origin value.
    QCOMPARE(poly->maxY_Point->Y, 0.0);
    QCOMPARE(poly->minX_Index, 0); // no index stored
    QCOMPARE(poly->minY_Index, 0);
}

// Appending copies each node of the other polyline into a new point object with the same
// coordinates, after the existing nodes.
void TestPolyline::addPolylineAppendsCopies()
{
    FakePlatform fake;
    auto poly = measured({{0, 0}});
    auto other = polylineOf({{1, 2}, {3, 4}, {-5, 6}});
    poly->addPolyline(other);

    QCOMPARE(coordinates(*poly->node), (QList<QPointF>{{0, 0}, {1, 2}, {3, 4}, {-5, 6}}));
    for (int i = 0; i <= other->node->uBound(); ++i)
        QVERIFY((*poly->node)(i + 1) != (*other->node)(i));
    (*poly->node)(1)->X = 99;
    QCOMPARE((*other->node)(0)->X, 1.0);
    // The extremes wait for the next scan.
    QCOMPARE(poly->minX_Point->X, 0.0);
    // Node 3 (-5, 6) now has the largest Y, yet the index stays 0 until a rescan.
    QCOMPARE(poly->maxY_Index, 0);
    QVERIFY(fake.events.isEmpty());
}

// Adding a polyline to itself copies only its three starting nodes, ending with six rather than
// growing without end.
void TestPolyline::addPolylineToItselfDoubles()
{
    FakePlatform fake;
    auto poly = polylineOf({{1, 2}, {3, 4}, {5, 6}});
    poly->addPolyline(poly);
    QCOMPARE(coordinates(*poly->node),
             (QList<QPointF>{{1, 2}, {3, 4}, {5, 6}, {1, 2}, {3, 4}, {5, 6}}));
    QVERIFY((*poly->node)(3) != (*poly->node)(0));
    QVERIFY(fake.events.isEmpty());
}

void TestPolyline::addEmptyPolylineChangesNothing()
{
    FakePlatform fake;
    auto poly = polylineOf({{1, 2}});
    poly->addPolyline(std::make_shared<Polyline>());
    QCOMPARE(poly->node->count(), 1);
    QVERIFY(fake.events.isEmpty());
}

void TestPolyline::addNilPolylineIsReported()
{
    FakePlatform fake;
    auto poly = polylineOf({{1, 2}});
    poly->addPolyline(nullptr);
    QCOMPARE(poly->node->count(), 1);
    QCOMPARE(fake.events, oopsEvents("Polyline", "addPolyline", "NilObjectException"));
}

// The null at index 1 ends the copy: (1, 2), already appended, stays and (3, 4) is never reached.
void TestPolyline::addPolylineStopsAtNilNode()
{
    FakePlatform fake;
    auto poly = std::make_shared<Polyline>();
    auto other = polylineOf({{1, 2}, {3, 4}});
    other->node->insert(1, nullptr);
    poly->addPolyline(other);
    QCOMPARE(coordinates(*poly->node), (QList<QPointF>{{1, 2}}));
    QCOMPARE(fake.events, oopsEvents("Polyline", "addPolyline", "NilObjectException"));
}

// Each coordinate is rounded to four decimals and zero-padded to four whole digits; wider numbers
// are not cut, a minus sign goes before the padding, and -0.00001 rounds to 0000.0000 with no
// sign.
void TestPolyline::showXY_data()
{
    QTest::addColumn<double>("x");
    QTest::addColumn<double>("y");
    QTest::addColumn<QString>("box");
    QTest::newRow("example") << 12.5 << 3.0 << "X: 0012.5000\nY: 0003.0000";
    QTest::newRow("four whole digits") << 7.0 << 1234.5 << "X: 0007.0000\nY: 1234.5000";
    QTest::newRow("wider than the pattern") << 123456.0 << 0.0 << "X: 123456.0000\nY: 0000.0000";
    QTest::newRow("negative") << -2.25 << -0.00001 << "X: -0002.2500\nY: 0000.0000";
    QTest::newRow("rounded to four places") << 0.123456 << 9.99996 << "X: 0000.1235\nY: 0010.0000";
}

void TestPolyline::showXY()
{
    QFETCH(double, x);
    QFETCH(double, y);
    QFETCH(QString, box);
    FakePlatform fake;
    PointXY p(x, y);
    p.showXY();
    // Showing a point records exactly one box and no log line.
    QCOMPARE(fake.events, QStringList{"box: " + box});
}

QTEST_GUILESS_MAIN(TestPolyline)
#include "tst_polyline.moc"
