// The main window's share of the application shell: its shared instance, the menu bar and its
// item accessors, the Quit button and the three help marks.
#include "app/winMain.h"

#include "app/Help.h"
#include "app/MenuBar1.h"
#include "platform/Exceptions.h"
#include "platform/Report.h"

#include <QAction>
#include <QApplication>
#include <QEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>

#include <functional>
#include <iterator>

namespace vp {

namespace {

const QString kWinMainName = QStringLiteral("winMain");

// Hands a label's mouse presses to a handler; the press goes on to the label unless the
// handler claims it.
class MouseDownFilter : public QObject
{
  public:
    MouseDownFilter(QObject* parent, std::function<bool(int, int)> handler)
        : QObject(parent), m_handler(std::move(handler))
    {
    }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::MouseButtonPress) {
            const QPoint p = static_cast<QMouseEvent*>(event)->position().toPoint();
            return m_handler(p.x(), p.y());
        }
        return QObject::eventFilter(watched, event);
    }

  private:
    std::function<bool(int, int)> m_handler;
};

} // namespace

winMain* winMain::sharedInstance()
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* open = qobject_cast<winMain*>(w); open && open->isVisible()) return open;
    auto* w = new winMain();
    w->setAttribute(Qt::WA_DeleteOnClose);
    w->show();
    return w;
}

void winMain::Layout()
{
    // Close and minimise only: the window grows by its frame, not by a zoom button.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint | Qt::WindowMinimizeButtonHint);
    MenuBar1* bar = MenuBar1::sharedInstance();
    // The window holds the bar, so it goes with the window. Where the desktop has a menu bar
    // of its own the bar appears there; elsewhere it runs along the window's top and the
    // controls sit below it.
    bar->setParent(this);
    m_menuBar = bar;
    bar->show();
    if (!bar->isNativeMenuBar()) m_contentTop = bar->sizeHint().height();
}

QMenuBar* winMain::menuBar() const
{
    return m_menuBar;
}

QAction* winMain::menuItem(const char* name) const
{
    auto* bar = qobject_cast<MenuBar1*>(m_menuBar.data());
    if (!bar) throw NilObjectException(QStringLiteral("winMain has no menu bar"));
    return bar->item(QLatin1String(name));
}

QAction* winMain::EditMenu() const
{
    return menuItem("EditMenu");
}
QAction* winMain::EditSelectAll() const
{
    return menuItem("EditSelectAll");
}
QAction* winMain::UntitledMenu0() const
{
    return menuItem("UntitledMenu0");
}
QAction* winMain::EditClear() const
{
    return menuItem("EditClear");
}
QAction* winMain::EditPaste() const
{
    return menuItem("EditPaste");
}
QAction* winMain::EditCopy() const
{
    return menuItem("EditCopy");
}
QAction* winMain::EditCut() const
{
    return menuItem("EditCut");
}
QAction* winMain::UntitledMenu1() const
{
    return menuItem("UntitledMenu1");
}
QAction* winMain::EditUndo() const
{
    return menuItem("EditUndo");
}
QAction* winMain::FileMenu() const
{
    return menuItem("FileMenu");
}
QAction* winMain::FileQuit() const
{
    return menuItem("FileQuit");
}
QAction* winMain::miAbout() const
{
    return menuItem("miAbout");
}

void winMain::wireShell()
{
    connect(pbQuit(), &QPushButton::clicked, this, [this] { pbQuit_Action(); });
    // The keyboard focus order of the controls that take the focus; the slider group comes
    // where its rounded rectangle stands in the order.
    QWidget* const focusOrder[] = {
        pbQuit(),        pbOpenFile(), pbPrint(),           pbPrintStern(),
        pbOpenFileAny(), taPrinter(),  pbChangePrintPara(), rbStern(),
        rbBow(),         slLocXS(),    pbSlidePrior(),      pbSlideNext(),
        pbPrintOld(),    pbPrintNew(), pbDrawLine(),        pbForcePaint()};
    for (std::size_t i = 1; i < std::size(focusOrder); ++i)
        setTabOrder(focusOrder[i - 1], focusOrder[i]);
    labHelpOverview()->installEventFilter(new MouseDownFilter(
        this, [this](int x, int y) { return labHelpOverview_MouseDown(x, y); }));
    labHelpCrossSection()->installEventFilter(new MouseDownFilter(
        this, [this](int x, int y) { return labHelpCrossSection_MouseDown(x, y); }));
    labHelpGridSize()->installEventFilter(new MouseDownFilter(
        this, [this](int x, int y) { return labHelpGridSize_MouseDown(x, y); }));
}

void winMain::pbQuit_Action()
{
    QCoreApplication::quit();
}

namespace {
// A help mark opens its topic; a failure is reported as the mark's MouseDown.
bool launchHelpFrom(const QString& mark, const QString& topic)
{
    try {
        Help::LaunchHelp(topic);
    } catch (...) {
        report::boxedControlEvent(report::Owner::Window, kWinMainName, mark,
                                  QStringLiteral("MouseDown"));
    }
    return false;
}
} // namespace

bool winMain::labHelpOverview_MouseDown(int, int)
{
    return launchHelpFrom(QStringLiteral("labHelpOverview"), QStringLiteral("OVERVIEW"));
}

bool winMain::labHelpCrossSection_MouseDown(int, int)
{
    return launchHelpFrom(QStringLiteral("labHelpCrossSection"),
                          m_design.loaded.crossSecOrProfile == 0 ? QStringLiteral("CROSS_SECTION")
                                                                 : QStringLiteral("H_PROFILE"));
}

bool winMain::labHelpGridSize_MouseDown(int, int)
{
    return launchHelpFrom(QStringLiteral("labHelpGridSize"), QStringLiteral("GRID_SIZE"));
}

} // namespace vp
