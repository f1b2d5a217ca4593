// The main window builds its controls under their names and they follow the window's edges.
#include "app/winMain.h"
#include "canvas/cnIsotropic.h"
#include "canvas/cnvsIsotropic.h"
#include "platform/testing/FakePlatform.h"
#include "tests/support/InWindow.h"

#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QSlider>
#include <QtTest>

using namespace vp;
using vp::testing::inWindow;

class TestWinMainSmoke : public QObject
{
    Q_OBJECT
  private slots:
    void controlsExistByName();
    void locksFollowTheWindow();
    void menuBarInsideTheWindowSitsAboveTheControls();
};

void TestWinMainSmoke::controlsExistByName()
{
    FakePlatform fake;
    winMain w;
    for (const char* name :
         {"slLocXS", "labLocXS", "pbPrint", "pbPrintStern", "lzDescription", "pbOpenFileAny",
          "pbOpenFile", "taPrinter", "rbBow", "rbStern", "cnShow", "cnShowCase"})
        QVERIFY2(w.findChild<QWidget*>(name), name);
    QCOMPARE(w.pbChangePrintPara()->text(), QString::fromUtf8("Change \u2026"));
    QVERIFY(w.slLocXS()->isHidden());
    QVERIFY(w.pbOpenFile()->isHidden());
}

void TestWinMainSmoke::locksFollowTheWindow()
{
    FakePlatform fake;
    winMain w;
    w.show();
    const int top = w.contentTop();
    w.resize(1200, 830 + top);
    QCoreApplication::processEvents();
    QCOMPARE(inWindow(w.pbQuit()), QRect(1110, 787 + top, 69, 20));      // R B: moves
    QCOMPARE(inWindow(w.cnShowCase()), QRect(469, 140 + top, 708, 615)); // L T R B: grows
    QCOMPARE(inWindow(w.pbOpenFileAny()), QRect(36, 67 + top, 133, 20)); // L T: stays
}

void TestWinMainSmoke::menuBarInsideTheWindowSitsAboveTheControls()
{
    FakePlatform fake;
    winMain w;
    w.show();
    QCoreApplication::processEvents();
    QMenuBar* bar = w.menuBar();
    QVERIFY(bar);
    if (bar->isNativeMenuBar()) QSKIP("the desktop shows the menu bar itself");
    QVERIFY(bar->isVisible());
    QVERIFY(w.contentTop() > 0);
    QCOMPARE(bar->geometry(), QRect(0, 0, w.width(), w.contentTop()));
    QCOMPARE(w.size(), QSize(1000, 730 + w.contentTop()));
    QCOMPARE(w.minimumSize(), QSize(1000, 730 + w.contentTop()));
    // The topmost control starts at the bar's lower edge, keeping its own lower edge.
    QCOMPARE(inWindow(w.labHelpOverview()), QRect(3, w.contentTop(), 35, 47));
    // Nothing on the window, and no control, covers any part of the bar, and a click anywhere
    // on it reaches the bar.
    QList<QWidget*> controls = w.findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    controls << w.content()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    for (QWidget* control : controls) {
        if (control == bar || !control->isVisible()) continue;
        QVERIFY2(!inWindow(control).intersects(bar->geometry()), qPrintable(control->objectName()));
    }
    for (int y = 0; y < w.contentTop(); ++y) {
        for (int x = 0; x < w.width(); x += 7) {
            QWidget* hit = w.childAt(x, y);
            QVERIFY2(hit == bar || bar->isAncestorOf(hit),
                     qPrintable(QString("%1,%2").arg(x).arg(y)));
        }
    }
}

QTEST_MAIN(TestWinMainSmoke)
#include "tst_winmain_smoke.moc"
