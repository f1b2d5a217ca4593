#pragma once
// The about box: the program's name, version, description, credits, copyright notice, release
// date and a link to its home page, in a small window of fixed size.
#include <QWidget>

#include <vector>

class QLabel;
class QPlainTextEdit;

namespace vp {

class StaticURL;

class AquaAboutBox : public QWidget
{
    Q_OBJECT
  public:
    // With `openNow` false the controls stay empty until openControls() runs.
    explicit AquaAboutBox(QWidget* parent = nullptr, bool openNow = true);

    // The open about box, or a new one (deleted when it closes).
    static AquaAboutBox* sharedInstance();

    // The home page's caption and address.
    static const QString kHomePageCaption;
    static const QString kHomePageAddress;

    QWidget* Icon32() const { return m_Icon32; }
    QLabel* name() const { return m_name; }
    QLabel* version() const { return m_version; }
    QLabel* description() const { return m_description; }
    QPlainTextEdit* credits() const { return m_credits; }
    QLabel* copyright() const { return m_copyright; }
    StaticURL* homePage() const { return m_homePage; }
    QLabel* stReleaseDate() const { return m_stReleaseDate; }

    void name_Open(QLabel* c);
    void version_Open(QLabel* c);
    void description_Open(QLabel* c);
    void credits_Open(QPlainTextEdit* c);
    void copyright_Open(QLabel* c);
    void homePage_Open(StaticURL* c);
    void stReleaseDate_Open(QLabel* c);
    void Event_Open();
    // Hides `c` and lifts it and every control after it by the distance to its successor,
    // shrinking the window to match.
    void hideControl(QWidget* c);

    // The window's controls in their order.
    const std::vector<QWidget*>& controls() const { return m_controls; }
    // The home page's caption and address as homePage_Open uses them (tests change them).
    QString homePageCaption = kHomePageCaption;
    QString homePageAddress = kHomePageAddress;

    // Runs the controls' Open handlers, in control order, then the window's own.
    void openControls();

  private:
    void Layout();
    void CreateControls();
    void _CreateControls0();

    std::vector<QWidget*> m_controls;
    QWidget* m_Icon32 = nullptr;
    QLabel* m_name = nullptr;
    QLabel* m_version = nullptr;
    QLabel* m_description = nullptr;
    QPlainTextEdit* m_credits = nullptr;
    QLabel* m_copyright = nullptr;
    StaticURL* m_homePage = nullptr;
    QLabel* m_stReleaseDate = nullptr;
};

} // namespace vp
