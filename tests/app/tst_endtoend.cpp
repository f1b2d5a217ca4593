// The whole program as a user meets it, driven only through its controls: start-up, opening
// the example print files through the scripted open dialog, stepping through the stations,
// resizing, printing to PDF through the scripted print dialog with Qt's PDF printer, the bow
// and stern profiles, a cancelled print and a cancelled open, a help mark, About and Quit.
// The slots run in order on one window, as one session.
#include "../printing/PdfPages.h"
#include "ModalHelp.h"
#include "app/App.h"
#include "app/AquaAboutBox.h"
#include "app/MenuBar1.h"
#include "app/winMain.h"
#include "canvas/cnIsotropic.h"
#include "canvas/cnvsIsotropic.h"
#include "model/PrintFileTypes.h"
#include "platform/testing/FakePlatform.h"
#include "tests/support/ExpectedSheets.h"
#include "tests/support/LetterPdf.h"

#include <QAction>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSlider>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

using namespace vp;
using namespace vp::test;
using vp::testing::HelpAnswerer;
using vp::testing::HelpSeen;

namespace {

// Where a preview drew its outlines: the box of its opaque pixels in the outline colour.
QRect outlineBox(const QImage& picture, QRgb colour = 0xFF000000u)
{
    // Converting to ARGB32 first makes pixel() return full 32-bit values with their alpha, so an
    // opaque pixel in the outline colour compares equal whatever format the canvas or the grab
    // produced.
    const QImage image = picture.convertToFormat(QImage::Format_ARGB32);
    // A null rectangle united with a 1×1 rectangle gives that rectangle, so the box stays empty
    // only when no pixel matched; matches at (3,4) and (7,9) give a box at (3,4), 5 wide and 6
    // high.
    QRect box;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) == colour) box |= QRect(x, y, 1, 1);
    return box;
}

// Reads the picture the raster canvas keeps rather than grabbing the widget, so two calls compare
// equal whenever the same drawing is held.
QImage rasterPreview(const winMain& w)
{
    return deref(w.cnShow()->myPict).image();
}

// The vector canvas is grabbed as it shows on screen, so the image follows the widget's current
// size, which the resize test relies on.
QImage vectorPreview(const winMain& w)
{
    return w.cnShowCase()->grab().toImage();
}

// Two profile arrays match only when their upper bounds agree and all three values agree at every
// index; used to tell which held profile is the working one.
bool sameRows(Dou3Array& a, Dou3Array& b)
{
    if (a.uBound() != b.uBound()) return false;
    // The bound is inclusive: an array whose uBound is 4 is compared at five rows, 0 to 4.
    for (int i = 0; i <= a.uBound(); ++i)
        if (a.get1(i) != b.get1(i) || a.get2(i) != b.get2(i) || a.get3(i) != b.get3(i))
            return false;
    return true;
}

// Page text taken from the PDF can carry the single "fi" ligature character; spelling it out lets
// plain checks such as "Profile: " match.
QString normalised(QString text)
{
    return text.replace(QChar(0xFB01), QStringLiteral("fi")); // the PDF's "fi" ligature
}

} // namespace

// Qt runs these slots in the order declared, all on one main window, so each starts from the state
// the one before left: cross-sections loaded, then printed, then the bow and stern loaded over
// them.
class TestEndToEnd : public QObject
{
    Q_OBJECT
  private slots:
    void initTestCase();
    void cleanupTestCase();
    // Runs before every test slot, so a message box raised by one slot fails the next.
    void init();
    void startsEmpty();
    void opensCrossSectionsUnderAVspfName();
    void stepsThroughTheStations();
    void redrawsOnResize();
    void printsEveryStationToPdf();
    void cancelledPrintLeavesNoFile();
    void opensBowAndStern();
    void bowAndSternChooseTheProfile();
    void printsBowAndSternWithTheirDumps();
    void cancelledOpenKeepsTheWindow();
    void helpMarkShowsItsTopic();
    void aboutShowsTheBox();
    void quitEndsTheProgram();

  private:
    QString documentsFile(const QString& example, const QString& name) const;
    PrintLayout layout() const
    {
        // The sheet tiling is worked out from the same page size and resolution the program's
        // printer reports, so the expected sheets match the printed ones.
        return {w->printer().paperWthPix, w->printer().paperHtPix, w->printer().rezX};
    }
    // Prints through `button` into `pdf`, the dialog accepted; returns the pages' texts.
    QStringList printInto(QPushButton* button, const QString& pdf);

    // The scripted platform: it answers the open and print dialogs and records events, logs and
    // message boxes; created before the window so start-up sees it.
    std::unique_ptr<FakePlatform> fake;
    QTemporaryDir out;
    winMain* w = nullptr;
    // Profile sheets printed, summed over the bow and stern prints, to count the dump files they
    // leave.
    int profileSheets = 0;
};

void TestEndToEnd::initTestCase()
{
    QVERIFY(out.isValid());
    // Set before the window opens so the start-up's printer lookup finds the Letter PDF printer.
    fake = std::make_unique<FakePlatform>();
    // The desktop's printer is Qt's PDF printer; the start-up finds it as a user's would be.
    fake->printerSetupFactory = [] { return letterPdfSetup(); };
    auto* app = qobject_cast<App*>(QCoreApplication::instance());
    QVERIFY(app);
    w = openMainWindow(*app);
    QVERIFY(w);
    QVERIFY(QTest::qWaitForWindowExposed(w));
}

void TestEndToEnd::cleanupTestCase()
{
    closeWindows();
    fake.reset();
}

void TestEndToEnd::init()
{
    // No step of an ordinary session with the examples has anything to complain about.
    QVERIFY(w);
    // The recorded boxes are joined with '|' into the failure message.
    QVERIFY2(fake->boxes.isEmpty(), qPrintable(fake->boxes.join(u'|')));
}

QString TestEndToEnd::documentsFile(const QString& example, const QString& name) const
{
    // The copy goes into the fake's documents folder; an earlier copy is removed first, since
    // QFile::copy does not overwrite, and an empty path means the copy failed.
    const QString path = fake->documents + u'/' + name;
    QFile::remove(path);
    return QFile::copy(QStringLiteral(VP_EXAMPLES "/") + example, path) ? path : QString();
}

QStringList TestEndToEnd::printInto(QPushButton* button, const QString& pdf)
{
    // The answer is set only for this click and cleared after, so it answers just the dialog this
    // click opens.
    fake->onPrintDialog = [pdf](PrinterSetup& setup) { return acceptLetterPdf(setup, pdf); };
    // The PDF is read as soon as the click returns, so the whole print must finish inside the
    // click.
    QTest::mouseClick(button, Qt::LeftButton);
    fake->onPrintDialog = nullptr;
    QStringList pages;
    for (const QString& page : pdfPagesText(pdf))
        pages << normalised(page);
    return pages;
}

void TestEndToEnd::startsEmpty()
{
    QVERIFY(w->isVisible());
    // Starts at -1; these slots see 0 after the cross-section file and 3 after the bow and stern
    // file.
    QCOMPARE(w->design().loaded.crossSecOrProfile, -1);
    QVERIFY(w->pbOpenFileAny()->isVisible());
    QVERIFY(!w->pbPrint()->isVisible());
    QVERIFY(!w->slLocXS()->isVisible());
    // The PDF printer, capped at the program's 300 dpi: Letter less 0.25 in all round.
    QCOMPARE(w->printer().rezX, 300);
    QCOMPARE(w->printer().rezY, 300);
    // Letter less a quarter inch on each side at 300 dpi: (8.5 − 0.5) × 300 = 2400 wide and (11 −
    // 0.5) × 300 = 3150 high.
    QCOMPARE(w->printer().paperWthPix, 2400);
    QCOMPARE(w->printer().paperHtPix, 3150);
    QVERIFY(!w->taPrinter()->toPlainText().isEmpty());
    QVERIFY2(fake->logs.isEmpty(), qPrintable(fake->logs.join(u'|')));
}

void TestEndToEnd::opensCrossSectionsUnderAVspfName()
{
    // Given a name without ".txt", which the program renames on opening, as checked below.
    const QString path =
        documentsFile(QStringLiteral("SampleKayakXsVSPF.txt"), QStringLiteral("SampleKayakXsVSPF"));
    QVERIFY(!path.isEmpty());
    fake->openFileAnswers << path;
    QTest::mouseClick(w->pbOpenFileAny(), Qt::LeftButton);

    // Exactly one "open: " event, so the dialog was shown once.
    QCOMPARE(fake->events.filter(QRegularExpression(QStringLiteral("^open: "))).size(), 1);
    // Renamed on disk, contents untouched.
    QVERIFY(!QFileInfo::exists(path));
    QFile renamed(path + QStringLiteral(".txt"));
    QVERIFY(renamed.open(QIODevice::ReadOnly));
    QFile example(QStringLiteral(VP_EXAMPLES "/SampleKayakXsVSPF.txt"));
    QVERIFY(example.open(QIODevice::ReadOnly));
    QCOMPARE(renamed.readAll(), example.readAll());

    QCOMPARE(w->design().loaded.crossSecOrProfile, 0);
    QCOMPARE(w->design().loaded.numberXSEC, 5);
    QVERIFY(w->lzDescription()->text().contains(QStringLiteral("Sample Sea Kayak 520")));
    QVERIFY(w->pbPrint()->isVisible());
    QVERIFY(!w->pbPrintStern()->isVisible());
    QVERIFY(w->slLocXS()->isVisible());
    // The slider runs over station positions, not indexes: 160 to 360.
    QCOMPARE(w->slLocXS()->minimum(), 160);
    QCOMPARE(w->slLocXS()->maximum(), 360);
    QCOMPARE(w->labLocXS()->text(), QStringLiteral("160"));
    QVERIFY(!w->pbSlidePrior()->isEnabled());
    QVERIFY(w->pbSlideNext()->isEnabled());
    // The first station is on both canvases.
    QVERIFY(!outlineBox(rasterPreview(*w)).isEmpty());
    QVERIFY(!outlineBox(vectorPreview(*w)).isEmpty());
}

void TestEndToEnd::stepsThroughTheStations()
{
    const QImage first = rasterPreview(*w);
    // One step moves from index 0 to 1 and the label from 160 to 210, with a different picture.
    QTest::mouseClick(w->pbSlideNext(), Qt::LeftButton);
    QCOMPARE(w->labLocXS()->text(), QStringLiteral("210"));
    QCOMPARE(w->design().indexShowCrossSec, 1);
    QVERIFY(w->pbSlidePrior()->isEnabled());
    QVERIFY(rasterPreview(*w) != first);

    // Three more steps reach index 4, the last of the five stations, so Next turns off.
    for (int i = 0; i < 3; ++i)
        QTest::mouseClick(w->pbSlideNext(), Qt::LeftButton);
    QCOMPARE(w->labLocXS()->text(), QStringLiteral("360"));
    QVERIFY(!w->pbSlideNext()->isEnabled());

    QTest::mouseClick(w->pbSlidePrior(), Qt::LeftButton);
    QCOMPARE(w->labLocXS()->text(), QStringLiteral("310"));
    QCOMPARE(w->design().indexShowCrossSec, 3);

    // The slider by keyboard: to its start, then on to the last station.
    w->slLocXS()->setFocus();
    // Home and End move the slider to its minimum 160 and maximum 360, which select indexes 0 and
    // 4.
    QTest::keyClick(w->slLocXS(), Qt::Key_Home);
    QCOMPARE(w->labLocXS()->text(), QStringLiteral("160"));
    QCOMPARE(w->design().indexShowCrossSec, 0);
    // Back on the first station the raster picture is drawn identically.
    QCOMPARE(rasterPreview(*w), first);
    QVERIFY(!w->pbSlidePrior()->isEnabled());
    QTest::keyClick(w->slLocXS(), Qt::Key_End);
    QCOMPARE(w->labLocXS()->text(), QStringLiteral("360"));
    QCOMPARE(w->design().indexShowCrossSec, 4);
    QTest::keyClick(w->slLocXS(), Qt::Key_Home);
    QCOMPARE(w->design().indexShowCrossSec, 0);
}

void TestEndToEnd::redrawsOnResize()
{
    const QSize before = w->cnShowCase()->size();
    const QRect drawn = outlineBox(vectorPreview(*w));
    QVERIFY(!drawn.isEmpty());
    w->resize(w->width() + 400, w->height() + 250);
    // The canvas follows the window through layout after the resize, so its size is waited for
    // rather than read at once.
    QTRY_VERIFY(w->cnShowCase()->width() > before.width());
    QVERIFY(w->cnShowCase()->height() > before.height());
    // The station is drawn again to fill the larger canvas.
    QTRY_VERIFY(outlineBox(vectorPreview(*w)).width() > drawn.width());
    QVERIFY(outlineBox(vectorPreview(*w)).height() > drawn.height());
    QCOMPARE(w->labLocXS()->text(), QStringLiteral("160"));
}

void TestEndToEnd::printsEveryStationToPdf()
{
    // Every station in one job, each on the sheets the tiling gives it, in order.
    QStringList expected;
    for (int i = 0; i < w->design().loaded.numberXSEC; ++i) {
        const SheetGrid grid = stationGrid(w->design(), i, layout());
        QVERIFY(!grid.isEmpty());
        for (const QString& id : sheetIds(grid))
            expected << QString::number(w->design().loaded.xSecPosition(i)) + u' ' + id;
    }
    const QString pdf = out.filePath(QStringLiteral("sections.pdf"));
    const QStringList pages = printInto(w->pbPrint(), pdf);
    QCOMPARE(pdfPageCount(pdf), expected.size());
    QCOMPARE(pages.size(), expected.size());
    for (int p = 0; p < pages.size(); ++p) {
        const QStringList want = expected.at(p).split(u' ');
        QVERIFY2(pages.at(p).contains(QStringLiteral("Position: ") + want.at(0)),
                 qPrintable(pages.at(p)));
        QVERIFY2(pages.at(p).contains(QStringLiteral("Grid : ") + want.at(1)),
                 qPrintable(pages.at(p)));
        QVERIFY(pages.at(p).contains(QStringLiteral("Name: Sample Sea Kayak 520")));
    }
    // Printing the stations creates no "DeBug" folder, so any files found there later come from
    // the profile prints.
    QVERIFY(!QDir(fake->working + QStringLiteral("/DeBug")).exists()); // stations leave no dumps
}

void TestEndToEnd::cancelledPrintLeavesNoFile()
{
    const QString pdf = out.filePath(QStringLiteral("cancelled.pdf"));
    // Emptied so the events checked below are only this click's.
    fake->clear();
    fake->onPrintDialog = [pdf](PrinterSetup& setup) {
        acceptLetterPdf(setup, pdf); // the file named, then Cancel
        // The dialog is filled in and then refused; false is the cancel.
        return false;
    };
    QTest::mouseClick(w->pbPrint(), Qt::LeftButton);
    fake->onPrintDialog = nullptr;
    // The print dialog is the only event, and no PDF is written.
    QCOMPARE(fake->events, QStringList{QStringLiteral("print")});
    QVERIFY(!QFileInfo::exists(pdf));
    QCOMPARE(w->design().loaded.crossSecOrProfile, 0);
}

void TestEndToEnd::opensBowAndStern()
{
    const QString path = documentsFile(QStringLiteral("SampleKayakPfVSPF.txt"),
                                       QStringLiteral("SampleKayakPfVSPF.txt"));
    fake->openFileAnswers << path;
    QTest::mouseClick(w->pbOpenFileAny(), Qt::LeftButton);
    // The name already ends in ".txt", so the file keeps it.
    QVERIFY(QFileInfo::exists(path)); // already a ".txt" name: left as it is
    QCOMPARE(w->design().loaded.crossSecOrProfile, 3);
    QVERIFY(w->lzDescription()->text().contains(QStringLiteral("Sample Sea Kayak 520")));
    QVERIFY(!w->slLocXS()->isVisible());
    QVERIFY(w->pbPrint()->isVisible());
    QVERIFY(w->pbPrintStern()->isVisible());
    QVERIFY(w->rbBow()->isVisible());
    QVERIFY(w->rbStern()->isVisible());
    QVERIFY(w->rbBow()->isChecked());
    // After loading, the working profile holds the bow's rows.
    QVERIFY(sameRows(*w->design().loaded.profile_Pos_Ht_Dpth,
                     *w->design().loaded.profileHoldBow)); // the working profile
    QVERIFY(!sameRows(*w->design().loaded.profileHoldBow, *w->design().loaded.profileHoldStern));
    // The bow's heights and depths are on both canvases.
    const QRgb profileLine = 0xFF800000u;
    QVERIFY(!outlineBox(rasterPreview(*w), profileLine).isEmpty());
    QVERIFY(!outlineBox(vectorPreview(*w), profileLine).isEmpty());
}

void TestEndToEnd::bowAndSternChooseTheProfile()
{
    const QImage bow = rasterPreview(*w);
    QVERIFY(sameRows(*w->design().loaded.profile_Pos_Ht_Dpth, *w->design().loaded.profileHoldBow));
    // Choosing the stern loads its held rows into the working profile and redraws; choosing the
    // bow again brings back the same picture.
    QTest::mouseClick(w->rbStern(), Qt::LeftButton);
    QVERIFY(w->rbStern()->isChecked());
    QVERIFY(
        sameRows(*w->design().loaded.profile_Pos_Ht_Dpth, *w->design().loaded.profileHoldStern));
    QVERIFY(rasterPreview(*w) != bow);
    QTest::mouseClick(w->rbBow(), Qt::LeftButton);
    QVERIFY(w->rbBow()->isChecked());
    QVERIFY(sameRows(*w->design().loaded.profile_Pos_Ht_Dpth, *w->design().loaded.profileHoldBow));
    QCOMPARE(rasterPreview(*w), bow);
}

void TestEndToEnd::printsBowAndSternWithTheirDumps()
{
    struct Print
    {
        QPushButton* button;
        QString pdf;
        QString label;
        Ref<Dou3Array> profile;
    };
    const QList<Print> prints{{w->pbPrint(), out.filePath(QStringLiteral("bow.pdf")),
                               QStringLiteral("Bow"), w->design().loaded.profileHoldBow.ref()},
                              {w->pbPrintStern(), out.filePath(QStringLiteral("stern.pdf")),
                               QStringLiteral("Stern"), w->design().loaded.profileHoldStern.ref()}};
    for (const Print& print : prints) {
        // Expected sheet ids come from the same layout the printer has, one page per id in order.
        const QStringList ids = sheetIds(profileGrid(deref(print.profile), layout()));
        QVERIFY(!ids.isEmpty());
        const QStringList pages = printInto(print.button, print.pdf);
        QCOMPARE(pdfPageCount(print.pdf), ids.size());
        QCOMPARE(pages.size(), ids.size());
        for (int p = 0; p < pages.size(); ++p) {
            QVERIFY2(pages.at(p).contains(QStringLiteral("Profile: ") + print.label),
                     qPrintable(pages.at(p)));
            QVERIFY2(pages.at(p).contains(QStringLiteral("Grid: ") + ids.at(p)),
                     qPrintable(pages.at(p)));
        }
        profileSheets += ids.size();
    }
    // The stern prints last, and printing it leaves the stern chosen.
    QVERIFY(w->rbStern()->isChecked()); // the stern print shows the stern
    // Every profile sheet leaves its two dumps in "DeBug" in the working folder.
    const QDir debug(fake->working + QStringLiteral("/DeBug"));
    // Two files per profile sheet: for example 3 bow and 4 stern sheets leave 14 files.
    QCOMPARE(debug.entryList(QDir::Files).size(), 2 * profileSheets);
}

// The open dialog cancelled: the profiles stay loaded and shown as they were.
void TestEndToEnd::cancelledOpenKeepsTheWindow()
{
    fake->clear();
    // Text and both previews are taken before the click to check nothing changed after it.
    const QString description = w->lzDescription()->text();
    const QImage raster = rasterPreview(*w);
    const QImage vector = vectorPreview(*w);
    // No file is queued for the open dialog before this click, so it comes back without one.
    QTest::mouseClick(w->pbOpenFileAny(), Qt::LeftButton);
    QCOMPARE(fake->events.size(), 1);
    QVERIFY(fake->events.first().startsWith(QStringLiteral("open: ")));
    QCOMPARE(w->design().loaded.crossSecOrProfile, 3);
    QVERIFY(w->pbPrint()->isVisible());
    QVERIFY(w->pbPrintStern()->isVisible());
    QCOMPARE(w->lzDescription()->text(), description);
    QVERIFY(w->rbStern()->isChecked()); // the stern the last print chose
    QVERIFY(
        sameRows(*w->design().loaded.profile_Pos_Ht_Dpth, *w->design().loaded.profileHoldStern));
    QCOMPARE(rasterPreview(*w), raster);
    QCOMPARE(vectorPreview(*w), vector);
}

void TestEndToEnd::helpMarkShowsItsTopic()
{
    HelpSeen seen;
    HelpAnswerer answer(seen);
    QTest::mousePress(w->labHelpOverview(), Qt::LeftButton, {}, QPoint(5, 5));
    QTest::mouseRelease(w->labHelpOverview(), Qt::LeftButton, {}, QPoint(5, 5));
    QCOMPARE(seen.shown, 1);
    // The help window was shown modally, and its text starts with the overview topic's title.
    QVERIFY(seen.modal);
    QVERIFY2(seen.plainText.startsWith(QStringLiteral("VornskelPrint Overview")),
             qPrintable(seen.plainText.left(80)));
}

void TestEndToEnd::aboutShowsTheBox()
{
    QAction* about = w->miAbout();
    QVERIFY(about);
    about->trigger();
    AquaAboutBox* box = nullptr;
    // Searches the top-level widgets for a visible About box; if several are found, the last is
    // kept.
    for (QWidget* top : QApplication::topLevelWidgets())
        if (auto* b = qobject_cast<AquaAboutBox*>(top); b && b->isVisible()) box = b;
    QVERIFY(box);
    QCOMPARE(box->name()->text(), QStringLiteral("VornskelPrintMacPC"));
    QVERIFY(w->isVisible()); // not modal: the main window stays usable
    // close() returns true when the box accepted closing.
    QVERIFY(box->close());
}

void TestEndToEnd::quitEndsTheProgram()
{
    // Queued so the click lands inside the event loop started below, where Quit can end it with
    // code 0.
    QTimer::singleShot(0, w, [this] { QTest::mouseClick(w->pbQuit(), Qt::LeftButton); });
    bool timedOut = false;
    // If Quit has not ended the loop within ten seconds, exit(1) makes the comparison fail instead
    // of hanging the run.
    QTimer::singleShot(10000, this, [&timedOut] {
        timedOut = true;
        QCoreApplication::exit(1);
    });
    QCOMPARE(QCoreApplication::exec(), 0);
    QVERIFY(!timedOut);
    // Quitting raised no message box either.
    QVERIFY2(fake->boxes.isEmpty(), qPrintable(fake->boxes.join(u'|')));
}

int main(int argc, char** argv)
{
    // The program's own start-up order: the print-file types, then the application object.
    PrintFileTypes::instantiateTypes();
    // The application object exists before the test object, whose slots use its windows and menus.
    App app(argc, argv);
    TestEndToEnd test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_endtoend.moc"
