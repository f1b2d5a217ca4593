// Copies chosen in the print dialog on Qt's PDF printer, which makes none itself: the job
// prints them. Collated, all its sheets in order and then again for each copy; not collated,
// each sheet that many times before the next. A copy repeats the page, not the job: the same
// drawing, id and "Printed:" time, with the job's messages and the profile's notes once, as for
// one copy. A full disk stops the job at once, whatever copy it was on.
#include "../printing/PdfPages.h"
#include "app/winMain.h"
#include "model/PrintFileTypes.h"
#include "platform/Graphics.h"
#include "platform/testing/FakePlatform.h"
#include "platform/testing/FakePrinterSetup.h"
#include "tests/support/Examples.h"
#include "tests/support/FileSizeLimit.h"
#include "tests/support/LetterPdf.h"
#include "tests/support/PrintFileSamples.h"
#include "tests/support/ShownMainWindow.h"

#include <QDir>
#include <QFile>
#include <QPrinter>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

using namespace vp;
using namespace vp::test;
using vp::testing::openFile;

namespace {

// Stations that say something as they print: one of a single point on each outline (whose
// sheet is drawn with a warning for each step of its outline) and two too far above the
// waterline to be placed on sheets (named together at the job's end), among two of the usual
// kind.
QByteArray talkativeStations()
{
    samples::CrossSection xs;
    xs.positions = QStringList{"100", "150", "200", "250", "300"};
    xs.outline = [](int i) -> samples::StationOutline {
        const double far = 190000000; // mm above the waterline
        switch (i) {
        case 1:
            return {{{0, -100}}, {{0, 150}}};
        case 2:
        case 4:
            return {{{0, far}, {200, far + 100}}, {{0, far + 200}, {200, far + 100}}};
        default:
            return {{{0, -100.0 - i}, {200, 50}}, {{0, 150.0 + i}, {200.0 + i, 50}}};
        }
    };
    return xs.bytes();
}

// A bow of one point, whose sheet is drawn with a warning for each step of its outline.
QByteArray onePointBow()
{
    return samples::profile("Bow", {"0\t16\t-2"});
}

// The scripted platform with a clock that moves on a minute at every reading, so that a sheet
// drawn again with a fresh reading would show another "Printed:" time. Each print starts it
// from the same minute.
class TickingPlatform : public FakePlatform
{
  public:
    QDateTime now() override { return fixedNow.addSecs(60 * m_reads++); }
    void restartClock() { m_reads = 0; }

  private:
    int m_reads = 0;
};

// What one print gave: the text of each page and how it looks, the boxes and log lines, and
// the notes in "DeBug" in the order written (their names go on from print to print).
struct Printed
{
    QStringList pages;
    QList<QImage> looks;
    QStringList boxes;
    QStringList logs;
    QByteArrayList notes;
};

QByteArrayList notesIn(const QString& folder)
{
    QByteArrayList notes;
    const QDir dir(folder);
    for (const QString& name : dir.entryList(QDir::Files, QDir::Name)) {
        QFile f(dir.filePath(name));
        if (!f.open(QIODevice::ReadOnly)) qFatal("cannot read a note");
        notes << f.readAll();
    }
    return notes;
}

// The pages of one copy made `copies` times, as a printer makes them.
template <typename Page> QList<Page> copied(const QList<Page>& pages, int copies, bool collate)
{
    QList<Page> all;
    if (collate) {
        for (int c = 0; c < copies; ++c)
            all += pages;
        return all;
    }
    for (const Page& page : pages)
        for (int c = 0; c < copies; ++c)
            all << page;
    return all;
}

// The main window on Qt's PDF printer, with one file opened.
struct Window
{
    TickingPlatform fake;
    QTemporaryDir dir;
    winMain w;

    Window(const QString& name, const QByteArray& bytes)
    {
        fake.printerSetupFactory = [] { return letterPdfSetup(); };
        w.Event_Open();
        openFile(fake, w, name, bytes);
    }

    QPushButton* button(const QString& which)
    {
        return which == QLatin1String("stern") ? w.pbPrintStern() : w.pbPrint();
    }

    // Prints with `which` button into `file`, choosing `copies` and `collate` in the dialog,
    // into an empty "DeBug" and from the clock's first minute; renders the pages where `looks`.
    Printed print(const QString& which, const QString& file, int copies, bool collate,
                  bool looks = false)
    {
        const QString pdf = dir.filePath(file);
        fake.onPrintDialog = [pdf, copies, collate](PrinterSetup& setup) {
            QPrinter& p = deref(setup.qprinter());
            chooseLetterPdf(p, pdf);
            p.setCopyCount(copies);
            p.setCollateCopies(collate);
            return true;
        };
        const QString notes = QDir(fake.working).filePath("DeBug");
        QDir(notes).removeRecursively();
        fake.clear();
        fake.restartClock();
        button(which)->click();
        Printed printed;
        if (isWholePdfFile(pdf)) {
            printed.pages = pdfPagesText(pdf);
            if (looks) printed.looks = pdfPageImages(pdf, 20, dir.filePath(file + ".pages"));
        }
        printed.boxes = fake.boxes;
        printed.logs = fake.logs;
        printed.notes = notesIn(notes);
        return printed;
    }
};

// Two stations too far above the waterline to be placed on sheets at 72 dpi (named together at
// the job's end), then two small ones of four sheets each on inch-square paper.
QByteArray farThenSmallStations()
{
    samples::CrossSection xs;
    xs.positions = QStringList{"100", "200", "300", "400"};
    xs.outline = [](int i) -> samples::StationOutline {
        const double far = 1000000000; // mm above the waterline
        if (i < 2) return {{{0, far}, {200, far + 100}}, {{0, far + 200}, {200, far + 100}}};
        return {{{0, -20}, {20, 5}}, {{0, 20}, {20, 5}}};
    };
    return xs.bytes();
}

// A bow of a few sheets on inch-square paper.
QByteArray smallBow()
{
    return samples::profile("Bow", {"0\t2\t-1", "4\t1.5\t-0.5"});
}

// The main window on the scripted printer set-up, printing on inch-square pages at 72 dpi
// drawn into images, with one file opened. The copies are those the set-up leaves to the
// program, as the PDF printer does.
struct FakeWindow
{
    FakePlatform fake;
    winMain w;
    Ref<FakePrinterSetup> setup;

    FakeWindow(const QString& name, const QByteArray& bytes)
    {
        w.Event_Open();
        setup = std::dynamic_pointer_cast<FakePrinterSetup>(w.printer().thePrinterSetup);
        setup->chooseInchSquarePaper();
        w.printerSetHighestResolution();
        openFile(fake, w, name, bytes);
    }

    // Prints with `which` button, `copies` chosen; the pages of the job (none when it did not
    // begin).
    QList<QImage> print(const QString& which, int copies, bool collate)
    {
        setup->copies = {copies, collate};
        setup->lastJob = nullptr;
        QDir(QDir(fake.working).filePath("DeBug")).removeRecursively();
        fake.clear();
        fake.printAnswers << true;
        (which == QLatin1String("stern") ? w.pbPrintStern() : w.pbPrint())->click();
        return setup->lastJob ? setup->lastJob->pages() : QList<QImage>{};
    }

    int notes() const { return QDir(fake.working + "/DeBug").entryList(QDir::Files).size(); }

    // Makes page `page` of the next jobs fail as `fail` throws; `asked` then lists every page
    // after the first that a job asked for, in order.
    QList<int> asked;
    void failPage(int page, const std::function<void()>& fail)
    {
        asked.clear();
        setup->onNextPage = [this, page, fail](int next) {
            asked << next;
            if (next == page) fail();
        };
    }
};

// The page of a job printing `copies` copies of `sheets` sheets on which the sheet `sheet` (from
// 1) comes for the `copy`th time.
int pageOf(int sheet, int copy, int sheets, int copies, bool collate)
{
    return collate ? (copy - 1) * sheets + sheet : (sheet - 1) * copies + copy;
}

} // namespace

class TestWinMainCopies : public QObject
{
    Q_OBJECT
  private slots:
    void initTestCase() { PrintFileTypes::instantiateTypes(); }
    void copiesRepeatThePages_data();
    void copiesRepeatThePages();
    void fullDiskStopsTheCopies_data();
    void fullDiskStopsTheCopies();
    void pageCutShortEndsTheJob_data();
    void pageCutShortEndsTheJob();
    void failedCopyIsReported_data();
    void failedCopyIsReported();
};

void TestWinMainCopies::copiesRepeatThePages_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("copies");
    QTest::addColumn<bool>("collate");
    QTest::addColumn<bool>("talks"); // one copy gives boxes
    const QByteArray stations = example("SampleKayakXsVSPF.txt");
    const QByteArray profiles = example("SampleKayakPfVSPF.txt");
    struct File
    {
        const char* row;
        const char* name;
        QByteArray bytes;
        const char* button;
        bool talks;
    };
    const QList<File> files{
        {"example stations", "SampleKayakXsVSPF.txt", stations, "print", false},
        {"example bow", "SampleKayakPfVSPF.txt", profiles, "print", false},
        {"example stern", "SampleKayakPfVSPF.txt", profiles, "stern", false},
        {"stations with messages", "TalkXsVSPF.txt", talkativeStations(), "print", true},
        {"bow with messages", "TalkPfVSPF.txt", onePointBow(), "print", true},
    };
    // Three copies: the second and the third must each repeat the first.
    for (const File& f : files)
        for (bool collate : {true, false})
            QTest::addRow("%s, 3 copies, %s", f.row, collate ? "collated" : "not collated")
                << f.name << f.bytes << f.button << 3 << collate << f.talks;
}

void TestWinMainCopies::copiesRepeatThePages()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, bytes);
    QFETCH(QString, button);
    QFETCH(int, copies);
    QFETCH(bool, collate);
    QFETCH(bool, talks);
    Window win(name, bytes);

    const Printed one = win.print(button, "one.pdf", 1, true, true);
    QVERIFY(!one.pages.isEmpty());
    QCOMPARE(!one.boxes.isEmpty(), talks);
    QCOMPARE(one.notes.isEmpty(), name.contains("Xs"));
    for (const QString& page : one.pages)
        QVERIFY2(page.contains("Grid"), qPrintable(page));
    // Every sheet of one copy has a page of its own.
    QCOMPARE(QSet<QString>(one.pages.begin(), one.pages.end()).size(), one.pages.size());

    const Printed many = win.print(button, "many.pdf", copies, collate, true);
    QCOMPARE(one.looks.size(), one.pages.size());
    QCOMPARE(many.pages, copied(one.pages, copies, collate));
    QVERIFY(many.looks == copied(one.looks, copies, collate));
    QCOMPARE(many.boxes, one.boxes);
    QCOMPARE(many.logs, one.logs);
    QCOMPARE(many.notes, one.notes);

    // The next dialog opens on the same choice.
    QPrinter& printer = deref(win.w.printer().thePrinterSetup->qprinter());
    QCOMPARE(printer.copyCount(), copies);
    QCOMPARE(printer.collateCopies(), collate);
}

void TestWinMainCopies::fullDiskStopsTheCopies_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("button");
    QTest::addColumn<bool>("collate");
    QTest::addColumn<double>("share"); // of the three copies' whole file that fits on the disk
    // Whether a disk full in the first copy must leave fewer notes than a whole copy writes: so
    // for a profile of many sheets, whose file outgrows what its writer holds back within the
    // first copy. The example's few sheets fit in that, and the disk is found full only later.
    QTest::addColumn<bool>("stopShows");
    struct File
    {
        const char* name;
        QByteArray bytes;
        const char* button;
        bool stopShows;
    };
    const QByteArray profiles = example("SampleKayakPfVSPF.txt");
    const QList<File> files{
        {"SampleKayakXsVSPF.txt", example("SampleKayakXsVSPF.txt"), "print", false},
        {"SampleKayakPfVSPF.txt", profiles, "stern", false},
        {"LongPfVSPF.txt", samples::profile("Bow", {"0\t16\t-2", "400\t10\t-1"}), "print", true},
    };
    // Each cut short in its first copy and in a later one.
    for (const File& f : files)
        for (bool collate : {true, false})
            for (double share : {0.2, 0.6})
                QTest::addRow("%s, %s, %s, %d %% fits", f.name, f.button,
                              collate ? "collated" : "not collated", int(share * 100))
                    << QString(f.name) << f.bytes << QString(f.button) << collate << share
                    << (f.stopShows && share < 1.0 / 3);
}

void TestWinMainCopies::fullDiskStopsTheCopies()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, bytes);
    QFETCH(QString, button);
    QFETCH(bool, collate);
    QFETCH(double, share);
    QFETCH(bool, stopShows);
    Window win(name, bytes);

    const Printed whole = win.print(button, "whole.pdf", 3, collate);
    QVERIFY(!whole.pages.isEmpty());
    const qint64 size = QFileInfo(win.dir.filePath("whole.pdf")).size();
    const QString cut = win.dir.filePath("cut.pdf");
    Printed cutShort;
    {
        FileSizeLimit full(rlim_t(size * share));
        if (!full.isSet()) QSKIP("the file size limit cannot be set");
        cutShort = win.print(button, "cut.pdf", 3, collate);
    }
    QCOMPARE(cutShort.boxes, QStringList{incompletePdf(cut)});
    QVERIFY(!isWholePdfFile(cut));
    // The notes written are those of the sheets drawn before the disk filled; found full in the
    // first copy, the job went no further.
    QCOMPARE(cutShort.notes, whole.notes.mid(0, cutShort.notes.size()));
    if (stopShows) QVERIFY(cutShort.notes.size() < whole.notes.size());

    // With room again, the next print makes every copy.
    const Printed again = win.print(button, "again.pdf", 3, collate);
    QVERIFY2(again.boxes.isEmpty(), qPrintable(again.boxes.join('|')));
    QCOMPARE(again.pages, whole.pages);
}

void TestWinMainCopies::pageCutShortEndsTheJob_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("collate");
    QTest::addColumn<int>("copy"); // the copy of the second sheet whose page is cut short
    for (bool collate : {true, false})
        for (int copy : {1, 2}) {
            const char* order = collate ? "collated" : "not collated";
            QTest::addRow("stations, %s, in copy %d", order, copy)
                << "FarXsVSPF.txt" << farThenSmallStations() << collate << copy;
            QTest::addRow("bow, %s, in copy %d", order, copy)
                << "BowPfVSPF.txt" << smallBow() << collate << copy;
        }
}

// A page that cannot be had because the disk is full ends the job there: no page is tried after
// it and nothing more is drawn, on that page or the one before; the profile writes no further
// note. The job's end says why (the images' job has nothing to say), and nothing else does.
void TestWinMainCopies::pageCutShortEndsTheJob()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, bytes);
    QFETCH(bool, collate);
    QFETCH(int, copy);
    FakeWindow win(name, bytes);
    const QList<QImage> one = win.print("print", 1, collate);
    const QStringList oneBoxes = win.fake.boxes;
    const int oneNotes = win.notes();
    const int sheets = int(one.size());
    QVERIFY(sheets >= 3);
    const QList<QImage> whole = win.print("print", 3, collate);
    QCOMPARE(whole.size(), 3 * sheets);

    const int cut = pageOf(2, copy, sheets, 3, collate);
    win.failPage(cut, [] { throw OutputCutShortException("The disk is full"); });
    const QList<QImage> cutShort = win.print("print", 3, collate);
    QCOMPARE(win.asked.last(), cut);
    QCOMPARE(win.asked.size(), cut - 1);
    QCOMPARE(cutShort, whole.mid(0, cut - 1));
    QCOMPARE(win.fake.boxes, oneBoxes);
    QVERIFY(!win.w.printer().gPrinter);
    if (name.contains("Pf")) {
        // Two notes a sheet, with its first copy only: before the cut, the first copy of the
        // first sheet, of every sheet, or of the first two.
        QCOMPARE(oneNotes, 2 * sheets);
        const int firstCopiesDrawn = copy == 1 ? 1 : collate ? sheets : 2;
        QCOMPARE(win.notes(), 2 * firstCopiesDrawn);
    } else {
        QCOMPARE(oneBoxes.size(), 1); // the far stations
    }
}

void TestWinMainCopies::failedCopyIsReported_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("collate");
    QTest::addColumn<QString>("failure");
    const QString stations = printFailure("printCrossSection", "The printer stopped", true);
    const QString bow = printFailure("printProfile", "The printer stopped", false);
    for (bool collate : {true, false}) {
        const char* order = collate ? "collated" : "not collated";
        QTest::addRow("stations, %s", order)
            << "FarXsVSPF.txt" << farThenSmallStations() << collate << stations;
        QTest::addRow("bow, %s", order) << "BowPfVSPF.txt" << smallBow() << collate << bow;
    }
}

// A page of the second copy that fails for another reason than a full disk stops the copies, and
// the print that drew the sheet names it in its own words, with the reason; then the job ends as
// usual: the stations refused for their place are still named, and nothing says the print as a
// whole failed. Collated or not, the user is told the same.
void TestWinMainCopies::failedCopyIsReported()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, bytes);
    QFETCH(bool, collate);
    QFETCH(QString, failure);
    FakeWindow win(name, bytes);
    const int sheets = int(win.print("print", 1, collate).size());
    const QStringList oneBoxes = win.fake.boxes;
    const QStringList oneLogs = win.fake.logs;
    QVERIFY(sheets >= 3);

    const int failed = pageOf(2, 2, sheets, 3, collate);
    win.failPage(failed, [] { throw IOException("The printer stopped"); });
    const QList<QImage> pages = win.print("print", 3, collate);
    QCOMPARE(win.asked.last(), failed);
    QCOMPARE(win.asked.size(), failed - 1);
    QCOMPARE(pages.size(), failed - 1);
    QCOMPARE(win.fake.boxes, QStringList{failure} + oneBoxes);
    // The failure's own log line comes with it; the job's others are those of one copy.
    QCOMPARE(win.fake.logs.size(), oneLogs.size() + 1);
    for (const QString& line : oneLogs)
        QVERIFY2(win.fake.logs.contains(line), qPrintable(line));
    QVERIFY(!win.w.printer().gPrinter);

    // The next print makes every copy.
    win.setup->onNextPage = nullptr;
    QCOMPARE(win.print("print", 3, collate).size(), 3 * sheets);
    QCOMPARE(win.fake.boxes, oneBoxes);
}

QTEST_MAIN(TestWinMainCopies)
#include "tst_winmain_copies.moc"
