#pragma once
// Answers the help window when it is shown modally: records what it shows, then presses
// "Done" (or does what the test asks), so no test waits on it.
#include "app/winHelp.h"

#include <QApplication>
#include <QPushButton>
#include <QRect>
#include <QTimer>

#include <functional>

namespace vp::testing {

struct HelpSeen
{
    int shown = 0;
    QRect frame; // position and size as set before showing
    QString title;
    QString plainText;
    bool modal = false;
};

// Watches for a modal help window until `stop` is destroyed; each one seen is recorded in
// `seen` and then handled by `answer` (by default: press Done).
class HelpAnswerer : public QObject
{
  public:
    explicit HelpAnswerer(HelpSeen& seen, std::function<void(winHelp&)> answer = {})
        : m_seen(seen), m_answer(std::move(answer))
    {
        connect(&m_timer, &QTimer::timeout, this, [this] { poll(); });
        m_timer.start(5);
    }

  private:
    void poll()
    {
        auto* w = qobject_cast<winHelp*>(QApplication::activeModalWidget());
        if (!w || !w->isVisible()) return;
        ++m_seen.shown;
        m_seen.frame = QRect(w->pos(), w->size());
        m_seen.title = w->windowTitle();
        m_seen.plainText = w->hvHelpInfo()->toPlainText();
        m_seen.modal = w->isModal();
        if (m_answer)
            m_answer(*w);
        else
            w->pbDismiss()->click();
    }

    HelpSeen& m_seen;
    std::function<void(winHelp&)> m_answer;
    QTimer m_timer;
};

} // namespace vp::testing
