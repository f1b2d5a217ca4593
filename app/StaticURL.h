#pragma once
// A label that behaves as a hyperlink: blue and underlined, magenta under the mouse, and a
// press released inside it opens its address in the default browser.
#include <QColor>
#include <QLabel>

namespace vp {

class StaticURL : public QLabel
{
    Q_OBJECT
  public:
    explicit StaticURL(QWidget* parent = nullptr);

    // The address to open; while empty, the label's own text serves.
    QString URL;

    void Event_Open();
    void Event_MouseEnter();
    void Event_MouseExit();
    // Claims the press (true), so the matching release comes to Event_MouseUp.
    bool Event_MouseDown(int x, int y);
    void Event_MouseUp(int x, int y);

    QColor textColor() const;
    bool isOpened() const { return m_opened; }

  signals:
    // The label has styled itself: the holding window may now fill it in.
    void Open();

  protected:
    void showEvent(QShowEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

  private:
    void setTextColor(const QColor& color);
    // Runs a handler from the event loop, where a failure can go no further.
    template <class F> void fromEventLoop(F&& handler);

    bool m_opened = false;
    bool m_pressClaimed = false;
};

// Where a failure that no handler of ours reports ends when it reaches the event loop.
void reportUnhandled(const std::exception& e);

} // namespace vp
