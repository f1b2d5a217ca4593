#include "platform/ReportGate.h"

#include "platform/Platform.h"

#include <QApplication>
#include <QList>
#include <QPointer>
#include <QSet>
#include <QTimer>
#include <QWidget>

namespace vp {

// Holds the reports of the action under way and lets them through when it ends.
class ReportGate
{
  public:
    static ReportGate& instance()
    {
        static ReportGate gate;
        return gate;
    }

    void box(const QString& text)
    {
        if (!gathering()) {
            platform().showMessageBox(text, resolvedParent(nullptr));
            return;
        }
        for (Report& r : m_pending) {
            if (r.isBox && r.text == text) {
                ++r.count;
                return;
            }
        }
        m_pending.append({true, text, 1, innermostWindow()});
    }

    void log(const QString& line)
    {
        if (!gathering()) {
            platform().writeDebugLog(line);
            return;
        }
        m_pending.append({false, line, 1, nullptr});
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

    void closeRedraw()
    {
        close();
        if (m_depth == 0 && !m_flushing && !m_pending.isEmpty()) restartSettle();
    }

  private:
    struct Report
    {
        bool isBox;
        QString text;
        int count;
        QPointer<QWidget> parent;
    };

    bool gathering() const { return m_depth > 0; }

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
        if (parent) return parent->window();
        return QApplication::activeWindow();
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

  public:
    void settled()
    {
        // Inside an action the reports go out with that action's own, when it ends.
        if (m_depth == 0 && !m_flushing) flush();
    }

  private:
    // Shows what was gathered, in order. A box's own event loop may deliver paints and
    // resizes that add reports; they join the queue, and a text already shown is not shown
    // again until the queue has run dry.
    void flush()
    {
        if (m_settle) m_settle->stop();
        m_flushing = true;
        QSet<QString> shown;
        struct Reset
        {
            bool& flag;
            ~Reset() { flag = false; }
        } reset{m_flushing};
        while (!m_pending.isEmpty()) {
            const Report r = m_pending.takeFirst();
            if (!r.isBox) {
                platform().writeDebugLog(r.text);
                continue;
            }
            if (shown.contains(r.text)) continue;
            shown.insert(r.text);
            const QString text = r.count > 1 ? r.text + kLineEnd + shownTimesLine(r.count) : r.text;
            platform().showMessageBox(text, resolvedParent(r.parent));
        }
    }

    int m_depth = 0;
    bool m_flushing = false;
    QList<QPointer<QWidget>> m_windows;
    QList<Report> m_pending;
    QPointer<QTimer> m_settle;
};

QString shownTimesLine(int count)
{
    return QStringLiteral("(shown %1 times)").arg(count);
}

void Platform::messageBox(const QString& text)
{
    ReportGate::instance().box(text);
}

void Platform::debugLog(const QString& line)
{
    ReportGate::instance().log(line);
}

ActionScope::ActionScope(QWidget* window)
{
    ReportGate::instance().openAction(window);
}

ActionScope::~ActionScope()
{
    // A box that cannot be shown must not take the program down from a destructor.
    try {
        ReportGate::instance().closeAction();
    } catch (...) {
    }
}

RedrawScope::RedrawScope(QWidget* window)
{
    ReportGate::instance().openRedraw(window);
}

RedrawScope::~RedrawScope()
{
    try {
        ReportGate::instance().closeRedraw();
    } catch (...) {
    }
}

void settleRedrawReports()
{
    ReportGate::instance().settled();
}

} // namespace vp
