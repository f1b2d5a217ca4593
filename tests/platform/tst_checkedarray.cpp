// The checked array: a size that an int cannot count is refused with our out-of-bounds
// exception, like any other bad bound, and leaves the array as it was.
#include "platform/Array.h"

#include <QtTest>

#include <limits>

using namespace vp;

class TestCheckedArray : public QObject
{
    Q_OBJECT
  private slots:
    void redimRefusesBoundsNoIntCanCount_data();
    void redimRefusesBoundsNoIntCanCount();
};

void TestCheckedArray::redimRefusesBoundsNoIntCanCount_data()
{
    QTest::addColumn<int>("ubound");
    QTest::newRow("-2") << -2;
    QTest::newRow("int min") << std::numeric_limits<int>::min();
    // ubound + 1 elements would not fit an int count.
    QTest::newRow("int max") << std::numeric_limits<int>::max();
}

void TestCheckedArray::redimRefusesBoundsNoIntCanCount()
{
    QFETCH(int, ubound);
    Array<char> a{'a', 'b'};
    QVERIFY_THROWS_EXCEPTION(OutOfBoundsException, a.redim(ubound));
    QCOMPARE(a.uBound(), 1);
    QCOMPARE(a(1), 'b');
    QVERIFY_THROWS_EXCEPTION(OutOfBoundsException, (Array<char>(ubound)));
}

QTEST_GUILESS_MAIN(TestCheckedArray)
#include "tst_checkedarray.moc"
