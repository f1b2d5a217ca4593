// The application object and the main window's shell: the About item, Quit, the shared main
// window, the help marks, and the window's help tags and print icon.
#include "ModalHelp.h"
#include "app/App.h"
#include "app/AquaAboutBox.h"
#include "app/MenuBar1.h"
#include "app/PrintIcon.h"
#include "app/ToolTips.h"
#include "app/winMain.h"
#include "model/Dou3Array.h"
#include "model/PrintFileTypes.h"
#include "platform/testing/FakePlatform.h"
#include "tests/support/InWindow.h"
#include "tests/support/WinMainTestAccess.h"

#include <QAction>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QToolTip>
#include <QtTest>

using namespace vp;
using vp::testing::HelpAnswerer;
using vp::testing::HelpSeen;
using vp::testing::inWindow;

// Each slot runs against the one App built in main; cleanup calls closeWindows after every test,
// which, as the last test checks, destroys the shared main window and menu bar and clears the file
// types, so each test meets freshly made shared instances.
class TestAppShell : public QObject
{
    Q_OBJECT
  private slots:
    void cleanup();
    void aboutItemShowsOneBox();
    void aboutAfterCloseMakesNewBox();
    void sharedMainWindowIsTheOpenOne();
    void openEventStartsEmpty();
    void quitButtonEndsTheEventLoop();
    void overviewMarkOpensOverview();
    void crossSectionMarkFollowsFileKind_data();
    void crossSectionMarkFollowsFileKind();
    void gridMarkOpensGridSize();
    void markPressIsNotClaimed();
    void helpTagsOnOpenButtons();
    void helpTagsShownWrappedAndNarrow_data();
    void helpTagsShownWrappedAndNarrow();
    void toolTipWrapping_data();
    void toolTipWrapping();
    void printIconShowsItsPicture();
    void exitListReleasesWindowsTypesAndBar();
};

void TestAppShell::cleanup()
{
    closeWindows();
}

// The About item is triggered and then the action is called again directly; exactly one visible
// about box afterwards shows that the second call brings back the box already open instead of
// adding another, and nothing is reported through the fake platform.
void TestAppShell::aboutItemShowsOneBox()
{
    FakePlatform fake;
    auto* app = qobject_cast<App*>(QCoreApplication::instance());
    QVERIFY(app);
    // The menu bar is installed before the shared bar is asked for its miAbout item.
    app->installMenuBar();
    MenuBar1::sharedInstance()->item(QStringLiteral("miAbout"))->trigger();
    QVERIFY(app->_miAbout_Action());
    int boxes = 0;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (qobject_cast<AquaAboutBox*>(w) && w->isVisible()) ++boxes;
    QCOMPARE(boxes, 1);
    QVERIFY(fake.events.isEmpty());
}

void TestAppShell::aboutAfterCloseMakesNewBox()
{
    FakePlatform fake;
    auto* app = qobject_cast<App*>(QCoreApplication::instance());
    QVERIFY(app->_miAbout_Action());
    QPointer<AquaAboutBox> first = AquaAboutBox::sharedInstance();
    first->close();
    // Closing only schedules the box's deletion; delivering the posted DeferredDelete events makes
    // it happen now, so the QPointer can be checked as null.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(first.isNull());
    // With the first box gone, the action has to build a new shared box, which must be visible and
    // carry the same name.
    QVERIFY(app->_miAbout_Action());
    AquaAboutBox* second = AquaAboutBox::sharedInstance();
    QVERIFY(second->isVisible());
    QCOMPARE(second->name()->text(), QStringLiteral("VornskelPrintMacPC"));
}

void TestAppShell::sharedMainWindowIsTheOpenOne()
{
    FakePlatform fake;
    winMain* w = winMain::sharedInstance();
    QVERIFY(w->isVisible());
    // A second call hands back the same window, and that window uses the shared MenuBar1 as its
    // menu bar.
    QCOMPARE(winMain::sharedInstance(), w);
    QCOMPARE(w->menuBar(), static_cast<QMenuBar*>(MenuBar1::sharedInstance()));
}

void TestAppShell::openEventStartsEmpty()
{
    FakePlatform fake;
    winMain* w = winMain::sharedInstance();
    // With no file opened, the kind is -1 and each of the three profile arrays has a uBound of -1,
    // so none holds an element.
    QCOMPARE(w->design().loaded.crossSecOrProfile, -1);
    QCOMPARE(w->design().loaded.profile_Pos_Ht_Dpth->uBound(), -1);
    QCOMPARE(w->design().loaded.profileHoldBow->uBound(), -1);
    QCOMPARE(w->design().loaded.profileHoldStern->uBound(), -1);
    QVERIFY(!w->taPrinter()->toPlainText().isEmpty());
    // The printer state is filled in at start-up, with a resolution of at most 300 that is the
    // same across and down.
    QVERIFY(w->printer().rezX <= 300 && w->printer().rezX == w->printer().rezY);
    QVERIFY(fake.events.isEmpty());
}

void TestAppShell::quitButtonEndsTheEventLoop()
{
    FakePlatform fake;
    winMain* w = winMain::sharedInstance();
    // The zero-delay timer fires only once exec below is running, so the click happens inside the
    // event loop it should end.
    QTimer::singleShot(0, w, [w] { w->pbQuit()->click(); });
    bool timedOut = false;
    // A 5000 ms guard ends the loop with code 1, so a Quit that does not end the loop fails the
    // comparison instead of hanging the run.
    QTimer::singleShot(5000, this, [&] {
        timedOut = true;
        QCoreApplication::exit(1);
    });
    QCOMPARE(QCoreApplication::exec(), 0);
    QVERIFY(!timedOut);
}

void TestAppShell::overviewMarkOpensOverview()
{
    FakePlatform fake;
    // With the fake screen fixed at 1920 × 1080, the overview help is expected at 800 × 865; the
    // answerer records it and presses Done.
    fake.screen = QRect(0, 0, 1920, 1080);
    winMain* w = winMain::sharedInstance();
    HelpSeen seen;
    HelpAnswerer answer(seen);
    QTest::mousePress(w->labHelpOverview(), Qt::LeftButton, {}, QPoint(10, 10));
    QTest::mouseRelease(w->labHelpOverview(), Qt::LeftButton, {}, QPoint(10, 10));
    QCOMPARE(seen.shown, 1);
    QCOMPARE(seen.frame.size(), QSize(800, 865));
    QVERIFY(seen.plainText.startsWith(QStringLiteral("VornskelPrint Overview")));
}

void TestAppShell::crossSectionMarkFollowsFileKind_data()
{
    // Kind 0 (cross-sections) gets its own 590 × 369 text starting "A skin given"; every other
    // kind, including -1 with nothing loaded, gets the 320 × 200 profile text.
    QTest::addColumn<int>("kind");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QString>("start");
    const QString profile = QStringLiteral("The profile will show");
    QTest::newRow("cross-sections") << 0 << QSize(590, 369) << "A skin given";
    QTest::newRow("bow") << 1 << QSize(320, 200) << profile;
    QTest::newRow("stern") << 2 << QSize(320, 200) << profile;
    QTest::newRow("bow and stern") << 3 << QSize(320, 200) << profile;
    QTest::newRow("none") << -1 << QSize(320, 200) << profile;
}

void TestAppShell::crossSectionMarkFollowsFileKind()
{
    QFETCH(int, kind);
    QFETCH(QSize, size);
    QFETCH(QString, start);
    FakePlatform fake;
    fake.screen = QRect(0, 0, 1920, 1080);
    winMain* w = winMain::sharedInstance();
    // The loaded kind is set through the test access directly, without opening a file.
    WinMainTestAccess::loaded(*w).crossSecOrProfile = kind;
    HelpSeen seen;
    HelpAnswerer answer(seen);
    // The handler is called directly and must return false, leaving the press unclaimed.
    QVERIFY(!w->labHelpCrossSection_MouseDown(3, 4));
    QCOMPARE(seen.shown, 1);
    QCOMPARE(seen.frame.size(), size);
    QVERIFY2(seen.plainText.startsWith(start), qPrintable(seen.plainText));
}

void TestAppShell::gridMarkOpensGridSize()
{
    FakePlatform fake;
    winMain* w = winMain::sharedInstance();
    // The grid-size text is the same whatever the kind; a fresh answerer each pass counts only
    // that pass's window, and its timer stops when it goes out of scope.
    for (int kind : {0, 1, 3}) {
        WinMainTestAccess::loaded(*w).crossSecOrProfile = kind;
        HelpSeen seen;
        HelpAnswerer answer(seen);
        QVERIFY(!w->labHelpGridSize_MouseDown(0, 0));
        QCOMPARE(seen.plainText,
                 QStringLiteral("The grid overlying the shown cross-section is 2 cm in size."));
    }
    QVERIFY(fake.events.isEmpty());
}

void TestAppShell::markPressIsNotClaimed()
{
    FakePlatform fake;
    winMain* w = winMain::sharedInstance();
    HelpSeen seen;
    HelpAnswerer answer(seen);
    // The label sees the press too: the handler leaves it unclaimed.
    class PressCounter : public QObject
    {
      public:
        int presses = 0;
        bool eventFilter(QObject*, QEvent* e) override
        {
            if (e->type() == QEvent::MouseButtonPress) ++presses;
            return false;
        }
    } counter;
    w->labHelpGridSize()->show();
    w->labHelpGridSize()->installEventFilter(&counter); // runs before the window's own
    QTest::mousePress(w->labHelpGridSize(), Qt::LeftButton, {}, QPoint(5, 5));
    QTest::mouseRelease(w->labHelpGridSize(), Qt::LeftButton, {}, QPoint(5, 5));
    // One press both opened the help and was seen once by the label's filter.
    QCOMPARE(seen.shown, 1);
    QCOMPARE(counter.presses, 1);
    QVERIFY(!w->labHelpOverview_MouseDown(0, 0));
}

void TestAppShell::helpTagsOnOpenButtons()
{
    FakePlatform fake;
    // A separate winMain is built here rather than the shared one.
    winMain w;
    QCOMPARE(w.pbOpenFile()->toolTip(),
             QStringLiteral("This button will only open VSPF that have the extension .txt\n"
                            "If they do not have this extension, you will have to use the Open "
                            "File (Any) button"));
    QCOMPARE(w.pbOpenFileAny()->toolTip(),
             QStringLiteral("This will give you the opportunity to open any kind of file. But it "
                            "only makes sense to open VSPF files. VSPF files are, in fact, text "
                            "files, but many VSPF files have no extension (.txt) so it is "
                            "necessary to provide the capability of opening these VSFP files "
                            "without extensions."));
    QVERIFY(w.pbPrint()->toolTip().isEmpty());
    QVERIFY(w.taPrinter()->tabChangesFocus());
    QVERIFY(w.windowFlags() & Qt::WindowMinimizeButtonHint);
    QVERIFY(!(w.windowFlags() & Qt::WindowMaximizeButtonHint));
    // Walks the focus chain to the next widget that takes Tab focus, returning from itself when no
    // other widget does.
    auto nextTabStop = [](QWidget* from) {
        QWidget* next = from->nextInFocusChain();
        while (next != from && !(next->focusPolicy() & Qt::TabFocus))
            next = next->nextInFocusChain();
        return next;
    };
    QCOMPARE(nextTabStop(w.pbQuit()), static_cast<QWidget*>(w.pbOpenFile()));
    QCOMPARE(nextTabStop(w.rbBow()), static_cast<QWidget*>(w.slLocXS()));
    QCOMPARE(nextTabStop(w.pbSlideNext()), static_cast<QWidget*>(w.pbPrintOld()));
    QVERIFY(w.taPrinter()->isReadOnly());
}

void TestAppShell::helpTagsShownWrappedAndNarrow_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("leastLines");
    // The long Open File (Any) tag must wrap to at least 4 lines; the Open File tag, which already
    // holds one line break, to at least 3.
    QTest::newRow("Open File (Any)") << "pbOpenFileAny" << 4;
    QTest::newRow("Open File") << "pbOpenFile" << 3;
}

// Hovering over a button shows its help tag in lines at most 480 pixels wide, every word of
// it in order, while the button keeps the text itself.
void TestAppShell::helpTagsShownWrappedAndNarrow()
{
    QFETCH(QString, button);
    QFETCH(int, leastLines);
    FakePlatform fake;
    winMain w;
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    auto* control = w.findChild<QPushButton*>(button);
    QVERIFY(control);
    control->show();
    const QString text = control->toolTip();
    const QPoint at = control->rect().center();
    // A ToolTip help event is sent directly instead of moving the mouse; Qt shows the tag in a
    // top-level label named "qtooltip_label", which is then looked for.
    QHelpEvent hover(QEvent::ToolTip, at, control->mapToGlobal(at));
    QApplication::sendEvent(control, &hover);
    QLabel* tip = nullptr;
    for (QWidget* top : QApplication::topLevelWidgets())
        if (top->objectName() == QLatin1String("qtooltip_label") && top->isVisible())
            tip = qobject_cast<QLabel*>(top);
    QVERIFY(tip);
    QVERIFY2(tip->width() <= 480, qPrintable(QString::number(tip->width())));
    QVERIFY(tip->text().count(u'\n') + 1 >= leastLines);
    // With breaks read as spaces both texts match, so the wrapping only turns spaces into line
    // breaks and adds or drops no other character.
    QCOMPARE(QString(tip->text()).replace(u'\n', u' '), QString(text).replace(u'\n', u' '));
    // The button keeps its unwrapped text; wrapping happens only in what is shown.
    QCOMPARE(control->toolTip(), text);
    QToolTip::hideText();
}

void TestAppShell::toolTipWrapping_data()
{
    // A width of 0 stands for the widest word's.
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("width");
    QTest::addColumn<QStringList>("lines");
    QTest::newRow("fits") << "Open a file" << 480 << QStringList{"Open a file"};
    // Empty text still gives one line, the empty one.
    QTest::newRow("empty") << "" << 480 << QStringList{""};
    QTest::newRow("own line breaks kept") << "one\n\ntwo" << 480 << QStringList{"one", "", "two"};
    // With the width set to the widest word's, each word fits alone but no two words do, so each
    // takes a line and the spaces at the breaks are dropped.
    QTest::newRow("a word a line, without the blanks")
        << "aaaa bbbb cccc" << 0 << QStringList{"aaaa", "bbbb", "cccc"};
}

void TestAppShell::toolTipWrapping()
{
    QFETCH(QString, text);
    QFETCH(int, width);
    QFETCH(QStringList, lines);
    const QFont font = QToolTip::font();
    const QFontMetricsF metrics(font);
    // The ceiling of the widest word's advance lets that word fit exactly; for "aaaa bbbb cccc" it
    // is the widest of the three words, narrower than any pair.
    if (width == 0)
        for (const QString& word : text.split(u' '))
            width = std::max(width, int(std::ceil(metrics.horizontalAdvance(word))));
    QCOMPARE(wrappedToolTip(text, font, width).split(u'\n'), lines);
    // Narrower, each line still fits, and no letter is lost.
    for (const int narrow : {120, 60}) {
        const QString wrapped = wrappedToolTip(text, font, narrow);
        for (const QString& line : wrapped.split(u'\n'))
            QVERIFY(metrics.horizontalAdvance(line) <= narrow);
        QCOMPARE(QString(wrapped).remove(u'\n').remove(u' '),
                 QString(text).remove(u'\n').remove(u' '));
    }
}

void TestAppShell::printIconShowsItsPicture()
{
    FakePlatform fake;
    winMain w;
    // The print icon is a disabled BackdropCanvas whose picture fits 171 × 70.
    auto* icon = qobject_cast<BackdropCanvas*>(w.cnPrintIcon());
    QVERIFY(icon);
    QVERIFY(!icon->isEnabled());
    QVERIFY(!icon->backdrop.isNull());
    QVERIFY(icon->backdrop.width() <= 171 && icon->backdrop.height() <= 70);
    // Both calls return the same object, so the picture is made once and shared.
    QCOMPARE(&VornPrint_Icon1(), &VornPrint_Icon1());
    // It sits at x 415, 20 pixels below the window's content top.
    QCOMPARE(inWindow(icon), QRect(415, 20 + w.contentTop(), 171, 70));
}

void TestAppShell::exitListReleasesWindowsTypesAndBar()
{
    FakePlatform fake;
    // File types are made first so that closeWindows has them to clear along with the window and
    // the bar.
    PrintFileTypes::instantiateTypes();
    QPointer<winMain> w = winMain::sharedInstance();
    QPointer<MenuBar1> bar = MenuBar1::sharedInstance();
    closeWindows();
    QVERIFY(w.isNull());
    QVERIFY(!PrintFileTypes::ftPlainText());
    QVERIFY(!PrintFileTypes::ftAnyFile());
    QVERIFY(bar.isNull());
}

// An App is built before the tests run, because they cast the application instance to App;
// QTEST_MAIN would build a plain application instead.
int main(int argc, char** argv)
{
    App app(argc, argv);
    TestAppShell test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_app_shell.moc"
