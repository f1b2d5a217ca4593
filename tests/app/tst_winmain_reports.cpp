// The reports of the main window as the user meets them: one box per text for each action the
// user starts through the controls, with its count; nothing inside a resize, and a run of
// resizes reporting once when it settles; every box centred on the main window.
#include "canvas/cnvsIsotropic.h"
#include "model/PrintFileTypes.h"
#include "platform/ReportGate.h"
#include "tests/support/PrintFileSamples.h"
#include "tests/support/ShownMainWindow.h"

#include <QPushButton>
#include <QtTest>

using namespace vp;

namespace {

// What an empty working profile reports on each redraw: four boxes, get1 twice.
const QString kGet2 = QStringLiteral("Exception: Dou3Array get2");
const QString kGet3 = QStringLiteral("Exception: Dou3Array get3");
const QString kGet1 = QStringLiteral("Exception: Dou3Array get1");

struct Harness : testing::ShownMainWindow
{
    bool allOnTheWindow() const
    {
        for (QWidget* parent : fake.boxParents)
            if (parent != &w) return false;
        return !fake.boxParents.isEmpty();
    }
};

} // namespace

class TestWinMainReports : public QObject
{
    Q_OBJECT
  private slots:
    void initTestCase() { PrintFileTypes::instantiateTypes(); }
    void openShowsEachReportOnceWithItsCount();
    void resizeRunReportsOnceWhenSettled();
    void sliderStepIsOneAction();
    void printIsOneAction();
};

// An empty profile: its first preview reports get2, get3 and get1 twice; the user sees three
// boxes, the last saying it came twice. The log keeps every line.
void TestWinMainReports::openShowsEachReportOnceWithItsCount()
{
    Harness h;
    h.open("emptyVSPF.txt", samples::profile("Bow", {}));
    QCOMPARE(h.w.design().loaded.crossSecOrProfile, 1);
    QCOMPARE(h.fake.boxes, (QStringList{kGet2, kGet3, kGet1 + "\n" + shownTimesLine(2)}));
    QVERIFY(h.allOnTheWindow());
    QCOMPARE(h.fake.events.first(), "open: Select a VSPF file|" + h.fake.documents + "|");
}

// Resizing with an empty profile redraws it on every step: no box opens while the window is
// resized, and once the resizing settles each report shows once with its count.
void TestWinMainReports::resizeRunReportsOnceWhenSettled()
{
    Harness h;
    h.open("emptyVSPF.txt", samples::profile("Bow", {}));
    h.fake.clear();
    const int steps = 5;
    for (int i = 1; i <= steps; ++i) {
        h.w.resize(h.w.width() + 20, h.w.height() + 10);
        // The resize event has redrawn the preview at the new size...
        QCOMPARE(h.w.cnShow()->myPict->width(), h.w.cnShow()->width());
    }
    // ... and shown nothing yet.
    QVERIFY(h.fake.boxes.isEmpty());
    QTRY_COMPARE(h.fake.boxes, (QStringList{kGet2 + "\n" + shownTimesLine(steps),
                                            kGet3 + "\n" + shownTimesLine(steps),
                                            kGet1 + "\n" + shownTimesLine(2 * steps)}));
    QVERIFY(h.allOnTheWindow());
    QCOMPARE(h.fake.events.size(), h.fake.boxes.size() + h.fake.logs.size());
}

// A station without outlines: each step of the slider is one action, its point-list reports
// shown once each.
void TestWinMainReports::sliderStepIsOneAction()
{
    Harness h;
    samples::CrossSection file;
    file.positions = {"100", "200"};
    QByteArray bytes = file.bytes();
    // Station 1's deck count (line 34) becomes 0 and its two point lines go.
    QList<QByteArray> lines = bytes.split('\n');
    lines[33] = "0";
    lines.remove(34, 2);
    h.open("xsVSPF.txt", lines.join('\n'));
    QCOMPARE(h.w.design().loaded.numberXSEC, 2);
    h.fake.clear();
    h.w.pbSlideNext()->click();
    QVERIFY(!h.fake.boxes.isEmpty());
    QCOMPARE(QSet<QString>(h.fake.boxes.begin(), h.fake.boxes.end()).size(), h.fake.boxes.size());
    QVERIFY(h.allOnTheWindow());
    QVERIFY(h.fake.logs.size() >= h.fake.boxes.size());
}

// Printing an empty profile reports on every step of the job; the user sees each text once.
void TestWinMainReports::printIsOneAction()
{
    Harness h;
    h.open("emptyVSPF.txt", samples::profile("Bow", {}));
    h.fake.clear();
    h.fake.printAnswers << true;
    h.w.pbPrint()->click();
    QVERIFY(!h.fake.boxes.isEmpty());
    QCOMPARE(QSet<QString>(h.fake.boxes.begin(), h.fake.boxes.end()).size(), h.fake.boxes.size());
    QVERIFY(h.allOnTheWindow());
}

QTEST_MAIN(TestWinMainReports)
#include "tst_winmain_reports.moc"
