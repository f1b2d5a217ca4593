// Every caption of the main window shown whole at the desktop's font (here the offscreen
// platform's): the three step headings at one size, the layout's or the largest at which all
// three fit; every other label and button at the largest size up to its own at which its
// caption fits, captions set while the program runs included.
#include "model/PrintFileTypes.h"
#include "tests/support/PrintFileSamples.h"
#include "tests/support/ShownMainWindow.h"

#include <QAbstractButton>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QtTest>

using namespace vp;

namespace {

// Room for a caption on the control, from the style's own measures.
int captionRoom(const QWidget& control)
{
    const QStyle& style = *control.style();
    if (qobject_cast<const QRadioButton*>(&control))
        return control.width() - style.pixelMetric(QStyle::PM_ExclusiveIndicatorWidth) -
               style.pixelMetric(QStyle::PM_RadioButtonLabelSpacing);
    if (qobject_cast<const QPushButton*>(&control))
        return control.width() - 2 * style.pixelMetric(QStyle::PM_DefaultFrameWidth) -
               style.pixelMetric(QStyle::PM_ButtonMargin);
    return control.contentsRect().width();
}

QString captionOf(const QWidget& control)
{
    if (const auto* label = qobject_cast<const QLabel*>(&control)) return label->text();
    return static_cast<const QAbstractButton&>(control).text();
}

// Every line of the caption within the control's width, and its ink within its height.
void verifyWhole(const QWidget& control)
{
    const QString text = captionOf(control);
    const QFontMetrics fm(control.font());
    const QString name = control.objectName() + ": " + text;
    const auto* label = qobject_cast<const QLabel*>(&control);
    if (label && label->wordWrap()) {
        const QRect needed =
            fm.boundingRect(QRect(0, 0, control.width(), 100000), Qt::TextWordWrap, text);
        QVERIFY2(needed.width() <= control.width() && needed.height() <= control.height(),
                 qPrintable(name));
        return;
    }
    for (const QString& line : text.split('\n'))
        QVERIFY2(fm.horizontalAdvance(line) <= captionRoom(control), qPrintable(name));
    QVERIFY2(fm.tightBoundingRect(text).height() <= control.height(), qPrintable(name));
}

struct Harness : testing::ShownMainWindow
{
    // Draws the window as the user sees it, then checks every caption shown.
    void verifyAllWhole()
    {
        (void)w.grab();
        int checked = 0;
        for (QWidget* control : w.findChildren<QWidget*>()) {
            if (!control->isVisible() || w.menuBar()->isAncestorOf(control)) continue;
            if (!qobject_cast<QLabel*>(control) && !qobject_cast<QAbstractButton*>(control))
                continue;
            verifyWhole(*control);
            ++checked;
        }
        QVERIFY(checked >= 6);
    }
};

} // namespace

class TestWinMainCaptions : public QObject
{
    Q_OBJECT
  private slots:
    void initTestCase() { PrintFileTypes::instantiateTypes(); }
    void headingsShareOneSize();
    void captionsWholeAtStart();
    void captionsWholeWithLongPositions();
    void captionsWholeWithBowAndStern();
    void fittingCaptionsKeepTheirSize();
};

void TestWinMainCaptions::headingsShareOneSize()
{
    Harness h;
    const QList<QLabel*> headings{h.w.lzLevelStep1(), h.w.labPrintParameter(), h.w.lzLevelStep3()};
    const int size = QFontInfo(headings.first()->font()).pixelSize();
    QVERIFY(size <= 24);
    bool anyTight = size == 24;
    for (QLabel* heading : headings) {
        QCOMPARE(QFontInfo(heading->font()).pixelSize(), size);
        verifyWhole(*heading);
        // One pixel more would cut one of them.
        QFont larger = heading->font();
        larger.setPixelSize(size + 1);
        if (QFontMetrics(larger).horizontalAdvance(heading->text()) > heading->width())
            anyTight = true;
    }
    QVERIFY(anyTight);
}

void TestWinMainCaptions::captionsWholeAtStart()
{
    Harness h;
    h.verifyAllWhole();
}

// Positions of many digits land in the location label and the slider's ends.
void TestWinMainCaptions::captionsWholeWithLongPositions()
{
    Harness h;
    samples::CrossSection file;
    file.positions = {"-1000000", "2000000"};
    h.open("xsVSPF.txt", file.bytes());
    QCOMPARE(h.w.labLocXS()->text(), QString("-1000000"));
    h.verifyAllWhole();
    h.w.pbSlideNext()->click();
    QCOMPARE(h.w.labLocXS()->text(), QString("2000000"));
    h.verifyAllWhole();
}

void TestWinMainCaptions::captionsWholeWithBowAndStern()
{
    Harness h;
    h.open("pfVSPF.txt", samples::profile("Bow & Stern", {"0\t40\t-10"}, {"90\t30\t-12"}));
    QVERIFY(h.w.pbPrintStern()->isVisible());
    h.verifyAllWhole();
}

// Where a caption fits at the layout's size it keeps it.
void TestWinMainCaptions::fittingCaptionsKeepTheirSize()
{
    Harness h;
    (void)h.w.grab();
    QCOMPARE(h.w.pbQuit()->font(), h.w.font());
    QCOMPARE(QFontInfo(h.w.labHelpOverview()->font()).pixelSize(), 36);
    QCOMPARE(h.w.labLocation()->font(), h.w.font());
}

QTEST_MAIN(TestWinMainCaptions)
#include "tst_winmain_captions.moc"
