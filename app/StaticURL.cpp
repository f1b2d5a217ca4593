/*
 * Turns a label into a link by routing Qt's show, enter, leave and mouse events to its Event_
 * handlers. fromEventLoop calls each handler, catches any std::exception that escapes it and
 * reports it with reportUnhandled. On a RuntimeException, each handler first adds its own name to
 * the report path and then rethrows. A press is claimed by Event_MouseDown, and only a claimed
 * press passes its release on to Event_MouseUp.
 */
#include "app/StaticURL.h"

#include "platform/Exceptions.h"
#include "platform/Platform.h"
#include "platform/Report.h"
#include "platform/ReportGate.h"

#include <QMouseEvent>

namespace vp {

namespace {
const QColor kBlue(0x00, 0x00, 0xFF);
const QColor kMagenta(0xFF, 0x00, 0xFF);
} // namespace

void reportUnhandled(const std::exception& e)
{
    // The message box shows the exception's type name, a line break and the exception's own text,
    // while the debug log records only the type name.
    const QString text = QStringLiteral("An exception of class ") + exceptionTypeName(e) +
                         QStringLiteral(" was not handled.") + kLineEnd +
                         QString::fromLocal8Bit(e.what());
    platform().debugLog(QStringLiteral("Unhandled exception: ") + exceptionTypeName(e));
    platform().messageBox(text);
}

StaticURL::StaticURL(QWidget* parent) : QLabel(parent)
{
    setTextFormat(Qt::PlainText);
}

QColor StaticURL::textColor() const
{
    return palette().color(QPalette::WindowText);
}

void StaticURL::setTextColor(const QColor& color)
{
    QPalette pal = palette();
    pal.setColor(QPalette::WindowText, color);
    setPalette(pal);
}

void StaticURL::Event_Open()
{
    // The flag is set before the styling is tried, so a later show never runs Open again, even if
    // this attempt throws.
    m_opened = true;
    try {
        setTextColor(kBlue);
        QFont f = font();
        f.setUnderline(true);
        setFont(f);
        emit Open();
    } catch (RuntimeException& e) {
        // The rethrown exception carries this handler's name up to fromEventLoop, which reports
        // it.
        report::appendPath(e, QStringLiteral("StaticURL.Open"));
        throw;
    }
}

void StaticURL::Event_MouseEnter()
{
    try {
        setTextColor(kMagenta);
    } catch (RuntimeException& e) {
        report::appendPath(e, QStringLiteral("StaticURL.MouseEnter"));
        throw;
    }
}

void StaticURL::Event_MouseExit()
{
    try {
        setTextColor(kBlue);
    } catch (RuntimeException& e) {
        report::appendPath(e, QStringLiteral("StaticURL.MouseExit"));
        throw;
    }
}

bool StaticURL::Event_MouseDown(int, int)
{
    try {
        setTextColor(kBlue);
        return true;
    } catch (...) {
        // Unlike the other handlers, this one reports the failure itself and does not rethrow;
        // returning false leaves the press to QLabel, so the release never reaches Event_MouseUp.
        report::customControl(QStringLiteral("Static URL"), QStringLiteral("Event Name"),
                              QStringLiteral("MouseDown"));
        return false;
    }
}

void StaticURL::Event_MouseUp(int x, int y)
{
    try {
        // Only a release strictly inside the label counts.
        if (x > 0 && y > 0 && x < width() && y < height()) {
            const QString address = URL.isEmpty() ? text() : URL;
            // With no browser to take it, the user is told so; nothing has failed in here.
            if (!platform().openUrl(address))
                platform().messageBox(QStringLiteral("The address could not be opened: ") +
                                      address);
        }
        // Blue is restored after every claimed release, whether or not the address was opened.
        setTextColor(kBlue);
    } catch (RuntimeException& e) {
        report::appendPath(e, QStringLiteral("StaticURL.MouseUp"));
        throw;
    }
}

template <class F> void StaticURL::fromEventLoop(F&& handler)
{
    try {
        handler();
    } catch (const std::exception& e) {
        reportUnhandled(e);
    }
}

void StaticURL::showEvent(QShowEvent* event)
{
    QLabel::showEvent(event);
    // Only the first show runs Open; m_opened keeps later shows from running it again.
    if (!m_opened) fromEventLoop([this] { Event_Open(); });
}

void StaticURL::enterEvent(QEnterEvent* event)
{
    QLabel::enterEvent(event);
    fromEventLoop([this] { Event_MouseEnter(); });
}

void StaticURL::leaveEvent(QEvent* event)
{
    QLabel::leaveEvent(event);
    fromEventLoop([this] { Event_MouseExit(); });
}

void StaticURL::mousePressEvent(QMouseEvent* event)
{
    // The position is relative to the label and is rounded to whole pixels.
    const QPoint p = event->position().toPoint();
    m_pressClaimed = Event_MouseDown(p.x(), p.y());
    if (m_pressClaimed)
        event->accept();
    else
        QLabel::mousePressEvent(event);
}

void StaticURL::mouseReleaseEvent(QMouseEvent* event)
{
    if (!m_pressClaimed) {
        QLabel::mouseReleaseEvent(event);
        return;
    }
    // The claim is cleared before the release is handled, so the next release without a claimed
    // press goes to QLabel.
    m_pressClaimed = false;
    const QPoint p = event->position().toPoint();
    // The scope is held on the label's window until the release has been handled.
    const ActionScope action(window());
    fromEventLoop([this, p] { Event_MouseUp(p.x(), p.y()); });
    event->accept();
}

} // namespace vp
