// When reports reach the user: at once outside any action; held to the end of a user action
// and shown there in order, each text once with its count; held past paint and resize events
// until redrawing settles; the debug log keeping every line in order; each box on its window.
#include "platform/ReportGate.h"
#include "platform/testing/FakePlatform.h"

#include <QWidget>
#include <QtTest>

using namespace vp;

namespace {

// Raises one report in the Boxed form's order: a log line, then its box.
void report(const QString& text)
{
    platform().debugLog("log " + text);
    platform().messageBox(text);
}

// Shows its boxes as a real one does: while a box is up, the event loop runs and a redraw may
// raise reports of its own.
class NestingPlatform : public FakePlatform
{
  public:
    std::function<void()> whileShown;

  protected:
    void showMessageBox(const QString& text, QWidget* parent) override
    {
        FakePlatform::showMessageBox(text, parent);
        if (auto run = std::exchange(whileShown, {})) run();
    }
};

} // namespace

class TestReportGate : public QObject
{
    Q_OBJECT
  private slots:
    void outsideAnyActionShowsAtOnce();
    void actionShowsAtItsEndEachTextOnce();
    void nestedScopesEndWithTheOutermost();
    void boxesCentreOnTheActionsWindow();
    void redrawWaitsUntilSettled();
    void eachRedrawRestartsTheWait();
    void settledRedrawComesBeforeTheNextAction();
    void redrawInsideAnActionEndsWithIt();
    void reportsWhileABoxIsUpAreNotShownTwice();
    void actionShowsTenBoxesAndCountsTheRest_data();
    void actionShowsTenBoxesAndCountsTheRest();
    void settledRedrawShowsTenBoxesToo();
    void quietScopeDropsWhatWasSaid();
};

void TestReportGate::outsideAnyActionShowsAtOnce()
{
    FakePlatform fake;
    report("A");
    report("A");
    QCOMPARE(fake.events, (QStringList{"log: log A", "box: A", "log: log A", "box: A"}));
}

// One action repeating a report: every log line stays, in order; each box text shows once,
// where it first came, the first of several with its count.
void TestReportGate::actionShowsAtItsEndEachTextOnce()
{
    FakePlatform fake;
    {
        const ActionScope action(nullptr);
        for (int i = 0; i < 16; ++i) {
            report("A");
            if (i == 2) report("B");
        }
        QVERIFY(fake.events.isEmpty());
    }
    QStringList expected{"log: log A", "box: A\n(shown 16 times)"};
    expected << "log: log A"
             << "log: log A"
             << "log: log B"
             << "box: B";
    for (int i = 3; i < 16; ++i)
        expected << "log: log A";
    QCOMPARE(fake.events, expected);
    QCOMPARE(fake.logs.size(), 17);

    // The next action starts afresh.
    fake.clear();
    {
        const ActionScope action(nullptr);
        report("A");
    }
    QCOMPARE(fake.boxes, QStringList{"A"});
}

void TestReportGate::nestedScopesEndWithTheOutermost()
{
    FakePlatform fake;
    {
        const ActionScope outer(nullptr);
        report("A");
        {
            const ActionScope inner(nullptr);
            report("A");
        }
        QVERIFY(fake.events.isEmpty());
    }
    QCOMPARE(fake.boxes, QStringList{"A\n(shown 2 times)"});
}

void TestReportGate::boxesCentreOnTheActionsWindow()
{
    FakePlatform fake;
    QWidget window;
    auto* child = new QWidget(&window);
    {
        const ActionScope action(&window);
        report("A");
        const RedrawScope redraw(child); // a control of the window
        report("B");
    }
    QCOMPARE(fake.boxParents, (QList<QWidget*>{&window, &window}));
}

void TestReportGate::redrawWaitsUntilSettled()
{
    FakePlatform fake;
    QWidget window;
    {
        const RedrawScope redraw(&window);
        report("A");
        report("A");
    }
    QVERIFY(fake.events.isEmpty());
    QTRY_COMPARE(fake.events, (QStringList{"log: log A", "box: A\n(shown 2 times)", "log: log A"}));
    QCOMPARE(fake.boxParents, QList<QWidget*>{&window});
}

// A run of redraws is one action: its reports wait until the last redraw has been quiet for
// the settling time, then show once.
void TestReportGate::eachRedrawRestartsTheWait()
{
    FakePlatform fake;
    QElapsedTimer clock;
    clock.start();
    qint64 lastRedraw = 0;
    for (int i = 0; i < 4; ++i) {
        {
            const RedrawScope redraw(nullptr);
            report("A");
        }
        lastRedraw = clock.elapsed();
        QTest::qWait(kRedrawSettleMs / 2);
        if (clock.elapsed() - lastRedraw >= kRedrawSettleMs) QSKIP("the machine is too slow");
        QVERIFY(fake.boxes.isEmpty());
    }
    QTRY_COMPARE(fake.boxes, QStringList{"A\n(shown 4 times)"});
    QVERIFY(clock.elapsed() - lastRedraw >= kRedrawSettleMs);
}

void TestReportGate::settledRedrawComesBeforeTheNextAction()
{
    FakePlatform fake;
    {
        const RedrawScope redraw(nullptr);
        report("A");
    }
    {
        const ActionScope action(nullptr);
        QCOMPARE(fake.boxes, QStringList{"A"}); // the redraw is an action of its own
        report("A");
    }
    QCOMPARE(fake.boxes, (QStringList{"A", "A"}));
}

void TestReportGate::redrawInsideAnActionEndsWithIt()
{
    FakePlatform fake;
    {
        const ActionScope action(nullptr);
        {
            const RedrawScope redraw(nullptr);
            report("A");
        }
        report("A");
    }
    QCOMPARE(fake.boxes, QStringList{"A\n(shown 2 times)"});
}

void TestReportGate::reportsWhileABoxIsUpAreNotShownTwice()
{
    NestingPlatform fake;
    fake.whileShown = [] {
        const RedrawScope redraw(nullptr);
        report("A");
        report("B");
    };
    {
        const ActionScope action(nullptr);
        report("A");
    }
    // The redraw's reports go out with the action's: "A" was shown already, "B" is new.
    QCOMPARE(fake.events,
             (QStringList{"log: log A", "box: A", "log: log A", "log: log B", "box: B"}));
    QTest::qWait(kRedrawSettleMs * 2);
    QCOMPARE(fake.boxes.size(), 2);
}

namespace {
QStringList texts(int from, int to)
{
    QStringList out;
    for (int i = from; i <= to; ++i)
        out << QString("T%1").arg(i);
    return out;
}
} // namespace

// Past ten boxes an action's messages go to the debug log only, each text once where it first
// came, and one last box counts them; the log keeps every line.
void TestReportGate::actionShowsTenBoxesAndCountsTheRest_data()
{
    QTest::addColumn<QStringList>("raised"); // box texts, in order, each after its log line
    QTest::addColumn<QStringList>("boxes");
    QTest::addColumn<QStringList>("logged"); // the texts of boxes not shown, as logged
    QTest::newRow("ten different") << texts(1, 10) << texts(1, 10) << QStringList{};
    QTest::newRow("eleven different")
        << texts(1, 11)
        << texts(1, 10) + QStringList{"There was 1 more message. The debug log holds it."}
        << QStringList{"T11"};
    QTest::newRow("forty different")
        << texts(1, 40)
        << texts(1, 10) + QStringList{"There were 30 more messages. The debug log holds them all."}
        << texts(11, 40);
    // A text shown counts its repeats as it always has; one not shown counts each time it came.
    const QStringList repeated = QStringList{"T1", "T1"} + texts(2, 12) + QStringList{"T12", "T1"};
    QTest::newRow("repeated texts")
        << repeated
        << QStringList{"T1\n(shown 3 times)"} + texts(2, 10) +
               QStringList{"There were 3 more messages. The debug log holds them all."}
        << QStringList{"T11", "T12\n(2 times)"};
}

void TestReportGate::actionShowsTenBoxesAndCountsTheRest()
{
    QFETCH(QStringList, raised);
    QFETCH(QStringList, boxes);
    QFETCH(QStringList, logged);
    FakePlatform fake;
    QWidget window;
    {
        const ActionScope action(&window);
        for (const QString& text : raised)
            report(text);
    }
    QCOMPARE(fake.boxes, boxes);
    QVERIFY(fake.boxParents.size() == boxes.size() &&
            fake.boxParents.count(&window) == boxes.size());
    // Every log line of every report stays, in order, with the texts not shown among them.
    QStringList expectedLogs;
    for (const QString& text : raised)
        expectedLogs << "log " + text;
    for (const QString& text : logged) {
        const QString first = text.section(u'\n', 0, 0);
        expectedLogs.insert(expectedLogs.indexOf("log " + first) + 1, text);
    }
    QCOMPARE(fake.logs, expectedLogs);

    // The next action starts afresh.
    fake.clear();
    {
        const ActionScope action(&window);
        report("T40");
    }
    QCOMPARE(fake.boxes, QStringList{"T40"});
}

void TestReportGate::settledRedrawShowsTenBoxesToo()
{
    FakePlatform fake;
    {
        const RedrawScope redraw(nullptr);
        for (const QString& text : texts(1, 12))
            report(text);
    }
    QTRY_COMPARE(fake.boxes.size(), 11);
    QCOMPARE(fake.boxes.mid(0, 10), texts(1, 10));
    QCOMPARE(fake.boxes.last(),
             QString("There were 2 more messages. The debug log holds them all."));
    QCOMPARE(fake.logs.size(), 12 + 2);
}

// A quiet scope drops only what the action has said already, box and log line alike, however
// deep, without counting it: a copy of a sheet repeats nothing. What the action has not said
// goes through, once, as any report does, and outside the scope it counts as usual.
void TestReportGate::quietScopeDropsWhatWasSaid()
{
    FakePlatform fake;
    {
        const ActionScope action(nullptr);
        report("A");
        platform().debugLog("only a log line");
        {
            const QuietScope quiet;
            report("A");
            platform().debugLog("only a log line");
            report("B");
            {
                const QuietScope deeper;
                report("A");
                report("B");
                report("C");
            }
            report("C");
        }
        report("B");
    }
    QCOMPARE(fake.events,
             (QStringList{"log: log A", "box: A", "log: only a log line", "log: log B",
                          "box: B\n(shown 2 times)", "log: log C", "box: C", "log: log B"}));

    // Outside an action nothing was gathered, so nothing is dropped; and the next action starts
    // afresh.
    fake.clear();
    {
        const QuietScope quiet;
        report("A");
    }
    {
        const ActionScope action(nullptr);
        const QuietScope quiet;
        report("A");
    }
    QCOMPARE(fake.events, (QStringList{"log: log A", "box: A", "log: log A", "box: A"}));
}

QTEST_MAIN(TestReportGate)
#include "tst_reportgate.moc"
