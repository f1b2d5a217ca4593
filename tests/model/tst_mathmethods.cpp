// The numeric helpers and the exception type names of the "Oops!" reports.
#include "model/MathMethods.h"
#include "model/RuntimeExceptionExtension.h"
#include "platform/Array.h"
#include "platform/Ref.h"
#include "platform/testing/FakePlatform.h"

#include <QtTest>

#include <limits>
#include <stdexcept>

using namespace vp;

class TestMathMethods : public QObject
{
    Q_OBJECT
  private slots:
    void maxMin_data();
    void maxMin();
    void roundPlace_data();
    void roundPlace();
    void roundPlaceGivesTheExactPaperSizes();
    void roundPlaceRefusesABadCount_data();
    void roundPlaceRefusesABadCount();
    void typeNames();
};

void TestMathMethods::maxMin_data()
{
    QTest::addColumn<int>("a");
    QTest::addColumn<int>("b");
    QTest::addColumn<int>("max");
    QTest::addColumn<int>("min");
    QTest::newRow("equal") << 3 << 3 << 3 << 3;
    QTest::newRow("-1 0") << -1 << 0 << 0 << -1;
    QTest::newRow("0 -1") << 0 << -1 << 0 << -1;
    QTest::newRow("-2 -2") << -2 << -2 << -2 << -2;
    QTest::newRow("extremes") << std::numeric_limits<int>::min() << std::numeric_limits<int>::max()
                              << std::numeric_limits<int>::max() << std::numeric_limits<int>::min();
}

void TestMathMethods::maxMin()
{
    QFETCH(int, a);
    QFETCH(int, b);
    QFETCH(int, max);
    QFETCH(int, min);
    QCOMPARE(MathMethods::riMax(a, b), max);
    QCOMPARE(MathMethods::riMin(a, b), min);
}

void TestMathMethods::roundPlace_data()
{
    QTest::addColumn<double>("x");
    QTest::addColumn<int>("n");
    QTest::addColumn<double>("expected");
    QTest::newRow("8.46 tenths") << 8.46 << 1 << 8.5;
    QTest::newRow("9.96 tenths") << 9.96 << 1 << 10.0;
    QTest::newRow("2.53 twentieths") << 2.53 << 2 << 2.55;
    QTest::newRow("1.234 hundredths") << 1.234 << 10 << 1.23;
    QTest::newRow("negative") << -3.14 << 1 << -3.1;
    QTest::newRow("zero") << 0.0 << 1 << 0.0;
}

void TestMathMethods::roundPlace()
{
    QFETCH(double, x);
    QFETCH(int, n);
    QFETCH(double, expected);
    FakePlatform fake;
    QCOMPARE(MathMethods::rRoundPlace(x, n), expected);
    QVERIFY(fake.events.isEmpty());
}

// The printer report compares with ==, so these must be the very doubles, not near them.
void TestMathMethods::roundPlaceGivesTheExactPaperSizes()
{
    const double sizes[] = {8.5, 11.0, 11.7, 8.3, 14.0, 16.5, 5.8, 4.1, 7.2, 10.1};
    for (double size : sizes) {
        for (double jitter : {0.0, 0.0004, -0.0004, 0.03, -0.04}) {
            const double r = MathMethods::rRoundPlace(size + jitter, 1);
            QVERIFY2(r == size, qPrintable(QStringLiteral("%1 gave %2")
                                               .arg(size + jitter, 0, 'g', 17)
                                               .arg(r, 0, 'g', 17)));
        }
    }
    // Every x whose tenfold rounds to 117 gives exactly 11.7.
    for (int i = 0; i <= 100; ++i) {
        const double x = 11.65 + 0.0999 * i / 100.0;
        QVERIFY(MathMethods::rRoundPlace(x, 1) == 11.7);
    }
}

void TestMathMethods::roundPlaceRefusesABadCount_data()
{
    QTest::addColumn<int>("n");
    QTest::newRow("0") << 0;
    QTest::newRow("-1") << -1;
    QTest::newRow("too large for ten times") << std::numeric_limits<int>::max() / 5;
}

void TestMathMethods::roundPlaceRefusesABadCount()
{
    QFETCH(int, n);
    FakePlatform fake;
    QCOMPARE(MathMethods::rRoundPlace(5.0, n), 0.0);
    QCOMPARE(fake.events,
             (QStringList{"log: Exception - MathMethods.rRoundPlace",
                          "box: --- Exception ---\nMODULE: MathMethods\nMETHOD: rRoundPlace\n"
                          "MathMethods.rRoundPlace"}));
}

void TestMathMethods::typeNames()
{
    FakePlatform fake;
    try {
        Array<double> a;
        (void)a(0);
        QFAIL("no throw");
    } catch (const std::exception& e) {
        QCOMPARE(RuntimeExceptionExtension::Type(e), QStringLiteral("OutOfBoundsException"));
    }
    try {
        Ref<Array<double>> nil;
        (void)deref(nil);
        QFAIL("no throw");
    } catch (const std::exception& e) {
        QCOMPARE(RuntimeExceptionExtension::Type(e), QStringLiteral("NilObjectException"));
    }
    QCOMPARE(RuntimeExceptionExtension::Type(std::out_of_range("x")),
             QStringLiteral("std::out_of_range"));
    QVERIFY(fake.events.isEmpty());
}

QTEST_GUILESS_MAIN(TestMathMethods)
#include "tst_mathmethods.moc"
