/*
 * Builds the program's menu bar as a File menu followed by an Edit menu, each made by buildMenu
 * and filled by buildItem, and serves it as one shared instance. Menus and items carry object
 * names, so menuNamed and item find them again by name. The Edit items are handed to
 * edit::bindItems, which handles them for every window. sharedInstance makes the bar on first use,
 * and release deletes it.
 */
#include "app/MenuBar1.h"

#include "app/EditMenu.h"

#include <QAction>
#include <QCoreApplication>
#include <QKeySequence>
#include <QMenu>
#include <QStyleOptionMenuItem>

namespace vp {

// A QPointer, so it reads null once the bar is deleted, whether by release or by anything else.
QPointer<MenuBar1> MenuBar1::s_shared;

MenuBar1::MenuBar1(QWidget* parent) : QMenuBar(parent)
{
    setObjectName(QStringLiteral("MenuBar1"));
    // The File menu is built before the Edit menu, so File comes first on the bar.
    Constructor();
}

void MenuBar1::Constructor()
{
    Untitled0();
    Untitled1();
}

void PlainSeparatorMenu::initStyleOption(QStyleOptionMenuItem* option, const QAction* action) const
{
    // The base class fills in the option first; only then is a separator's "-" caption cleared, so
    // the style draws a plain line.
    QMenu::initStyleOption(option, action);
    if (action && action->isSeparator()) option->text.clear();
}

QMenu* MenuBar1::buildMenu(const char* name, const QString& caption)
{
    auto* menu = new PlainSeparatorMenu(caption, this);
    // menuNamed matches this name on the menu itself, and item matches it on the menu action, so
    // both lookups find the menu.
    menu->setObjectName(QLatin1String(name));
    menu->menuAction()->setObjectName(QLatin1String(name));
    menu->menuAction()->setVisible(true);
    addMenu(menu);
    return menu;
}

QAction* MenuBar1::buildItem(QMenu* into, const char* name, const QString& caption,
                             const QString& shortcut, bool separator)
{
    auto* action = new QAction(into);
    action->setObjectName(QLatin1String(name));
    action->setEnabled(true);
    action->setText(caption);
    action->setVisible(true);
    if (separator) {
        // A separator gets no shortcut; for other items an empty shortcut string gives an empty
        // key sequence, which binds no key.
        action->setSeparator(true);
    } else {
        // "Ctrl" is the Command key where the desktop has one.
        action->setShortcut(QKeySequence(shortcut));
    }
    into->addAction(action);
    return action;
}

void MenuBar1::Untitled0()
{
    QMenu* file = buildMenu("FileMenu", QStringLiteral("&File"));
    QAction* about = buildItem(menuNamed(QStringLiteral("FileMenu")), "miAbout",
                               QStringLiteral("About VornskelPrintMacPC"), QString());
    // The role lets Qt place About where the platform expects it, as it does for Quit below.
    about->setMenuRole(QAction::AboutRole);
    QAction* quit = buildItem(menuNamed(QStringLiteral("FileMenu")), "FileQuit",
                              QStringLiteral("&Quit"), QStringLiteral("Ctrl+Q"));
    quit->setMenuRole(QAction::QuitRole);
    // The quit item quits by itself; the program binds nothing else to it.
    connect(quit, &QAction::triggered, QCoreApplication::instance(), &QCoreApplication::quit);
    Q_UNUSED(file);
}

void MenuBar1::Untitled1()
{
    buildMenu("EditMenu", QStringLiteral("&Edit"));
    // The menu is looked up by the name buildMenu has just given it.
    QMenu* edit = menuNamed(QStringLiteral("EditMenu"));
    buildItem(edit, "EditUndo", QStringLiteral("&Undo"), QStringLiteral("Ctrl+Z"));
    buildItem(edit, "UntitledMenu1", QStringLiteral("-"), QString(), true);
    buildItem(edit, "EditCut", QStringLiteral("Cu&t"), QStringLiteral("Ctrl+X"));
    buildItem(edit, "EditCopy", QStringLiteral("&Copy"), QStringLiteral("Ctrl+C"));
    buildItem(edit, "EditPaste", QStringLiteral("&Paste"), QStringLiteral("Ctrl+V"));
    buildItem(edit, "EditClear", QStringLiteral("&Delete"), QString());
    buildItem(edit, "UntitledMenu0", QStringLiteral("-"), QString(), true);
    buildItem(edit, "EditSelectAll", QStringLiteral("Select &All"), QStringLiteral("Ctrl+A"));
    // One handler for every window: the items act on the focused text control.
    edit::bindItems(edit);
}

QMenu* MenuBar1::menuNamed(const QString& name) const
{
    // Only menus directly on the bar are searched, and the first one whose name matches is
    // returned.
    for (QAction* a : actions())
        if (a->menu() && a->menu()->objectName() == name) return a->menu();
    return nullptr;
}

QAction* MenuBar1::item(const QString& name) const
{
    for (QAction* a : actions()) {
        // Each top-level action is compared before the items of its menu, so a menu's own action
        // is found by the menu's name.
        if (a->objectName() == name) return a;
        if (QMenu* m = a->menu())
            for (QAction* i : m->actions())
                if (i->objectName() == name) return i;
    }
    return nullptr;
}

MenuBar1* MenuBar1::sharedInstance()
{
    // Made without a parent, so nothing but release, or an explicit delete, destroys it.
    if (!s_shared) s_shared = new MenuBar1();
    return s_shared;
}

void MenuBar1::release()
{
    MenuBar1* bar = s_shared;
    // The reference is cleared before the delete, so no caller can get the bar while it is being
    // destroyed; if the bar is already gone, bar is null and the delete does nothing.
    s_shared = nullptr;
    delete bar;
}

} // namespace vp
