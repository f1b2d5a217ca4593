// The re-indexing helpers of outline printing, their reports naming winMain.
#include "model/ArrayReindex.h"
#include "platform/testing/FakePlatform.h"

#include <QtTest>

using namespace vp;

using IntArray = Array<int>;
using DoubleArray = Array<double>;
// The two array types are registered as metatypes so they can serve as data-table columns.
Q_DECLARE_METATYPE(IntArray)
Q_DECLARE_METATYPE(DoubleArray)

namespace {

// Builds the two events of an OutOfBoundsException named after winMain: first the box with window,
// method and type, then the log line.
QStringList oopsOf(const QString& method)
{
    return {"box: Oops! winMain." + method + "\nWINDOW: winMain\nMETHOD: " + method +
                "\nTYPE: OutOfBoundsException",
            "log: Exception - winMain." + method};
}

} // namespace

class TestArrayReindex : public QObject
{
    Q_OBJECT
  private slots:
    void integerToZeroBased_data();
    void integerToZeroBased();
    void doubleToZeroBased();
    void emptyArraysAreReported();
    void integerToDouble_data();
    void integerToDouble();
};

// The element at index 0 is dropped, whatever its value, and the rest move down one place. For
// example, {5, -6} becomes {-6}, and a single element leaves an empty array.
void TestArrayReindex::integerToZeroBased_data()
{
    QTest::addColumn<IntArray>("values");
    QTest::addColumn<IntArray>("expected");
    QTest::newRow("polygon") << IntArray{-1, 10, 20, 30, 40} << IntArray{10, 20, 30, 40};
    QTest::newRow("one element") << IntArray{-1} << IntArray{};
    QTest::newRow("two elements") << IntArray{5, -6} << IntArray{-6};
}

void TestArrayReindex::integerToZeroBased()
{
    QFETCH(IntArray, values);
    QFETCH(IntArray, expected);
    FakePlatform fake;
    ArrayReindex::ArrayInteger1BasedToZeroBased(values);
    QCOMPARE(values.raw(), expected.raw());
    // A successful shift reports nothing.
    QVERIFY(fake.events.isEmpty());
}

void TestArrayReindex::doubleToZeroBased()
{
    FakePlatform fake;
    // The -1 in front is dropped like any other first element, and the remaining values are kept
    // exactly.
    DoubleArray values{-1.0, 0.5, -2.25, 1e9};
    ArrayReindex::ArrayDouble1BasedToZeroBased(values);
    QCOMPARE(values.raw(), (std::vector<double>{0.5, -2.25, 1e9}));
    QVERIFY(fake.events.isEmpty());
}

void TestArrayReindex::emptyArraysAreReported()
{
    FakePlatform fake;
    DoubleArray doubles;
    // An empty array has no first element to drop. The call reports an out-of-bounds error and the
    // bound stays at -1.
    ArrayReindex::ArrayDouble1BasedToZeroBased(doubles);
    QCOMPARE(doubles.uBound(), -1);
    QCOMPARE(fake.events, oopsOf("ArrayDouble1BasedToZeroBased"));

    // The events are cleared so that the second comparison sees only the integer call's report.
    fake.clear();
    IntArray ints;
    ArrayReindex::ArrayInteger1BasedToZeroBased(ints);
    QCOMPARE(ints.uBound(), -1);
    QCOMPARE(fake.events, oopsOf("ArrayInteger1BasedToZeroBased"));
}

// The destination always takes the source's length, whether it was longer or shorter before. No
// index is shifted here, so a leading -1 is kept. The int extremes convert without loss, and an
// empty source empties the destination.
void TestArrayReindex::integerToDouble_data()
{
    QTest::addColumn<IntArray>("source");
    QTest::addColumn<DoubleArray>("destination");
    QTest::addColumn<DoubleArray>("expected");
    QTest::newRow("longer destination is cut")
        << IntArray{10, 20, 30, 40} << DoubleArray(9) << DoubleArray{10.0, 20.0, 30.0, 40.0};
    QTest::newRow("shorter destination grows")
        << IntArray{-1, 7, 8} << DoubleArray{3.5} << DoubleArray{-1.0, 7.0, 8.0};
    QTest::newRow("extremes exact")
        << IntArray{std::numeric_limits<int>::min(), std::numeric_limits<int>::max()}
        << DoubleArray{} << DoubleArray{-2147483648.0, 2147483647.0};
    QTest::newRow("empty source") << IntArray{} << DoubleArray{1.0, 2.0} << DoubleArray{};
}

void TestArrayReindex::integerToDouble()
{
    QFETCH(IntArray, source);
    QFETCH(DoubleArray, destination);
    QFETCH(DoubleArray, expected);
    FakePlatform fake;
    // A copy is kept so the check below can show the source was not changed.
    const IntArray before = source;
    ArrayReindex::ArrayIntegerToArrayDouble(source, destination);
    QCOMPARE(destination.raw(), expected.raw());
    QCOMPARE(source.raw(), before.raw());
    QVERIFY(fake.events.isEmpty());
}

QTEST_GUILESS_MAIN(TestArrayReindex)
#include "tst_arrayreindex.moc"
