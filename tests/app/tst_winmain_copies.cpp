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
    QTest::addColumn<QString>("button");
    QTest::addColumn<bool>("collate");
    QTest::addColumn<double>("share"); // of the three copies' whole file that fits on the disk
    // The stations and the stern of the example, cut short in their first copy and in a later
    // one.
    for (const char* button : {"print", "stern"})
        for (bool collate : {true, false})
            for (double share : {0.2, 0.6})
                QTest::addRow("%s, %s, %d %% fits", button, collate ? "collated" : "not collated",
                              int(share * 100))
                    << QString(button) << collate << share;
}

void TestWinMainCopies::fullDiskStopsTheCopies()
{
    QFETCH(QString, button);
    QFETCH(bool, collate);
    QFETCH(double, share);
    const QString name = button == "print" ? "SampleKayakXsVSPF.txt" : "SampleKayakPfVSPF.txt";
    Window win(name, example(name));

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
    // The notes written are those of the sheets drawn before the disk filled.
    QCOMPARE(cutShort.notes, whole.notes.mid(0, cutShort.notes.size()));

    // With room again, the next print makes every copy.
    const Printed again = win.print(button, "again.pdf", 3, collate);
    QVERIFY2(again.boxes.isEmpty(), qPrintable(again.boxes.join('|')));
    QCOMPARE(again.pages, whole.pages);
}

QTEST_MAIN(TestWinMainCopies)
#include "tst_winmain_copies.moc"
