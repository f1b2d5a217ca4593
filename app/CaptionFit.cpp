/*
 * Keeps a label's or button's caption whole by lowering its font's pixel size. fits measures a
 * caption against the control's drawing area, for labels and buttons each in its own way, and
 * fittingPixelSize counts down from a largest size until fits holds. keepWhole attaches a
 * CaptionKeeper that repeats this before each paint, but only when the caption or the control's
 * size has changed since its last run. The designed font is kept, so a control that grows again
 * returns to its original size.
 */
#include "app/CaptionFit.h"

#include <QAbstractButton>
#include <QEvent>
#include <QFontInfo>
#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>

#include <algorithm>
#include <limits>

namespace vp::caption {

namespace {

// Below this a caption is no longer readable; it is the floor of the search.
constexpr int kSmallestPixelSize = 6;

// Whether a single line of `text`, centred on a line of `height`, shows its ink whole.
bool inkFitsHeight(const QFontMetrics& fm, const QString& text, int height)
{
    const QRect ink = fm.tightBoundingRect(text);
    // tightBoundingRect is relative to the baseline, its top negative above it. With a height of
    // 20, a line height of 16, an ascent of 12 and ink from -10 to 3, the line starts at 2 and the
    // ink spans 4 to 17, which fits.
    const int lineTop = (height - fm.height()) / 2;
    return lineTop + fm.ascent() + ink.top() >= 0 && lineTop + fm.ascent() + ink.bottom() < height;
}

bool labelFits(const QLabel& label, const QString& text, const QFontMetrics& fm)
{
    const int margin = label.margin();
    // The label's margin is taken off each side of its contents rectangle.
    const QRect area = label.contentsRect().adjusted(margin, margin, -margin, -margin);
    if (label.wordWrap()) {
        // Wrapped text is laid out at the area's width with a height limit of half the int range,
        // so the measured height is not clipped and sums on it stay in range.
        const QRect needed =
            fm.boundingRect(QRect(0, 0, area.width(), std::numeric_limits<int>::max() / 2),
                            int(label.alignment()) | Qt::TextWordWrap, text);
        return needed.width() <= area.width() && needed.height() <= area.height();
    }
    // Unwrapped text must fit in width with tabs expanded; several lines must fit as whole line
    // boxes, while a single line needs only its ink to fit.
    return fm.boundingRect(QRect(), Qt::TextExpandTabs, text).width() <= area.width() &&
           (text.contains(u'\n') ? fm.boundingRect(QRect(), 0, text).height() <= area.height()
                                 : inkFitsHeight(fm, text, area.height()));
}

bool buttonFits(const QAbstractButton& button, const QString& text, const QFontMetrics& fm)
{
    QStyleOptionButton option;
    option.initFrom(&button);
    option.text = text;
    const bool radio = qobject_cast<const QRadioButton*>(&button) != nullptr;
    // A radio button is measured against the room beside its indicator; a push button against its
    // contents, less half the style's button margin on each side.
    QRect area = button.style()->subElementRect(
        radio ? QStyle::SE_RadioButtonContents : QStyle::SE_PushButtonContents, &option, &button);
    if (!radio) {
        // The style keeps a margin between the frame and the caption.
        const int margin = button.style()->pixelMetric(QStyle::PM_ButtonMargin, &option, &button);
        area.adjust(margin / 2, 0, -margin / 2, 0);
    }
    return fm.horizontalAdvance(text) <= area.width() && inkFitsHeight(fm, text, area.height());
}

// Shrinks the caption of the control it watches, before each paint, as far as it must.
class CaptionKeeper : public QObject
{
  public:
    // Parented to the control, so it is deleted with it. m_largest is the designed font's size in
    // pixels and is the ceiling of every search.
    CaptionKeeper(QWidget* control, const QFont& designed)
        : QObject(control), m_designed(designed), m_largest(QFontInfo(designed).pixelSize())
    {
    }

    void apply(QWidget& control)
    {
        const QString text = captionOf(control);
        // A caption and size unchanged since the last run need no new search.
        if (text == m_text && control.size() == m_size) return;
        m_text = text;
        m_size = control.size();
        QFont font = m_designed;
        const int size = fittingPixelSize(control, text, m_designed, m_largest);
        // At the full size the designed font is used as it is, so it keeps its own size unit.
        if (size != m_largest) font.setPixelSize(size);
        if (control.font() != font) control.setFont(font);
    }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint) apply(*static_cast<QWidget*>(watched));
        // Returns false so the paint goes on, now with the adjusted font.
        return false;
    }

  private:
    QFont m_designed;
    int m_largest;
    QString m_text;
    QSize m_size;
};

} // namespace

QString captionOf(const QWidget& control)
{
    if (const auto* label = qobject_cast<const QLabel*>(&control)) return label->text();
    if (const auto* button = qobject_cast<const QAbstractButton*>(&control)) return button->text();
    // Any control other than a label or button has an empty caption.
    return {};
}

bool fits(const QWidget& control, const QString& text, const QFont& font)
{
    const QFontMetrics fm(font);
    if (const auto* label = qobject_cast<const QLabel*>(&control))
        return labelFits(*label, text, fm);
    if (const auto* button = qobject_cast<const QAbstractButton*>(&control))
        return buttonFits(*button, text, fm);
    // Any other control counts as fitting, so it keeps its largest size.
    return true;
}

int fittingPixelSize(const QWidget& control, const QString& text, const QFont& font, int largest)
{
    QFont f = font;
    int size = largest;
    // Counts down one pixel at a time; at 6 the search stops unchecked, so a caption that never
    // fits gets 6, and a largest of 6 or less is returned as it is. For example, with a largest of
    // 13 and a first fit at 11, the result is 11.
    for (; size > kSmallestPixelSize; --size) {
        f.setPixelSize(size);
        if (fits(control, text, f)) break;
    }
    return size;
}

void keepWhole(QWidget* control)
{
    auto* keeper = new CaptionKeeper(control, control->font());
    control->installEventFilter(keeper);
    // Applied once now, so the control is right before its first paint.
    keeper->apply(*control);
}

} // namespace vp::caption
