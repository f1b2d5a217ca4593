#include "app/winMain.h"

#include "app/CaptionFit.h"
#include "app/Decorations.h"
#include "app/PrintIcon.h"
#include "canvas/cnIsotropic.h"
#include "canvas/cnvsIsotropic.h"
#include "platform/Platform.h"

#include <QAbstractButton>
#include <QLabel>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QResizeEvent>
#include <QSlider>

namespace vp {

namespace {
constexpr int kStartWidth = 1000;
constexpr int kStartHeight = 730;
constexpr int kHeadingPixelSize = 24;

QLabel* makeLabel(QWidget* parent, const QString& text, int pointSize, bool bold,
                  Qt::Alignment align, const QColor& color)
{
    auto* label = new QLabel(text, parent);
    label->setTextFormat(Qt::PlainText);
    QFont f = label->font();
    // The layout's sizes are points of a 72 dpi screen, so one point is one pixel here.
    if (pointSize > 0) f.setPixelSize(pointSize);
    f.setBold(bold);
    label->setFont(f);
    label->setAlignment(align | Qt::AlignVCenter);
    QPalette pal = label->palette();
    pal.setColor(QPalette::WindowText, color);
    label->setPalette(pal);
    return label;
}
} // namespace

winMain::winMain(QWidget* parent) : QWidget(parent)
{
    setWindowTitle(QStringLiteral("VornskelPrintMacPC"));
    Layout();
    // A menu bar inside the window sits above the laid-out content and adds its height.
    resize(kStartWidth, kStartHeight + m_contentTop);
    setMinimumSize(kStartWidth, kStartHeight + m_contentTop);
    setMaximumSize(2500, 3000 + m_contentTop);
    CreateControls();
    fitCaptions();
    // Nothing is drawn over the menu bar.
    if (m_menuBar) m_menuBar->raise();
    wireReader();
    wirePrinter();
    wirePrint();
    wireShell();
}

winMain::~winMain() = default;

template <class W>
W* winMain::place(W* control, const char* name, int left, int top, int width, int height,
                  int locks, bool shown)
{
    control->setObjectName(QLatin1String(name));
    QPoint origin;
    if (control->parentWidget() && control->parentWidget() != this)
        origin = control->parentWidget()->geometry().topLeft();
    if (top < 0 && m_contentTop > 0) {
        // A control reaching above the content would lie over the menu bar and take its
        // clicks: it starts below the bar and keeps its bottom edge.
        height += top;
        top = 0;
    }
    control->setGeometry(left - origin.x(), top + m_contentTop - origin.y(), width, height);
    control->setVisible(shown);
    if (!control->parentWidget() || control->parentWidget() == this)
        m_anchors.push_back({control, control->geometry(), locks});
    return control;
}

void winMain::CreateControls()
{
    const QColor black(0, 0, 0);
    const QColor orange(0xFF, 0x80, 0x00);
    const Qt::Alignment left = Qt::AlignLeft;
    const Qt::Alignment centre = Qt::AlignHCenter;

    m_ovPrint = place(new OvalDecoration(this), "ovPrint", 432, 682, 25, 25, L | B, false);
    m_ovGrid = place(new OvalDecoration(this), "ovGrid", 941, 107, 25, 25, T | R, false);
    m_ovHelp = place(new OvalDecoration(this), "ovHelp", 2, 12, 34, 34, L | T, true);
    m_rrSliderBackground = place(new RoundRectDecoration(this), "rrSliderBackground", 485, 669,
                                 415, 49, L | B, true);
    QWidget* rr = m_rrSliderBackground;
    m_slLocXS = place(new QSlider(Qt::Horizontal, rr), "slLocXS", 530, 692, 220, 23, L | B,
                      false);
    m_slLocXS->setRange(0, 100);
    m_slLocXS->setValue(0);
    m_slLocXS->setSingleStep(1);
    m_slLocXS->setPageStep(20);
    m_slLocXS->setTracking(false);
    QFont small = font();
    small.setPointSizeF(font().pointSizeF() * 0.85);
    m_labMaxX_Sec =
        place(makeLabel(rr, QStringLiteral("Maximum"), 0, false, centre, black), "labMaxX_Sec",
              718, 669, 60, 20, L | B, false);
    m_labMinX_Sec =
        place(makeLabel(rr, QStringLiteral("Minimum"), 0, false, centre, black), "labMinX_Sec",
              508, 669, 60, 20, L | B, false);
    m_labMaxX_Sec->setFont(small);
    m_labMinX_Sec->setFont(small);
    m_pbSlidePrior = place(new QPushButton(QStringLiteral("Prior"), rr), "pbSlidePrior", 794,
                           689, 40, 16, L | B, true);
    m_pbSlideNext = place(new QPushButton(QStringLiteral("Next"), rr), "pbSlideNext", 843, 689,
                          40, 16, L | B, true);
    m_pbSlidePrior->setFont(small);
    m_pbSlideNext->setFont(small);
    m_pbQuit =
        place(new QPushButton(QStringLiteral("Quit"), this), "pbQuit", 910, 687, 69, 20, R | B,
              true);
    m_lzLevelStep1 = place(makeLabel(this, QStringLiteral("1. Open Vornskel Print File"),
                                     kHeadingPixelSize, false, left, black),
                           "lzLevelStep1", 38, 18, 340, 32, L | T, true);
    m_lzLevelStep1->setAutoFillBackground(true);
    m_lzLevelStep3 =
        place(makeLabel(this, QStringLiteral("3. Print"), kHeadingPixelSize, false, left, black),
              "lzLevelStep3", 38, 677, 80, 32, L | B, true);
    m_lzLevelStep3->setAutoFillBackground(true);
    m_pbOpenFile = place(new QPushButton(QStringLiteral("Open File"), this), "pbOpenFile", 224,
                         67, 80, 20, L | T, false);
    m_pbOpenFile->setToolTip(
        QStringLiteral("This button will only open VSPF that have the extension .txt") +
        kLineEnd +
        QStringLiteral("If they do not have this extension, you will have to use the Open File "
                       "(Any) button"));
    m_pbPrint = place(new QPushButton(QStringLiteral("Print"), this), "pbPrint", 122, 686, 140,
                      20, L | B, true);
    m_lzDescription = place(makeLabel(this, QStringLiteral("Description"), 0, false, left,
                                      QColor(0x66, 0x66, 0xFF)),
                            "lzDescription", 36, 97, 300, 180, L | T, true);
    m_lzDescription->setWordWrap(true);
    m_lzDescription->setAutoFillBackground(true);
    m_lzDescription->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_pbPrintStern = place(new QPushButton(QStringLiteral("Print Stern Profile"), this),
                           "pbPrintStern", 274, 687, 140, 20, L | B, true);
    m_pbOpenFileAny = place(new QPushButton(QStringLiteral("Open File (Any)"), this),
                            "pbOpenFileAny", 36, 67, 133, 20, L | T, true);
    m_pbOpenFileAny->setToolTip(QStringLiteral(
        "This will give you the opportunity to open any kind of file. But it only makes sense to "
        "open VSPF files. VSPF files are, in fact, text files, but many VSPF files have no "
        "extension (.txt) so it is necessary to provide the capability of opening these VSFP "
        "files without extensions."));
    m_taPrinter = place(new QPlainTextEdit(this), "taPrinter", 20, 350, 430, 305, L | T | B, true);
    m_taPrinter->setReadOnly(true);
    m_taPrinter->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_taPrinter->setTabChangesFocus(true);
    {
        // Black text on no fill of its own.
        QPalette pal = m_taPrinter->palette();
        pal.setColor(QPalette::Text, black);
        pal.setColor(QPalette::Base, Qt::transparent);
        m_taPrinter->setPalette(pal);
    }
    m_pbChangePrintPara = place(new QPushButton(QStringLiteral("Change \u2026"), this),
                                "pbChangePrintPara", 363, 319, 80, 20, L | T, true);
    m_cnShow = place(new cnvsIsotropic(this), "cnShow", 765, 12, 173, 100, L | T | R, true);
    m_labHelpOverview = place(makeLabel(this, QStringLiteral("?"), 36, true, centre, orange),
                              "labHelpOverview", 3, -3, 35, 50, L | T, true);
    m_labPrintParameter = place(makeLabel(this, QStringLiteral("2. Set Printer Parameters"),
                                          kHeadingPixelSize, false, left, black),
                                "labPrintParameter", 38, 309, 272, 32, L | T, true);
    m_labHelpCrossSection = place(makeLabel(this, QStringLiteral("?"), 18, true, centre, orange),
                                  "labHelpCrossSection", 434, 680, 23, 29, L | B, false);
    m_rbStern = place(new QRadioButton(QStringLiteral("Stern"), this), "rbStern", 701, 110, 60,
                      20, L | T, true);
    m_rbBow = place(new QRadioButton(QStringLiteral("Bow"), this), "rbBow", 639, 110, 60, 20,
                    L | T, true);
    m_rbBow->setChecked(true);
    m_labLocXS = place(makeLabel(this, QStringLiteral("Location XS"), 18, true, left, black),
                       "labLocXS", 538, 109, 59, 20, L | T, false);
    m_labLocXS->setTextInteractionFlags(Qt::TextSelectableByMouse);
    m_labLocXS->setAutoFillBackground(true);
    m_labLocation = place(makeLabel(this, QStringLiteral("Location:"), 0, false, Qt::AlignRight,
                                    black),
                          "labLocation", 473, 110, 60, 20, L | T, true);
    m_labHelpGridSize = place(makeLabel(this, QStringLiteral("?"), 18, true, centre, orange),
                              "labHelpGridSize", 943, 104, 23, 29, T | R, false);
    auto* printIcon = new BackdropCanvas(this);
    printIcon->backdrop = VornPrint_Icon1();
    m_cnPrintIcon = place(printIcon, "cnPrintIcon", 415, 20, 171, 70, L | T, true);
    m_cnPrintIcon->setEnabled(false);
    m_pbPrintOld = place(new QPushButton(QStringLiteral("PrintOld"), this), "pbPrintOld", 609,
                         12, 80, 20, L | T, false);
    m_pbPrintNew = place(new QPushButton(QStringLiteral("PrintNew"), this), "pbPrintNew", 609,
                         35, 80, 20, L | T, false);
    m_cnShowCase =
        place(new cnIsotropic(this), "cnShowCase", 469, 140, 508, 515, L | T | R | B, true);
    m_pbDrawLine = place(new QPushButton(QStringLiteral("DarwLine"), this), "pbDrawLine", 609,
                         58, 80, 20, L | T, false);
    m_pbForcePaint = place(new QPushButton(QStringLiteral("ForcePaint"), this), "pbForcePaint",
                           609, 81, 80, 20, L | T, false);
}

void winMain::fitCaptions()
{
    // The three step headings read as one set: they share the layout's size, or the largest
    // at which all three fit.
    const QList<QLabel*> headings{m_lzLevelStep1, m_labPrintParameter, m_lzLevelStep3};
    int size = kHeadingPixelSize;
    for (const QLabel* heading : headings)
        size = std::min(size, caption::fittingPixelSize(*heading, heading->text(), heading->font(),
                                                        kHeadingPixelSize));
    for (QLabel* heading : headings) {
        QFont f = heading->font();
        f.setPixelSize(size);
        heading->setFont(f);
    }
    for (QLabel* label : findChildren<QLabel*>())
        if (!headings.contains(label)) caption::keepWhole(label);
    for (QAbstractButton* button : findChildren<QAbstractButton*>())
        if (!m_menuBar || !m_menuBar->isAncestorOf(button)) caption::keepWhole(button);
}

void winMain::resizeEvent(QResizeEvent* event)
{
    // What the redraw reports waits until the resizing has settled.
    const RedrawScope redraw(this);
    QWidget::resizeEvent(event);
    const int dx = width() - kStartWidth;
    const int dy = height() - m_contentTop - kStartHeight;
    if (m_contentTop > 0 && m_menuBar) m_menuBar->setGeometry(0, 0, width(), m_contentTop);
    for (const Anchor& a : m_anchors) {
        QRect g = a.start;
        if ((a.locks & L) && (a.locks & R)) g.setWidth(g.width() + dx);
        else if (a.locks & R) g.translate(dx, 0);
        if ((a.locks & T) && (a.locks & B)) g.setHeight(g.height() + dy);
        else if (a.locks & B) g.translate(0, dy);
        a.control->setGeometry(g);
    }
    // Before the Open event nothing is loaded yet, though the kind is not set to "none" either.
    if (m_openEventDone) Event_Resized();
}

} // namespace vp
