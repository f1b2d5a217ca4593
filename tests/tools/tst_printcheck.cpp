// printcheck, run as a user runs it from a shell without a screen: the PDFs it writes for each
// kind of print file, its messages file, what it does to the file's name and folder, what it
// lists and names when the output folder has no room or holds what it cannot replace, and its
// exit codes.
#include "../printing/PdfPages.h"
#include "model/PrintFileReader.h"
#include "tests/support/Examples.h"
#include "tests/support/ExpectedSheets.h"
#include "tests/support/PrintFileSamples.h"

#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <csignal>
#include <functional>
#include <optional>
#include <sys/resource.h>
#include <unistd.h>

using namespace vp;
using namespace vp::test;

namespace {

const PrintLayout kLetter300{2400, 3150, 300};
const QStringList kPdfs{"sections.pdf", "profile.pdf", "bow.pdf", "stern.pdf"};

struct Run
{
    int code = -1;
    QString out;
    QString err;
};

// printcheck with `args`, with no display platform named: it must pick the offscreen one. With
// `maxFileSize`, no file it writes grows past that many bytes, as under a shell's `ulimit -f`:
// it starts with the signal that a write past the limit raises at its default, as a shell leaves
// it (an ignored one would be inherited), so that only the program itself can make such a write
// fail as on a full disk rather than end it. `meanwhile` is called once it has started. A run
// that does not start, ends by a signal or does not end in time is code -1.
Run printcheck(const QStringList& args, std::optional<rlim_t> maxFileSize = std::nullopt,
               const std::function<void(QProcess&)>& meanwhile = {})
{
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"})
        env.remove(QLatin1String(name));
    p.setProcessEnvironment(env);
    if (maxFileSize)
        p.setChildProcessModifier([limit = *maxFileSize] {
            std::signal(SIGXFSZ, SIG_DFL);
            rlimit r{};
            if (getrlimit(RLIMIT_FSIZE, &r) != 0) _exit(125);
            r.rlim_cur = limit;
            if (setrlimit(RLIMIT_FSIZE, &r) != 0) _exit(125);
        });
    p.start(QStringLiteral(VP_PRINTCHECK), args);
    if (!p.waitForStarted(30000)) return {};
    if (meanwhile) meanwhile(p);
    if (p.state() != QProcess::NotRunning && !p.waitForFinished(240000)) return {};
    return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1,
            QString::fromUtf8(p.readAllStandardOutput()),
            QString::fromUtf8(p.readAllStandardError())};
}

// The paths printcheck listed on stdout.
QStringList listed(const Run& run)
{
    return run.out.split(u'\n', Qt::SkipEmptyParts);
}

// printcheck's own lines on stderr, without what Qt writes there.
QStringList named(const Run& run)
{
    return run.err.split(u'\n', Qt::SkipEmptyParts).filter(QRegularExpression("^printcheck: "));
}

QStringList messages(const QString& folder)
{
    QFile f(folder + QStringLiteral("/messages.txt"));
    if (!f.open(QIODevice::ReadOnly)) return {QStringLiteral("<no messages.txt>")};
    QStringList lines = QString::fromUtf8(f.readAll()).split(u'\n');
    if (!lines.isEmpty() && lines.last().isEmpty()) lines.removeLast();
    return lines;
}

QStringList dumpsIn(const QString& folder)
{
    return QDir(folder + QStringLiteral("/DeBug")).entryList(QDir::Files, QDir::Name);
}

// The boxes among the messages, each with its further lines.
QStringList boxesIn(const QStringList& messages)
{
    QStringList boxes;
    for (const QString& line : messages) {
        if (line.startsWith(QStringLiteral("box: ")))
            boxes << line.mid(5);
        else if (line.startsWith(QStringLiteral("  ")) && !boxes.isEmpty())
            boxes.last() += u'\n' + line.mid(2);
    }
    return boxes;
}

QStringList pdfsIn(const QString& folder)
{
    return QDir(folder).entryList({QStringLiteral("*.pdf")}, QDir::Files, QDir::Name);
}

DesignState load(const QByteArray& bytes)
{
    DesignState s;
    s.loaded.profile_Pos_Ht_Dpth.makeNew();
    s.loaded.profileHoldBow.makeNew();
    s.loaded.profileHoldStern.makeNew();
    readPrintFile(bytes, s.loaded);
    return s;
}

bool write(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

QByteArray contents(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<unreadable>");
}

// A file made immutable while one of these lives, so that not even root may remove or change
// it; made mutable again however the test ends, so that its folder can be removed.
class Immutable
{
  public:
    explicit Immutable(const QString& path) : m_path(path)
    {
        QProcess p;
        p.start(QStringLiteral("chattr"), {QStringLiteral("+i"), path});
        m_found = p.waitForStarted(30000);
        m_set = m_found && p.waitForFinished(30000) && p.exitStatus() == QProcess::NormalExit &&
                p.exitCode() == 0;
        m_why = QString::fromLocal8Bit(p.readAllStandardError());
    }
    ~Immutable()
    {
        if (m_set) QProcess::execute(QStringLiteral("chattr"), {QStringLiteral("-i"), m_path});
    }
    Immutable(const Immutable&) = delete;
    Immutable& operator=(const Immutable&) = delete;

    // Whether there is a chattr to ask.
    bool found() const { return m_found; }
    bool isSet() const { return m_set; }
    // What chattr said when it failed.
    QString why() const { return m_why; }

  private:
    QString m_path;
    bool m_found = false;
    bool m_set = false;
    QString m_why;
};

} // namespace

class TestPrintcheck : public QObject
{
    Q_OBJECT
  private slots:
    void init();
    void printsTheCrossSectionExample();
    void printsBowThenStern();
    void printsOneProfile_data();
    void printsOneProfile();
    void runsIntoOneFolderTakeNewNames();
    void manySheetsTakeNewNames();
    void debugFolderThatIsAFileSaysSoOnce();
    void refusesAName();
    void writesEachBoxWithItsLinesIndented();
    void outputWithoutRoomIsNamed_data();
    void outputWithoutRoomIsNamed();
    void fileSizeLimitLeavesNoCutNote_data();
    void fileSizeLimitLeavesNoCutNote();
    void pdfTakenAwayWhilePrintingIsNamed();
    void printRefusedBeforeItsFirstSheetIsNotNamed_data();
    void printRefusedBeforeItsFirstSheetIsNotNamed();
    void earlierPdfThatStaysIsNotListed_data();
    void earlierPdfThatStaysIsNotListed();
    void messagesThatCannotBeWrittenAreNamed_data();
    void messagesThatCannotBeWrittenAreNamed();
    void badArguments_data();
    void badArguments();

  private:
    QTemporaryDir m_dir;
    QString in() const { return m_dir.filePath(QStringLiteral("in")); }
    QString out() const { return m_dir.filePath(QStringLiteral("out")); }
};

void TestPrintcheck::init()
{
    QVERIFY(QDir(in()).removeRecursively() && QDir(out()).removeRecursively());
    QVERIFY(QDir().mkpath(in()));
}

void TestPrintcheck::printsTheCrossSectionExample()
{
    const QByteArray bytes = example("SampleKayakXsVSPF.txt");
    const QString file = in() + QStringLiteral("/SampleKayakXsVSPF");
    QVERIFY(write(file, bytes));
    // What an earlier run left is not taken for this run's output.
    QVERIFY(QDir().mkpath(out()) && write(out() + QStringLiteral("/stern.pdf"), "old"));

    const Run run = printcheck({file, out()});
    QCOMPARE(run.code, 0);
    // The program renamed the file, as it does for every "VSPF" name.
    QVERIFY(!QFileInfo::exists(file));
    QVERIFY(QFileInfo::exists(file + QStringLiteral(".txt")));
    QCOMPARE(pdfsIn(out()), QStringList{"sections.pdf"});

    DesignState design = load(bytes);
    QStringList ids;
    for (int i = 0; i < design.loaded.numberXSEC; ++i)
        ids += sheetIds(stationGrid(design, i, kLetter300));
    const QString pdf = out() + QStringLiteral("/sections.pdf");
    QCOMPARE(pdfPageCount(pdf), ids.size());
    const QStringList pages = pdfPagesText(pdf);
    QCOMPARE(pages.size(), ids.size());
    for (int p = 0; p < pages.size(); ++p)
        QVERIFY2(pages.at(p).contains(QStringLiteral("Grid : ") + ids.at(p)),
                 qPrintable(pages.at(p)));
    QCOMPARE(messages(out()), QStringList());
    // What it wrote, and only that.
    QCOMPARE(listed(run), (QStringList{pdf, out() + QStringLiteral("/messages.txt")}));
    QVERIFY(!QDir(in() + QStringLiteral("/DeBug")).exists());
}

void TestPrintcheck::printsBowThenStern()
{
    const QByteArray bytes = example("SampleKayakPfVSPF.txt");
    const QString file = in() + QStringLiteral("/SampleKayakPfVSPF.txt");
    QVERIFY(write(file, bytes));
    const Run run = printcheck({file, out()});
    QCOMPARE(run.code, 0);
    QCOMPARE(pdfsIn(out()), (QStringList{"bow.pdf", "stern.pdf"}));
    QCOMPARE(listed(run),
             (QStringList{out() + "/bow.pdf", out() + "/stern.pdf", out() + "/messages.txt"}));

    DesignState design = load(bytes);
    const int bow =
        static_cast<int>(sheetIds(profileGrid(*design.loaded.profileHoldBow, kLetter300)).size());
    const int stern =
        static_cast<int>(sheetIds(profileGrid(*design.loaded.profileHoldStern, kLetter300)).size());
    QCOMPARE(pdfPageCount(out() + QStringLiteral("/bow.pdf")), bow);
    QCOMPARE(pdfPageCount(out() + QStringLiteral("/stern.pdf")), stern);
    QString text = pdfPageText(out() + QStringLiteral("/stern.pdf"), 1);
    QVERIFY2(text.replace(QChar(0xFB01), QStringLiteral("fi")).contains("Profile: Stern"),
             qPrintable(text));
    // The dumps of every sheet, beside the file.
    QCOMPARE(QDir(in() + QStringLiteral("/DeBug")).entryList(QDir::Files).size(),
             2 * (bow + stern));
    QCOMPARE(messages(out()), QStringList());
}

void TestPrintcheck::printsOneProfile_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("bow") << "Bow";
    QTest::newRow("stern") << "Stern";
}

void TestPrintcheck::printsOneProfile()
{
    QFETCH(QString, kind);
    const QString file = in() + QStringLiteral("/OneVSPF.txt");
    QVERIFY(write(file, samples::profile(kind, {"0\t20\t-5", "60\t22\t-8", "120\t18\t-2"})));
    QCOMPARE(printcheck({file, out()}).code, 0);
    QCOMPARE(pdfsIn(out()), QStringList{"profile.pdf"});
    QString text = pdfPageText(out() + QStringLiteral("/profile.pdf"), 1);
    text.replace(QChar(0xFB01), QStringLiteral("fi"));
    QVERIFY2(text.contains(QStringLiteral("Profile: ") + kind), qPrintable(text));
}

void TestPrintcheck::runsIntoOneFolderTakeNewNames()
{
    const QString file = in() + QStringLiteral("/OneVSPF.txt");
    QVERIFY(write(file, samples::profile("Bow", {"0\t20\t-5", "60\t22\t-8", "120\t18\t-2"})));
    // A dump of a second well after now, so that both runs start from the folder's stamps
    // rather than from the real time.
    const QDateTime planted = QDateTime::currentDateTime().addSecs(3600);
    const QString stamp = planted.toString(QStringLiteral("yyMMdd_HHmmss"));
    QVERIFY(QDir().mkpath(in() + QStringLiteral("/DeBug")));
    QVERIFY(
        write(in() + QStringLiteral("/DeBug/") + stamp + QStringLiteral("Aa_PoMo_planted"), ""));

    QCOMPARE(printcheck({file, out()}).code, 0);
    QCOMPARE(messages(out()), QStringList());
    const QStringList first = dumpsIn(in()).mid(1);
    QVERIFY(!first.isEmpty());
    QCOMPARE(first.first().left(15),
             planted.addSecs(1).toString(QStringLiteral("yyMMdd_HHmmss")) + QStringLiteral("Aa"));

    QCOMPARE(printcheck({file, out()}).code, 0);
    QCOMPARE(messages(out()), QStringList());
    const QStringList second = dumpsIn(in()).mid(1 + first.size());
    QCOMPARE(second.size(), first.size());
    // Names sort by their stamps: every dump of the second run is of a later second.
    QVERIFY2(second.first().left(13) > first.last().left(13), qPrintable(second.first()));
    QCOMPARE(second.first().mid(13, 2), QStringLiteral("Aa"));
}

void TestPrintcheck::manySheetsTakeNewNames()
{
    // More sheets than a second's 676 letter pairs can name two dumps each.
    const QByteArray bytes = samples::profile("Stern", {"0\t100\t-100", "900\t100\t-100"});
    DesignState design = load(bytes);
    const int sheets = static_cast<int>(
        sheetIds(profileGrid(*design.loaded.profile_Pos_Ht_Dpth, kLetter300)).size());
    QVERIFY2(sheets > 338, qPrintable(QString::number(sheets)));
    const QString file = in() + QStringLiteral("/LongVSPF.txt");
    QVERIFY(write(file, bytes));
    QCOMPARE(printcheck({file, out()}).code, 0);
    QCOMPARE(messages(out()), QStringList());
    QCOMPARE(pdfPageCount(out() + QStringLiteral("/profile.pdf")), sheets);
    QCOMPARE(dumpsIn(in()).size(), 2 * sheets);
}

void TestPrintcheck::debugFolderThatIsAFileSaysSoOnce()
{
    const QString file = in() + QStringLiteral("/OneVSPF.txt");
    const QByteArray bytes = samples::profile("Bow", {"0\t20\t-5", "600\t220\t-80"});
    QVERIFY(write(file, bytes));
    QVERIFY(write(in() + QStringLiteral("/DeBug"), "mine"));
    QCOMPARE(printcheck({file, out()}).code, 0);

    // Every sheet is printed all the same.
    DesignState design = load(bytes);
    const int sheets = static_cast<int>(
        sheetIds(profileGrid(*design.loaded.profile_Pos_Ht_Dpth, kLetter300)).size());
    QVERIFY(sheets > 1);
    QCOMPARE(pdfPageCount(out() + QStringLiteral("/profile.pdf")), sheets);
    const QStringList lines = messages(out());
    QCOMPARE(boxesIn(lines),
             QStringList{"--- Exception ---\nCLASS: PolyMorph\nMETHOD: diskAllDebug\n"
                         "PolyMorph.diskAllDebug\n" +
                         in() + "/DeBug is a file, not a folder"});
    QCOMPARE(lines.count(QStringLiteral("log: Exception - PolyMorph.diskAllDebug")), 2 * sheets);
    QCOMPARE(QFileInfo(in() + QStringLiteral("/DeBug")).size(), 4);
}

void TestPrintcheck::refusesAName()
{
    const QString file = in() + QStringLiteral("/kayak.txt");
    QVERIFY(write(file, example("SampleKayakXsVSPF.txt")));
    QCOMPARE(printcheck({file, out()}).code, 0);
    QVERIFY(QFileInfo::exists(file)); // neither renamed nor read
    QCOMPARE(pdfsIn(out()), QStringList());
    const QStringList lines = messages(out());
    QCOMPARE(lines.size(), 1);
    QVERIFY2(lines.first().startsWith(QStringLiteral("box: ")), qPrintable(lines.first()));
    QVERIFY(lines.first().contains(QStringLiteral("kayak.txt")));
}

void TestPrintcheck::writesEachBoxWithItsLinesIndented()
{
    // A file that ends early: the reader's failure is logged, then shown in a box of several
    // lines; nothing is printed.
    const QString file = in() + QStringLiteral("/ShortVSPF.txt");
    QVERIFY(write(file, "xsVSPF cross-sections\nShort Boat\n"));
    QCOMPARE(printcheck({file, out()}).code, 0);
    QCOMPARE(pdfsIn(out()), QStringList());
    const QStringList lines = messages(out());
    QVERIFY2(lines.size() >= 4, qPrintable(lines.join(u'\n')));
    QCOMPARE(lines.at(0), QStringLiteral("log: Exception - winMain.OpenFileStoreContents"));
    QCOMPARE(lines.at(1), QStringLiteral("box: --- Exception ---"));
    QVERIFY(lines.contains(QStringLiteral("  winMain.OpenFileStoreContents")));
    for (const QString& line : lines)
        QVERIFY2(line.startsWith(QStringLiteral("box: ")) ||
                     line.startsWith(QStringLiteral("log: ")) ||
                     line.startsWith(QStringLiteral("  ")),
                 qPrintable(line));
}

// An output folder that fills up: a PDF or a messages file cut short is named on stderr, left
// off the list of what was written, and the exit code says so. The example's PDF takes far more
// than 4,096 bytes; the one box it then gives fits in them.
void TestPrintcheck::outputWithoutRoomIsNamed_data()
{
    QTest::addColumn<int>("room"); // bytes a file may grow to
    QTest::addColumn<bool>("messagesWritten");
    QTest::newRow("no room at all") << 0 << false;
    QTest::newRow("room for the messages") << 4096 << true;
}

void TestPrintcheck::outputWithoutRoomIsNamed()
{
    QFETCH(int, room);
    QFETCH(bool, messagesWritten);
    const QString file = in() + QStringLiteral("/SampleKayakXsVSPF.txt");
    QVERIFY(write(file, example("SampleKayakXsVSPF.txt")));
    const Run run = printcheck({file, out()}, rlim_t(room));
    QCOMPARE(run.code, 1);

    const QString pdf = out() + QStringLiteral("/sections.pdf");
    const QString messagesFile = out() + QStringLiteral("/messages.txt");
    QVERIFY(QFileInfo(pdf).size() <= room);
    QVERIFY2(run.err.contains("printcheck: " + pdf + " was not written whole\n"),
             qPrintable(run.err));
    QCOMPARE(run.err.contains("printcheck: " + messagesFile + " was not written whole: "),
             !messagesWritten);
    QCOMPARE(listed(run), messagesWritten ? QStringList{messagesFile} : QStringList());
    if (messagesWritten) {
        // The program's own box about the PDF, which the messages file holds.
        const QStringList boxes = boxesIn(messages(out()));
        QCOMPARE(boxes.size(), 1);
        QVERIFY2(boxes.first().contains(pdf), qPrintable(boxes.first()));
    }
}

// A file-size limit met by a profile print, whose DeBug notes of a 400-point bow take 15,436
// bytes each: the run goes on as on a full disk. The PDF cut off is named; a note that the limit
// cut off is removed, its box saying why, so that every note left is whole.
void TestPrintcheck::fileSizeLimitLeavesNoCutNote_data()
{
    QTest::addColumn<int>("room"); // bytes a file may grow to
    QTest::addColumn<bool>("notesFit");
    QTest::newRow("notes past the limit") << 8 * 1024 << false;
    QTest::newRow("notes within the limit") << 20 * 1024 << true;
}

void TestPrintcheck::fileSizeLimitLeavesNoCutNote()
{
    QFETCH(int, room);
    QFETCH(bool, notesFit);
    QStringList points;
    for (int i = 0; i < 400; ++i)
        points << QStringLiteral("%1\t%2\t%3").arg(i * 0.5).arg(20 + i % 7).arg(-5 - i % 5);
    const QString file = in() + QStringLiteral("/BowVSPF.txt");
    QVERIFY(write(file, samples::profile("Bow", points)));
    const Run run = printcheck({file, out()}, rlim_t(room));
    // Ended by itself, not by the signal that such a write raises by default.
    QCOMPARE(run.code, 1);

    const QString pdf = out() + QStringLiteral("/profile.pdf");
    QVERIFY(QFileInfo(pdf).size() <= room);
    QCOMPARE(named(run), QStringList{"printcheck: " + pdf + " was not written whole"});
    QCOMPARE(listed(run), QStringList{out() + QStringLiteral("/messages.txt")});
    const QStringList boxes = boxesIn(messages(out()));
    QVERIFY(!boxes.isEmpty());
    QCOMPARE(boxes.last(), incompletePdf(pdf));
    const QStringList notes = dumpsIn(in());
    if (notesFit) {
        QCOMPARE(boxes.size(), 1);
        QVERIFY(!notes.isEmpty());
    } else {
        QCOMPARE(boxes.size(), 2);
        const QString head = "--- Exception ---\nCLASS: PolyMorph\nMETHOD: diskAllDebug\n"
                             "PolyMorph.diskAllDebug\nWriting " +
                             in() + "/DeBug/";
        QVERIFY2(boxes.first().startsWith(head) &&
                     boxes.first().endsWith(QStringLiteral(" failed: File too large")),
                 qPrintable(boxes.first()));
        QCOMPARE(notes, QStringList());
    }
    // A whole note ends with the last of its 1,601 entries, whose index is 1600.
    for (const QString& note : notes) {
        const QByteArray text = contents(in() + QStringLiteral("/DeBug/") + note);
        QVERIFY2(text.endsWith('\n') && text.contains("\n1600\t"), qPrintable(note));
    }
}

// A PDF taken away while it prints: the program says it is incomplete, and printcheck names it
// and fails, as for one cut short. 1,900 stations of one sheet each print for a second or more;
// the PDF is removed once it has grown past 200 KB.
void TestPrintcheck::pdfTakenAwayWhilePrintingIsNamed()
{
    samples::CrossSection many;
    many.positions.clear();
    for (int i = 0; i < 1900; ++i)
        many.positions << QString::number(100 + i);
    many.outline = [](int) { return samples::StationOutline{{{0, -5}, {5, 2}}, {{0, 7}, {5, 2}}}; };
    const QString file = in() + QStringLiteral("/ManyVSPF.txt");
    QVERIFY(write(file, many.bytes()));
    const QString pdf = out() + QStringLiteral("/sections.pdf");
    bool removed = false;
    const Run run = printcheck({file, out()}, std::nullopt, [&](QProcess& p) {
        const QDeadlineTimer deadline(120000);
        while (QFileInfo(pdf).size() <= 200 * 1024 && !deadline.hasExpired() &&
               !p.waitForFinished(1)) {
        }
        removed = p.state() == QProcess::Running && QFile::remove(pdf);
    });
    QVERIFY(removed);
    QCOMPARE(run.code, 1);
    QCOMPARE(named(run), QStringList{"printcheck: " + pdf + " was not written whole"});
    QCOMPARE(listed(run), QStringList{out() + QStringLiteral("/messages.txt")});
    // The program's own box: the PDF went while its job was still writing it.
    QCOMPARE(boxesIn(messages(out())), QStringList{incompletePdf(pdf)});
    QCOMPARE(pdfsIn(out()), QStringList());
}

// A print refused before its first sheet begins no job and writes no PDF: nothing is missing,
// and printcheck exits 0 with the program's box to show for it.
void TestPrintcheck::printRefusedBeforeItsFirstSheetIsNotNamed_data()
{
    QTest::addColumn<QByteArray>("bytes");
    samples::CrossSection large;
    large.positions.clear();
    for (int i = 0; i < 500; ++i)
        large.positions << QString::number(100 + i);
    // Stations of several sheets each: more than 2,000 in all.
    QTest::newRow("stations of too many sheets") << large.bytes();
    QTest::newRow("a bow too far out")
        << samples::profile("Bow", {"0\t19000000\t18999990", "60\t19000002\t18999992"});
}

void TestPrintcheck::printRefusedBeforeItsFirstSheetIsNotNamed()
{
    QFETCH(QByteArray, bytes);
    const QString file = in() + QStringLiteral("/RefusedVSPF.txt");
    QVERIFY(write(file, bytes));
    const Run run = printcheck({file, out()});
    QCOMPARE(run.code, 0);
    QCOMPARE(named(run), QStringList());
    QCOMPARE(listed(run), QStringList{out() + QStringLiteral("/messages.txt")});
    QCOMPARE(pdfsIn(out()), QStringList());
    const QStringList boxes = boxesIn(messages(out()));
    QCOMPARE(boxes.size(), 1);
    QVERIFY2(boxes.first().endsWith(QStringLiteral("Nothing was printed.")),
             qPrintable(boxes.first()));
}

// A PDF of an earlier run that cannot be removed, here a whole one of another print file, is
// never taken for this run's: it is named on stderr and left off the list, and the rest of the
// run goes on.
void TestPrintcheck::earlierPdfThatStaysIsNotListed_data()
{
    QTest::addColumn<bool>("folder"); // a folder of that name rather than an immutable PDF
    QTest::addColumn<QString>("why");
    QTest::addColumn<QString>("box"); // how the program's own box names the PDF
    QTest::newRow("immutable whole PDF") << false << "Operation not permitted"
                                         << "The PDF file \"%1\" could not be written: ";
    QTest::newRow("folder") << true << "Is a directory"
                            << "The PDF file \"%1\" could not be written: that name is a folder.";
}

void TestPrintcheck::earlierPdfThatStaysIsNotListed()
{
    QFETCH(bool, folder);
    QFETCH(QString, why);
    QFETCH(QString, box);
    const QString pdf = out() + QStringLiteral("/sections.pdf");
    std::optional<Immutable> immutable;
    if (folder) {
        QVERIFY(QDir().mkpath(pdf));
    } else {
        const QString other = in() + QStringLiteral("/OneVSPF.txt");
        QVERIFY(write(other, samples::profile("Bow", {"0\t20\t-5", "120\t18\t-2"})));
        const QString earlierOut = m_dir.filePath(QStringLiteral("earlier"));
        QCOMPARE(printcheck({other, earlierOut}).code, 0);
        QVERIFY(QDir().mkpath(out()));
        QVERIFY(QFile::copy(earlierOut + QStringLiteral("/profile.pdf"), pdf));
        QVERIFY(pdfPageCount(pdf) >= 1);
        immutable.emplace(pdf);
        if (!immutable->found()) QSKIP("chattr is not available here");
        QVERIFY2(immutable->isSet(), qPrintable(immutable->why()));
    }
    const QByteArray before = folder ? QByteArray() : contents(pdf);

    const QString file = in() + QStringLiteral("/SampleKayakXsVSPF.txt");
    QVERIFY(write(file, example("SampleKayakXsVSPF.txt")));
    const Run run = printcheck({file, out()});
    QCOMPARE(run.code, 1);
    QCOMPARE(named(run),
             QStringList{"printcheck: " + pdf +
                         " was left by an earlier run and could not be removed: " + why});
    QCOMPARE(listed(run), QStringList{out() + QStringLiteral("/messages.txt")});
    if (!folder) QCOMPARE(contents(pdf), before);
    // The program tried to print there, and said it could not.
    const QStringList boxes = boxesIn(messages(out()));
    QCOMPARE(boxes.size(), 1);
    QVERIFY2(boxes.first().contains(box.arg(pdf)), qPrintable(boxes.first()));
}

// A messages file that cannot be written: nothing the program says could be kept, so nothing
// is run; it is named on stderr and the run fails, as a file that fills up does.
void TestPrintcheck::messagesThatCannotBeWrittenAreNamed_data()
{
    QTest::addColumn<bool>("folder"); // a folder of that name rather than an immutable file
    QTest::addColumn<QString>("why");
    QTest::newRow("immutable") << false << "Operation not permitted";
    QTest::newRow("folder") << true << "Is a directory";
}

void TestPrintcheck::messagesThatCannotBeWrittenAreNamed()
{
    QFETCH(bool, folder);
    QFETCH(QString, why);
    const QString messagesFile = out() + QStringLiteral("/messages.txt");
    QVERIFY(QDir().mkpath(out()));
    std::optional<Immutable> immutable;
    if (folder) {
        QVERIFY(QDir().mkpath(messagesFile));
    } else {
        QVERIFY(write(messagesFile, "box: an earlier run's\n"));
        immutable.emplace(messagesFile);
        if (!immutable->found()) QSKIP("chattr is not available here");
        QVERIFY2(immutable->isSet(), qPrintable(immutable->why()));
    }

    const QString file = in() + QStringLiteral("/SampleKayakXsVSPF.txt");
    QVERIFY(write(file, example("SampleKayakXsVSPF.txt")));
    const Run run = printcheck({file, out()});
    QCOMPARE(run.code, 1);
    QCOMPARE(named(run),
             QStringList{"printcheck: " + messagesFile + " could not be written: " + why});
    QCOMPARE(listed(run), QStringList());
    QCOMPARE(pdfsIn(out()), QStringList());
    if (folder)
        QVERIFY(QFileInfo(messagesFile).isDir());
    else
        QCOMPARE(contents(messagesFile), QByteArray("box: an earlier run's\n"));
}

void TestPrintcheck::badArguments_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::newRow("none") << QStringList();
    QTest::newRow("one") << QStringList{"x"};
    QTest::newRow("three") << QStringList{"a", "b", "c"};
    QTest::newRow("no such file") << QStringList{"/nonexistent/KayakVSPF.txt", "OUT"};
}

void TestPrintcheck::badArguments()
{
    QFETCH(QStringList, args);
    if (args.size() == 2) args[1] = out();
    QCOMPARE(printcheck(args).code, 2);
    QVERIFY(!QFileInfo::exists(out() + QStringLiteral("/messages.txt")));
}

QTEST_GUILESS_MAIN(TestPrintcheck)
#include "tst_printcheck.moc"
