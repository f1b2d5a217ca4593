// The three-column point list: sizes, reads and writes with their two report forms, copies,
// column moves, swap and reverse.
#include "model/Dou3Array.h"
#include "platform/testing/FakePlatform.h"

#include <QtTest>

#include <functional>
#include <limits>

using namespace vp;

namespace {

// "a b c|a b c|..." for the rows, so a table can state a whole list.
QString rows(Dou3Array& d)
{
    QStringList out;
    for (int i = 0; i <= d.ar1.uBound(); ++i) {
        auto at = [i](const Array<double>& a) { return i <= a.uBound() ? a(i) : -999; };
        out << QStringLiteral("%1 %2 %3").arg(d.ar1(i)).arg(at(d.ar2)).arg(at(d.ar3));
    }
    if (d.ar2.uBound() != d.ar1.uBound() || d.ar3.uBound() != d.ar1.uBound())
        out << QStringLiteral("unequal columns");
    return out.join(u'|');
}

Ref<Dou3Array> make(const QString& text)
{
    auto d = std::make_shared<Dou3Array>();
    for (const QString& row : text.split(u'|', Qt::SkipEmptyParts)) {
        const QStringList v = row.split(u' ');
        d->append(v.at(0).toDouble(), v.at(1).toDouble(), v.at(2).toDouble());
    }
    return d;
}

QStringList boxed(const QString& method)
{
    return {QStringLiteral("log: Exception - Dou3Array.") + method,
            QStringLiteral("box: --- Exception ---\nCLASS: Dou3Array\nMETHOD: ") + method +
                QStringLiteral("\nDou3Array.") + method};
}

QStringList single(const QString& method)
{
    return {QStringLiteral("box: Exception: Dou3Array ") + method};
}

using Op = std::function<void(Dou3Array&)>;

} // namespace

Q_DECLARE_METATYPE(Op)

class TestDou3Array : public QObject
{
    Q_OBJECT
  private slots:
    void construction();
    void operations_data();
    void operations();
    void appendedToItself();
    void reads_data();
    void reads();
    void reverse_data();
    void reverse();
};

void TestDou3Array::construction()
{
    FakePlatform fake;
    Dou3Array empty;
    QCOMPARE(empty.uBound(), -1);
    Dou3Array one(0);
    QCOMPARE(rows(one), QStringLiteral("0 0 0"));
    Dou3Array five(4);
    QCOMPARE(five.uBound(), 4);
    QCOMPARE(rows(five), QStringLiteral("0 0 0|0 0 0|0 0 0|0 0 0|0 0 0"));
    QVERIFY(fake.events.isEmpty());

    // The resize reports its own failure; the constructor's report is never reached.
    Dou3Array bad(-5);
    QCOMPARE(bad.uBound(), -1);
    QCOMPARE(fake.events, boxed("myRedim"));
}

void TestDou3Array::appendedToItself()
{
    FakePlatform fake;
    // Appended to itself, a list holds its rows twice, in order, in all three columns.
    Ref<Dou3Array> d = make(QStringLiteral("1 2 3|4 5 6|7 8 9"));
    d->appendAnotherToMe(d);
    QCOMPARE(rows(*d), QStringLiteral("1 2 3|4 5 6|7 8 9|1 2 3|4 5 6|7 8 9"));
    Ref<Dou3Array> one = make(QStringLiteral("-1 0.5 2"));
    one->appendAnotherToMe(one);
    QCOMPARE(rows(*one), QStringLiteral("-1 0.5 2|-1 0.5 2"));
    Ref<Dou3Array> empty = make(QString());
    empty->appendAnotherToMe(empty);
    QCOMPARE(empty->uBound(), -1);
    QVERIFY(fake.events.isEmpty());
}

void TestDou3Array::operations_data()
{
    QTest::addColumn<QString>("start");
    QTest::addColumn<Op>("op");
    QTest::addColumn<QString>("after");
    QTest::addColumn<QStringList>("events");

    const QString two = QStringLiteral("1 2 3|4 5 6");
    const QString three = QStringLiteral("1 2 3|4 5 6|7 8 9");
    const QStringList none;
    auto other = [](const QString& t) { return make(t); };

    QTest::newRow("redim larger") << two << Op([](Dou3Array& d) { d.myRedim(3); })
                                  << "1 2 3|4 5 6|0 0 0|0 0 0" << none;
    QTest::newRow("redim smaller")
        << three << Op([](Dou3Array& d) { d.myRedim(0); }) << "1 2 3" << none;
    QTest::newRow("redim -1") << three << Op([](Dou3Array& d) { d.myRedim(-1); }) << "" << none;
    QTest::newRow("redim -2 is refused")
        << three << Op([](Dou3Array& d) { d.myRedim(-2); }) << three << boxed("myRedim");
    QTest::newRow("redim to int max is refused")
        << three << Op([](Dou3Array& d) { d.myRedim(std::numeric_limits<int>::max()); }) << three
        << boxed("myRedim");

    QTest::newRow("append on empty")
        << "" << Op([](Dou3Array& d) { d.append(1, 2, 3); }) << "1 2 3" << none;
    QTest::newRow("insert at the end")
        << two << Op([](Dou3Array& d) { d.insert(2, 7, 8, 9); }) << three << none;
    QTest::newRow("insert at 0") << two << Op([](Dou3Array& d) { d.insert(0, 0, 0, 1); })
                                 << "0 0 1|1 2 3|4 5 6" << none;
    QTest::newRow("insert past the end")
        << two << Op([](Dou3Array& d) { d.insert(3, 0, 0, 1); }) << two << boxed("insert");
    QTest::newRow("remove the only row")
        << "1 2 3" << Op([](Dou3Array& d) { d.remove(0); }) << "" << none;
    QTest::newRow("remove past the end")
        << two << Op([](Dou3Array& d) { d.remove(2); }) << two << boxed("remove");

    QTest::newRow("set") << two << Op([](Dou3Array& d) { d.set(1, 0, 0, 0); }) << "1 2 3|0 0 0"
                         << none;
    QTest::newRow("set past the end")
        << two << Op([](Dou3Array& d) { d.set(2, 0, 0, 0); }) << two << single("set");
    QTest::newRow("set3 negative")
        << two << Op([](Dou3Array& d) { d.set3(-1, 0); }) << two << single("set3");
    QTest::newRow("setSpecificArray 3")
        << two << Op([](Dou3Array& d) { d.setSpecificArray(3, 0, 1.5); }) << "1 2 1.5|4 5 6"
        << none;
    QTest::newRow("setSpecificArray 0")
        << two << Op([](Dou3Array& d) { d.setSpecificArray(0, 0, 1.5); }) << two
        << QStringList{"box: Dou3Array:setSpecifiedArray passed an invalid value for whichArray"};
    QTest::newRow("setSpecificArray bad row reports through set2")
        << two << Op([](Dou3Array& d) { d.setSpecificArray(2, 9, 1.5); }) << two << single("set2");

    QTest::newRow("appendAnotherToMe empty other")
        << two << Op([=](Dou3Array& d) { d.appendAnotherToMe(other("")); }) << two << none;
    QTest::newRow("appendAnotherToMe on empty")
        << "" << Op([=](Dou3Array& d) { d.appendAnotherToMe(other("1 2 3|4 5 6")); }) << two
        << none;
    QTest::newRow("appendAnotherToMe nil")
        << two << Op([](Dou3Array& d) { d.appendAnotherToMe(nullptr); }) << two
        << boxed("appendAnotherToMe");

    QTest::newRow("copyAnotherIntoMe")
        << two << Op([=](Dou3Array& d) { d.copyAnotherIntoMe(other("9 9 9|8 8 8")); })
        << "9 9 9|8 8 8" << none;
    QTest::newRow("copyAnotherIntoMe other size")
        << two << Op([=](Dou3Array& d) { d.copyAnotherIntoMe(other(three)); }) << two
        << QStringList{"box: CopyAnotherIntoMe passed a Dou3Array of a different size."};
    QTest::newRow("copyAnotherIntoMe both empty")
        << "" << Op([=](Dou3Array& d) { d.copyAnotherIntoMe(other("")); }) << "" << none;
    QTest::newRow("copyAnotherIntoMe nil")
        << two << Op([](Dou3Array& d) { d.copyAnotherIntoMe(nullptr); }) << two
        << boxed("copyAnotherIntoMe");

    QTest::newRow("copyAnotherDifferentSizeIntoMe from shorter")
        << "1 1 1|2 2 2|3 3 3|4 4 4|5 5 5"
        << Op([=](Dou3Array& d) { d.copyAnotherDifferentSizeIntoMe(other(three)); })
        << "1 2 3|4 5 6|7 8 9|4 4 4|5 5 5" << none;
    QTest::newRow("copyAnotherDifferentSizeIntoMe from longer")
        << "0 0 0" << Op([=](Dou3Array& d) { d.copyAnotherDifferentSizeIntoMe(other(three)); })
        << "1 2 3" << none;
    QTest::newRow("copyAnotherDifferentSizeIntoMe nil")
        << two << Op([](Dou3Array& d) { d.copyAnotherDifferentSizeIntoMe(nullptr); }) << two
        << boxed("copyAnotherDifferentSizeIntoMe");

    QTest::newRow("copyIntoMe longer source") << two << Op([](Dou3Array& d) {
        d.copyIntoMe(3, Array<double>{7, 8, 9});
    }) << "1 2 7|4 5 8" << none;
    QTest::newRow("copyIntoMe shorter source")
        << two << Op([](Dou3Array& d) { d.copyIntoMe(1, Array<double>{7}); }) << "7 2 3|4 5 6"
        << none;
    QTest::newRow("copyIntoMe selector 4") << two << Op([](Dou3Array& d) {
        d.copyIntoMe(4, Array<double>{7, 8});
    }) << two << none;

    QTest::newRow("copyToInternal 2 2")
        << two << Op([](Dou3Array& d) { d.copyToInternal(2, 2); }) << two << none;
    QTest::newRow("copyToInternal 3 1")
        << two << Op([](Dou3Array& d) { d.copyToInternal(3, 1); }) << "1 2 1|4 5 4" << none;
    QTest::newRow("copyToInternal 0 5")
        << two << Op([](Dou3Array& d) { d.copyToInternal(0, 5); }) << two
        << QStringList{"box: Dou3Array:copyToInternal passed a <destination> that is out of range"};
    QTest::newRow("copyToInternal 1 5")
        << two << Op([](Dou3Array& d) { d.copyToInternal(1, 5); }) << two
        << QStringList{"box: Dou3Array:copyToInternal passed a <source> that is out of range"};

    QTest::newRow("delete column 1")
        << two << Op([](Dou3Array& d) { d.deleteAnArrayAndFillGap(1); }) << "2 3 0|5 6 0" << none;
    QTest::newRow("delete column 2")
        << two << Op([](Dou3Array& d) { d.deleteAnArrayAndFillGap(2); }) << "1 3 0|4 6 0" << none;
    QTest::newRow("delete column 3")
        << two << Op([](Dou3Array& d) { d.deleteAnArrayAndFillGap(3); }) << "1 2 0|4 5 0" << none;
    for (int bad : {0, -1, 4})
        QTest::addRow("delete column %d", bad)
            << two << Op([bad](Dou3Array& d) { d.deleteAnArrayAndFillGap(bad); }) << two << none;

    QTest::newRow("swap") << three << Op([](Dou3Array& d) { d.swap(0, 2); }) << "7 8 9|4 5 6|1 2 3"
                          << none;
    QTest::newRow("swap with itself")
        << three << Op([](Dou3Array& d) { d.swap(1, 1); }) << three << none;
    // One row missing: every accessor that meets it reports, the good row keeps its values.
    QTest::newRow("swap second row missing")
        << three << Op([](Dou3Array& d) { d.swap(0, 3); }) << three
        << (single("get1") + single("set1") + single("get2") + single("set2") + single("get3") +
            single("set3"));
    QTest::newRow("swap first row missing")
        << three << Op([](Dou3Array& d) { d.swap(-1, 2); }) << three
        << (single("get1") + single("get2") + single("get3") + single("set1") + single("set2") +
            single("set3"));
    QTest::newRow("swap both rows missing")
        << three << Op([](Dou3Array& d) { d.swap(3, 4); }) << three
        << (single("get1") + single("get2") + single("get3") + single("get1") + single("set1") +
            single("set1") + single("get2") + single("set2") + single("set2") + single("get3") +
            single("set3") + single("set3"));
}

void TestDou3Array::operations()
{
    QFETCH(QString, start);
    QFETCH(Op, op);
    QFETCH(QString, after);
    QFETCH(QStringList, events);
    Ref<Dou3Array> d = make(start);
    FakePlatform fake;
    op(*d);
    QCOMPARE(rows(*d), after);
    QCOMPARE(fake.events, events);
}

void TestDou3Array::reads_data()
{
    QTest::addColumn<std::function<double(Dou3Array&)>>("read");
    QTest::addColumn<double>("value");
    QTest::addColumn<QStringList>("events");
    using R = std::function<double(Dou3Array&)>;
    QTest::newRow("get 3") << R([](Dou3Array& d) { return d.get(3, 1); }) << 6.0 << QStringList{};
    QTest::newRow("get 4 without report")
        << R([](Dou3Array& d) { return d.get(4, 0); }) << 0.0 << QStringList{};
    QTest::newRow("get past the end")
        << R([](Dou3Array& d) { return d.get(2, 2); }) << 0.0 << single("get");
    QTest::newRow("get1 past the end")
        << R([](Dou3Array& d) { return d.get1(2); }) << 0.0 << single("get1");
    QTest::newRow("get2") << R([](Dou3Array& d) { return d.get2(1); }) << 5.0 << QStringList{};
    QTest::newRow("get3 negative")
        << R([](Dou3Array& d) { return d.get3(-1); }) << 0.0 << single("get3");
    QTest::newRow("uBound") << R([](Dou3Array& d) { return d.uBound(); }) << 1.0 << QStringList{};
}

void TestDou3Array::reads()
{
    QFETCH(std::function<double(Dou3Array&)>, read);
    QFETCH(double, value);
    QFETCH(QStringList, events);
    Ref<Dou3Array> d = make("1 2 3|4 5 6");
    FakePlatform fake;
    QCOMPARE(read(*d), value);
    QCOMPARE(fake.events, events);
}

void TestDou3Array::reverse_data()
{
    QTest::addColumn<QString>("start");
    QTest::addColumn<QString>("after");
    QTest::newRow("five") << "0 0 0|1 1 1|2 2 2|3 3 3|4 4 4"
                          << "4 4 4|3 3 3|2 2 2|1 1 1|0 0 0";
    QTest::newRow("four") << "0 0 0|1 1 1|2 2 2|3 3 3"
                          << "3 3 3|2 2 2|1 1 1|0 0 0";
    QTest::newRow("one") << "1 2 3"
                         << "1 2 3";
    QTest::newRow("empty") << ""
                           << "";
}

void TestDou3Array::reverse()
{
    QFETCH(QString, start);
    QFETCH(QString, after);
    Ref<Dou3Array> d = make(start);
    FakePlatform fake;
    d->reverse();
    QCOMPARE(rows(*d), after);
    QVERIFY(fake.events.isEmpty());
}

QTEST_GUILESS_MAIN(TestDou3Array)
#include "tst_dou3array.moc"
