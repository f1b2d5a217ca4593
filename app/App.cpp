#include "app/App.h"

#include "app/AquaAboutBox.h"
#include "app/EditMenu.h"
#include "app/MenuBar1.h"
#include "app/winMain.h"
#include "model/PrintFileTypes.h"
#include "platform/DeviceFile.h"
#include "platform/Report.h"

#include <QAction>
#include <QMenu>
#include <QPointer>

namespace vp {

App::App(int& argc, char** argv) : QApplication(argc, argv)
{
    // Under a file-size limit, a print or note that passes it is named as not written whole,
    // as on a full disk, rather than the program ending without a word.
    failWritesPastFileSizeLimit();
    Constructor();
}

void App::Constructor() {}

void App::Event_EnableMenuItems() {}

void App::enableMenuItems()
{
    // The automatic enabling, as the toolkit's own would do it: each Edit item as far as the
    // focused text control lets it act. The event handler then has its say.
    if (QMenu* editMenu = MenuBar1::sharedInstance()->menuNamed(QStringLiteral("EditMenu")))
        edit::enableItems(editMenu);
    try {
        Event_EnableMenuItems();
    } catch (...) {
        report::boxedOwnEvent(report::Owner::Class, QStringLiteral("App"), QStringLiteral("App"),
                              QStringLiteral("EnableMenuItems"),
                              QStringLiteral("Exception: App App: EnableMenuItems"));
    }
}

bool App::_miAbout_Action()
{
    try {
        AquaAboutBox* box = AquaAboutBox::sharedInstance();
        box->show();
        box->raise();
        box->activateWindow();
        return true;
    } catch (...) {
        report::singleLine(QStringLiteral("App"), QStringLiteral("miAbout"));
        return false;
    }
}

void App::installMenuBar()
{
    MenuBar1* bar = MenuBar1::sharedInstance();
    // The menus ask the application whether to enable their items before they open. Once
    // closed, every item is on again: its shortcut then reaches it whatever has the focus.
    for (QAction* a : bar->actions()) {
        if (QMenu* m = a->menu()) {
            connect(m, &QMenu::aboutToShow, this, &App::enableMenuItems);
            connect(m, &QMenu::aboutToHide, this, [m] { edit::enableAllItems(m); });
        }
    }
    if (QAction* about = bar->item(QStringLiteral("miAbout")))
        connect(about, &QAction::triggered, this, [this] { _miAbout_Action(); });
}

winMain* openMainWindow(App& app)
{
    App::setApplicationName(QStringLiteral("VornskelPrintMacPC"));
    App::setApplicationVersion(QStringLiteral(VP_APP_VERSION));
    app.installMenuBar();
    return winMain::sharedInstance();
}

void closeWindows()
{
    // The windows still open, the print-file types, then the shared menu bar. (Deleting a
    // window deletes its own menus too, so hold guarded references.)
    QList<QPointer<QWidget>> windows;
    for (QWidget* w : App::topLevelWidgets())
        if (qobject_cast<winMain*>(w) || qobject_cast<AquaAboutBox*>(w)) windows << w;
    for (const QPointer<QWidget>& w : windows)
        delete w.data();
    PrintFileTypes::releaseTypes();
    MenuBar1::release();
}

int startUp(int& argc, char** argv)
{
    PrintFileTypes::instantiateTypes();
    int code = 0;
    {
        App app(argc, argv);
        openMainWindow(app);
        code = App::exec();
        closeWindows();
    }
    return code;
}

} // namespace vp
