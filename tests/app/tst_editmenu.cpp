// The Edit menu acts on the text control that has the focus, by its shortcut or from the menu:
// Copy puts the selection of the printer report or the location label on the clipboard, Select
// All selects the whole text, and the items that cannot act are off while the menu is open.
// In the help window the items act on its page, wherever the focus is.
#include "ModalHelp.h"
#include "app/App.h"
#include "app/Help.h"
#include "app/MenuBar1.h"
#include "app/winMain.h"
#include "model/PrintFileTypes.h"
#include "platform/testing/FakePlatform.h"
#include "tests/support/ShownMainWindow.h"

#include <QAction>
#include <QClipboard>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QTextBrowser>
#include <QTextDocumentFragment>
#include <QtTest>

#include <memory>

using namespace vp;
using vp::testing::HelpAnswerer;
using vp::testing::HelpSeen;

namespace {

const QString kUntouched = QStringLiteral("(the clipboard before)");

enum class Focus
{
    ReportSelected,
    Report,
    LabelSelected,
    Label,
    Button
};

enum class Way
{
    Key,
    Menu
};

// Where the focus is in the help window.
enum class HelpFocus
{
    Page,
    Done
};

// How the help window's Edit items are used.
enum class HelpWay
{
    SharedMenu,
    OwnMenu,
    Keys
};

QMenu* editMenu()
{
    return MenuBar1::sharedInstance()->menuNamed(QStringLiteral("EditMenu"));
}

QAction* entry(QMenu* menu, const char* name)
{
    for (QAction* a : menu->actions())
        if (a->objectName() == QLatin1String(name)) return a;
    return nullptr;
}

// The Edit entries that are on, by name, while the menu is open.
QStringList enabledWhileOpen(QMenu* menu)
{
    menu->popup(QPoint(0, 0));
    QStringList on;
    for (QAction* a : menu->actions())
        if (!a->isSeparator() && a->isEnabled()) on << a->objectName();
    menu->hide();
    return on;
}

// Chooses an entry the way a user does: the menu opens, the entry is clicked.
void choose(QMenu* menu, const char* name)
{
    menu->popup(QPoint(0, 0));
    QAction* action = entry(menu, name);
    QVERIFY(action && action->isEnabled());
    QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(action).center());
    QTRY_VERIFY(!menu->isVisible());
}

// An Edit item used by its shortcut (Ctrl and `key`) or chosen from the menu.
void use(Way way, Qt::Key key, const char* item)
{
    if (way == Way::Key)
        QTest::keyClick(QApplication::focusWidget(), key, Qt::ControlModifier);
    else
        choose(editMenu(), item);
}

} // namespace

Q_DECLARE_METATYPE(Focus)
Q_DECLARE_METATYPE(Way)
Q_DECLARE_METATYPE(HelpFocus)
Q_DECLARE_METATYPE(HelpWay)

class TestEditMenu : public QObject
{
    Q_OBJECT
  private slots:
    void init();
    void cleanup();
    void copyFromTheFocusedControl_data();
    void copyFromTheFocusedControl();
    void selectAllSelectsTheWholeText_data();
    void selectAllSelectsTheWholeText();
    void itemsThatCannotActAreOffWhileOpen_data();
    void itemsThatCannotActAreOffWhileOpen();
    void shortcutActsAfterTheMenuShowedItOff();
    void helpEditActsOnItsPage_data();
    void helpEditActsOnItsPage();

  private:
    // The main window shown and active, the example of stations loaded, the focus on the
    // control `focus` names (the location label clicked, as a user gives it the focus).
    void focusOn(Focus focus);
    std::unique_ptr<vp::testing::ShownMainWindow> m_session;
};

void TestEditMenu::init()
{
    PrintFileTypes::instantiateTypes();
    QGuiApplication::clipboard()->setText(kUntouched);
    m_session = std::make_unique<vp::testing::ShownMainWindow>();
    qobject_cast<App*>(QCoreApplication::instance())->installMenuBar();
    winMain& w = m_session->w;
    QFile example(QStringLiteral(VP_EXAMPLES "/SampleKayakXsVSPF.txt"));
    QVERIFY(example.open(QIODevice::ReadOnly));
    m_session->open(QStringLiteral("SampleKayakXsVSPF.txt"), example.readAll());
    QCOMPARE(w.labLocXS()->text(), QStringLiteral("160"));
    w.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&w));
}

void TestEditMenu::cleanup()
{
    QVERIFY(m_session->fake.boxes.isEmpty());
    m_session.reset();
    closeWindows();
}

void TestEditMenu::focusOn(Focus focus)
{
    winMain& w = m_session->w;
    QPlainTextEdit* report = w.taPrinter();
    QLabel* label = w.labLocXS();
    switch (focus) {
    case Focus::ReportSelected:
    case Focus::Report: {
        QTest::mouseClick(report->viewport(), Qt::LeftButton, {}, QPoint(5, 5));
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(report));
        if (focus == Focus::Report) break;
        QTextCursor c = report->textCursor();
        c.movePosition(QTextCursor::Start);
        c.movePosition(QTextCursor::EndOfLine, QTextCursor::KeepAnchor);
        report->setTextCursor(c);
        QCOMPARE(c.selectedText(), QStringLiteral("DPI Resolution"));
        break;
    }
    case Focus::LabelSelected:
    case Focus::Label:
        QTest::mouseClick(label, Qt::LeftButton, {}, QPoint(2, 2));
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(label));
        if (focus == Focus::LabelSelected) label->setSelection(0, 3);
        break;
    case Focus::Button:
        w.pbChangePrintPara()->setFocus(Qt::TabFocusReason);
        break;
    }
}

void TestEditMenu::copyFromTheFocusedControl_data()
{
    QTest::addColumn<Focus>("focus");
    QTest::addColumn<Way>("way");
    QTest::addColumn<QString>("copied");
    QTest::newRow("report, Ctrl+C") << Focus::ReportSelected << Way::Key << "DPI Resolution";
    QTest::newRow("report, Edit > Copy") << Focus::ReportSelected << Way::Menu << "DPI Resolution";
    QTest::newRow("location, Ctrl+C") << Focus::LabelSelected << Way::Key << "160";
    QTest::newRow("location, Edit > Copy") << Focus::LabelSelected << Way::Menu << "160";
    // Nothing selected, or no text in focus: the clipboard keeps what it held.
    QTest::newRow("report, nothing selected") << Focus::Report << Way::Key << kUntouched;
    QTest::newRow("location, nothing selected") << Focus::Label << Way::Key << kUntouched;
    QTest::newRow("a button") << Focus::Button << Way::Key << kUntouched;
}

void TestEditMenu::copyFromTheFocusedControl()
{
    QFETCH(Focus, focus);
    QFETCH(Way, way);
    QFETCH(QString, copied);
    focusOn(focus);
    use(way, Qt::Key_C, "EditCopy");
    QCOMPARE(QGuiApplication::clipboard()->text(), copied);
}

void TestEditMenu::selectAllSelectsTheWholeText_data()
{
    QTest::addColumn<Focus>("focus");
    QTest::addColumn<Way>("way");
    QTest::newRow("report, Ctrl+A") << Focus::Report << Way::Key;
    QTest::newRow("report, Edit > Select All") << Focus::Report << Way::Menu;
    QTest::newRow("location, Ctrl+A") << Focus::Label << Way::Key;
    QTest::newRow("location, Edit > Select All") << Focus::Label << Way::Menu;
}

void TestEditMenu::selectAllSelectsTheWholeText()
{
    QFETCH(Focus, focus);
    QFETCH(Way, way);
    focusOn(focus);
    use(way, Qt::Key_A, "EditSelectAll");
    winMain& w = m_session->w;
    if (focus == Focus::Report) {
        QPlainTextEdit* report = w.taPrinter();
        QVERIFY(report->toPlainText().size() > 100);
        QCOMPARE(report->textCursor().selection().toPlainText(), report->toPlainText());
    } else {
        QCOMPARE(w.labLocXS()->selectedText(), QStringLiteral("160"));
    }
    // And what is selected copies whole.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_C, Qt::ControlModifier);
    const QString all =
        focus == Focus::Report ? w.taPrinter()->toPlainText() : QStringLiteral("160");
    QCOMPARE(QGuiApplication::clipboard()->text(), all);
}

void TestEditMenu::itemsThatCannotActAreOffWhileOpen_data()
{
    QTest::addColumn<Focus>("focus");
    QTest::addColumn<QStringList>("on");
    const QStringList both{"EditCopy", "EditSelectAll"};
    const QStringList selectAll{"EditSelectAll"};
    QTest::newRow("report, text selected") << Focus::ReportSelected << both;
    QTest::newRow("report, nothing selected") << Focus::Report << selectAll;
    QTest::newRow("location, text selected") << Focus::LabelSelected << both;
    QTest::newRow("location, nothing selected") << Focus::Label << selectAll;
    QTest::newRow("a button") << Focus::Button << QStringList();
}

void TestEditMenu::itemsThatCannotActAreOffWhileOpen()
{
    QFETCH(Focus, focus);
    QFETCH(QStringList, on);
    focusOn(focus);
    QCOMPARE(enabledWhileOpen(editMenu()), on);
    // Closed, the bar is as built: every item on. The File menu's items are never off.
    for (QAction* a : editMenu()->actions())
        QVERIFY2(a->isEnabled(), qPrintable(a->objectName()));
    QMenu* file = MenuBar1::sharedInstance()->menuNamed(QStringLiteral("FileMenu"));
    QCOMPARE(enabledWhileOpen(file), (QStringList{"miAbout", "FileQuit"}));
}

// The menu opened while nothing was selected; then text is selected and copied by its key.
void TestEditMenu::shortcutActsAfterTheMenuShowedItOff()
{
    focusOn(Focus::Report);
    QVERIFY(!enabledWhileOpen(editMenu()).contains(QStringLiteral("EditCopy")));
    focusOn(Focus::ReportSelected);
    QTest::keyClick(m_session->w.taPrinter(), Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("DPI Resolution"));
}

// The help window's Edit items act on its page wherever the focus is in the window: on the
// page, or on "Done", where Tab puts it. By the shared bar's Edit menu (which the desktop's
// own menu bar shows), by the window's own, or by the keys.
void TestEditMenu::helpEditActsOnItsPage_data()
{
    QTest::addColumn<HelpFocus>("focus");
    QTest::addColumn<HelpWay>("way");
    const QList<QPair<HelpFocus, const char*>> focuses{{HelpFocus::Page, "the page"},
                                                       {HelpFocus::Done, "\"Done\""}};
    const QList<QPair<HelpWay, const char*>> ways{{HelpWay::SharedMenu, "the shared Edit menu"},
                                                  {HelpWay::OwnMenu, "its own Edit menu"},
                                                  {HelpWay::Keys, "Ctrl+A, Ctrl+C"}};
    for (const auto& [focus, focusName] : focuses)
        for (const auto& [way, wayName] : ways)
            QTest::addRow("focus on %s, %s", focusName, wayName) << focus << way;
}

void TestEditMenu::helpEditActsOnItsPage()
{
    QFETCH(HelpFocus, focus);
    QFETCH(HelpWay, way);
    if (way == HelpWay::OwnMenu && MenuBar1::sharedInstance()->isNativeMenuBar())
        QSKIP("the desktop shows the menu bar itself; the help window has none of its own");
    const QString page =
        QStringLiteral("The grid overlying the shown cross-section is 2 cm in size.");

    HelpSeen seen;
    QString focused;      // the control with the focus once given it
    QStringList onBefore; // the Edit items on, nothing selected
    QString copiedBefore; // the clipboard after Copy, nothing selected
    QString selected;     // the page's selection after Select All
    QString focusedAfter; // the control with the focus after Select All
    QStringList onAfter;  // the Edit items on, the page selected
    QString copied;       // the clipboard after Copy
    HelpAnswerer answer(seen, [&](winHelp& help) {
        // Whatever happens below, the window closes, so the test never waits on it.
        const auto done = qScopeGuard([&help] { help.pbDismiss()->click(); });
        help.activateWindow();
        if (!QTest::qWaitForWindowActive(&help)) return;
        help.hvHelpInfo()->setFocus(Qt::MouseFocusReason);
        if (focus == HelpFocus::Done) QTest::keyClick(help.hvHelpInfo(), Qt::Key_Tab);
        focused = QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : "";
        QMenu* menu = nullptr;
        if (way == HelpWay::SharedMenu) menu = editMenu();
        if (way == HelpWay::OwnMenu) menu = help.editMenuBar()->actions().first()->menu();

        if (menu) {
            onBefore = enabledWhileOpen(menu);
            choose(menu, "EditSelectAll");
        } else {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_C, Qt::ControlModifier);
            copiedBefore = QGuiApplication::clipboard()->text();
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::ControlModifier);
        }
        selected = help.hvHelpInfo()->textCursor().selectedText();
        focusedAfter = QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : "";
        if (menu) {
            onAfter = enabledWhileOpen(menu);
            choose(menu, "EditCopy");
        } else {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_C, Qt::ControlModifier);
        }
        copied = QGuiApplication::clipboard()->text();
    });
    Help::LaunchHelp(QStringLiteral("GRID_SIZE"));
    QCOMPARE(seen.shown, 1);
    const QString focusName =
        focus == HelpFocus::Done ? QStringLiteral("pbDismiss") : QStringLiteral("hvHelpInfo");
    QCOMPARE(focused, focusName);
    if (way == HelpWay::Keys) {
        QCOMPARE(copiedBefore, kUntouched);
    } else {
        QCOMPARE(onBefore, (QStringList{"EditSelectAll"}));
        QCOMPARE(onAfter, (QStringList{"EditCopy", "EditSelectAll"}));
    }
    QCOMPARE(selected, page);
    QCOMPARE(focusedAfter, focusName);
    QCOMPARE(copied, page);

    // Back in the main window, the items act on its focused control again: a button has no
    // text, so every Edit item is off.
    winMain& w = m_session->w;
    w.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&w));
    focusOn(Focus::Button);
    QCOMPARE(enabledWhileOpen(editMenu()), QStringList());
}

int main(int argc, char** argv)
{
    App app(argc, argv);
    TestEditMenu test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_editmenu.moc"
