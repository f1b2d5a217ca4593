// The shared menu bar: its menus and items in order with their captions and shortcuts, one
// shared instance, the main window's item accessors, and the quit item ending the loop.
#include "app/MenuBar1.h"
#include "app/winMain.h"
#include "platform/testing/FakePlatform.h"

#include <QAction>
#include <QMenu>
#include <QStyleOptionMenuItem>
#include <QTimer>
#include <QtTest>

using namespace vp;

class TestMenuBar1 : public QObject
{
    Q_OBJECT
  private slots:
    void cleanup();
    void menusAndItemsInOrder_data();
    void menusAndItemsInOrder();
    void menusHoldTheirItemsInOrder();
    void separatorsDrawnWithoutCaption();
    void sharedInstanceIsOneObject();
    void mainWindowShowsTheSharedBar();
    void windowItemAccessors();
    void windowWithoutBarRaisesNilObject();
    void quitItemEndsTheEventLoop();
};

// Releases the shared bar after each test, so changes one test makes to the bar or its items do
// not reach the next.
void TestMenuBar1::cleanup()
{
    MenuBar1::release();
}

// There is one row per menu or item, in the bar's order. An empty menu column marks a top-level
// menu, and the shortcut is a key sequence in portable text. Role none is TextHeuristicRole, the
// role a QAction starts with.
void TestMenuBar1::menusAndItemsInOrder_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("menu");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("shortcut");
    QTest::addColumn<bool>("separator");
    QTest::addColumn<int>("role");
    const int none = QAction::TextHeuristicRole;
    QTest::newRow("FileMenu") << "FileMenu"
                              << ""
                              << "&File"
                              << "" << false << none;
    // Only About and Quit carry explicit menu roles, which Qt uses to place them on a desktop menu
    // bar.
    QTest::newRow("miAbout") << "miAbout"
                             << "FileMenu"
                             << "About VornskelPrintMacPC"
                             << "" << false << int(QAction::AboutRole);
    QTest::newRow("FileQuit") << "FileQuit"
                              << "FileMenu"
                              << "&Quit"
                              << "Ctrl+Q" << false << int(QAction::QuitRole);
    QTest::newRow("EditMenu") << "EditMenu"
                              << ""
                              << "&Edit"
                              << "" << false << none;
    QTest::newRow("EditUndo") << "EditUndo"
                              << "EditMenu"
                              << "&Undo"
                              << "Ctrl+Z" << false << none;
    // The separators keep the caption "-" yet report themselves as separators. In the menu's
    // order, UntitledMenu1 comes before UntitledMenu0.
    QTest::newRow("UntitledMenu1") << "UntitledMenu1"
                                   << "EditMenu"
                                   << "-"
                                   << "" << true << none;
    QTest::newRow("EditCut") << "EditCut"
                             << "EditMenu"
                             << "Cu&t"
                             << "Ctrl+X" << false << none;
    QTest::newRow("EditCopy") << "EditCopy"
                              << "EditMenu"
                              << "&Copy"
                              << "Ctrl+C" << false << none;
    QTest::newRow("EditPaste") << "EditPaste"
                               << "EditMenu"
                               << "&Paste"
                               << "Ctrl+V" << false << none;
    QTest::newRow("EditClear") << "EditClear"
                               << "EditMenu"
                               << "&Delete"
                               << "" << false << none;
    QTest::newRow("UntitledMenu0") << "UntitledMenu0"
                                   << "EditMenu"
                                   << "-"
                                   << "" << true << none;
    QTest::newRow("EditSelectAll") << "EditSelectAll"
                                   << "EditMenu"
                                   << "Select &All"
                                   << "Ctrl+A" << false << none;
}

void TestMenuBar1::menusAndItemsInOrder()
{
    QFETCH(QString, name);
    QFETCH(QString, menu);
    QFETCH(QString, caption);
    QFETCH(QString, shortcut);
    QFETCH(bool, separator);
    QFETCH(int, role);
    // Each item is found by object name through the shared bar. A top-level menu must hold a
    // submenu and sit on the bar itself; any other item must be in the menu its row names.
    MenuBar1* bar = MenuBar1::sharedInstance();
    QAction* item = bar->item(name);
    QVERIFY(item);
    QCOMPARE(item->text(), caption);
    QCOMPARE(item->shortcut(), QKeySequence(shortcut));
    QCOMPARE(item->isSeparator(), separator);
    QVERIFY(item->isVisible());
    QVERIFY(item->isEnabled());
    QCOMPARE(int(item->menuRole()), role);
    if (menu.isEmpty()) {
        QVERIFY(item->menu());
        QVERIFY(bar->actions().contains(item));
    } else {
        QVERIFY(bar->menuNamed(menu)->actions().contains(item));
    }
}

void TestMenuBar1::menusHoldTheirItemsInOrder()
{
    MenuBar1* bar = MenuBar1::sharedInstance();
    // Lists the object names of the actions, keeping their order.
    auto names = [](const QList<QAction*>& actions) {
        QStringList out;
        for (QAction* a : actions)
            out << a->objectName();
        return out;
    };
    QCOMPARE(names(bar->actions()), (QStringList{"FileMenu", "EditMenu"}));
    QCOMPARE(names(bar->menuNamed("FileMenu")->actions()), (QStringList{"miAbout", "FileQuit"}));
    QCOMPARE(names(bar->menuNamed("EditMenu")->actions()),
             (QStringList{"EditUndo", "UntitledMenu1", "EditCut", "EditCopy", "EditPaste",
                          "EditClear", "UntitledMenu0", "EditSelectAll"}));
    // An unknown name gives a null item.
    QVERIFY(!bar->item("NoSuchItem"));
}

// The separators keep their caption "-" as items, and are laid out and drawn as a plain
// separator is, with no text.
void TestMenuBar1::separatorsDrawnWithoutCaption()
{
    MenuBar1* bar = MenuBar1::sharedInstance();
    // The Edit menu must be the separator-drawing subclass. A plain QMenu with one separator
    // between two items is the measure its separators are held to.
    auto* edit = qobject_cast<PlainSeparatorMenu*>(bar->menuNamed("EditMenu"));
    QVERIFY(edit);
    QMenu plain;
    plain.addAction(QStringLiteral("Item"));
    QAction* bare = plain.addSeparator();
    plain.addAction(QStringLiteral("Item"));
    // Both menus are polished so their style is set before style options and action geometry are
    // read.
    plain.ensurePolished();
    edit->ensurePolished();
    for (const char* name : {"UntitledMenu0", "UntitledMenu1"}) {
        QAction* separator = bar->item(QLatin1String(name));
        QCOMPARE(separator->text(), QStringLiteral("-"));
        QStyleOptionMenuItem option;
        edit->initStyleOption(&option, separator);
        QCOMPARE(option.menuItemType, QStyleOptionMenuItem::Separator);
        QCOMPARE(option.text, QString());
        QCOMPARE(edit->actionGeometry(separator).height(), plain.actionGeometry(bare).height());
    }
}

void TestMenuBar1::sharedInstanceIsOneObject()
{
    // Repeated calls give the same object. Release deletes it, so the guarded pointer goes null,
    // and the next call builds a new one.
    QPointer<MenuBar1> first = MenuBar1::sharedInstance();
    QCOMPARE(MenuBar1::sharedInstance(), first.data());
    MenuBar1::release();
    QVERIFY(first.isNull());
    QVERIFY(MenuBar1::sharedInstance() != nullptr);
}

void TestMenuBar1::mainWindowShowsTheSharedBar()
{
    FakePlatform fake;
    MenuBar1* shared = MenuBar1::sharedInstance();
    winMain w;
    // The main window takes the shared bar rather than making its own, and creating the window
    // leaves the shared instance unchanged.
    QCOMPARE(w.menuBar(), static_cast<QMenuBar*>(shared));
    QCOMPARE(MenuBar1::sharedInstance(), shared);
}

void TestMenuBar1::windowItemAccessors()
{
    FakePlatform fake;
    winMain w;
    auto* bar = qobject_cast<MenuBar1*>(w.menuBar());
    QVERIFY(bar);
    // The window's accessors return the very actions the bar holds under those names.
    QCOMPARE(w.FileQuit(), bar->item("FileQuit"));
    QCOMPARE(w.FileQuit()->menuRole(), QAction::QuitRole);
    QCOMPARE(w.miAbout()->menuRole(), QAction::AboutRole);
    QCOMPARE(w.EditMenu()->text(), QStringLiteral("&Edit"));
    QCOMPARE(w.FileMenu()->text(), QStringLiteral("&File"));
    QCOMPARE(w.EditSelectAll()->objectName(), QStringLiteral("EditSelectAll"));
    QCOMPARE(w.UntitledMenu0()->objectName(), QStringLiteral("UntitledMenu0"));
    QCOMPARE(w.UntitledMenu1()->objectName(), QStringLiteral("UntitledMenu1"));
    QCOMPARE(w.EditClear()->text(), QStringLiteral("&Delete"));
    QCOMPARE(w.EditPaste()->text(), QStringLiteral("&Paste"));
    QCOMPARE(w.EditCopy()->text(), QStringLiteral("&Copy"));
    QCOMPARE(w.EditCut()->text(), QStringLiteral("Cu&t"));
    QCOMPARE(w.EditUndo()->text(), QStringLiteral("&Undo"));
}

void TestMenuBar1::windowWithoutBarRaisesNilObject()
{
    FakePlatform fake;
    winMain w;
    // Releasing the shared bar deletes it out from under the window and leaves menuBar null. An
    // item accessor such as FileQuit then throws NilObjectException.
    MenuBar1::release(); // the window loses its bar
    QVERIFY(!w.menuBar());
    QVERIFY_THROWS_EXCEPTION(NilObjectException, w.FileQuit());
}

void TestMenuBar1::quitItemEndsTheEventLoop()
{
    FakePlatform fake;
    winMain w;
    // The trigger is posted so it runs once exec has started the loop, and Quit must end that loop
    // with code 0.
    QTimer::singleShot(0, &w, [&] { w.FileQuit()->trigger(); });
    QTimer failsafe;
    bool timedOut = false;
    failsafe.setSingleShot(true);
    // A 5 second failsafe exits the loop with 1, so a Quit that does nothing fails the test
    // instead of hanging it.
    connect(&failsafe, &QTimer::timeout, this, [&] {
        timedOut = true;
        QCoreApplication::exit(1);
    });
    failsafe.start(5000);
    QCOMPARE(QCoreApplication::exec(), 0);
    QVERIFY(!timedOut);
}

QTEST_MAIN(TestMenuBar1)
#include "tst_menubar1.moc"
