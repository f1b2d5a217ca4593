#include "app/winMain.h"

#include "app/CaptionFit.h"
#include "app/Decorations.h"
#include "app/PrintIcon.h"
#include "app/ToolTips.h"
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
#include <QScrollArea>
#include <QScrollBar>
#include <QSlider>

#include <functional>

namespace vp {

namespace {
constexpr int kStartWidth = 1000;
constexpr int kStartHeight = 730;
constexpr int kHeadingPixelSize = 24;
// What a desktop's title bar and borders take around the window, at most, on the usual
// desktops; the window's own size is known before it is shown, its frame only after.
constexpr QSize kFrameAllowance(16, 40);
// However small the work area, the window keeps a size one can work in.
constexpr QSize kLeastFittedSize(320, 240);

// The window's content: the controls' parent, which tells the window when its size changed.
class ContentPane : public QWidget
{
  public:
    explicit ContentPane(std::function<void()> resized) : m_resized(std::move(resized)) {}

  protected:
    void resizeEvent(QResizeEvent* event) override
    {
        QWidget::resizeEvent(event);
        m_resized();
    }

  private:
    std::function<void()> m_resized;
};

// The scroll area the content lies in. Frameless and never focused: on a screen large enough
// it shows the content just as the window alone would, and it adds no Tab stop.
class ContentArea : public QScrollArea
{
  public:
    explicit ContentArea(QWidget* parent) : QScrollArea(parent)
    {
        setFrameShape(QFrame::NoFrame);
        setFocusPolicy(Qt::NoFocus);
        setWidgetResizable(true);
        // The viewport leaves the default frame's place now, not only once the window shows.
        setViewportMargins(0, 0, 0, 0);
    }
};

// Runs a control's Open handler once, when the control first opens with its window.
class OpenFilter : public QObject
{
  public:
    OpenFilter(QWidget* control, std::function<void()> handler)
        : QObject(control), m_handler(std::move(handler))
    {
        control->installEventFilter(this);
    }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Show) {
            watched->removeEventFilter(this);
            m_handler();
        }
        return QObject::eventFilter(watched, event);
    }

  private:
    std::function<void()> m_handler;
};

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
    makeContentArea();
    // A menu bar inside the window sits above the laid-out content and adds its height. On a
    // work area too small for that (a laptop screen, a large text scale) the window opens
    // inside it and can be made that small, and its content scrolls; elsewhere the window
    // opens at the content's size and can only grow.
    const QSize full(kStartWidth, kStartHeight + m_contentTop);
    const QRect workArea = platform().availableScreenGeometry();
    const QSize fitted = fittedSize(full, workArea);
    resize(fitted);
    setMinimumSize(fitted);
    setMaximumSize(2500, 3000 + m_contentTop);
    if (fitted != full) move(workArea.topLeft());
    CreateControls();
    fitCaptions();
    for (QWidget* control : m_content->findChildren<QWidget*>())
        if (!control->toolTip().isEmpty()) keepToolTipNarrow(control);
    // Nothing is drawn over the menu bar.
    if (m_menuBar) m_menuBar->raise();
    wireReader();
    wirePrinter();
    wirePrint();
    wireShell();
}

winMain::~winMain() = default;

QSize winMain::fittedSize(QSize full, QRect workArea) const
{
    if (workArea.isEmpty()) return full;
    const QSize room = (workArea.size() - kFrameAllowance).expandedTo(kLeastFittedSize);
    QSize fitted = full.boundedTo(room);
    // Content that scrolls up and down keeps its whole width beside the scroll bar.
    if (fitted.height() < full.height())
        fitted.setWidth(std::min(
            full.width() + m_contentArea->verticalScrollBar()->sizeHint().width(), room.width()));
    return fitted;
}

void winMain::makeContentArea()
{
    m_contentArea = new ContentArea(this);
    m_contentArea->setObjectName(QStringLiteral("contentArea"));
    auto* pane = new ContentPane([this] { layOutContent(); });
    pane->setObjectName(QStringLiteral("content"));
    pane->setMinimumSize(kStartWidth, kStartHeight);
    pane->resize(kStartWidth, kStartHeight);
    m_contentArea->setWidget(pane);
    m_content = pane;
    m_contentArea->setGeometry(0, m_contentTop, kStartWidth, kStartHeight);
}

template <class W>
W* winMain::place(W* control, const char* name, int left, int top, int width, int height,
                  int locks, bool shown)
{
    control->setObjectName(QLatin1String(name));
    QPoint origin;
    if (control->parentWidget() != m_content)
        origin = control->parentWidget()->geometry().topLeft();
    if (top < 0 && m_contentTop > 0) {
        // A control reaching above the content would be cut off below the menu bar: it starts
        // at the content's top and keeps its bottom edge.
        height += top;
        top = 0;
    }
    control->setGeometry(left - origin.x(), top - origin.y(), width, height);
    control->setVisible(shown);
    if (control->parentWidget() == m_content)
        m_anchors.push_back({control, control->geometry(), locks});
    return control;
}

void winMain::CreateControls()
{
    _CreateControls0();
    _CreateControls1();
}

void winMain::_CreateControls0()
{
    QWidget* const content = m_content;
    const QColor black(0, 0, 0);
    const QColor orange(0xFF, 0x80, 0x00);
    const Qt::Alignment left = Qt::AlignLeft;
    const Qt::Alignment centre = Qt::AlignHCenter;

    m_ovPrint = place(new OvalDecoration(content), "ovPrint", 432, 682, 25, 25, L | B, false);
    m_ovGrid = place(new OvalDecoration(content), "ovGrid", 941, 107, 25, 25, T | R, false);
    m_ovHelp = place(new OvalDecoration(content), "ovHelp", 2, 12, 34, 34, L | T, true);
    m_rrSliderBackground = place(new RoundRectDecoration(content), "rrSliderBackground", 485, 669,
                                 415, 49, L | B, true);
    new OpenFilter(m_rrSliderBackground, [this] { rrSliderBackground_Open(); });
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
    m_pbQuit = place(new QPushButton(QStringLiteral("Quit"), content), "pbQuit", 910, 687, 69, 20,
                     R | B, true);
    m_lzLevelStep1 = place(makeLabel(content, QStringLiteral("1. Open Vornskel Print File"),
                                     kHeadingPixelSize, false, left, black),
                           "lzLevelStep1", 38, 18, 340, 32, L | T, true);
    m_lzLevelStep1->setAutoFillBackground(true);
    m_lzLevelStep3 =
        place(makeLabel(content, QStringLiteral("3. Print"), kHeadingPixelSize, false, left, black),
              "lzLevelStep3", 38, 677, 80, 32, L | B, true);
    m_lzLevelStep3->setAutoFillBackground(true);
    m_pbOpenFile = place(new QPushButton(QStringLiteral("Open File"), content), "pbOpenFile", 224,
                         67, 80, 20, L | T, false);
    m_pbOpenFile->setToolTip(
        QStringLiteral("This button will only open VSPF that have the extension .txt") +
        kLineEnd +
        QStringLiteral("If they do not have this extension, you will have to use the Open File "
                       "(Any) button"));
    m_pbPrint = place(new QPushButton(QStringLiteral("Print"), content), "pbPrint", 122, 686, 140,
                      20, L | B, true);
    m_lzDescription = place(
        makeLabel(content, QStringLiteral("Description"), 0, false, left, QColor(0x66, 0x66, 0xFF)),
        "lzDescription", 36, 97, 300, 180, L | T, true);
    m_lzDescription->setWordWrap(true);
    m_lzDescription->setAutoFillBackground(true);
    m_lzDescription->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_pbPrintStern = place(new QPushButton(QStringLiteral("Print Stern Profile"), content),
                           "pbPrintStern", 274, 687, 140, 20, L | B, true);
    m_pbOpenFileAny = place(new QPushButton(QStringLiteral("Open File (Any)"), content),
                            "pbOpenFileAny", 36, 67, 133, 20, L | T, true);
    m_pbOpenFileAny->setToolTip(QStringLiteral(
        "This will give you the opportunity to open any kind of file. But it only makes sense to "
        "open VSPF files. VSPF files are, in fact, text files, but many VSPF files have no "
        "extension (.txt) so it is necessary to provide the capability of opening these VSFP "
        "files without extensions."));
    m_taPrinter =
        place(new QPlainTextEdit(content), "taPrinter", 20, 350, 430, 305, L | T | B, true);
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
    m_pbChangePrintPara = place(new QPushButton(QStringLiteral("Change \u2026"), content),
                                "pbChangePrintPara", 363, 319, 80, 20, L | T, true);
    m_cnShow = place(new cnvsIsotropic(content), "cnShow", 765, 12, 173, 100, L | T | R, true);
    m_labHelpOverview = place(makeLabel(content, QStringLiteral("?"), 36, true, centre, orange),
                              "labHelpOverview", 3, -3, 35, 50, L | T, true);
    m_labPrintParameter = place(makeLabel(content, QStringLiteral("2. Set Printer Parameters"),
                                          kHeadingPixelSize, false, left, black),
                                "labPrintParameter", 38, 309, 272, 32, L | T, true);
    m_labHelpCrossSection = place(makeLabel(content, QStringLiteral("?"), 18, true, centre, orange),
                                  "labHelpCrossSection", 434, 680, 23, 29, L | B, false);
    m_rbStern = place(new QRadioButton(QStringLiteral("Stern"), content), "rbStern", 701, 110, 60,
                      20, L | T, true);
    m_rbBow = place(new QRadioButton(QStringLiteral("Bow"), content), "rbBow", 639, 110, 60, 20,
                    L | T, true);
    m_rbBow->setChecked(true);
    m_labLocXS = place(makeLabel(content, QStringLiteral("Location XS"), 18, true, left, black),
                       "labLocXS", 538, 109, 59, 20, L | T, false);
    m_labLocXS->setTextInteractionFlags(Qt::TextSelectableByMouse);
    // A click gives it the focus (the Tab key passes it by), so that Copy acts on its text.
    m_labLocXS->setFocusPolicy(Qt::ClickFocus);
    m_labLocXS->setAutoFillBackground(true);
    m_labLocation =
        place(makeLabel(content, QStringLiteral("Location:"), 0, false, Qt::AlignRight, black),
              "labLocation", 473, 110, 60, 20, L | T, true);
    m_labHelpGridSize = place(makeLabel(content, QStringLiteral("?"), 18, true, centre, orange),
                              "labHelpGridSize", 943, 104, 23, 29, T | R, false);
    auto* printIcon = new BackdropCanvas(content);
    printIcon->backdrop = VornPrint_Icon1();
    m_cnPrintIcon = place(printIcon, "cnPrintIcon", 415, 20, 171, 70, L | T, true);
    m_cnPrintIcon->setEnabled(false);
    m_pbPrintOld = place(new QPushButton(QStringLiteral("PrintOld"), content), "pbPrintOld", 609,
                         12, 80, 20, L | T, false);
}

void winMain::_CreateControls1()
{
    QWidget* const content = m_content;
    m_pbPrintNew = place(new QPushButton(QStringLiteral("PrintNew"), content), "pbPrintNew", 609,
                         35, 80, 20, L | T, false);
    m_cnShowCase =
        place(new cnIsotropic(content), "cnShowCase", 469, 140, 508, 515, L | T | R | B, true);
    m_pbDrawLine = place(new QPushButton(QStringLiteral("DarwLine"), content), "pbDrawLine", 609,
                         58, 80, 20, L | T, false);
    m_pbForcePaint = place(new QPushButton(QStringLiteral("ForcePaint"), content), "pbForcePaint",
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

void winMain::rrSliderBackground_Open() {}

void winMain::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // The menu bar along the top; the content below it, which the scroll area sizes to fill
    // it, down to the layout's size (and lays out at once: layOutContent).
    if (m_contentTop > 0 && m_menuBar) m_menuBar->setGeometry(0, 0, width(), m_contentTop);
    m_contentArea->setGeometry(0, m_contentTop, width(), height() - m_contentTop);
}

void winMain::layOutContent()
{
    // What the redraw reports waits until the resizing has settled.
    const RedrawScope redraw(this);
    const int dx = m_content->width() - kStartWidth;
    const int dy = m_content->height() - kStartHeight;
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
