// Lengths in the words of the program's messages: never a power of ten, however far.
#include "model/NumberFormat.h"

#include <QtTest>

#include <limits>

using namespace vp;

class TestNumberFormat : public QObject
{
    Q_OBJECT
  private slots:
    void metresInWords_data();
    void metresInWords();
};

void TestNumberFormat::metresInWords_data()
{
    QTest::addColumn<double>("metres");
    QTest::addColumn<QString>("words");
    QTest::newRow("centimetres") << 0.234 << "0.23 m";
    QTest::newRow("half a centimetre rounds up") << 12.345 << "12.35 m";
    QTest::newRow("whole metres below 100") << 12.0 << "12 m";
    QTest::newRow("rounds up to 100") << 99.996 << "100 m";
    QTest::newRow("grouped thousands") << 2703350.4 << "2,703,350 m";
    QTest::newRow("zero") << 0.0 << "0 m";
    QTest::newRow("negative zero") << -0.0 << "0 m";
    // Under half a centimetre a length keeps its first digit, so that it never reads as none.
    QTest::newRow("the last to round to a centimetre") << 0.005 << "0.01 m";
    QTest::newRow("four millimetres") << 0.004 << "0.004 m";
    QTest::newRow("first digit rounded") << 0.00449 << "0.004 m";
    QTest::newRow("first digit rounded up") << 0.00496 << "0.005 m";
    QTest::newRow("rounds up to the next place") << 0.00096 << "0.001 m";
    QTest::newRow("digit as written") << 0.0003 << "0.0003 m";
    QTest::newRow("a micrometre") << 1e-6 << "0.000001 m";
    QTest::newRow("below a micrometre") << 9.9e-7 << "less than 0.000001 m";
    QTest::newRow("the least double") << 5e-324 << "less than 0.000001 m";
    QTest::newRow("negative millimetre") << -0.001 << "-0.001 m";
    QTest::newRow("negative keeps its sign") << -1500.0 << "-1,500 m";
    QTest::newRow("the limit itself") << 1e12 << "1,000,000,000,000 m";
    QTest::newRow("past the limit") << 1.0000001e12 << "more than 1,000,000,000 km";
    QTest::newRow("huge") << 3.4e300 << "more than 1,000,000,000 km";
    QTest::newRow("huge negative") << -3.4e300 << "more than 1,000,000,000 km";
    QTest::newRow("infinity") << std::numeric_limits<double>::infinity()
                              << "more than 1,000,000,000 km";
    QTest::newRow("no number") << std::numeric_limits<double>::quiet_NaN()
                               << "more than 1,000,000,000 km";
}

void TestNumberFormat::metresInWords()
{
    QFETCH(double, metres);
    QFETCH(QString, words);
    QCOMPARE(vp::metresInWords(metres), words);
}

QTEST_GUILESS_MAIN(TestNumberFormat)
#include "tst_numberformat.moc"
