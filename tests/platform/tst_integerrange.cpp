// The one test of an Integer: a real is one when it truncates into the 32-bit range, whatever
// its fraction; a whole number worked out wider is one when it lies in that range.
#include "platform/IntegerRange.h"

#include <QtTest>

#include <cstdint>
#include <limits>

using namespace vp;

class TestIntegerRange : public QObject
{
    Q_OBJECT
  private slots:
    void reals_data();
    void reals();
    void wholeNumbers();
};

// Each row pairs a real with whether truncatesToInteger should accept it. The boundary rows show
// truncation toward zero: 2147483647.9 becomes 2147483647 and -2147483648.9 becomes -2147483648,
// so both are accepted, while 2147483648.0 and -2147483649.0 lie one step outside.
void TestIntegerRange::reals_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<bool>("integer");
    const double inf = std::numeric_limits<double>::infinity();
    QTest::newRow("0") << 0.0 << true;
    QTest::newRow("a half truncates to 0") << 0.5 << true;
    QTest::newRow("minus a half") << -0.5 << true;
    QTest::newRow("highest") << 2147483647.0 << true;
    QTest::newRow("highest and a fraction") << 2147483647.9 << true;
    QTest::newRow("one past the highest") << 2147483648.0 << false;
    QTest::newRow("lowest") << -2147483648.0 << true;
    QTest::newRow("lowest less a fraction") << -2147483648.9 << true;
    QTest::newRow("one below the lowest") << -2147483649.0 << false;
    QTest::newRow("far out") << 1e300 << false;
    QTest::newRow("far below") << -1e300 << false;
    // Infinities and NaN have no truncated value in range, so all three are expected to be
    // refused.
    QTest::newRow("infinity") << inf << false;
    QTest::newRow("minus infinity") << -inf << false;
    QTest::newRow("no number") << std::numeric_limits<double>::quiet_NaN() << false;
}

void TestIntegerRange::reals()
{
    QFETCH(double, value);
    QFETCH(bool, integer);
    QCOMPARE(truncatesToInteger(value), integer);
}

// isInteger takes signed and unsigned widths; 4294967295 fits 32 unsigned bits but exceeds
// 2147483647, so it is refused.
void TestIntegerRange::wholeNumbers()
{
    QVERIFY(isInteger(std::int64_t{2147483647}));
    QVERIFY(!isInteger(std::int64_t{2147483648}));
    QVERIFY(isInteger(qint64{-2147483648LL}));
    QVERIFY(!isInteger(qint64{-2147483649LL}));
    QVERIFY(isInteger(0u));
    QVERIFY(!isInteger(std::uint64_t{4294967295u}));
    QVERIFY(!isInteger(std::numeric_limits<std::uint64_t>::max()));
    // static_assert needs a constant expression, so truncatesToInteger must stay usable at compile
    // time.
    static_assert(truncatesToInteger(-2147483648.5) && !truncatesToInteger(2147483648.0));
}

QTEST_APPLESS_MAIN(TestIntegerRange)
#include "tst_integerrange.moc"
