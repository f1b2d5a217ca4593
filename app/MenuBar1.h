#pragma once
// The program's one menu bar: a File menu (About, Quit) and an Edit menu (the standard editing
// items). One shared instance serves the application and the main window.
#include <QMenu>
#include <QMenuBar>
#include <QPointer>

class QAction;
class QStyleOptionMenuItem;

namespace vp {

// A menu whose separators keep their caption ("-") as items but are drawn as plain lines: some
// styles would print a separator's caption as a heading.
class PlainSeparatorMenu : public QMenu
{
    Q_OBJECT
  public:
    using QMenu::QMenu;
    void initStyleOption(QStyleOptionMenuItem* option, const QAction* action) const override;
};

class MenuBar1 : public QMenuBar
{
    Q_OBJECT
  public:
    explicit MenuBar1(QWidget* parent = nullptr);

    // Builds the File menu, then the Edit menu.
    void Constructor();
    void Untitled0();
    void Untitled1();

    // The menu or item of that name anywhere in the bar (a menu is found by its menu action);
    // nullptr when there is none.
    QAction* item(const QString& name) const;
    // The menu of that name directly on the bar; nullptr when there is none.
    QMenu* menuNamed(const QString& name) const;

    // The shared bar, made on the first request.
    static MenuBar1* sharedInstance();
    // Clears the shared reference and deletes the bar (when something else has not already).
    static void release();

  private:
    QAction* buildItem(QMenu* into, const char* name, const QString& caption,
                       const QString& shortcut, bool separator = false);
    QMenu* buildMenu(const char* name, const QString& caption);

    static QPointer<MenuBar1> s_shared;
};

} // namespace vp
