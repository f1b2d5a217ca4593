// The link label: its colours follow the mouse, a release strictly inside it opens its address
// (or its text) through the platform, and its handlers re-raise or report their failures.
#include "app/StaticURL.h"
#include "platform/Exceptions.h"
#include "platform/testing/FakePlatform.h"

#include <QtTest>

using namespace vp;

namespace {
// These are the link's resting colour and the colour it takes while the mouse is over it.
const QColor kBlue(0, 0, 255);
const QColor kMagenta(255, 0, 255);
} // namespace

class TestStaticURL : public QObject
{
    Q_OBJECT
  private slots:
    void releaseInsideOpens_data();
    void releaseInsideOpens();
    void urlOrText();
    void coloursFollowTheMouse();
    void openStylesThenRaisesOpen();
    void openWithoutHandlerStillStyles();
    void realMouseClickOpens();
    void failedOpenSaysSo();
    void failureInOpenHandlerIsReRaisedWithPath();
};

// The link is 267 by 14. A release opens it only strictly inside, with x from 1 to 266 and y from
// 1 to 13, so the first row, the first column and the points at width or height do not open it.
void TestStaticURL::releaseInsideOpens_data()
{
    QTest::addColumn<int>("x");
    QTest::addColumn<int>("y");
    QTest::addColumn<bool>("opens");
    QTest::newRow("(1,1)") << 1 << 1 << true;
    QTest::newRow("(266,13)") << 266 << 13 << true;
    QTest::newRow("first column") << 0 << 7 << false;
    QTest::newRow("first row") << 133 << 0 << false;
    QTest::newRow("x = width") << 267 << 7 << false;
    QTest::newRow("y = height") << 133 << 14 << false;
    QTest::newRow("far outside") << -50 << 300 << false;
}

void TestStaticURL::releaseInsideOpens()
{
    QFETCH(int, x);
    QFETCH(int, y);
    QFETCH(bool, opens);
    FakePlatform fake;
    StaticURL link;
    link.resize(267, 14);
    link.setText(QStringLiteral("Home"));
    link.URL = QStringLiteral("https://vornskel.example.org/");
    link.Event_Open();
    link.Event_MouseEnter();
    // Each press is taken whether or not its release opens, and the colour afterwards is blue
    // either way.
    QVERIFY(link.Event_MouseDown(x, y));
    link.Event_MouseUp(x, y);
    QCOMPARE(fake.urls, opens ? QStringList{link.URL} : QStringList{});
    QCOMPARE(link.textColor(), kBlue);
}

void TestStaticURL::urlOrText()
{
    FakePlatform fake;
    StaticURL link;
    link.resize(100, 14);
    link.setText(QStringLiteral("https://caption.example.org/"));
    // With no URL set, a release opens the caption text; once URL is set, the address is opened
    // instead. A release opens here even with no press before it.
    link.Event_MouseUp(5, 5);
    link.URL = QStringLiteral("https://address.example.org/");
    link.Event_MouseUp(5, 5);
    QCOMPARE(fake.urls,
             (QStringList{"https://caption.example.org/", "https://address.example.org/"}));
}

void TestStaticURL::coloursFollowTheMouse()
{
    FakePlatform fake;
    StaticURL link;
    link.resize(100, 14);
    // Open sets blue and entering turns it magenta. A press brings it back to blue, and an exit
    // after entering is blue too, all without a box or log.
    link.Event_Open();
    QCOMPARE(link.textColor(), kBlue);
    link.Event_MouseEnter();
    QCOMPARE(link.textColor(), kMagenta);
    link.Event_MouseDown(3, 3);
    QCOMPARE(link.textColor(), kBlue);
    link.Event_MouseEnter();
    link.Event_MouseExit();
    QCOMPARE(link.textColor(), kBlue);
    QVERIFY(fake.events.isEmpty());
}

void TestStaticURL::openStylesThenRaisesOpen()
{
    StaticURL link;
    QColor colourWhenRaised;
    bool underlinedWhenRaised = false;
    int raised = 0;
    // The colour and underline are read inside the handler, which shows that Open styles the link
    // before raising the signal.
    connect(&link, &StaticURL::Open, this, [&] {
        ++raised;
        colourWhenRaised = link.textColor();
        underlinedWhenRaised = link.font().underline();
    });
    link.Event_Open();
    QCOMPARE(raised, 1);
    QCOMPARE(colourWhenRaised, kBlue);
    QVERIFY(underlinedWhenRaised);
}

void TestStaticURL::openWithoutHandlerStillStyles()
{
    StaticURL link;
    // Showing the widget runs the open step by itself, even with no handler connected.
    link.show();
    QVERIFY(link.isOpened());
    QCOMPARE(link.textColor(), kBlue);
    QVERIFY(link.font().underline());
}

void TestStaticURL::realMouseClickOpens()
{
    FakePlatform fake;
    StaticURL link;
    link.setText(QStringLiteral("https://click.example.org/"));
    link.resize(200, 20);
    link.show();
    QVERIFY(QTest::qWaitForWindowExposed(&link));
    // A real click through the event system, at a point strictly inside, opens the caption and
    // leaves the link blue.
    QTest::mouseClick(&link, Qt::LeftButton, {}, QPoint(50, 10));
    QCOMPARE(fake.urls, QStringList{"https://click.example.org/"});
    QCOMPARE(link.textColor(), kBlue);
}

// Without a browser to take the address the user is told so, plainly, on the link's window;
// nothing is raised to the event loop.
void TestStaticURL::failedOpenSaysSo()
{
    FakePlatform fake;
    // The fake platform reports the open as failed.
    fake.openUrlResult = false;
    QWidget window;
    window.resize(300, 60);
    auto* link = new StaticURL(&window);
    link->setText(QStringLiteral("https://click.example.org/"));
    link->setGeometry(10, 10, 200, 20);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QTest::mouseClick(link, Qt::LeftButton, {}, QPoint(50, 10));
    QCOMPARE(fake.urls, QStringList{"https://click.example.org/"});
    QCOMPARE(fake.boxes,
             QStringList{"The address could not be opened: https://click.example.org/"});
    // The box is parented to the link's top-level window, not to the link, and nothing is logged.
    QCOMPARE(fake.boxParents, QList<QWidget*>{&window});
    QCOMPARE(fake.logs, QStringList{});
    QCOMPARE(link->textColor(), kBlue);
}

void TestStaticURL::failureInOpenHandlerIsReRaisedWithPath()
{
    FakePlatform fake;
    StaticURL link;
    // A RuntimeException thrown from the Open handler comes back out of Event_Open with its
    // message followed by a carriage return and "StaticURL.Open". No box or log is recorded for
    // it.
    connect(&link, &StaticURL::Open, this, [] { throw RuntimeException(QStringLiteral("boom")); });
    try {
        link.Event_Open();
        QFAIL("no exception");
    } catch (const RuntimeException& e) {
        QCOMPARE(e.message(), QStringLiteral("boom\rStaticURL.Open"));
    }
    QVERIFY(fake.events.isEmpty());
}

QTEST_MAIN(TestStaticURL)
#include "tst_staticurl.moc"
