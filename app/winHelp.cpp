#include "app/winHelp.h"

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
    setOpenLinks(false);
    setOpenExternalLinks(false);
}

QVariant HelpViewer::loadResource(int, const QUrl&)
{
    return {};
}

bool HelpViewer::editClear()
{
    return false; // a help page cannot be changed
}

bool HelpViewer::editCopy()
{
    copy();
    return true;
}

bool HelpViewer::editCut()
{
    return false;
}

bool HelpViewer::editPaste()
{
    return false;
}

bool HelpViewer::editSelectAll()
{
    selectAll();
    return true;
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
    bindEditItems();
    makeEditMenuBar();
    m_hvHelpInfo->setGeometry(20, 20 + m_contentTop, 460, 228 - m_contentTop);

    m_pbDismiss = new QPushButton(QStringLiteral("Done"), this);
    m_pbDismiss->setObjectName(QStringLiteral("pbDismiss"));
    m_pbDismiss->setGeometry(410, 260, 70, 20);
    m_pbDismiss->setDefault(true);
    m_pbDismiss->setAutoDefault(true);
    connect(m_pbDismiss, &QPushButton::clicked, this, [this] { pbDismiss_Action(); });
    setTabOrder(m_hvHelpInfo, m_pbDismiss);
}

void winHelp::bindEditItems()
{
    MenuBar1* bar = MenuBar1::sharedInstance();
    auto bind = [this, bar](const char* name, auto operation) {
        QAction* item = bar->item(QLatin1String(name));
        if (!item) return;
        connect(item, &QAction::triggered, this, [this, operation] {
            if (isActiveWindow()) operation(*m_hvHelpInfo);
        });
    };
    bind("EditClear", [](HelpViewer& v) { return v.editClear(); });
    bind("EditCopy", [](HelpViewer& v) { return v.editCopy(); });
    bind("EditCut", [](HelpViewer& v) { return v.editCut(); });
    bind("EditPaste", [](HelpViewer& v) { return v.editPaste(); });
    bind("EditSelectAll", [](HelpViewer& v) { return v.editSelectAll(); });
}

void winHelp::makeEditMenuBar()
{
    if (MenuBar1::sharedInstance()->isNativeMenuBar()) return;
    m_editMenuBar = new QMenuBar(this);
    m_editMenuBar->setObjectName(QStringLiteral("HelpMenuBar"));
    QMenu* edit = m_editMenuBar->addMenu(QStringLiteral("&Edit"));
    edit->setObjectName(QStringLiteral("EditMenu"));
    HelpViewer* viewer = m_hvHelpInfo;
    auto item = [edit, viewer](const char* name, const QString& caption, const QString& shortcut,
                               bool (HelpViewer::*operation)()) {
        QAction* action = edit->addAction(caption);
        action->setObjectName(QLatin1String(name));
        action->setShortcut(QKeySequence(shortcut));
        QObject::connect(action, &QAction::triggered, viewer,
                         [viewer, operation] { (viewer->*operation)(); });
    };
    item("EditCopy", QStringLiteral("&Copy"), QStringLiteral("Ctrl+C"), &HelpViewer::editCopy);
    item("EditSelectAll", QStringLiteral("Select &All"), QStringLiteral("Ctrl+A"),
         &HelpViewer::editSelectAll);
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
    m_hvHelpInfo->setGeometry(20, 20 + m_contentTop, w - 40, h - 72 - m_contentTop);
    m_pbDismiss->setGeometry(w - 90, h - 40, 70, 20);
}

void winHelp::pbDismiss_Action()
{
    try {
        close();
    } catch (...) {
        report::boxedControlEvent(report::Owner::Window, QStringLiteral("winHelp"),
                                  QStringLiteral("pbDismiss"), QStringLiteral("Action"));
    }
}

winHelp* winHelp::sharedInstance()
{
    if (!s_openHelp) {
        auto* w = new winHelp();
        w->setAttribute(Qt::WA_DeleteOnClose);
        s_openHelp = w;
    }
    return s_openHelp;
}

} // namespace vp
