// The help topics: their texts, the size measure, the window size that follows from it, and
// the help window shown modally near the top right of the screen.
#include "ModalHelp.h"
#include "app/Help.h"
#include "app/MenuBar1.h"
#include "app/winHelp.h"
#include "platform/testing/FakePlatform.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QMenu>
#include <QMenuBar>
#include <QtTest>

using namespace vp;
using vp::testing::HelpAnswerer;
using vp::testing::HelpSeen;

class TestHelpTopics : public QObject
{
    Q_OBJECT
  private slots:
    void cleanup();
    void topicTexts_data();
    void topicTexts();
    void textSizeEvaluate_data();
    void textSizeEvaluate();
    void windowSize_data();
    void windowSize();
    void launchShowsTopicModally();
    void launchPlacesWindowOnScreen_data();
    void launchPlacesWindowOnScreen();
    void unknownKeyOpensEmptySmallWindow();
    void doneClosesAndNextRequestMakesNewWindow();
    void returnPressesDone();
    void resizingKeepsViewerAndButtonLocked();
    void editItemsReachViewer();
    void ownEditMenuWithoutDesktopMenuBar();
    void viewerFollowsNoLinks();
};

// Releases the shared menu bar after each test. A test that opens help or triggers its items then
// starts with a fresh bar, and no bar is left over from a window shown earlier.
void TestHelpTopics::cleanup()
{
    MenuBar1::release();
}

// Each topic key is paired with the length of its text and its count of "<br/>" breaks. The keys
// are upper case; the unknown key test shows that a lower case key is not found.
void TestHelpTopics::topicTexts_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<int>("length");
    QTest::addColumn<int>("lineBreaks");
    QTest::newRow("overview") << "OVERVIEW" << 3472 << 24;
    QTest::newRow("cross-section") << "CROSS_SECTION" << 1091 << 4;
    QTest::newRow("profile") << "H_PROFILE" << 143 << 0;
    QTest::newRow("grid size") << "GRID_SIZE" << 59 << 0;
}

void TestHelpTopics::topicTexts()
{
    QFETCH(QString, key);
    QFETCH(int, length);
    QFETCH(int, lineBreaks);
    const QString text = Help::topicText(key);
    QCOMPARE(text.size(), length);
    QCOMPARE(int(text.count(QStringLiteral("<br/>"))), lineBreaks);
    QVERIFY(!text.contains(QStringLiteral("</p>"), Qt::CaseInsensitive));
    for (QChar c : text)
        QVERIFY(c.unicode() < 128);
    // No topic holds a "</p>" mark, so its measure is just its length. For the overview that is
    // 3472, the figure the window size rows start from.
    QCOMPARE(Help::TextSizeEvaluate(text), length);
}

// The rows fix the measure as the text's length plus 100 for each "</p>" that does not start at
// index 0. So "a</p>" is 5 + 100 = 105, and "</p>x</p>" is 9 + 100 = 109 because only its second
// mark counts. A lone leading "</p>" is just its length, 4.
void TestHelpTopics::textSizeEvaluate_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("measure");
    QTest::newRow("empty") << "" << 0;
    QTest::newRow("no mark") << "abc" << 3;
    QTest::newRow("mark at first character not counted") << "</p>x</p>" << 109;
    QTest::newRow("one mark") << "a</p>" << 105;
    QTest::newRow("two marks") << "a</p></p>" << 209;
    QTest::newRow("only a leading mark") << "</p>" << 4;
}

void TestHelpTopics::textSizeEvaluate()
{
    QFETCH(QString, text);
    QFETCH(int, measure);
    FakePlatform fake;
    QCOMPARE(Help::TextSizeEvaluate(text), measure);
    // The fake platform records any box or log, so an empty event list shows that the measure is
    // computed without reporting anything.
    QVERIFY(fake.events.isEmpty());
}

// Each row pairs a measure and the screen's available height with the expected window size. Short
// texts get the 320 by 200 floor. A capped height is the available height less 22, so 800 gives
// 778 and 350 gives 328. When the cross-section text no longer fits at 590 wide, the width jumps
// to 800. Every row expects a height from 200 to 1000.
void TestHelpTopics::windowSize_data()
{
    QTest::addColumn<int>("measure");
    QTest::addColumn<int>("availableHeight");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::newRow("overview, tall screen") << 3472 << 1080 << 800 << 865;
    QTest::newRow("cross-section, tall screen") << 1091 << 1080 << 590 << 369;
    QTest::newRow("profile, tall screen") << 143 << 1080 << 320 << 200;
    QTest::newRow("grid size, tall screen") << 59 << 1080 << 320 << 200;
    QTest::newRow("no text") << 0 << 1080 << 320 << 200;
    QTest::newRow("overview, 800 high") << 3472 << 800 << 800 << 778;
    QTest::newRow("cross-section, 350 high: width jumps") << 1091 << 350 << 800 << 328;
    QTest::newRow("overview, 150 high") << 3472 << 150 << 800 << 200;
    QTest::newRow("profile, 150 high") << 143 << 150 << 800 << 200;
    QTest::newRow("grid size, 150 high") << 59 << 150 << 320 << 200;
    QTest::newRow("huge screen, limit 1000") << 100000 << 5000 << 800 << 1000;
}

void TestHelpTopics::windowSize()
{
    QFETCH(int, measure);
    QFETCH(int, availableHeight);
    QFETCH(int, width);
    QFETCH(int, height);
    const Help::HelpSize size = Help::helpWindowSize(measure, availableHeight);
    QCOMPARE(size.width, width);
    QCOMPARE(size.height, height);
}

void TestHelpTopics::launchShowsTopicModally()
{
    FakePlatform fake;
    // The fake screen starts 25 pixels down. The grid size text is short enough for the smallest
    // window, 320 by 200.
    fake.screen = QRect(0, 25, 1920, 1055);
    HelpSeen seen;
    // While the answerer is in place, seen collects the count, title, plain text, frame and
    // modality of the help windows shown.
    HelpAnswerer answer(seen);
    Help::LaunchHelp(QStringLiteral("GRID_SIZE"));
    QCOMPARE(seen.shown, 1);
    QVERIFY(seen.modal);
    QCOMPARE(seen.title, QStringLiteral("Help"));
    QCOMPARE(seen.plainText,
             QStringLiteral("The grid overlying the shown cross-section is 2 cm in size."));
    QCOMPARE(seen.frame.size(), QSize(320, 200));
    QVERIFY(fake.events.isEmpty());
}

// The frame's left edge is the screen's right edge less 804, which is its width of 800 plus 4. Its
// top is 22 below the screen's top, so 25 + 22 = 47 on the 800 high screen.
void TestHelpTopics::launchPlacesWindowOnScreen_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QRect>("screen");
    QTest::addColumn<QRect>("frame");
    QTest::newRow("overview on 1080")
        << "OVERVIEW" << QRect(0, 0, 1920, 1080) << QRect(1920 - 804, 22, 800, 865);
    QTest::newRow("overview on 800")
        << "OVERVIEW" << QRect(0, 25, 1280, 800) << QRect(1280 - 804, 47, 800, 778);
    QTest::newRow("cross-section on 350")
        << "CROSS_SECTION" << QRect(0, 0, 1024, 350) << QRect(1024 - 804, 22, 800, 328);
    QTest::newRow("profile") << "H_PROFILE" << QRect(0, 0, 1920, 1080)
                             << QRect(1920 - 324, 22, 320, 200);
}

void TestHelpTopics::launchPlacesWindowOnScreen()
{
    QFETCH(QString, key);
    QFETCH(QRect, screen);
    QFETCH(QRect, frame);
    FakePlatform fake;
    fake.screen = screen;
    HelpSeen seen;
    HelpAnswerer answer(seen);
    Help::LaunchHelp(key);
    QCOMPARE(seen.shown, 1);
    QCOMPARE(seen.frame, frame);
    QVERIFY(fake.events.isEmpty());
}

void TestHelpTopics::unknownKeyOpensEmptySmallWindow()
{
    FakePlatform fake;
    HelpSeen seen;
    HelpAnswerer answer(seen);
    // The lookup is case-sensitive, so lower case "overview" is not a topic and the failure is
    // reported in a box. A window still opens, empty and at the 320 by 200 floor, because its
    // measure is 0.
    Help::LaunchHelp(QStringLiteral("overview"));
    QCOMPARE(fake.events, QStringList{QStringLiteral("box: Unexpected result: Help.LaunchHelp")});
    QCOMPARE(seen.shown, 1);
    QCOMPARE(seen.frame.size(), QSize(320, 200));
    QVERIFY(seen.plainText.isEmpty());
}

void TestHelpTopics::doneClosesAndNextRequestMakesNewWindow()
{
    FakePlatform fake;
    HelpSeen seen;
    // This guarded pointer tracks the window from the first request and goes null once that window
    // is deleted. Each later answer must then get a different window.
    QPointer<winHelp> first;
    HelpAnswerer answer(seen, [&](winHelp& w) {
        if (!first)
            first = &w;
        else
            QVERIFY(first.isNull() || first.data() != &w);
        // Done closes each window, so the modal call returns and the next request can start.
        w.pbDismiss()->click();
    });
    Help::LaunchHelp(QStringLiteral("H_PROFILE"));
    // Flushing the posted DeferredDelete events carries out any pending deletion of the closed
    // window before the pointer is checked.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(first.isNull()); // closing released it
    Help::LaunchHelp(QStringLiteral("GRID_SIZE"));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCOMPARE(seen.shown, 2);
    QCOMPARE(seen.plainText,
             QStringLiteral("The grid overlying the shown cross-section is 2 cm in size."));
}

void TestHelpTopics::returnPressesDone()
{
    FakePlatform fake;
    HelpSeen seen;
    bool closed = false;
    HelpAnswerer answer(seen, [&](winHelp& w) {
        QVERIFY(w.pbDismiss()->isDefault());
        // Return goes to the default button, Done. If the window stays visible, Done is clicked
        // anyway, so the modal call still ends and the test fails on closed instead of hanging.
        QTest::keyClick(&w, Qt::Key_Return);
        closed = !w.isVisible();
        if (!closed) w.pbDismiss()->click();
    });
    Help::LaunchHelp(QStringLiteral("GRID_SIZE"));
    QVERIFY(closed);
}

void TestHelpTopics::resizingKeepsViewerAndButtonLocked()
{
    FakePlatform fake;
    winHelp w;
    w.show();
    // A menu bar of the window's own, where there is one, takes the top of the viewer's place.
    const int top = w.contentTop();
    // The default window is 500 by 300. The viewer keeps 20 pixels from the left, top and right
    // edges and ends 12 above the 70 by 20 Done button, which stays 20 from the right and bottom.
    // Resizes are held to at least 200 by 150 and at most 2000 by 2000.
    QCOMPARE(w.hvHelpInfo()->geometry(), QRect(20, 20 + top, 460, 228 - top));
    QCOMPARE(w.pbDismiss()->geometry(), QRect(410, 260, 70, 20));
    w.resize(700, 500);
    QCOMPARE(w.hvHelpInfo()->geometry(), QRect(20, 20 + top, 660, 428 - top));
    QCOMPARE(w.pbDismiss()->geometry(), QRect(610, 460, 70, 20));
    w.resize(100, 100);
    QCOMPARE(w.size(), QSize(200, 150));
    w.resize(3000, 3000);
    QCOMPARE(w.size(), QSize(2000, 2000));
    QCOMPARE(w.pbDismiss()->text(), QStringLiteral("Done"));
}

void TestHelpTopics::editItemsReachViewer()
{
    FakePlatform fake;
    HelpSeen seen;
    QString copied;
    bool allSelected = false;
    HelpAnswerer answer(seen, [&](winHelp& w) {
        // The shared bar's Edit items act on the active window, so the help window is made active
        // before Select All and Copy are triggered on its viewer.
        w.activateWindow();
        QApplication::setActiveWindow(&w);
        MenuBar1::sharedInstance()->item(QStringLiteral("EditSelectAll"))->trigger();
        allSelected = w.hvHelpInfo()->textCursor().selectedText() == w.hvHelpInfo()->toPlainText();
        MenuBar1::sharedInstance()->item(QStringLiteral("EditCopy"))->trigger();
        copied = QGuiApplication::clipboard()->text();
        w.pbDismiss()->click();
    });
    Help::LaunchHelp(QStringLiteral("GRID_SIZE"));
    QVERIFY(allSelected);
    QCOMPARE(copied, QStringLiteral("The grid overlying the shown cross-section is 2 cm in size."));
}

// Without a menu bar of the desktop's, the main window's bar cannot be reached while help is
// modal: the help window carries an Edit menu of its own, acting on its viewer.
void TestHelpTopics::ownEditMenuWithoutDesktopMenuBar()
{
    FakePlatform fake;
    // The case holds only without a desktop menu bar, so the test is skipped where the desktop
    // shows one.
    if (MenuBar1::sharedInstance()->isNativeMenuBar())
        QSKIP("the desktop shows the menu bar itself");
    HelpSeen seen;
    QStringList captions;
    QRect barArea;
    QString copied;
    bool allSelected = false;
    HelpAnswerer answer(seen, [&](winHelp& w) {
        QMenuBar* bar = w.editMenuBar();
        // Every early exit clicks Done so the modal launch returns. The comparisons below then
        // fail on what was gathered instead of the test hanging.
        if (!bar) return w.pbDismiss()->click();
        // Its menu is chosen in the help window, in front, its page having the focus.
        w.activateWindow();
        if (!QTest::qWaitForWindowActive(&w)) return w.pbDismiss()->click();
        barArea = bar->geometry();
        const QList<QAction*> menus = bar->actions();
        QMenu* edit = menus.isEmpty() ? nullptr : menus.first()->menu();
        if (!edit) return w.pbDismiss()->click();
        captions << menus.first()->text();
        for (QAction* item : edit->actions())
            captions << item->text() + "|" + item->shortcut().toString();
        edit->actions().at(1)->trigger(); // Select All
        allSelected = w.hvHelpInfo()->textCursor().selectedText() == w.hvHelpInfo()->toPlainText();
        edit->actions().at(0)->trigger(); // Copy
        copied = QGuiApplication::clipboard()->text();
        w.pbDismiss()->click();
    });
    Help::LaunchHelp(QStringLiteral("GRID_SIZE"));
    // The menu holds only Copy and Select All with their shortcuts. Its bar lies at the window's
    // top left across the full frame width.
    QCOMPARE(captions, (QStringList{"&Edit", "&Copy|Ctrl+C", "Select &All|Ctrl+A"}));
    QCOMPARE(barArea, QRect(0, 0, seen.frame.width(), barArea.height()));
    QVERIFY(barArea.height() > 0);
    QVERIFY(allSelected);
    QCOMPARE(copied, QStringLiteral("The grid overlying the shown cross-section is 2 cm in size."));
}

// The viewer follows no links, inside the window or outside it. A resource asked for by a local
// file URL gives an invalid result.
void TestHelpTopics::viewerFollowsNoLinks()
{
    HelpViewer viewer;
    QVERIFY(!viewer.openLinks());
    QVERIFY(!viewer.openExternalLinks());
    QVERIFY(
        !viewer.loadResource(QTextDocument::ImageResource, QUrl("file:///etc/passwd")).isValid());
}

QTEST_MAIN(TestHelpTopics)
#include "tst_help_topics.moc"
