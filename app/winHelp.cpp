/*
 * Builds the help dialog, a viewer of built-in HTML above a Done button, by calling Layout and
 * then CreateControls. Where the desktop has no native menu bar, the dialog gets its own Edit menu
 * bar. That bar's height, m_contentTop, pushes the viewer down and is used again by resizeEvent.
 * sharedInstance hands out the open window, or a new one that is deleted when it closes.
 */
#include "app/winHelp.h"

#include "app/EditMenu.h"
#include "app/MenuBar1.h"
#include "platform/Report.h"

#include <QAction>
#include <QApplication>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>
#include <QResizeEvent>

namespace vp {

HelpViewer::HelpViewer(QWidget* parent) : QTextBrowser(parent)
{
    // Clicked links are neither followed inside the viewer nor passed to a browser.
    setOpenLinks(false);
    setOpenExternalLinks(false);
}

QVariant HelpViewer::loadResource(int, const QUrl&)
{
    // Every resource the text names, such as an image, loads as an empty value, so nothing is
    // fetched.
    return {};
}

namespace {
QPointer<winHelp> s_openHelp;
} // namespace

winHelp::winHelp(QWidget* parent) : QDialog(parent)
{
    Layout();
    CreateControls();
}

void winHelp::Layout()
{
    setObjectName(QStringLiteral("winHelp"));
    setWindowTitle(QStringLiteral("Help"));
    // A movable modal window with a close button only.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    // Application modality blocks input to every other window, the main window's menu bar
    // included.
    setWindowModality(Qt::ApplicationModal);
    setMinimumSize(200, 150);
    setMaximumSize(2000, 2000);
    resize(500, 300);
    setSizeGripEnabled(true);
}

void winHelp::CreateControls()
{
    _CreateControls0();
}

void winHelp::_CreateControls0()
{
    m_hvHelpInfo = new HelpViewer(this);
    m_hvHelpInfo->setObjectName(QStringLiteral("hvHelpInfo"));
    // The menu bar must exist before the viewer is placed, since its height sets the viewer's top.
    // With a 22-pixel bar the viewer starts at y 42 and is 206 high.
    makeEditMenuBar();
    m_hvHelpInfo->setGeometry(20, 20 + m_contentTop, 460, 228 - m_contentTop);

    m_pbDismiss = new QPushButton(QStringLiteral("Done"), this);
    m_pbDismiss->setObjectName(QStringLiteral("pbDismiss"));
    // At the starting size of 500 by 300, the button's right edge is at 480, the same as the
    // viewer's, and its bottom edge is 20 pixels above the window's.
    m_pbDismiss->setGeometry(410, 260, 70, 20);
    m_pbDismiss->setDefault(true);
    m_pbDismiss->setAutoDefault(true);
    connect(m_pbDismiss, &QPushButton::clicked, this, [this] { pbDismiss_Action(); });
    setTabOrder(m_hvHelpInfo, m_pbDismiss);
}

void winHelp::makeEditMenuBar()
{
    // With a native bar, no bar of the dialog's own is made and m_contentTop stays 0.
    if (MenuBar1::sharedInstance()->isNativeMenuBar()) return;
    m_editMenuBar = new QMenuBar(this);
    m_editMenuBar->setObjectName(QStringLiteral("HelpMenuBar"));
    QMenu* menu = m_editMenuBar->addMenu(QStringLiteral("&Edit"));
    menu->setObjectName(QStringLiteral("EditMenu"));
    auto item = [menu](const char* name, const QString& caption, const QString& shortcut) {
        QAction* action = menu->addAction(caption);
        action->setObjectName(QLatin1String(name));
        action->setShortcut(QKeySequence(shortcut));
    };
    item("EditCopy", QStringLiteral("&Copy"), QStringLiteral("Ctrl+C"));
    item("EditSelectAll", QStringLiteral("Select &All"), QStringLiteral("Ctrl+A"));
    // The same handler and the same enabling as the shared bar's Edit menu.
    edit::bindItems(menu);
    // The items are enabled to suit the current state while the menu is open, and all are enabled
    // again when it closes.
    connect(menu, &QMenu::aboutToShow, menu, [menu] { edit::enableItems(menu); });
    connect(menu, &QMenu::aboutToHide, menu, [menu] { edit::enableAllItems(menu); });
    // The bar's preferred height becomes the offset for everything below it.
    m_contentTop = m_editMenuBar->sizeHint().height();
    m_editMenuBar->setGeometry(0, 0, width(), m_contentTop);
}

void winHelp::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    // Viewer locked to all four edges, the button to the right and bottom ones; a menu bar of
    // the window's own runs along its top, and the viewer starts below it.
    const int w = width();
    const int h = height();
    if (m_editMenuBar) m_editMenuBar->setGeometry(0, 0, w, m_contentTop);
    // These formulas reproduce the starting layout at 500 by 300 and keep the same margins at any
    // other size.
    m_hvHelpInfo->setGeometry(20, 20 + m_contentTop, w - 40, h - 72 - m_contentTop);
    m_pbDismiss->setGeometry(w - 90, h - 40, 70, 20);
}

void winHelp::pbDismiss_Action()
{
    try {
        // Because sharedInstance sets delete-on-close, closing the window also deletes it.
        close();
    } catch (...) {
        report::boxedControlEvent(report::Owner::Window, QStringLiteral("winHelp"),
                                  QStringLiteral("pbDismiss"), QStringLiteral("Action"));
    }
}

winHelp* winHelp::sharedInstance()
{
    // Once the window has been deleted the pointer reads null, so the next request makes a fresh
    // window.
    if (!s_openHelp) {
        auto* w = new winHelp();
        w->setAttribute(Qt::WA_DeleteOnClose);
        s_openHelp = w;
    }
    return s_openHelp;
}

} // namespace vp
