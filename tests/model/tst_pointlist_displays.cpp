// The message displays of both point lists: row ranges, patterns, row ends, one box or many,
// empty lists and the failure reports. Also the number patterns they share with the dumps.
#include "model/Dou2Array.h"
#include "model/Dou3Array.h"
#include "model/NumberFormat.h"
#include "platform/testing/FakePlatform.h"

#include <QtTest>

#include <functional>

using namespace vp;

namespace {

// Rows 0 .. n-1 holding (i, -i / 2) and, for three columns, i * 1.5.
Ref<Dou2Array> rows2(int n)
{
    auto d = std::make_shared<Dou2Array>();
    for (int i = 0; i < n; ++i)
        d->append(i, -i / 2.0);
    return d;
}

Ref<Dou3Array> rows3(int n)
{
    auto d = std::make_shared<Dou3Array>();
    for (int i = 0; i < n; ++i)
        d->append(i, -i / 2.0, i * 1.5);
    return d;
}

QString wide2(int i, const QString& end)
{
    return formatNumber(i, "-0000#.0000") + "  " + formatNumber(-i / 2.0, "-0000#.0000") + end;
}

QString wide3(int i, const QString& end)
{
    return formatNumber(i, "-0000#.0000") + "  " + formatNumber(-i / 2.0, "-0000#.0000") + "  " +
           formatNumber(i * 1.5, "-0000#.0000") + end;
}

QString whole3(int i, const QString& end)
{
    return formatNumber(i, "-#") + "  " + formatNumber(-i / 2.0, "-#") + "  " +
           formatNumber(i * 1.5, "-#") + end;
}

// One box of the rows from..to made by `row`.
QString box(int from, int to, const std::function<QString(int)>& row)
{
    QString text;
    for (int i = from; i <= to; ++i)
        text += row(i);
    return "box: " + text;
}

} // namespace

class TestPointListDisplays : public QObject
{
    Q_OBJECT
  private slots:
    void patterns_data();
    void patterns();
    void ranges_data();
    void ranges();
    void oneAfterAnother();
    void emptyLists();
    void midOfEmptyIsReported();
};

void TestPointListDisplays::patterns_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<QString>("text");
    QTest::newRow("wide") << 12.5 << "-0000#.0000"
                          << "00012.5000";
    QTest::newRow("wide negative") << -3.14159 << "-0000#.0000"
                                   << "-00003.1416";
    QTest::newRow("wide zero") << 0.0 << "-0000#.0000"
                               << "00000.0000";
    QTest::newRow("wide large") << 123456.75 << "-0000#.0000"
                                << "123456.7500";
    QTest::newRow("wide tiny negative is unsigned") << -0.00001 << "-0000#.0000"
                                                    << "00000.0000";
    QTest::newRow("whole") << 2.5 << "-#"
                           << "3";
    QTest::newRow("whole negative") << -7.4 << "-#"
                                    << "-7";
    QTest::newRow("whole zero") << 0.0 << "-#"
                                << "0";
    QTest::newRow("index") << 42.0 << "#"
                           << "42";
    QTest::newRow("two digits") << 7.0 << "0#"
                                << "07";
}

void TestPointListDisplays::patterns()
{
    QFETCH(double, value);
    QFETCH(QString, pattern);
    QFETCH(QString, text);
    QCOMPARE(formatNumber(value, pattern), text);
}

// Each case: a display call on a ten-row list and the boxes it shows.
void TestPointListDisplays::ranges_data()
{
    QTest::addColumn<std::function<void()>>("call");
    QTest::addColumn<QStringList>("events");
    using F = std::function<void()>;
    const QString cr = "\r", lf = "\n";
    auto w2cr = [=](int i) { return wide2(i, cr); };
    auto w3cr = [=](int i) { return wide3(i, cr); };
    auto h3 = [=](int i) { return whole3(i, kLineEnd); };
    auto d2 = rows2(10);
    auto d3 = rows3(10);

    QTest::newRow("2 all") << F([=] { d2->displayAll(); })
                           << QStringList{box(0, 9, [=](int i) { return wide2(i, lf); })};
    QTest::newRow("2 first 3") << F([=] { d2->displayFirst(3); }) << QStringList{box(0, 2, w2cr)};
    QTest::newRow("2 first 0") << F([=] { d2->displayFirst(0); }) << QStringList{"box: "};
    QTest::newRow("2 first -4") << F([=] { d2->displayFirst(-4); }) << QStringList{"box: "};
    QTest::newRow("2 first 50") << F([=] { d2->displayFirst(50); }) << QStringList{box(0, 9, w2cr)};
    QTest::newRow("2 last 3 shows four")
        << F([=] { d2->displayLast(3); }) << QStringList{box(6, 9, w2cr)};
    QTest::newRow("2 last 0") << F([=] { d2->displayLast(0); }) << QStringList{box(9, 9, w2cr)};
    QTest::newRow("2 last -1") << F([=] { d2->displayLast(-1); }) << QStringList{"box: "};
    QTest::newRow("2 last 50") << F([=] { d2->displayLast(50); }) << QStringList{box(0, 9, w2cr)};

    QTest::newRow("3 all") << F([=] { d3->displayAll(); }) << QStringList{box(0, 9, w3cr)};
    QTest::newRow("3 first 3") << F([=] { d3->displayFirst(3); }) << QStringList{box(0, 2, h3)};
    QTest::newRow("3 first int min")
        << F([=] { d3->displayFirst(INT_MIN); }) << QStringList{"box: "};
    QTest::newRow("3 last 3") << F([=] { d3->displayLast(3); }) << QStringList{box(6, 9, h3)};
    QTest::newRow("3 last int min") << F([=] { d3->displayLast(INT_MIN); }) << QStringList{"box: "};
    QTest::newRow("3 mid all") << F([=] { d3->displayMid(-5, 100); })
                               << QStringList{box(0, 9, w3cr)};
    QTest::newRow("3 mid 2 4") << F([=] { d3->displayMid(2, 4); }) << QStringList{box(2, 4, w3cr)};
    QTest::newRow("3 mid 7 3") << F([=] { d3->displayMid(7, 3); }) << QStringList{box(3, 3, w3cr)};
}

void TestPointListDisplays::ranges()
{
    QFETCH(std::function<void()>, call);
    QFETCH(QStringList, events);
    FakePlatform fake;
    call();
    QCOMPARE(fake.events, events);
}

void TestPointListDisplays::oneAfterAnother()
{
    FakePlatform fake;
    rows2(3)->displayOneAfterAnother();
    auto w = [](int i) { return wide2(i, "\r"); };
    QCOMPARE(fake.events, (QStringList{box(0, 0, w), box(0, 1, w), box(0, 2, w)}));

    fake.clear();
    auto d3 = rows3(10);
    d3->displayOneAfterAnother(2);
    QCOMPARE(fake.events,
             (QStringList{"box: " + whole3(0, QString()), "box: " + whole3(1, QString())}));
    fake.clear();
    d3->displayOneAfterAnother(0);
    rows3(2)->displayOneAfterAnother(50);
    QCOMPARE(fake.events,
             (QStringList{"box: " + whole3(0, QString()), "box: " + whole3(1, QString())}));
}

void TestPointListDisplays::emptyLists()
{
    FakePlatform fake;
    auto e2 = std::make_shared<Dou2Array>();
    auto e3 = std::make_shared<Dou3Array>();
    e2->displayAll();
    e3->displayAll();
    e2->displayFirst(3);
    e2->displayLast(3);
    e3->displayFirst(3);
    e3->displayLast(3);
    e2->displayOneAfterAnother();
    e3->displayOneAfterAnother(3);
    QCOMPARE(fake.events,
             (QStringList{"box: No data in the Dou2Array", "box: No data in the Dou3Array",
                          "box: ", "box: ", "box: ", "box: "}));
}

void TestPointListDisplays::midOfEmptyIsReported()
{
    FakePlatform fake;
    const QStringList report{"log: Exception - Dou3Array.displayMid",
                             "box: --- Exception ---\nCLASS: Dou3Array\nMETHOD: displayMid\n"
                             "Dou3Array.displayMid"};
    std::make_shared<Dou3Array>()->displayMid(0, 5);
    QCOMPARE(fake.events, report);
    fake.clear();
    rows3(4)->displayMid(0, -2);
    QCOMPARE(fake.events, report);

    // A column shorter than ar1 fails the one-line displays.
    fake.clear();
    auto d3 = rows3(3);
    d3->ar3.redim(0);
    d3->displayFirst(3);
    d3->displayOneAfterAnother(3);
    QCOMPARE(fake.events,
             (QStringList{"box: Exception: Dou3Array displayFirst", "box: " + whole3(0, QString()),
                          "box: Exception: Dou3Array displayOneAfterAnother"}));
}

QTEST_GUILESS_MAIN(TestPointListDisplays)
#include "tst_pointlist_displays.moc"
