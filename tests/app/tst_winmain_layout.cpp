// The main window's layout: all 34 controls as the layout table places them at the start size
// (place, size, shown, parent, Tab order), the window's least and greatest size, the controls
// following the window's edges, and a work area too small for the window, where the content
// scrolls and every control stays in reach.
#include "app/Decorations.h"
#include "app/winMain.h"
#include "canvas/cnIsotropic.h"
#include "canvas/cnvsIsotropic.h"
#include "model/PrintFileTypes.h"
#include "platform/testing/FakePlatform.h"
#include "tests/support/InWindow.h"
#include "tests/support/ShownMainWindow.h"

#include <QFile>
#include <QLabel>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSlider>
#include <QWheelEvent>
#include <QtTest>

#include <algorithm>

using namespace vp;
using vp::testing::inWindow;

namespace {

// One control of the layout table, in the window's content at 1000 x 730. `child`: it lies on
// the slider background and its Tab number counts among the background's children.
struct Control
{
    const char* name;
    int left, top, width, height;
    const char* locks;
    bool shown;
    bool child;
    int tab;
    bool takesFocus;
};

// clang-format off
const Control kTable[] = {
    {"ovPrint",             432, 682,  25,  25, "L B",     false, false, 49, false},
    {"ovGrid",              941, 107,  25,  25, "T R",     false, false, 48, false},
    {"ovHelp",                2,  12,  34,  34, "L T",     true,  false, 47, false},
    {"rrSliderBackground",  485, 669, 415,  49, "L B",     true,  false, 44, false},
    {"slLocXS",             530, 692, 220,  23, "L B",     false, true,   0, true},
    {"labMaxX_Sec",         718, 669,  60,  20, "L B",     false, true,   1, false},
    {"labMinX_Sec",         508, 669,  60,  20, "L B",     false, true,   2, false},
    {"pbSlidePrior",        794, 689,  40,  16, "L B",     true,  true,   3, true},
    {"pbSlideNext",         843, 689,  40,  16, "L B",     true,  true,   4, true},
    {"pbQuit",              910, 687,  69,  20, "R B",     true,  false,  0, true},
    {"lzLevelStep1",         38,  18, 340,  32, "L T",     true,  false,  1, false},
    {"lzLevelStep3",         38, 677,  80,  32, "L B",     true,  false,  2, false},
    {"pbOpenFile",          224,  67,  80,  20, "L T",     false, false,  5, true},
    {"pbPrint",             122, 686, 140,  20, "L B",     true,  false,  7, true},
    {"lzDescription",        36,  97, 300, 180, "L T",     true,  false, 11, false},
    {"pbPrintStern",        274, 687, 140,  20, "L B",     true,  false, 17, true},
    {"pbOpenFileAny",        36,  67, 133,  20, "L T",     true,  false, 22, true},
    {"taPrinter",            20, 350, 430, 305, "L T B",   true,  false, 27, true},
    {"pbChangePrintPara",   363, 319,  80,  20, "L T",     true,  false, 29, true},
    {"cnShow",              765,  12, 173, 100, "L T R",   true,  false, 31, false},
    {"labHelpOverview",       3,  -3,  35,  50, "L T",     true,  false, 34, false},
    {"labPrintParameter",    38, 309, 272,  32, "L T",     true,  false, 35, false},
    {"labHelpCrossSection", 434, 680,  23,  29, "L B",     false, false, 36, false},
    {"rbStern",             701, 110,  60,  20, "L T",     true,  false, 39, true},
    {"rbBow",               639, 110,  60,  20, "L T",     true,  false, 40, true},
    {"labLocXS",            538, 109,  59,  20, "L T",     false, false, 43, false},
    {"labLocation",         473, 110,  60,  20, "L T",     true,  false, 45, false},
    {"labHelpGridSize",     943, 104,  23,  29, "T R",     false, false, 46, false},
    {"cnPrintIcon",         415,  20, 171,  70, "L T",     true,  false, 52, false},
    {"pbPrintOld",          609,  12,  80,  20, "L T",     false, false, 53, true},
    {"pbPrintNew",          609,  35,  80,  20, "L T",     false, false, 54, true},
    {"cnShowCase",          469, 140, 508, 515, "L T R B", true,  false, 55, false},
    {"pbDrawLine",          609,  58,  80,  20, "L T",     false, false, 56, true},
    {"pbForcePaint",        609,  81,  80,  20, "L T",     false, false, 57, true},
};
// clang-format on

const Control& row(const QString& name)
{
    for (const Control& c : kTable)
        if (name == QLatin1String(c.name)) return c;
    qFatal("no control %s in the table", qPrintable(name));
}

// Where the table puts a control in the window, with the two known departures: the controls
// lie on the content, below a menu bar inside the window; and the top "?" mark, which would
// reach above the content and be cut off below that bar, starts at the content's top and keeps
// its bottom edge.
QRect placeInWindow(const Control& c, int contentTop)
{
    QRect r(c.left, c.top + contentTop, c.width, c.height);
    if (c.top < 0 && contentTop > 0) r.setTop(contentTop);
    return r;
}

QRect afterResize(const Control& c, int dx, int dy, int contentTop)
{
    const QString locks = QLatin1String(c.locks);
    QRect r = placeInWindow(c, contentTop);
    if (locks.contains('L') && locks.contains('R'))
        r.setWidth(r.width() + dx);
    else if (locks.contains('R'))
        r.translate(dx, 0);
    if (locks.contains('T') && locks.contains('B'))
        r.setHeight(r.height() + dy);
    else if (locks.contains('B'))
        r.translate(0, dy);
    return r;
}

QWidget* control(const winMain& w, const char* name)
{
    return w.findChild<QWidget*>(QLatin1String(name));
}

QByteArray example(const char* name)
{
    QFile f(QStringLiteral(VP_EXAMPLES "/") + QLatin1String(name));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

QSize pictSize(const winMain& w)
{
    return {w.cnShow()->myPict->width(), w.cnShow()->myPict->height()};
}

// The scripted platform with a work area of the test's, set before any window reads it.
struct WorkArea
{
    FakePlatform fake;
    explicit WorkArea(QRect area) { fake.screen = area; }
};

// The window shown on that work area, the example of stations open in it.
struct StationsOnWorkArea : WorkArea
{
    winMain w;
    explicit StationsOnWorkArea(QRect area) : WorkArea(area)
    {
        w.show();
        QCoreApplication::processEvents();
        vp::testing::openFile(fake, w, QStringLiteral("SampleKayakXsVSPF.txt"),
                              example("SampleKayakXsVSPF.txt"));
    }
};

// The window's part of the screen that the content area shows, in window coordinates.
QRect shownPart(const winMain& w)
{
    const QWidget* viewport = w.contentArea()->viewport();
    return QRect(viewport->mapTo(&w, QPoint(0, 0)), viewport->size()) & w.rect();
}

// Scrolls the content as little as shows all of the control, as a user would.
void scrollTo(const winMain& w, const QWidget* ctl)
{
    const QRect r(ctl->mapTo(w.content(), QPoint(0, 0)), ctl->size());
    w.contentArea()->ensureVisible(r.center().x(), r.center().y(), r.width() / 2 + 1,
                                   r.height() / 2 + 1);
}

// Every widget of the window that the Tab key stops at is one of the table's controls, or
// part of one (a text area's own viewport).
void checkNoOtherTabStops(const winMain& w)
{
    for (QWidget* widget : w.findChildren<QWidget*>()) {
        if (!(widget->focusPolicy() & Qt::TabFocus)) continue;
        bool ofAControl = false;
        for (const Control& c : kTable) {
            QWidget* ctl = control(w, c.name);
            if (ctl == widget || ctl->isAncestorOf(widget)) ofAControl = true;
        }
        QVERIFY2(ofAControl, qPrintable(widget->objectName() + " " +
                                        QLatin1String(widget->metaObject()->className())));
    }
}

} // namespace

class TestWinMainLayout : public QObject
{
    Q_OBJECT
  private slots:
    void initTestCase() { PrintFileTypes::instantiateTypes(); }
    void controlsAtStart_data();
    void controlsAtStart();
    void tabOrderFollowsTheTable();
    void leastAndGreatestSize();
    void eachLockKindAfterResize_data();
    void eachLockKindAfterResize();
    void everyControlFollowsItsLocks();
    void largeWorkAreaChangesNothing();
    void smallWorkAreaKeepsEveryControlInReach_data();
    void smallWorkAreaKeepsEveryControlInReach();
    void smallWindowRedrawsAtTheContentsSize();
    void wheelOverTheSliderMovesTheSlider();
    void tabBringsTheFocusIntoView();
};

void TestWinMainLayout::controlsAtStart_data()
{
    QTest::addColumn<QString>("name");
    for (const Control& c : kTable)
        QTest::newRow(c.name) << QString::fromLatin1(c.name);
}

void TestWinMainLayout::controlsAtStart()
{
    QFETCH(QString, name);
    const Control& c = row(name);
    FakePlatform fake;
    // Built, not yet shown: the window's Open event has not run.
    winMain w;
    QWidget* ctl = w.findChild<QWidget*>(name);
    QVERIFY(ctl);
    QCOMPARE(inWindow(ctl), placeInWindow(c, w.contentTop()));
    QCOMPARE(ctl->isHidden(), !c.shown);
    QWidget* parent = c.child ? static_cast<QWidget*>(w.rrSliderBackground()) : w.content();
    QCOMPARE(ctl->parentWidget(), parent);
    QCOMPARE(bool(ctl->focusPolicy() & Qt::TabFocus), c.takesFocus);
}

void TestWinMainLayout::tabOrderFollowsTheTable()
{
    FakePlatform fake;
    winMain w;
    // The controls that take the focus, by their Tab numbers; the slider background's
    // children stand where the background stands among the window's controls.
    const int background = row(QStringLiteral("rrSliderBackground")).tab;
    std::vector<const Control*> expected;
    for (const Control& c : kTable)
        if (c.takesFocus) expected.push_back(&c);
    std::sort(expected.begin(), expected.end(), [background](const Control* a, const Control* b) {
        const auto key = [background](const Control* c) {
            return std::pair(c->child ? background : c->tab, c->child ? c->tab : -1);
        };
        return key(a) < key(b);
    });
    QStringList wanted;
    for (const Control* c : expected)
        wanted << QLatin1String(c->name);

    // The window's focus chain, once round from the window itself: where Tab goes first,
    // and on from there.
    QStringList chain;
    for (QWidget* at = w.nextInFocusChain(); at != &w; at = at->nextInFocusChain())
        if (wanted.contains(at->objectName()) && !chain.contains(at->objectName()))
            chain << at->objectName();
    QCOMPARE(chain, wanted);
    checkNoOtherTabStops(w);
}

void TestWinMainLayout::leastAndGreatestSize()
{
    FakePlatform fake;
    winMain w;
    w.show();
    const int top = w.contentTop();
    QCOMPARE(w.size(), QSize(1000, 730 + top));
    QCOMPARE(w.minimumSize(), QSize(1000, 730 + top));
    QCOMPARE(w.maximumSize(), QSize(2500, 3000 + top));
    w.resize(900, 600);
    QCOMPARE(w.size(), QSize(1000, 730 + top));
    w.resize(3000, 4000);
    QCOMPARE(w.size(), QSize(2500, 3000 + top));
    QCOMPARE(w.content()->size(), QSize(2500, 3000));
}

void TestWinMainLayout::eachLockKindAfterResize_data()
{
    // The window 200 wider and 100 taller; where each kind of control goes.
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("place");
    QTest::newRow("L T stays") << "ovHelp" << QRect(2, 12, 34, 34);
    QTest::newRow("L B moves down") << "ovPrint" << QRect(432, 782, 25, 25);
    QTest::newRow("T R moves right") << "ovGrid" << QRect(1141, 107, 25, 25);
    QTest::newRow("R B moves right and down") << "pbQuit" << QRect(1110, 787, 69, 20);
    QTest::newRow("L T B grows taller") << "taPrinter" << QRect(20, 350, 430, 405);
    QTest::newRow("L T R grows wider") << "cnShow" << QRect(765, 12, 373, 100);
    QTest::newRow("L T R B grows both ways") << "cnShowCase" << QRect(469, 140, 708, 615);
    QTest::newRow("on the slider background, moves down with it")
        << "slLocXS" << QRect(530, 792, 220, 23);
}

void TestWinMainLayout::eachLockKindAfterResize()
{
    QFETCH(QString, name);
    QFETCH(QRect, place);
    FakePlatform fake;
    winMain w;
    w.show();
    const int top = w.contentTop();
    w.resize(1200, 830 + top);
    QCOMPARE(inWindow(w.findChild<QWidget*>(name)), place.translated(0, top));
}

void TestWinMainLayout::everyControlFollowsItsLocks()
{
    FakePlatform fake;
    winMain w;
    w.show();
    const int top = w.contentTop();
    for (const QSize grown : {QSize(1, 1), QSize(437, 211), QSize(1500, 2270), QSize(0, 0)}) {
        w.resize(1000 + grown.width(), 730 + grown.height() + top);
        for (const Control& c : kTable)
            QVERIFY2(inWindow(control(w, c.name)) ==
                         afterResize(c, grown.width(), grown.height(), top),
                     c.name);
    }
}

// A screen that holds the whole window: the window, its least size and its content are as
// the layout gives them, and nothing scrolls.
void TestWinMainLayout::largeWorkAreaChangesNothing()
{
    FakePlatform fake;
    fake.screen = QRect(0, 25, 1920, 1055);
    winMain w;
    w.show();
    QCoreApplication::processEvents();
    const int top = w.contentTop();
    QCOMPARE(w.size(), QSize(1000, 730 + top));
    QCOMPARE(w.minimumSize(), QSize(1000, 730 + top));
    QCOMPARE(w.contentArea()->geometry(), QRect(0, top, 1000, 730));
    QCOMPARE(shownPart(w), QRect(0, top, 1000, 730));
    QCOMPARE(w.content()->geometry(), QRect(0, 0, 1000, 730));
    QVERIFY(!w.contentArea()->verticalScrollBar()->isVisible());
    QVERIFY(!w.contentArea()->horizontalScrollBar()->isVisible());
    QCOMPARE(w.contentArea()->frameWidth(), 0);
}

void TestWinMainLayout::smallWorkAreaKeepsEveryControlInReach_data()
{
    QTest::addColumn<QRect>("workArea");
    // Whether the content also scrolls sideways: only where the work area is too narrow for
    // the content's 1000 pixels beside the scroll bar, and a frame.
    QTest::addColumn<bool>("sideways");
    QTest::newRow("1366 x 768, a 40 px panel below") << QRect(0, 0, 1366, 728) << false;
    QTest::newRow("1366 x 768, a 40 px panel above") << QRect(0, 40, 1366, 728) << false;
    QTest::newRow("1280 x 720") << QRect(0, 0, 1280, 720) << false;
    QTest::newRow("800 x 600") << QRect(0, 0, 800, 600) << true;
}

void TestWinMainLayout::smallWorkAreaKeepsEveryControlInReach()
{
    QFETCH(QRect, workArea);
    QFETCH(bool, sideways);
    FakePlatform fake;
    fake.screen = workArea;
    winMain w;
    w.show();
    QCoreApplication::processEvents();
    const int top = w.contentTop();
    // The window opens inside the work area, with room for a frame, and may be that small.
    QVERIFY2(
        workArea.contains(w.frameGeometry()),
        qPrintable(
            QStringLiteral("%1,%2 %3x%4").arg(w.x()).arg(w.y()).arg(w.width()).arg(w.height())));
    QVERIFY(w.height() <= workArea.height() - 40);
    QCOMPARE(w.minimumSize(), w.size());
    QCOMPARE(w.maximumSize(), QSize(2500, 3000 + top));
    // The menu bar stays along the window's top, outside what scrolls.
    QMenuBar* bar = w.menuBar();
    if (!bar->isNativeMenuBar()) {
        QCOMPARE(bar->geometry(), QRect(0, 0, w.width(), top));
        QVERIFY(!w.contentArea()->isAncestorOf(bar));
        QCOMPARE(w.contentArea()->geometry().top(), top);
    }
    // The content keeps the layout's size; only what does not fit scrolls.
    QCOMPARE(w.content()->size(), QSize(1000, 730));
    QVERIFY(w.contentArea()->verticalScrollBar()->isVisible());
    QCOMPARE(w.contentArea()->horizontalScrollBar()->isVisible(), sideways);
    checkNoOtherTabStops(w);

    // Each control the user may see, with either kind of file, scrolls into view whole.
    for (const char* file : {"SampleKayakXsVSPF.txt", "SampleKayakPfVSPF.txt"}) {
        vp::testing::openFile(fake, w, QLatin1String(file), example(file));
        QVERIFY2(w.design().loaded.crossSecOrProfile >= 0, file);
        int seen = 0;
        for (const Control& c : kTable) {
            QWidget* ctl = control(w, c.name);
            if (!ctl->isVisible()) continue;
            ++seen;
            scrollTo(w, ctl);
            QVERIFY2(shownPart(w).contains(inWindow(ctl)),
                     qPrintable(QStringLiteral("%1 in %2").arg(c.name, QLatin1String(file))));
        }
        QVERIFY(seen >= 20);
    }
    // The bottom row is among them: after scrolling to it, Quit is where a click reaches it.
    scrollTo(w, w.pbQuit());
    const QPoint quitCentre = w.pbQuit()->mapTo(&w, w.pbQuit()->rect().center());
    QCOMPARE(w.childAt(quitCentre), static_cast<QWidget*>(w.pbQuit()));
    QVERIFY(fake.boxes.isEmpty());
}

// The controls keep their distances to the content's edges, not the window's, and the preview
// is drawn for the canvases' sizes as soon as the window's size is set.
void TestWinMainLayout::smallWindowRedrawsAtTheContentsSize()
{
    StationsOnWorkArea s(QRect(0, 0, 1280, 720));
    winMain& w = s.w;
    const int top = w.contentTop();
    QCOMPARE(w.cnShowCase()->size(), QSize(508, 515));
    QCOMPARE(pictSize(w), QSize(173, 100));
    QCOMPARE(w.pbQuit()->geometry(), QRect(910, 687, 69, 20));

    // Larger than the content: the content fills the window, the controls follow its edges.
    w.resize(1250, 800 + top);
    QCOMPARE(w.content()->size(), QSize(1250, 800));
    QCOMPARE(w.cnShowCase()->size(), QSize(758, 585));
    QCOMPARE(pictSize(w), QSize(423, 100));
    QCOMPARE(inWindow(w.pbQuit()), QRect(1160, 757 + top, 69, 20));
    QCoreApplication::processEvents(); // the scroll bar hides when its range has settled
    QVERIFY(!w.contentArea()->verticalScrollBar()->isVisible());

    // Back to small: once the scroll bar is back, the content again keeps the layout's size,
    // and scrolls.
    w.resize(w.minimumSize());
    QCoreApplication::processEvents();
    QVERIFY(w.contentArea()->verticalScrollBar()->isVisible());
    QCOMPARE(w.content()->size(), QSize(1000, 730));
    QCOMPARE(w.cnShowCase()->size(), QSize(508, 515));
    QCOMPARE(pictSize(w), QSize(173, 100));
    QVERIFY(s.fake.boxes.isEmpty());
}

// The wheel over the slider moves the slider, not the content.
void TestWinMainLayout::wheelOverTheSliderMovesTheSlider()
{
    StationsOnWorkArea s(QRect(0, 0, 1366, 728));
    winMain& w = s.w;
    QSlider* slider = w.slLocXS();
    QVERIFY(slider->isVisible());
    QScrollBar* scroll = w.contentArea()->verticalScrollBar();
    scrollTo(w, slider);
    const int scrolled = scroll->value();
    QVERIFY(scrolled > 0);
    const int before = slider->value();
    QCOMPARE(before, slider->minimum());

    // Turned over the middle of the slider.
    const QPoint at = slider->rect().center();
    QWheelEvent wheel(at, slider->mapToGlobal(at), QPoint(), QPoint(0, 120), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(slider, &wheel);
    QVERIFY(wheel.isAccepted());
    QVERIFY(slider->value() > before);
    QCOMPARE(scroll->value(), scrolled);
}

// Going through the controls with the Tab key scrolls each one into view as it takes the
// focus: from the printer's Change button down to the slider (Bow and Stern are hidden for
// stations), and with Shift+Tab back up.
void TestWinMainLayout::tabBringsTheFocusIntoView()
{
    StationsOnWorkArea s(QRect(0, 0, 1366, 728));
    winMain& w = s.w;
    w.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&w));
    QScrollBar* scroll = w.contentArea()->verticalScrollBar();
    scroll->setValue(0);
    w.pbChangePrintPara()->setFocus(Qt::TabFocusReason);
    QTest::keyClick(w.pbChangePrintPara(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(w.slLocXS()));
    QVERIFY(scroll->value() > 0);
    QVERIFY(shownPart(w).contains(inWindow(w.slLocXS())));
    // Shift+Tab goes back up, and the content with it.
    scroll->setValue(scroll->maximum());
    QTest::keyClick(w.slLocXS(), Qt::Key_Backtab, Qt::ShiftModifier);
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(w.pbChangePrintPara()));
    QVERIFY(shownPart(w).contains(inWindow(w.pbChangePrintPara())));
}

QTEST_MAIN(TestWinMainLayout)
#include "tst_winmain_layout.moc"
