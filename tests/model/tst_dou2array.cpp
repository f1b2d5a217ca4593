// The two-column point list: sizes, reads and writes in and out of range with their reports,
// copies, clone, append to itself, reverse, swap and the column copies.
#include "model/Dou2Array.h"
#include "platform/testing/FakePlatform.h"

#include <QtTest>

#include <functional>
#include <limits>

using namespace vp;

namespace {

// "x y|x y|..." for the rows, so a table can state a whole list.
QString rows(Dou2Array& d)
{
    // Rows run up to ar1's bound. Where ar2 is shorter, -999 stands in its place, and any
    // difference in bounds adds a last part, "unequal columns". For example, ar1 {1, 2} with ar2
    // {10} gives "1 10|2 -999|unequal columns", so no column mismatch can pass unseen.
    QStringList out;
    for (int i = 0; i <= d.ar1.uBound(); ++i)
        out << QStringLiteral("%1 %2").arg(d.ar1(i)).arg(i <= d.ar2.uBound() ? d.ar2(i) : -999);
    if (d.ar2.uBound() != d.ar1.uBound()) out << QStringLiteral("unequal columns");
    return out.join(u'|');
}

// Empty parts are skipped, so "" gives an empty list. Each row is added through append, and the
// first two numbers of a row become its columns.
Ref<Dou2Array> make(const QString& text)
{
    auto d = std::make_shared<Dou2Array>();
    for (const QString& row : text.split(u'|', Qt::SkipEmptyParts)) {
        const QStringList v = row.split(u' ');
        d->append(v.at(0).toDouble(), v.at(1).toDouble());
    }
    return d;
}

// The events of most refused calls: the same line is sent to the log first, then to a box.
QStringList single(const QString& method)
{
    const QString line = QStringLiteral("Exception: Dou2Array ") + method;
    return {QStringLiteral("log: ") + line, QStringLiteral("box: ") + line};
}

using Op = std::function<void(Dou2Array&)>;

} // namespace

// Op is registered as a metatype so each data row can carry the operation it applies.
Q_DECLARE_METATYPE(Op)

class TestDou2Array : public QObject
{
    Q_OBJECT
  private slots:
    void construction();
    void operations_data();
    void operations();
    void readsOutOfRange_data();
    void readsOutOfRange();
    void appendAnotherToMe();
    void cloneMe();
    void reverse_data();
    void reverse();
    void swapWithOneBadRowKeepsTheGoodRow_data();
    void swapWithOneBadRowKeepsTheGoodRow();
};

// The constructor's argument is an upper bound, not a count. So 3 gives four zero rows.
void TestDou2Array::construction()
{
    FakePlatform fake;
    Dou2Array empty;
    QCOMPARE(empty.uBound(), -1);
    QCOMPARE(empty.numElement(), 0);
    QVERIFY(empty.sNameForDebug.isEmpty());

    Dou2Array four(3);
    QCOMPARE(rows(four), QStringLiteral("0 0|0 0|0 0|0 0"));
    QCOMPARE(four.numElement(), 4);
    QVERIFY(fake.events.isEmpty());

    // A bound below -1 is reported by the resize and leaves the list empty.
    Dou2Array bad(-2);
    QCOMPARE(bad.uBound(), -1);
    QCOMPARE(fake.events, single("myRedim"));
}

// Each case: start list, operation, list afterwards, events in order.
void TestDou2Array::operations_data()
{
    QTest::addColumn<QString>("start");
    QTest::addColumn<Op>("op");
    QTest::addColumn<QString>("after");
    QTest::addColumn<QStringList>("events");

    const QString three = QStringLiteral("1 10|2 20|3 30");
    const QStringList none;
    auto other = [](const QString& t) { return make(t); };

    // Bound 4 on three rows gives five rows, and the two added rows are zero.
    QTest::newRow("redim larger keeps and adds zeros")
        << three << Op([](Dou2Array& d) { d.myRedim(4); }) << "1 10|2 20|3 30|0 0|0 0" << none;
    QTest::newRow("redim smaller drops the last rows")
        << three << Op([](Dou2Array& d) { d.myRedim(0); }) << "1 10" << none;
    // Bound -1 is the empty list and is accepted without a report.
    QTest::newRow("redim -1 empties")
        << three << Op([](Dou2Array& d) { d.myRedim(-1); }) << "" << none;
    QTest::newRow("redim -2 is refused")
        << three << Op([](Dou2Array& d) { d.myRedim(-2); }) << three << single("myRedim");
    // Both refused bounds leave the three rows as they were.
    QTest::newRow("redim to int max is refused")
        << three << Op([](Dou2Array& d) { d.myRedim(std::numeric_limits<int>::max()); }) << three
        << single("myRedim");

    QTest::newRow("set") << three << Op([](Dou2Array& d) { d.set(1, 5, 6); }) << "1 10|5 6|3 30"
                         << none;
    QTest::newRow("set past the end")
        << three << Op([](Dou2Array& d) { d.set(3, 5, 6); }) << three << single("set");
    QTest::newRow("set1 negative")
        << three << Op([](Dou2Array& d) { d.set1(-1, 5); }) << three << single("set1");
    QTest::newRow("set2") << three << Op([](Dou2Array& d) { d.set2(2, 7); }) << "1 10|2 20|3 7"
                          << none;
    QTest::newRow("set2 past the end")
        << three << Op([](Dou2Array& d) { d.set2(3, 7); }) << three << single("set2");

    QTest::newRow("append on empty")
        << "" << Op([](Dou2Array& d) { d.append(4, 5); }) << "4 5" << none;
    QTest::newRow("insert at the end")
        << three << Op([](Dou2Array& d) { d.insert(3, 4, 40); }) << "1 10|2 20|3 30|4 40" << none;
    QTest::newRow("insert at 0") << three << Op([](Dou2Array& d) { d.insert(0, 0, 0.5); })
                                 << "0 0.5|1 10|2 20|3 30" << none;
    QTest::newRow("insert past the end")
        << three << Op([](Dou2Array& d) { d.insert(4, 9, 9); }) << three << single("insert");
    QTest::newRow("remove middle")
        << three << Op([](Dou2Array& d) { d.remove(1); }) << "1 10|3 30" << none;
    QTest::newRow("remove the only row")
        << "1 10" << Op([](Dou2Array& d) { d.remove(0); }) << "" << none;
    QTest::newRow("remove on empty")
        << "" << Op([](Dou2Array& d) { d.remove(0); }) << "" << single("remove");

    QTest::newRow("copyAnotherIntoMe same size")
        << three << Op([=](Dou2Array& d) { d.copyAnotherIntoMe(other("7 8|9 10|11 12")); })
        << "7 8|9 10|11 12" << none;
    QTest::newRow("copyAnotherIntoMe other size")
        << three << Op([=](Dou2Array& d) { d.copyAnotherIntoMe(other("7 8|9 10|11 12|1 1")); })
        << three << QStringList{"box: CopyAnotherIntoMe passed a Dou2Array of a different size."};
    QTest::newRow("copyAnotherIntoMe nil")
        << three << Op([](Dou2Array& d) { d.copyAnotherIntoMe(nullptr); }) << three
        << single("copyAnotherIntoMe");

    // Only as many rows as the shorter list holds are copied, starting from row 0. From a longer
    // source the target keeps its own length.
    QTest::newRow("copyAnotherDifferentSizeIntoMe from longer") << three << Op([=](Dou2Array& d) {
        d.copyAnotherDifferentSizeIntoMe(other("5 5|6 6|7 7|8 8|9 9"));
    }) << "5 5|6 6|7 7" << none;
    QTest::newRow("copyAnotherDifferentSizeIntoMe from shorter")
        << "1 1|2 2|3 3|4 4|5 5"
        << Op([=](Dou2Array& d) { d.copyAnotherDifferentSizeIntoMe(other("7 7|8 8|9 9")); })
        << "7 7|8 8|9 9|4 4|5 5" << none;
    // An empty source copies nothing and reports nothing.
    QTest::newRow("copyAnotherDifferentSizeIntoMe from empty")
        << three << Op([=](Dou2Array& d) { d.copyAnotherDifferentSizeIntoMe(other("")); }) << three
        << none;
    QTest::newRow("copyAnotherDifferentSizeIntoMe nil")
        << three << Op([](Dou2Array& d) { d.copyAnotherDifferentSizeIntoMe(nullptr); }) << three
        << single("copyAnotherDifferentSizeIntoMe");

    // The first argument picks the column: 1 is ar1 and 2 is ar2. Values are written up to the
    // shorter length, so 8 is dropped and a single value changes only row 0.
    QTest::newRow("copyIntoMe 2 with a longer array") << three << Op([](Dou2Array& d) {
        d.copyIntoMe(2, Array<double>{5, 6, 7, 8});
    }) << "1 5|2 6|3 7" << none;
    QTest::newRow("copyIntoMe 1 with a shorter array")
        << three << Op([](Dou2Array& d) { d.copyIntoMe(1, Array<double>{5}); }) << "5 10|2 20|3 30"
        << none;
    // Column 3 is refused with one box, and nothing is written.
    QTest::newRow("copyIntoMe 3") << three << Op([](Dou2Array& d) {
        d.copyIntoMe(3, Array<double>{5, 6, 7});
    }) << three << QStringList{"box: copyIntoMe passed a <which> value that is out of bounds"};

    // When both arguments are equal nothing changes, whatever their values, so (5, 5) is not
    // reported.
    QTest::newRow("copyToInternal 1 1")
        << three << Op([](Dou2Array& d) { d.copyToInternal(1, 1); }) << three << none;
    QTest::newRow("copyToInternal 5 5")
        << three << Op([](Dou2Array& d) { d.copyToInternal(5, 5); }) << three << none;
    // The second argument names the source column, and the other column takes its values. So (1,
    // 2) copies ar2 into ar1, and source 3 is refused.
    QTest::newRow("copyToInternal 7 1 copies ar1 into ar2")
        << three << Op([](Dou2Array& d) { d.copyToInternal(7, 1); }) << "1 1|2 2|3 3" << none;
    QTest::newRow("copyToInternal 1 2")
        << three << Op([](Dou2Array& d) { d.copyToInternal(1, 2); }) << "10 10|20 20|30 30" << none;
    QTest::newRow("copyToInternal 1 3")
        << three << Op([](Dou2Array& d) { d.copyToInternal(1, 3); }) << three
        << QStringList{"box: Dou2Array:copyToInternal passed a <source> that is out of range"};

    QTest::newRow("swap") << three << Op([](Dou2Array& d) { d.swap(0, 2); }) << "3 30|2 20|1 10"
                          << none;
    // Swapping a row with itself changes nothing and reports nothing.
    QTest::newRow("swap a row with itself")
        << three << Op([](Dou2Array& d) { d.swap(1, 1); }) << three << none;
    // The swap goes through single-cell reads and writes, and each failed one reports on its own.
    // That makes eight reports, in the order the cells are reached, and the list is unchanged.
    QTest::newRow("swap both rows missing")
        << three << Op([](Dou2Array& d) { d.swap(5, -1); }) << three
        << (single("get1") + single("get2") + single("get1") + single("set1") + single("set1") +
            single("get2") + single("set2") + single("set2"));
}

void TestDou2Array::operations()
{
    QFETCH(QString, start);
    QFETCH(Op, op);
    QFETCH(QString, after);
    QFETCH(QStringList, events);

    Ref<Dou2Array> d = make(start);
    // The list is built before the fake exists, so only the events of the operation are collected.
    FakePlatform fake;
    op(*d);
    QCOMPARE(rows(*d), after);
    QCOMPARE(fake.events, events);
}

void TestDou2Array::readsOutOfRange_data()
{
    QTest::addColumn<std::function<double(Dou2Array&)>>("read");
    QTest::addColumn<double>("value");
    QTest::addColumn<QStringList>("events");
    using R = std::function<double(Dou2Array&)>;

    // The first argument of get picks the column, 1 or 2, and the second picks the row.
    QTest::newRow("get 1") << R([](Dou2Array& d) { return d.get(1, 2); }) << 3.0 << QStringList{};
    QTest::newRow("get 2") << R([](Dou2Array& d) { return d.get(2, 0); }) << 10.0 << QStringList{};
    // Column 3 always reads 0, whatever the row, and gives no report.
    QTest::newRow("get 3 is 0 without report")
        << R([](Dou2Array& d) { return d.get(3, 0); }) << 0.0 << QStringList{};
    QTest::newRow("get 3 ignores the row")
        << R([](Dou2Array& d) { return d.get(3, 99); }) << 0.0 << QStringList{};
    // A row past the end reads 0 and reports under get.
    QTest::newRow("get past the end")
        << R([](Dou2Array& d) { return d.get(1, 5); }) << 0.0 << single("get");
    QTest::newRow("get1") << R([](Dou2Array& d) { return d.get1(1); }) << 2.0 << QStringList{};
    QTest::newRow("get1 past the end")
        << R([](Dou2Array& d) { return d.get1(3); }) << 0.0 << single("get1");
    QTest::newRow("get2 negative")
        << R([](Dou2Array& d) { return d.get2(-1); }) << 0.0 << single("get2");
    // The bound and the count are turned into doubles so that one column type serves every row.
    // Three rows give bound 2 and count 3.
    QTest::newRow("uBound") << R([](Dou2Array& d) { return d.uBound(); }) << 2.0 << QStringList{};
    QTest::newRow("numElement") << R([](Dou2Array& d) { return d.numElement(); }) << 3.0
                                << QStringList{};
}

void TestDou2Array::readsOutOfRange()
{
    QFETCH(std::function<double(Dou2Array&)>, read);
    QFETCH(double, value);
    QFETCH(QStringList, events);
    Ref<Dou2Array> d = make("1 10|2 20|3 30");
    FakePlatform fake;
    QCOMPARE(read(*d), value);
    QCOMPARE(fake.events, events);
}

void TestDou2Array::appendAnotherToMe()
{
    FakePlatform fake;
    Ref<Dou2Array> d = make("1 10|2 20|3 30");
    // Appending an empty list changes nothing.
    d->appendAnotherToMe(make(""));
    QCOMPARE(rows(*d), QStringLiteral("1 10|2 20|3 30"));

    // Appended to itself, the rows follow themselves once.
    d->appendAnotherToMe(d);
    QCOMPARE(rows(*d), QStringLiteral("1 10|2 20|3 30|1 10|2 20|3 30"));

    Ref<Dou2Array> e = make("");
    e->appendAnotherToMe(make("4 5|6 7"));
    QCOMPARE(rows(*e), QStringLiteral("4 5|6 7"));
    QVERIFY(fake.events.isEmpty());

    // A nil list is reported and leaves the rows alone.
    e->appendAnotherToMe(nullptr);
    QCOMPARE(rows(*e), QStringLiteral("4 5|6 7"));
    QCOMPARE(fake.events, single("appendAnotherToMe"));
}

void TestDou2Array::cloneMe()
{
    FakePlatform fake;
    Ref<Dou2Array> src = make("1 10|2 20");
    Ref<Dou2Array> target = make("9 9|8 8|7 7|6 6");
    target->sNameForDebug = QStringLiteral("kept");
    // The target takes the source's rows and length, four rows becoming two, but keeps its own
    // debug name.
    src->cloneMe(target);
    QCOMPARE(rows(*target), QStringLiteral("1 10|2 20"));
    QCOMPARE(target->sNameForDebug, QStringLiteral("kept"));
    QCOMPARE(rows(*src), QStringLiteral("1 10|2 20"));

    // The copy is a copy, not the same columns.
    target->set1(0, 5);
    QCOMPARE(src->get1(0), 1.0);

    // Cloning into itself leaves the rows unchanged.
    src->cloneMe(src);
    QCOMPARE(rows(*src), QStringLiteral("1 10|2 20"));

    // An empty source empties the target without a report.
    make("")->cloneMe(target);
    QCOMPARE(target->uBound(), -1);
    QVERIFY(fake.events.isEmpty());

    src->cloneMe(nullptr);
    // A nil target is reported in the long form, a log line and then a box naming class and
    // method, unlike the single() form.
    QCOMPARE(fake.events, (QStringList{"log: Exception - Dou2Array.cloneMe",
                                       "box: --- Exception ---\nCLASS: Dou2Array\nMETHOD: cloneMe\n"
                                       "Dou2Array.cloneMe"}));
}

void TestDou2Array::reverse_data()
{
    QTest::addColumn<QString>("start");
    QTest::addColumn<QString>("after");
    // Odd and even counts both reverse fully. One row or none stays as it was, with no report.
    QTest::newRow("five") << "0 0|1 10|2 20|3 30|4 40"
                          << "4 40|3 30|2 20|1 10|0 0";
    QTest::newRow("four") << "0 0|1 10|2 20|3 30"
                          << "3 30|2 20|1 10|0 0";
    QTest::newRow("two") << "0 0|1 10"
                         << "1 10|0 0";
    QTest::newRow("one") << "5 6"
                         << "5 6";
    QTest::newRow("empty") << ""
                           << "";
}

void TestDou2Array::reverse()
{
    QFETCH(QString, start);
    QFETCH(QString, after);
    Ref<Dou2Array> d = make(start);
    FakePlatform fake;
    d->reverse();
    QCOMPARE(rows(*d), after);
    QVERIFY(fake.events.isEmpty());
}

void TestDou2Array::swapWithOneBadRowKeepsTheGoodRow_data()
{
    QTest::addColumn<int>("a");
    QTest::addColumn<int>("b");
    QTest::addColumn<QStringList>("events");
    // In both cases the row that exists keeps its values. The order of the four reports depends on
    // which row is missing: a missing second row fails each column's read and then its write,
    // while a missing first row fails both reads before the writes.
    QTest::newRow("second row missing")
        << 1 << 3 << (single("get1") + single("set1") + single("get2") + single("set2"));
    QTest::newRow("first row missing")
        << -1 << 1 << (single("get1") + single("get2") + single("set1") + single("set2"));
}

void TestDou2Array::swapWithOneBadRowKeepsTheGoodRow()
{
    QFETCH(int, a);
    QFETCH(int, b);
    QFETCH(QStringList, events);
    Ref<Dou2Array> d = make("1 10|2 20|3 30");
    FakePlatform fake;
    d->swap(a, b);
    // Row 1 is not overwritten with the 0 that a failed read returns.
    QCOMPARE(rows(*d), QStringLiteral("1 10|2 20|3 30"));
    QCOMPARE(fake.events, events);
}

QTEST_GUILESS_MAIN(TestDou2Array)
#include "tst_dou2array.moc"
