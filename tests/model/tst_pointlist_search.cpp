// Search, ordering and filtering of both point lists: the tolerance edges, the twin search,
// moving one row into order, the sort and the filters, with their messages and reports.
#include "model/Dou2Array.h"
#include "model/Dou3Array.h"
#include "platform/testing/FakePlatform.h"

#include <QtTest>

#include <functional>

using namespace vp;

namespace {

// Rows keep the order given, the first value of each pair in ar1 and the second in ar2.
Ref<Dou2Array> list2(std::initializer_list<std::pair<double, double>> rows)
{
    auto d = std::make_shared<Dou2Array>();
    for (auto [a, b] : rows)
        d->append(a, b);
    return d;
}

// Row i gets the key given as its ar1 value and 100 + i as its ar2 tag, so a test can see where
// each original row ended after a move.
Ref<Dou2Array> keys2(std::initializer_list<double> keys)
{
    auto d = std::make_shared<Dou2Array>();
    int i = 0;
    for (double k : keys)
        d->append(k, 100 + i++); // ar2 tags each row, so moves can be followed
    return d;
}

// Row i also gets 200 + i in ar3, so its ar3 tag is always its ar2 tag plus 100.
Ref<Dou3Array> keys3(std::initializer_list<double> keys)
{
    auto d = std::make_shared<Dou3Array>();
    int i = 0;
    for (double k : keys) {
        d->append(k, 100 + i, 200 + i);
        ++i;
    }
    return d;
}

// Copies a column into a QList so it can be compared with QCOMPARE against a list literal.
QList<double> col(const Array<double>& a)
{
    return QList<double>(a.begin(), a.end());
}

// The two events a Dou3Array records for a caught failure: a log line and a box giving the class,
// the method and the qualified name.
QStringList boxed3(const QString& m)
{
    return {"log: Exception - Dou3Array." + m,
            "box: --- Exception ---\nCLASS: Dou3Array\nMETHOD: " + m + "\nDou3Array." + m};
}

} // namespace

class TestPointListSearch : public QObject
{
    Q_OBJECT
  private slots:
    void valueSearchTolerances();
    void valueSearchOnEmptyAndBadSelector();
    void twinSearch_data();
    void twinSearch();
    void twinSearchOutOfRange();
    void putMeInOrder_data();
    void putMeInOrder();
    void putMeInOrderOutsideTheList();
    void putMeInOrderSinglePrecision();
    void sort();
    void removeAdjacentSameValue();
    void removeTooBigValue();
};

// Each search returns the first row within the list's tolerance, or -1 when none is found. With
// keys 0.5, 1+5e-7 and 1.0, a search for 1.0 stops at row 1 in the two-column list and at row 2 in
// the three-column one. hasThisValue(v, which), with which from 1 to 3, gives the same result as
// the search on that column.
void TestPointListSearch::valueSearchTolerances()
{
    FakePlatform fake;
    // 5e-7 is inside the two-column tolerance (1e-6) but not the three-column one (1e-7).
    auto d2 = keys2({0.5, 1 + 5e-7, 1.0});
    auto d3 = keys3({0.5, 1 + 5e-7, 1.0});
    QCOMPARE(d2->hasThisValue_ar1(1.0), 1);
    QCOMPARE(d3->hasThisValue_ar1(1.0), 2);
    QCOMPARE(d3->hasThisValue(1.0, 1), 2);
    QCOMPARE(d2->hasThisValue_ar2(101.0), 1);
    QCOMPARE(d3->hasThisValue_ar2(101.0), 1);
    QCOMPARE(d3->hasThisValue_ar3(202.0), 2);
    QCOMPARE(d3->hasThisValue(202.0, 3), 2);
    // 1 + 2e-6 is 1.5e-6 from row 1 and 2e-6 from row 2, both outside 1e-6, so nothing matches.
    QCOMPARE(d2->hasThisValue_ar1(1.0 + 2e-6), -1);
    // The edge is strict: a difference of (about) the tolerance is no match.
    QCOMPARE(keys2({1.0})->hasThisValue_ar1(1.0 + 1.0001e-6), -1);
    QCOMPARE(keys2({1.0})->hasThisValue_ar1(1.0 + 0.9999e-6), 0);
    QCOMPARE(keys3({1.0})->hasThisValue_ar1(1.0 + 1.0001e-7), -1);
    QCOMPARE(keys3({1.0})->hasThisValue_ar1(1.0 + 0.9999e-7), 0);
    QVERIFY(fake.events.isEmpty());
}

// Searching an empty list gives -1 and reports nothing. A which outside 1 to 3 also gives -1, but
// shows a box, even when the list is empty.
void TestPointListSearch::valueSearchOnEmptyAndBadSelector()
{
    FakePlatform fake;
    auto e2 = std::make_shared<Dou2Array>();
    auto e3 = std::make_shared<Dou3Array>();
    QCOMPARE(e2->hasThisValue_ar1(0), -1);
    QCOMPARE(e2->hasThisValue_ar2(0), -1);
    QCOMPARE(e3->hasThisValue(0, 2), -1);
    QVERIFY(fake.events.isEmpty());

    QCOMPARE(e3->hasThisValue(1.0, 4), -1);
    QCOMPARE(keys3({1.0})->hasThisValue(1.0, 0), -1);
    const QString msg = "box: Dou3Array:hasThisValue passed an invalid value for which";
    QCOMPARE(fake.events, (QStringList{msg, msg}));

    // A column shorter than ar1 (written directly) is a reported failure giving 0.
    fake.clear();
    auto d2 = keys2({1, 2});
    d2->ar2.redim(0);
    QCOMPARE(d2->hasThisValue_ar2(7), 0);
    // The two-column list reports this failure with a log line and a one-line "CLASS ... * METHOD"
    // box, not the multi-line box of the three-column list.
    QCOMPARE(fake.events, (QStringList{"log: Exception - Dou2Array.hasThisValue_ar2",
                                       "box: Exception - CLASS: Dou2Array * METHOD: "
                                       "hasThisValue_ar2\nDou2Array.hasThisValue_ar2"}));
    fake.clear();
    auto d3 = keys3({1, 2});
    d3->ar3.redim(0);
    QCOMPARE(d3->hasThisValue_ar3(7), 0);
    QCOMPARE(fake.events, boxed3("hasThisValue_ar3"));
}

// In keys 3, 1, 3, 1 every row has exactly one other row with the same key, which lies before it
// for some rows and after it for others.
void TestPointListSearch::twinSearch_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("twin");
    QTest::newRow("2 finds 0 before it") << 2 << 0;
    QTest::newRow("0 finds 2 after it") << 0 << 2;
    QTest::newRow("1 finds 3") << 1 << 3;
    QTest::newRow("3 finds 1") << 3 << 1;
}

// sameAsMe returns the other row whose value in the chosen column equals that of the given row,
// never the row itself, and -1 when there is none.
void TestPointListSearch::twinSearch()
{
    QFETCH(int, row);
    QFETCH(int, twin);
    FakePlatform fake;
    QCOMPARE(keys2({3, 1, 3, 1})->sameAsMe_ar1(row), twin);
    QCOMPARE(keys3({3, 1, 3, 1})->sameAsMe(1, row), twin);
    // All ar1 values here are 0, so the expected twin only comes out if the ar2 search compares
    // ar2 alone.
    auto d = list2({{0, 3}, {0, 1}, {0, 3}, {0, 1}});
    QCOMPARE(d->sameAsMe_ar2(row), twin);
    QCOMPARE(keys2({3, 1, 2})->sameAsMe_ar1(0), -1);
    QVERIFY(fake.events.isEmpty());
}

// For a two-column list, a row below 0, a row past uBound, and any row of an empty list each give
// -1 with an "Out of Range" box and no log line.
void TestPointListSearch::twinSearchOutOfRange()
{
    FakePlatform fake;
    auto d = keys2({3, 1, 3});
    QCOMPARE(d->sameAsMe_ar1(-1), -1);
    QCOMPARE(d->sameAsMe_ar1(3), -1);
    QCOMPARE(d->sameAsMe_ar2(3), -1);
    QCOMPARE(std::make_shared<Dou2Array>()->sameAsMe_ar1(0), -1);
    const QString a1 = "box: Out of Range Dou2Array * METHOD: sameAsMe_ar1\nDou2Array.sameAsMe_ar1";
    const QString a2 = "box: Out of Range Dou2Array * METHOD: sameAsMe_ar2\nDou2Array.sameAsMe_ar2";
    QCOMPARE(fake.events, (QStringList{a1, a1, a2, a1}));

    fake.clear();
    auto d3 = keys3({3, 1, 3});
    QCOMPARE(d3->sameAsMe(4, 0), -1);
    // With both the column and the row out of range, only the row is reported, so the row is
    // checked first and that check ends the call.
    QCOMPARE(d3->sameAsMe(4, 99), -1);
    QCOMPARE(fake.events,
             (QStringList{"box: Dou3Array.sameAsMepassed an out of bounds value for <which> array",
                          "box: Dou3Array.sameAsMe passed an index out of range"}));
}

// putMeInOrder moves one row backward or forward until its key sits between its neighbours, shifts
// the rows in between by one place, and returns the row's new index. It moves in one direction
// only: in 1, 5, 3, 2 the 3 moves back behind the 1, and the list is left unsorted with the 2
// still last.
void TestPointListSearch::putMeInOrder_data()
{
    QTest::addColumn<QList<double>>("keys");
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("result");
    QTest::addColumn<QList<double>>("after");
    QTest::addColumn<QList<double>>("tags"); // where each original row ended, by its ar2 tag

    QTest::newRow("one step back")
        << QList<double>{1, 2, 4, 3, 5} << 3 << 2 << QList<double>{1, 2, 3, 4, 5}
        << QList<double>{100, 101, 103, 102, 104};
    QTest::newRow("forward stops before an equal key")
        << QList<double>{5, 1, 2, 5, 7} << 0 << 2 << QList<double>{1, 2, 5, 5, 7}
        << QList<double>{101, 102, 100, 103, 104};
    QTest::newRow("backward stops behind a smaller key")
        << QList<double>{1, 3, 3, 3, 2} << 4 << 1 << QList<double>{1, 2, 3, 3, 3}
        << QList<double>{100, 104, 101, 102, 103};
    QTest::newRow("in place") << QList<double>{1, 2, 3} << 1 << 1 << QList<double>{1, 2, 3}
                              << QList<double>{100, 101, 102};
    QTest::newRow("last of two") << QList<double>{2, 1} << 1 << 0 << QList<double>{1, 2}
                                 << QList<double>{101, 100};
    QTest::newRow("first of two") << QList<double>{2, 1} << 0 << 1 << QList<double>{1, 2}
                                  << QList<double>{101, 100};
    QTest::newRow("single row") << QList<double>{7} << 0 << 0 << QList<double>{7}
                                << QList<double>{100};
    QTest::newRow("out of order on both sides moves back")
        << QList<double>{1, 5, 3, 2} << 2 << 1 << QList<double>{1, 3, 5, 2}
        << QList<double>{100, 102, 101, 103};
    QTest::newRow("to the very end")
        << QList<double>{9, 1, 2, 3} << 0 << 3 << QList<double>{1, 2, 3, 9}
        << QList<double>{101, 102, 103, 100};
}

// The same case runs on both list kinds, and every column moves with its key.
void TestPointListSearch::putMeInOrder()
{
    QFETCH(QList<double>, keys);
    QFETCH(int, row);
    QFETCH(int, result);
    QFETCH(QList<double>, after);
    QFETCH(QList<double>, tags);
    FakePlatform fake;

    auto d2 = std::make_shared<Dou2Array>();
    auto d3 = std::make_shared<Dou3Array>();
    for (int i = 0; i < keys.size(); ++i) {
        d2->append(keys[i], 100 + i);
        d3->append(keys[i], 100 + i, 200 + i);
    }
    QCOMPARE(d2->putMeInOrder(row), result);
    QCOMPARE(col(d2->ar1), after);
    QCOMPARE(col(d2->ar2), tags);
    QCOMPARE(d3->putMeInOrder(row), result);
    QCOMPARE(col(d3->ar1), after);
    QCOMPARE(col(d3->ar2), tags);
    // The expected tags are shifted by 100 because ar3 was filled with 200 + i.
    for (double& t : tags)
        t += 100;
    QCOMPARE(col(d3->ar3), tags);
    QVERIFY(fake.events.isEmpty());
}

// A row past the end, or any row of an empty list, gives 0 and leaves the list as it was. Each
// call adds a log line and a box, in the form of the list kind.
void TestPointListSearch::putMeInOrderOutsideTheList()
{
    FakePlatform fake;
    auto d2 = keys2({3, 2, 1});
    QCOMPARE(d2->putMeInOrder(5), 0);
    QCOMPARE(std::make_shared<Dou2Array>()->putMeInOrder(0), 0);
    QCOMPARE(col(d2->ar1), (QList<double>{3, 2, 1}));
    QCOMPARE(fake.events, (QStringList{"log: Exception: Dou2Array putMeInOrder",
                                       "box: Exception: Dou2Array putMeInOrder",
                                       "log: Exception: Dou2Array putMeInOrder",
                                       "box: Exception: Dou2Array putMeInOrder"}));
    fake.clear();
    auto d3 = keys3({3, 2, 1});
    QCOMPARE(d3->putMeInOrder(-1), 0);
    QCOMPARE(col(d3->ar1), (QList<double>{3, 2, 1}));
    QCOMPARE(fake.events, boxed3("putMeInOrder"));
}

// The two-column list orders 1+2e-8 after 1+1e-8 and moves row 1 to the front. The three-column
// list leaves both rows where they are.
void TestPointListSearch::putMeInOrderSinglePrecision()
{
    FakePlatform fake;
    auto d2 = keys2({1 + 2e-8, 1 + 1e-8});
    auto d3 = keys3({1 + 2e-8, 1 + 1e-8});
    QCOMPARE(d2->putMeInOrder(1), 0);
    QCOMPARE(d2->get1(0), 1 + 1e-8);
    QCOMPARE(d3->putMeInOrder(1), 1); // both keys are 1.0 as singles
    QCOMPARE(d3->get1(0), 1 + 2e-8);
    // Keys beyond the single range still order.
    auto big = keys3({1e300, -1e300});
    QCOMPARE(big->putMeInOrder(1), 0);
    QCOMPARE(big->get1(0), -1e300);
    QVERIFY(fake.events.isEmpty());
}

// Sorts ascending by ar1, carrying the ar2 and ar3 values of each row with it.
void TestPointListSearch::sort()
{
    FakePlatform fake;
    auto d2 = list2({{3, 30}, {1, 10}, {2, 20}});
    d2->sort();
    QCOMPARE(col(d2->ar1), (QList<double>{1, 2, 3}));
    QCOMPARE(col(d2->ar2), (QList<double>{10, 20, 30}));

    // Rows a, b, c, d with keys 0, 1, 0, 0 end as a, d, c, b: equal keys may change order.
    auto d3 = keys3({0, 1, 0, 0});
    d3->sort();
    QCOMPARE(col(d3->ar1), (QList<double>{0, 0, 0, 1}));
    QCOMPARE(col(d3->ar2), (QList<double>{100, 103, 102, 101}));
    QCOMPARE(col(d3->ar3), (QList<double>{200, 203, 202, 201}));
    auto d2b = keys2({0, 1, 0, 0});
    d2b->sort();
    QCOMPARE(col(d2b->ar2), (QList<double>{100, 103, 102, 101}));

    // Ten keys including negatives, a fraction and a repeated 3 all end in ascending order.
    auto ten = keys2({9, -1, 7, 3, 3, 0.5, 8, 2, 6, -4});
    ten->sort();
    QCOMPARE(col(ten->ar1), (QList<double>{-4, -1, 0.5, 2, 3, 3, 6, 7, 8, 9}));

    // Sorting an empty list changes nothing and reports nothing.
    auto empty = std::make_shared<Dou3Array>();
    empty->sort();
    QCOMPARE(empty->uBound(), -1);
    QVERIFY(fake.events.isEmpty());

    // A short column is a reported failure.
    d3->ar2.redim(0);
    // Row 0 now holds the largest key, so the list is out of order when sort runs.
    d3->ar1(0) = 5;
    d3->sort();
    // This failure shows only a box, with no log line.
    QCOMPARE(fake.events, (QStringList{"box: Exception: Dou3Array sort"}));
}

// Adjacent rows that match in every column collapse into one: three equal rows followed by a
// different one leave two rows.
void TestPointListSearch::removeAdjacentSameValue()
{
    FakePlatform fake;
    auto d2 = list2({{0, 0}, {0, 0}, {0, 0}, {1, 0}});
    d2->removeAdjacentSameValue();
    QCOMPARE(col(d2->ar1), (QList<double>{0, 1}));
    // These rows differ only in ar2, so both are kept; every column is compared, not just the key.
    auto kept = list2({{0, 0}, {0, 1}});
    kept->removeAdjacentSameValue();
    QCOMPARE(kept->uBound(), 1);

    // 5e-6 apart in every column: the same for the two-column list, not for the three-column.
    auto near2 = list2({{1, 1}, {1 + 5e-6, 1 + 5e-6}});
    near2->removeAdjacentSameValue();
    // The remaining row is the later one, 1 + 5e-6.
    QCOMPARE(col(near2->ar1), (QList<double>{1 + 5e-6}));
    auto near3 = std::make_shared<Dou3Array>();
    near3->append(1, 1, 1);
    near3->append(1 + 5e-6, 1 + 5e-6, 1 + 5e-6);
    near3->removeAdjacentSameValue();
    QCOMPARE(near3->uBound(), 1);

    // A run of equal rows shrinks to its last row.
    auto run = std::make_shared<Dou3Array>();
    run->append(0, 0, 1);
    run->append(0, 0, 1);
    run->append(0, 0, 1);
    run->append(0, 0, 2);
    run->append(0, 0, 2);
    run->removeAdjacentSameValue();
    QCOMPARE(col(run->ar3), (QList<double>{1, 2}));

    auto which = std::make_shared<Dou3Array>();
    which->append(0, 5, 0);
    which->append(1, 5, 2);
    // removeAdjacentSameValueWhich compares one column only. With which 2 the rows share ar2 = 5
    // and collapse to the later row (1, 5, 2); with which 0 nothing is removed and nothing is
    // reported.
    which->removeAdjacentSameValueWhich(0);
    QCOMPARE(which->uBound(), 1);
    which->removeAdjacentSameValueWhich(2);
    QCOMPARE(which->uBound(), 0);
    QCOMPARE(which->get1(0), 1.0);
    QCOMPARE(which->get3(0), 2.0);
    QVERIFY(fake.events.isEmpty());
}

// Removes the rows whose value in the chosen column exceeds the limit by more than a margin. 10 +
// 2e-5 and 12 are removed in both lists, but 10 + 5e-6 survives only in the two-column list, so
// the margin depends on the list kind.
void TestPointListSearch::removeTooBigValue()
{
    FakePlatform fake;
    const auto keys = {9.0, 10 + 5e-6, 10 + 2e-5, 12.0};
    auto d2 = keys2(keys);
    d2->removeTooBigValue_ar1(10);
    QCOMPARE(col(d2->ar1), (QList<double>{9, 10 + 5e-6}));
    auto d3 = keys3(keys);
    d3->removeTooBigValue(1, 10);
    QCOMPARE(col(d3->ar1), (QList<double>{9}));
    QCOMPARE(col(d3->ar3), (QList<double>{200}));

    auto tags = keys2({0, 0, 0});
    // The tags are 100, 101 and 102. A tag equal to the limit is kept, so only 102 goes.
    tags->removeTooBigValue_ar2(101);
    QCOMPARE(col(tags->ar2), (QList<double>{100, 101}));
    auto tags3 = keys3({0, 0, 0});
    tags3->removeTooBigValue(3, 200.5);
    QCOMPARE(col(tags3->ar3), (QList<double>{200}));
    QVERIFY(fake.events.isEmpty());

    auto untouched = keys3(keys);
    // A which of 0 removes nothing and shows a single box, with no log line.
    untouched->removeTooBigValue(0, 10);
    QCOMPARE(untouched->uBound(), 3);
    QCOMPARE(fake.events, (QStringList{"box: Dou3Array.removeTooBigValuepassed an out of bounds "
                                       "value for <which> array"}));

    // A short column is a reported failure in the class-and-method form.
    fake.clear();
    auto shortCol = keys2({0, 0});
    shortCol->ar2.redim(0);
    shortCol->removeTooBigValue_ar2(0);
    QCOMPARE(fake.events, (QStringList{"log: Exception - Dou2Array.removeTooBigValue_ar2",
                                       "box: Exception - CLASS: Dou2Array * METHOD: "
                                       "removeTooBigValue_ar2\nDou2Array.removeTooBigValue_ar2"}));
}

QTEST_GUILESS_MAIN(TestPointListSearch)
#include "tst_pointlist_search.moc"
