#pragma once
// The help window: one topic's HTML text in a viewer and a "Done" button.
#include <QDialog>
#include <QTextBrowser>

class QMenuBar;
class QPushButton;

namespace vp {

// The viewer of help pages: built-in text only, so it fetches nothing and follows no link.
class HelpViewer : public QTextBrowser
{
    Q_OBJECT
  public:
    explicit HelpViewer(QWidget* parent = nullptr);
    QVariant loadResource(int type, const QUrl& name) override;
};

class winHelp : public QDialog
{
    Q_OBJECT
  public:
    explicit winHelp(QWidget* parent = nullptr);

    HelpViewer* hvHelpInfo() const { return m_hvHelpInfo; }
    QPushButton* pbDismiss() const { return m_pbDismiss; }
    // The window's own Edit menu (Copy, Select All), made where the desktop has no menu bar
    // of its own: the main window's bar cannot be reached while help is modal. Else nullptr.
    // Its items, like the shared bar's, act on the viewer, wherever the focus is.
    QMenuBar* editMenuBar() const { return m_editMenuBar; }
    // Height of that menu bar above the controls; 0 without it.
    int contentTop() const { return m_contentTop; }
    void pbDismiss_Action();

    // The help window that is open, or a new one (deleted when it closes).
    static winHelp* sharedInstance();

  protected:
    void resizeEvent(QResizeEvent* event) override;

  private:
    void Layout();
    void CreateControls();
    void _CreateControls0();
    void makeEditMenuBar();

    HelpViewer* m_hvHelpInfo = nullptr;
    QPushButton* m_pbDismiss = nullptr;
    QMenuBar* m_editMenuBar = nullptr;
    int m_contentTop = 0;
};

} // namespace vp
