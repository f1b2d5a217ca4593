#include "platform/ReportGate.h"

#include "platform/Platform.h"

#include <QApplication>
#include <QHash>
#include <QList>
#include <QLocale>
#include <QPointer>
#include <QSet>
#include <QTimer>
#include <QWidget>

namespace vp {

// Holds the reports of the action under way and lets them through when it ends.
class ReportGate
{
  public:
    static ReportGate& sharedInstance()
    {
        static ReportGate gate;
        return gate;
    }

    void box(const QString& text)
    {
        if (m_quiet > 0 && m_boxCounts.contains(text)) return;
        if (m_depth == 0) {
            platform().showMessageBox(text, resolvedParent(nullptr));
            return;
        }
        // Only the first of identical boxes waits in the queue; the others count.
        if (const auto seen = m_boxCounts.find(text); seen != m_boxCounts.end()) {
            ++*seen;
            return;
        }
        m_boxCounts.insert(text, 1);
        m_pending.append({true, text, innermostWindow()});
    }

    void log(const QString& line)
    {
        if (m_quiet > 0 && m_logLines.contains(line)) return;
        if (m_depth == 0) {
            platform().writeDebugLog(line);
            return;
        }
        m_logLines.insert(line);
        m_pending.append({false, line, nullptr});
    }

    void openAction(QWidget* window)
    {
        // A redraw that settled while nothing else ran is an action of its own: it is shown
        // before this one begins.
        if (m_depth == 0 && !m_flushing && !m_pending.isEmpty()) flush();
        open(window);
    }

    void closeAction()
    {
        close();
        if (m_depth == 0 && !m_flushing) flush();
    }

    void openRedraw(QWidget* window) { open(window); }

    void quieten(bool on) { m_quiet += on ? 1 : -1; }

    void closeRedraw()
    {
        close();
        if (m_depth == 0 && !m_flushing && !m_pending.isEmpty()) restartSettle();
    }

    void settled()
    {
        // Inside an action the reports go out with that action's own, when it ends.
        if (m_depth == 0 && !m_flushing) flush();
    }

  private:
    struct Report
    {
        bool isBox;
        QString text;
        QPointer<QWidget> parent;
    };

    void open(QWidget* window)
    {
        ++m_depth;
        m_windows.append(window);
    }

    void close()
    {
        --m_depth;
        if (!m_windows.isEmpty()) m_windows.removeLast();
    }

    QWidget* innermostWindow() const
    {
        for (auto it = m_windows.crbegin(); it != m_windows.crend(); ++it)
            if (*it) return it->data();
        return nullptr;
    }

    static QWidget* resolvedParent(QWidget* parent)
    {
        return parent ? parent->window() : QApplication::activeWindow();
    }

    void restartSettle()
    {
        if (!QCoreApplication::instance()) {
            flush();
            return;
        }
        if (!m_settle) {
            m_settle = new QTimer(QCoreApplication::instance());
            m_settle->setSingleShot(true);
            m_settle->setInterval(kRedrawSettleMs);
            QObject::connect(m_settle, &QTimer::timeout, m_settle, [this] { settled(); });
        }
        m_settle->start();
    }

    // Shows what was gathered, in order. A box's own event loop may deliver paints and
    // resizes that add reports: they join the queue, and a text already shown in this action
    // is not shown again.
    void flush()
    {
        if (m_settle) m_settle->stop();
        m_flushing = true;
        struct Done
        {
            ReportGate& gate;
            ~Done()
            {
                gate.m_flushing = false;
                gate.m_boxCounts.clear();
                gate.m_logLines.clear();
            }
        } done{*this};
        int shown = 0;
        int notShown = 0;
        QPointer<QWidget> lastParent;
        while (!m_pending.isEmpty()) {
            const Report r = m_pending.takeFirst();
            if (!r.isBox) {
                platform().writeDebugLog(r.text);
                continue;
            }
            const int count = m_boxCounts.value(r.text, 1);
            // Past the action's share of boxes a message goes to the debug log only, where the
            // closing box says it is.
            if (shown == kMaxBoxesPerAction) {
                notShown += count;
                lastParent = r.parent;
                platform().writeDebugLog(count > 1 ? r.text + kLineEnd + timesLine(count) : r.text);
                continue;
            }
            ++shown;
            const QString text = count > 1 ? r.text + kLineEnd + shownTimesLine(count) : r.text;
            platform().showMessageBox(text, resolvedParent(r.parent));
        }
        if (notShown > 0)
            platform().showMessageBox(moreMessagesText(notShown), resolvedParent(lastParent));
    }

    int m_depth = 0;
    int m_quiet = 0; // open QuietScopes
    bool m_flushing = false;
    QList<QPointer<QWidget>> m_windows;
    QList<Report> m_pending;
    // How often each box text came in the action under way, and its debug-log lines: what a
    // quiet scope does not say again.
    QHash<QString, int> m_boxCounts;
    QSet<QString> m_logLines;
    QPointer<QTimer> m_settle;
};

namespace {
// Ending a scope may show boxes: one that cannot be shown must not take the program down from
// a destructor.
void closeScope(void (ReportGate::*close)()) noexcept
{
    try {
        (ReportGate::sharedInstance().*close)();
    } catch (...) {
    }
}
} // namespace

QString shownTimesLine(int count)
{
    return QStringLiteral("(shown %1 times)").arg(count);
}

QString timesLine(int count)
{
    return QStringLiteral("(%1 times)").arg(count);
}

QString moreMessagesText(int count)
{
    if (count == 1) return QStringLiteral("There was 1 more message. The debug log holds it.");
    return QStringLiteral("There were %1 more messages. The debug log holds them all.")
        .arg(QLocale(QLocale::English, QLocale::UnitedStates).toString(count));
}

void Platform::messageBox(const QString& text)
{
    ReportGate::sharedInstance().box(text);
}

void Platform::debugLog(const QString& line)
{
    ReportGate::sharedInstance().log(line);
}

ActionScope::ActionScope(QWidget* window)
{
    ReportGate::sharedInstance().openAction(window);
}

ActionScope::~ActionScope()
{
    closeScope(&ReportGate::closeAction);
}

RedrawScope::RedrawScope(QWidget* window)
{
    ReportGate::sharedInstance().openRedraw(window);
}

RedrawScope::~RedrawScope()
{
    closeScope(&ReportGate::closeRedraw);
}

QuietScope::QuietScope()
{
    ReportGate::sharedInstance().quieten(true);
}

QuietScope::~QuietScope()
{
    ReportGate::sharedInstance().quieten(false);
}

void settleRedrawReports()
{
    ReportGate::sharedInstance().settled();
}

} // namespace vp
