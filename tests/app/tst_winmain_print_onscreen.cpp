// What the screen shows while the main window prints, on a real X server: the window, with the
// report of the printer just chosen, and never the image of the print dialog that closed before
// the first page. Nothing turns the event loop during a job, so only what the window does itself
// as the job begins reaches the screen. Runs on the xcb platform (with-xvfb.sh).
#include "app/winMain.h"
#include "model/PrintFileTypes.h"
#include "platform/QtPlatform.h"
#include "platform/QtPrinterSetup.h"
#include "platform/testing/FakePlatform.h"
#include "platform/testing/FakePrinterSetup.h"
#include "tests/support/PrintFileSamples.h"
#include "tests/support/ShownMainWindow.h"
#include "tests/support/WinMainTestAccess.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QGuiApplication>
#include <QPlainTextEdit>
#include <QPrintDialog>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

using namespace vp;

namespace {

// A cross-section file of three stations, each on several sheets of an inch square.
QByteArray stationsFile()
{
    samples::CrossSection file;
    file.positions = QStringList{"100", "200", "300"};
    file.outline = [](int) {
        return samples::StationOutline{{{0, -60}, {80, 25}}, {{0, 100}, {80, 25}}};
    };
    return file.bytes();
}

// A design of both profiles, each on several sheets of an inch square.
QByteArray bowAndSternFile()
{
    return samples::profile("Bow & Stern", {"0\t15\t-8", "15\t12\t-6"},
                            {"0\t15\t-8", "30\t10\t-4"});
}

// What the screen shows over `rect` (global coordinates).
QImage onScreen(const QRect& rect)
{
    return QGuiApplication::primaryScreen()
        ->grabWindow(0, rect.x(), rect.y(), rect.width(), rect.height())
        .toImage()
        .convertToFormat(QImage::Format_RGB32);
}

// The share of the pixels of `a` and `b` within `part` (in their own coordinates) that differ.
double differing(const QImage& a, const QImage& b, const QRect& part)
{
    if (a.size() != b.size()) return 1.0;
    const QRect r = part.intersected(a.rect());
    if (r.isEmpty()) return 0.0;
    qint64 count = 0;
    for (int y = r.top(); y <= r.bottom(); ++y) {
        const auto* pa = reinterpret_cast<const QRgb*>(a.constScanLine(y));
        const auto* pb = reinterpret_cast<const QRgb*>(b.constScanLine(y));
        for (int x = r.left(); x <= r.right(); ++x)
            if (qRgb(qRed(pa[x]), qGreen(pa[x]), qBlue(pa[x])) !=
                qRgb(qRed(pb[x]), qGreen(pb[x]), qBlue(pb[x])))
                ++count;
    }
    return double(count) / (qint64(r.width()) * r.height());
}

// The screen over the window against the window's own rendering, at one moment of a job: the
// share of pixels that differ over the whole window and over the place the dialog had.
struct ScreenSeen
{
    QString when;
    double window = 1.0;
    double dialogPlace = 1.0;
    QImage seen;
    QImage drawn;
};

ScreenSeen lookAt(QWidget& w, const QString& when, const QRect& dialogPlace)
{
    ScreenSeen s;
    s.when = when;
    // The window as far as it lies on the screen.
    const QRect window = w.geometry().intersected(QGuiApplication::primaryScreen()->geometry());
    s.seen = onScreen(window);
    s.drawn = w.grab(QRect(window.topLeft() - w.geometry().topLeft(), window.size()))
                  .toImage()
                  .convertToFormat(QImage::Format_RGB32);
    s.window = differing(s.seen, s.drawn, s.drawn.rect());
    s.dialogPlace = differing(s.seen, s.drawn, dialogPlace.translated(-window.topLeft()));
    return s;
}

// The test double's printer on paper an inch square, which looks at the screen as the job's
// first page begins and as its second does.
class WatchedPrinter : public FakePrinterSetup
{
  public:
    std::function<void(const QString&)> look;
    WatchedPrinter()
    {
        chooseInchSquarePaper();
        onNextPage = [this](int page) {
            if (page == 2) look(QStringLiteral("page 2"));
        };
    }
    Ref<Graphics> beginJob() override
    {
        look(QStringLiteral("page 1"));
        return FakePrinterSetup::beginJob();
    }
};

} // namespace

class TestWinMainPrintOnScreen : public QObject
{
    Q_OBJECT
  private slots:
    void initTestCase();
    void closedPrintDialogIsGoneFromTheScreen_data();
    void closedPrintDialogIsGoneFromTheScreen();
};

void TestWinMainPrintOnScreen::initTestCase()
{
    PrintFileTypes::instantiateTypes();
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        QSKIP("needs an X server: run on the xcb platform");
}

void TestWinMainPrintOnScreen::closedPrintDialogIsGoneFromTheScreen_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("button");
    QTest::addColumn<QStringList>("moments");
    const QStringList both{"page 1", "page 2"};
    QTest::newRow("stations") << stationsFile() << "pbPrint" << both;
    QTest::newRow("bow of bow and stern") << bowAndSternFile() << "pbPrint" << both;
    QTest::newRow("stern") << bowAndSternFile() << "pbPrintStern" << both;
    QTest::newRow("new test page") << bowAndSternFile() << "pbPrintNew" << QStringList{"page 1"};
}

void TestWinMainPrintOnScreen::closedPrintDialogIsGoneFromTheScreen()
{
    QFETCH(QByteArray, file);
    QFETCH(QString, button);
    QFETCH(QStringList, moments);
    QTemporaryDir out;
    QVERIFY(out.isValid());
    testing::ShownMainWindow h;
    h.w.move(10, 10);
    h.open("boatVSPF.txt", file);
    auto printer = std::make_shared<WatchedPrinter>();
    WinMainTestAccess::printer(h.w).thePrinterSetup = printer;
    h.w.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&h.w));
    QCursor::setPos(QGuiApplication::primaryScreen()->geometry().bottomRight());
    QTest::qWait(100);

    // Qt's print dialog, on a PDF printer of its own, closed with its Print button once the
    // screen shows it. The paper is then turned in the window's printer, so that its report
    // changes as the job begins.
    QRect dialogPlace;
    QString dialogWas;
    h.fake.onPrintDialog = [&](PrinterSetup& setup) {
        const auto pdf = QtPrinterSetup::pdf(out.filePath("shown.pdf"));
        QTimer::singleShot(0, [&] {
            auto* dialog = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget());
            if (!dialog) {
                dialogWas = "no print dialog was shown";
                return;
            }
            QElapsedTimer waited;
            waited.start();
            while (dialogPlace.isEmpty() && waited.elapsed() < 10000) {
                QTest::qWait(50);
                const QImage drawn = dialog->grab().toImage().convertToFormat(QImage::Format_RGB32);
                if (differing(onScreen(dialog->geometry()), drawn, drawn.rect()) < 0.001)
                    dialogPlace = dialog->geometry();
            }
            auto* buttons = dialog->findChild<QDialogButtonBox*>();
            if (!buttons || !buttons->button(QDialogButtonBox::Ok)) {
                dialogWas = "the print dialog has no Print button";
                dialog->reject();
                return;
            }
            buttons->button(QDialogButtonBox::Ok)->click();
        });
        const bool accepted = QtPlatform().printDialog(*pdf);
        setup.setLandscape(!setup.Landscape());
        return accepted;
    };
    QList<ScreenSeen> looks;
    printer->look = [&](const QString& when) { looks << lookAt(h.w, when, dialogPlace); };
    const QString reportBefore = h.w.taPrinter()->toPlainText();
    QPushButton* const pb = h.w.findChild<QPushButton*>(button);
    QVERIFY(pb);
    pb->click();

    QVERIFY2(dialogWas.isEmpty(), qPrintable(dialogWas));
    QVERIFY2(!dialogPlace.isEmpty(), "the print dialog never showed on the screen");
    QVERIFY(dialogPlace.intersects(h.w.geometry()));
    QVERIFY(h.w.taPrinter()->toPlainText() != reportBefore);
    QStringList seenWhen;
    for (const ScreenSeen& s : looks) {
        seenWhen << s.when;
        // 0.1 % of the window is about 750 pixels: less than one line of the report's text.
        const bool same = s.window < 0.001 && s.dialogPlace < 0.001;
        const QString name = QString(QTest::currentDataTag()).replace(u' ', u'-') + u'-' +
                             QString(s.when).replace(u' ', u'-');
        if (!same) {
            s.seen.save(QStringLiteral("seen-%1.png").arg(name));
            s.drawn.save(QStringLiteral("drawn-%1.png").arg(name));
        }
        QVERIFY2(same, qPrintable(QStringLiteral("at %1, %2 % of the dialog's place and %3 % of "
                                                 "the window differ from the window as drawn "
                                                 "(seen-%4.png against drawn-%4.png)")
                                      .arg(s.when)
                                      .arg(s.dialogPlace * 100, 0, 'f', 1)
                                      .arg(s.window * 100, 0, 'f', 1)
                                      .arg(name)));
    }
    QCOMPARE(seenWhen, moments);
    QVERIFY2(h.fake.boxes.isEmpty(), qPrintable(h.fake.boxes.join("|")));
}

QTEST_MAIN(TestWinMainPrintOnScreen)
#include "tst_winmain_print_onscreen.moc"
