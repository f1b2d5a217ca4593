#include "app/ToolTips.h"

#include <QEvent>
#include <QHelpEvent>
#include <QStringList>
#include <QStyle>
#include <QTextLayout>
#include <QToolTip>
#include <QWidget>

namespace vp {

namespace {

// Shows the tooltip of the control it watches, wrapped, in place of the one-line tooltip.
class NarrowToolTip : public QObject
{
  public:
    using QObject::QObject;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::ToolTip) return false;
        auto* control = static_cast<QWidget*>(watched);
        const QString text = control->toolTip();
        if (text.isEmpty()) return false;
        // The tooltip's label adds its frame, a margin of one pixel beyond it on each side,
        // and an indent; what is left of the width holds the text, with a little to spare.
        const int frame = control->style()->pixelMetric(QStyle::PM_ToolTipLabelFrameWidth);
        const int room = kToolTipWidth - 2 * (frame + 1) - 8;
        QToolTip::showText(static_cast<QHelpEvent*>(event)->globalPos(),
                           wrappedToolTip(text, QToolTip::font(), room), control, QRect(),
                           control->toolTipDuration());
        return true;
    }
};

} // namespace

QString wrappedToolTip(const QString& text, const QFont& font, int width)
{
    QStringList lines;
    for (const QString& paragraph : text.split(QLatin1Char('\n'))) {
        QTextLayout layout(paragraph, font);
        QTextOption option;
        option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        layout.setTextOption(option);
        layout.beginLayout();
        int laid = 0;
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            line.setLineWidth(width);
            // The blank where a line breaks ends the line before it.
            QString part = paragraph.mid(line.textStart(), line.textLength());
            while (part.endsWith(QLatin1Char(' ')))
                part.chop(1);
            lines << part;
            ++laid;
        }
        layout.endLayout();
        if (laid == 0) lines << QString();
    }
    return lines.join(QLatin1Char('\n'));
}

void keepToolTipNarrow(QWidget* control)
{
    control->installEventFilter(new NarrowToolTip(control));
}

} // namespace vp
