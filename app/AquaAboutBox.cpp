/*
 * Builds the about box as a fixed-size window of controls with placeholder captions, then fills
 * each control through its own Open handler, which reports a run-time failure with a path naming
 * that handler. Every control's geometry is set by hand. m_controls keeps the controls in one
 * order, which sets the tab chain and guides hideControl when it closes up the gap a hidden
 * control leaves and shrinks the window. One box is shared: sharedInstance makes one when none is
 * open, and the box is deleted when it closes.
 */
#include "app/AquaAboutBox.h"

#include "app/StaticURL.h"
#include "platform/Exceptions.h"
#include "platform/Platform.h"
#include "platform/Ref.h"
#include "platform/Report.h"

#include <QApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPointer>

namespace vp {

namespace {

const QString kName = QStringLiteral("VornskelPrintMacPC");
const QString kDescription =
    QStringLiteral("VornskelPrintMacPC will print on paper the designs created in VornskelSP");
// Set into the read-only, scrolling credits area by credits_Open; the blank lines are kept there
// as written.
const QString kCredits = QStringLiteral(
    "VornskelPrintMacPC is distributed free of charge, as is, together with VornskelSP.\n"
    "\n"
    "Please send your comments and error reports to vornskel@example.org.\n"
    "\n"
    "Look out for updates: follow @VornskelDesign for news of new versions.\n"
    "\n"
    "The manual is on the web site, which the link below opens.");
const QString kCopyright = QStringLiteral("Copyright \u00A9 2016 Vornskel Design");
const QString kReleaseDate = QStringLiteral("Most Recent Release Date: Sept 5, 2016");

// Guarded pointer to the shared box: it turns null once the box deletes itself on close, so
// sharedInstance then builds a fresh one.
QPointer<AquaAboutBox> s_openAbout;

// A copy of the system font at 85% of its point size, used for every caption but the name; for
// example 13 pt gives 11.05 pt.
QFont smallSystemFont(const QFont& system)
{
    QFont f = system;
    f.setPointSizeF(system.pointSizeF() * 0.85);
    return f;
}

// Labels take their text as plain text, so no caption is read as markup; they are centred
// horizontally and top-aligned, and they fill their background from the palette.
QLabel* makeLabel(QWidget* parent, const QString& caption, const QFont& font, bool wrap,
                  const QColor& color)
{
    auto* label = new QLabel(caption, parent);
    label->setTextFormat(Qt::PlainText);
    label->setFont(font);
    label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    label->setWordWrap(wrap);
    label->setAutoFillBackground(true);
    QPalette pal = label->palette();
    pal.setColor(QPalette::WindowText, color);
    label->setPalette(pal);
    return label;
}

// Re-raises a run-time failure of a field handler with its path.
template <class F> void withPath(const char* path, F&& body)
{
    // Only a RuntimeException gets the handler's path added before it is rethrown; any other
    // exception passes through unchanged.
    try {
        body();
    } catch (RuntimeException& e) {
        report::appendPath(e, QLatin1String(path));
        throw;
    }
}

} // namespace

const QString AquaAboutBox::kHomePageCaption = QStringLiteral("VornskelPrint home page");
const QString AquaAboutBox::kHomePageAddress = QStringLiteral("https://vornskel.example.org/print");

// Layout must come before CreateControls, since the controls' fonts are taken from the window's
// own; the Open handlers come last and replace the placeholder captions.
AquaAboutBox::AquaAboutBox(QWidget* parent, bool openNow) : QWidget(parent)
{
    Layout();
    CreateControls();
    if (openNow) openControls();
}

void AquaAboutBox::Layout()
{
    setObjectName(QStringLiteral("AquaAboutBox"));
    setWindowTitle(QString());
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    // Fixed size: it cannot be resized.
    setFixedSize(315, 377);
    // Centred on the main screen.
    const QRect screen = platform().availableScreenGeometry();
    // Integer halves of the free space: on a screen area at (0, 25) of 1440 by 875, the box goes
    // to (562, 274).
    move(screen.x() + (screen.width() - width()) / 2,
         screen.y() + (screen.height() - height()) / 2);
}

void AquaAboutBox::CreateControls()
{
    _CreateControls0();
}

// Each control is made with a placeholder caption, which its Open handler replaces unless openNow
// was false.
void AquaAboutBox::_CreateControls0()
{
    const QFont system = font();
    const QFont small = smallSystemFont(system);
    const QColor black(0, 0, 0);

    // An empty 48-by-48 widget holding the icon's place in the layout and in the control order.
    m_Icon32 = new QWidget(this);
    m_Icon32->setObjectName(QStringLiteral("Icon32"));
    m_Icon32->setGeometry(130, 20, 48, 48);

    QFont bold = system;
    bold.setBold(true);
    m_name = makeLabel(this, QStringLiteral("APP_NAME"), bold, false, black);
    m_name->setObjectName(QStringLiteral("name"));
    m_name->setGeometry(24, 84, 267, 19);

    // &h999900 at transparency 153 of 255.
    m_version = makeLabel(this, QStringLiteral("app.longVersion"), small, false,
                          QColor(0x99, 0x99, 0x00, 255 - 153));
    m_version->setObjectName(QStringLiteral("version"));
    m_version->setGeometry(24, 111, 267, 14);

    m_description = makeLabel(this, QStringLiteral("ABOUT_BOX_DESCRIPTION"), small, true, black);
    m_description->setObjectName(QStringLiteral("description"));
    m_description->setGeometry(24, 131, 267, 39);

    // Read-only, with Tab moving the focus on rather than staying in the text; the transparent
    // base lets the window's background show behind the credits.
    m_credits = new QPlainTextEdit(QStringLiteral("ABOUT_BOX_CREDITS"), this);
    m_credits->setObjectName(QStringLiteral("credits"));
    m_credits->setGeometry(24, 182, 267, 96);
    m_credits->setFont(small);
    m_credits->setReadOnly(true);
    m_credits->setTabChangesFocus(true);
    m_credits->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_credits->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    {
        QPalette pal = m_credits->palette();
        pal.setColor(QPalette::Text, black);
        pal.setColor(QPalette::Base, Qt::transparent);
        m_credits->setPalette(pal);
    }

    m_copyright =
        makeLabel(this, QStringLiteral("COPYRIGHT_PREFIX + AUTHOR_NAME"), small, true, black);
    m_copyright->setObjectName(QStringLiteral("copyright"));
    m_copyright->setGeometry(24, 326, 267, 14);

    // The link is underlined, coloured and given a pointing-hand cursor; its Open signal runs
    // homePage_Open, which sets its caption and address.
    m_homePage = new StaticURL(this);
    m_homePage->setObjectName(QStringLiteral("homePage"));
    m_homePage->setText(QStringLiteral("APP_HOME_PAGE_STRING"));
    {
        QFont f = small;
        f.setUnderline(true);
        m_homePage->setFont(f);
        m_homePage->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        m_homePage->setAutoFillBackground(true);
        QPalette pal = m_homePage->palette();
        pal.setColor(QPalette::WindowText, QColor(0x66, 0x66, 0xFF));
        m_homePage->setPalette(pal);
    }
    m_homePage->setGeometry(24, 343, 267, 14);
    m_homePage->setCursor(Qt::PointingHandCursor);
    connect(m_homePage, &StaticURL::Open, this, [this] { homePage_Open(m_homePage); });

    m_stReleaseDate =
        makeLabel(this, QStringLiteral("RELEASE_DATE_TITLE + RELEASE_DATE"), small, false, black);
    m_stReleaseDate->setObjectName(QStringLiteral("stReleaseDate"));
    m_stReleaseDate->setGeometry(24, 294, 267, 20);

    m_controls = {m_Icon32,  m_name,      m_version,  m_description,
                  m_credits, m_copyright, m_homePage, m_stReleaseDate};
    for (std::size_t i = 1; i < m_controls.size(); ++i)
        setTabOrder(m_controls[i - 1], m_controls[i]);
}

// Fills the controls in list order, except the release date, which follows the link; the window's
// own Open event runs last.
void AquaAboutBox::openControls()
{
    name_Open(m_name);
    version_Open(m_version);
    description_Open(m_description);
    credits_Open(m_credits);
    copyright_Open(m_copyright);
    m_homePage->Event_Open();
    stReleaseDate_Open(m_stReleaseDate);
    Event_Open();
}

void AquaAboutBox::name_Open(QLabel* c)
{
    withPath("AquaAboutBox.Name.Open", [&] { deref(c).setText(kName); });
}

void AquaAboutBox::version_Open(QLabel* c)
{
    withPath("AquaAboutBox.Version.Open",
             [&] { deref(c).setText(QCoreApplication::applicationVersion()); });
}

void AquaAboutBox::description_Open(QLabel* c)
{
    withPath("AquaAboutBox.Description.Open", [&] { deref(c).setText(kDescription); });
}

void AquaAboutBox::credits_Open(QPlainTextEdit* c)
{
    withPath("AquaAboutBox.Credits.Open", [&] { deref(c).setPlainText(kCredits); });
}

void AquaAboutBox::copyright_Open(QLabel* c)
{
    withPath("AquaAboutBox.Copyright.Open", [&] { deref(c).setText(kCopyright); });
}

void AquaAboutBox::stReleaseDate_Open(QLabel* c)
{
    withPath("AquaAboutBox.StReleaseDate.Open", [&] { deref(c).setText(kReleaseDate); });
}

// The caption comes from homePageCaption; when that is empty the address itself is shown, and when
// the address is empty the link is hidden and the window closes up.
void AquaAboutBox::homePage_Open(StaticURL* c)
{
    withPath("AquaAboutBox.HomePage.Open", [&] {
        StaticURL& link = deref(c);
        link.setText(homePageCaption);
        link.URL = homePageAddress;
        if (link.text().isEmpty()) link.setText(link.URL);
        if (link.URL.isEmpty()) hideControl(&link);
    });
}

void AquaAboutBox::Event_Open() {}

void AquaAboutBox::hideControl(QWidget* c)
{
    withPath("AquaAboutBox.HideControl", [&] {
        QWidget& control = deref(c);
        // An already hidden control leaves the layout and size unchanged.
        if (control.isHidden()) return;
        std::size_t k = 0;
        while (k < m_controls.size() && m_controls[k] != c)
            ++k;
        // A control not in the list, or the last one in it, has no successor to measure against,
        // so it is rejected.
        if (k + 1 >= m_controls.size())
            throw OutOfBoundsException(QStringLiteral("no control follows it in the window"));
        // The gap to the next control in list order. For the link (y 343) the next is the release
        // date (y 294), so d is -51 and the first branch runs.
        int d = m_controls[k + 1]->y() - control.y();
        if (d <= 0) {
            // The next control in the list is not below this one (the link is the lowest row
            // on screen): close up by the distance to the row above it, so nothing moves down.
            int above = 0;
            for (QWidget* w : m_controls)
                if (w != c && !w->isHidden() && w->y() < control.y())
                    above = std::max(above, w->y());
            d = control.y() - above;
            control.hide();
            for (QWidget* w : m_controls)
                if (w != c && w->y() > control.y()) w->move(w->x(), w->y() - d);
        } else {
            control.hide();
            // Every control from this one to the end of the list moves up by d, including the
            // hidden control itself.
            for (std::size_t i = k; i < m_controls.size(); ++i)
                m_controls[i]->move(m_controls[i]->x(), m_controls[i]->y() - d);
        }
        setFixedSize(width(), height() - d);
    });
}

// Marked to delete itself on close, so closing the box clears s_openAbout and frees its controls.
AquaAboutBox* AquaAboutBox::sharedInstance()
{
    if (!s_openAbout) {
        auto* box = new AquaAboutBox();
        box->setAttribute(Qt::WA_DeleteOnClose);
        s_openAbout = box;
    }
    return s_openAbout;
}

} // namespace vp
