// printcheck FILE OUTDIR: runs the whole program on one print file without a screen, as a user
// would: start-up, "Open File (Any)" on FILE, then every print the file offers, each accepted in
// the print dialog with Qt's PDF printer (Letter, portrait, 0.25 in margins) writing its own PDF
// in OUTDIR: sections.pdf for a cross-section file, profile.pdf for a bow-only or stern-only
// file, bow.pdf and then stern.pdf for a bow-and-stern file. Every message box and debug-log
// line goes to OUTDIR/messages.txt as it comes. On stdout it lists what it wrote: each PDF
// written whole (from its header to its end-of-file mark), then messages.txt when every entry
// reached it.
//
// The program acts on FILE as it always does: a name ending in "VSPF" is renamed to end in
// ".txt", a name ending in neither "VSPF" nor "VSPF.txt" is refused, and profile prints leave
// their dumps in "DeBug" beside FILE. The sheets and dumps carry the real time, moved on where
// that keeps every dump's name in "DeBug" new (platform/testing/DumpStampClock.h), so that runs
// into one folder never take each other's names.
//
// Exits 0 when it ran to the end and wrote all of its output, whatever FILE held; 1 when a
// print's PDF or messages.txt could not be written whole (a full disk, say, or a PDF taken away
// while it printed), or a PDF of an earlier run could not be removed, each named on stderr and
// left off the list (a messages.txt that cannot be written at all stops the run before it
// starts); 2 for bad arguments. A print refused before its first sheet writes no PDF and is not
// named.
#include "app/App.h"
#include "app/winMain.h"
#include "model/PrintFileTypes.h"
#include "platform/Graphics.h"
#include "platform/testing/DumpStampClock.h"
#include "platform/testing/FakePlatform.h"
#include "tests/support/LetterPdf.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPushButton>
#include <QRegularExpression>
#include <QTextStream>
#include <QTimer>

#include <cstdio>

using namespace vp;

namespace {

const QStringList kPdfs{QStringLiteral("sections.pdf"), QStringLiteral("profile.pdf"),
                        QStringLiteral("bow.pdf"), QStringLiteral("stern.pdf")};

// Qt's PDF printer as the program finds it at start-up (test::letterPdfSetup), counting into
// `begun` the jobs it begins: a print that began one has written its PDF, while one refused
// before its first sheet writes none.
class CountingLetterPdfSetup : public QtPrinterSetup
{
  public:
    explicit CountingLetterPdfSetup(int& begun) : m_begun(begun)
    {
        test::chooseLetterPdf(*qprinter(), QString());
        readChosenPrinter();
    }

    Ref<Graphics> beginJob() override
    {
        Ref<Graphics> job = QtPrinterSetup::beginJob();
        ++m_begun;
        return job;
    }

  private:
    int& m_begun;
};

// The scripted platform, writing each box and log line to the messages file as it comes, so
// that what was said survives even a run that does not reach its end, on the dumps' clock. Its
// printer set-ups count the jobs they begin.
class RecordingPlatform : public FakePlatform
{
  public:
    RecordingPlatform(const QString& messagesFile, const DumpStampClock& clock)
        : m_file(messagesFile), m_clock(clock)
    {
        printerSetupFactory = [this] {
            return std::make_shared<CountingLetterPdfSetup>(jobsBegun);
        };
    }

    // Print jobs begun so far.
    int jobsBegun = 0;

    bool open() { return m_file.open(QIODevice::WriteOnly | QIODevice::Truncate); }

    // Closes the messages file; why it is not whole, or nothing when every entry reached it.
    QString close()
    {
        m_file.close();
        if (m_why.isEmpty() && m_file.error() != QFileDevice::NoError) m_why = m_file.errorString();
        return m_why;
    }

    QDateTime now() override { return m_clock.read(); }

  protected:
    // Boxes as they were shown (once each, with their count) and every log line.
    void showMessageBox(const QString& text, QWidget* parent) override
    {
        FakePlatform::showMessageBox(text, parent);
        write(QStringLiteral("box: "), text);
    }
    void writeDebugLog(const QString& line) override
    {
        FakePlatform::writeDebugLog(line);
        write(QStringLiteral("log: "), line);
    }

  private:
    // The entry's first line after its tag, each further line indented by two spaces. After a
    // failed write nothing more is tried: the file already lacks an entry.
    void write(const QString& tag, const QString& text)
    {
        if (!m_why.isEmpty()) return;
        static const QRegularExpression lineEnd(QStringLiteral("\r\n|\r|\n"));
        const QByteArray entry =
            (tag + text.split(lineEnd).join(QStringLiteral("\n  ")) + QStringLiteral("\n"))
                .toUtf8();
        if (m_file.write(entry) != entry.size() || !m_file.flush()) m_why = m_file.errorString();
    }

    QFile m_file;
    DumpStampClock m_clock;
    QString m_why;
};

// Says on stderr what became of `path`, and why where that is known.
void tell(const QString& path, const char* what, const QString& why = {})
{
    std::fprintf(stderr, "printcheck: %s %s%s\n", qPrintable(QDir::toNativeSeparators(path)), what,
                 why.isEmpty() ? "" : qPrintable(QStringLiteral(": ") + why));
}

// Removes what an earlier run left, which would pass for this run's output. One that stays is
// named on stderr and returned: whatever is found there afterwards is not known to be this
// run's.
QStringList removeEarlierPdfs(const QDir& out)
{
    QStringList kept;
    for (const QString& name : kPdfs) {
        const QString path = out.filePath(name);
        const QFileInfo earlier(path);
        if (!earlier.exists() && !earlier.isSymLink()) continue;
        QFile file(path);
        if (file.remove()) continue;
        tell(path, "was left by an earlier run and could not be removed", file.errorString());
        kept << path;
    }
    return kept;
}

// Presses a print button the way a user can: only when it is shown and enabled. The print
// dialog then names `pdf` and is accepted. The PDF is listed when it was written whole, unless
// an earlier run's could not be removed from there. One that is there but not whole, or missing
// after its job began (taken away while it printed), is named on stderr, and `whole` is
// cleared; a print refused before its first sheet leaves none and is not named.
void printInto(RecordingPlatform& fake, QPushButton* button, const QString& pdf,
               const QStringList& earlier, bool& whole)
{
    if (!button || !button->isVisible() || !button->isEnabled()) return;
    fake.onPrintDialog = [pdf](PrinterSetup& setup) { return test::acceptLetterPdf(setup, pdf); };
    const int jobsBefore = fake.jobsBegun;
    button->click();
    fake.onPrintDialog = nullptr;
    if (earlier.contains(pdf)) return; // named already
    if (isWholePdfFile(pdf)) {
        std::printf("%s\n", qPrintable(QDir::toNativeSeparators(pdf)));
    } else if (fake.jobsBegun > jobsBefore || QFileInfo::exists(pdf)) {
        tell(pdf, "was not written whole");
        whole = false;
    }
}

// Opens FILE and prints what it offers; false when a PDF could not be written whole.
bool runScript(RecordingPlatform& fake, winMain& w, const QString& file, const QDir& out,
               const QStringList& earlier)
{
    bool whole = true;
    const auto print = [&](QPushButton* button, const char* name) {
        printInto(fake, button, out.filePath(QLatin1String(name)), earlier, whole);
    };
    fake.openFileAnswers = QStringList{file};
    w.pbOpenFileAny()->click();
    switch (w.design().loaded.crossSecOrProfile) {
    case 0:
        print(w.pbPrint(), "sections.pdf");
        break;
    case 1:
    case 2:
        print(w.pbPrint(), "profile.pdf");
        break;
    case 3:
        print(w.pbPrint(), "bow.pdf");
        print(w.pbPrintStern(), "stern.pdf");
        break;
    default:
        break; // nothing loaded, nothing to print
    }
    return whole;
}

int usage(const char* why)
{
    std::fprintf(stderr, "printcheck: %s\nusage: printcheck FILE OUTDIR\n", why);
    return 2;
}

} // namespace

int main(int argc, char* argv[])
{
    if (argc != 3) return usage("two arguments needed");
    const QFileInfo fileInfo(QFile::decodeName(argv[1]));
    if (!fileInfo.exists()) return usage("FILE does not exist");
    const QString file = fileInfo.absoluteFilePath();
    QDir out(QFile::decodeName(argv[2]));
    if (!out.mkpath(QStringLiteral(".")) || !QFileInfo(out.absolutePath()).isWritable())
        return usage("OUTDIR cannot be written");
    out.makeAbsolute();
    const QStringList earlier = removeEarlierPdfs(out);
    // A messages file that stays is emptied by opening it, or named below when it cannot be;
    // removed first, so that whatever it was (a pipe, say) is not written into.
    const QString messages = out.filePath(QStringLiteral("messages.txt"));
    QFile::remove(messages);

    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");

    // The program's start-up, with the scripted platform in place of the desktop.
    PrintFileTypes::instantiateTypes();
    const QString folder = fileInfo.absolutePath();
    RecordingPlatform fake(messages,
                           DumpStampClock(QDateTime::currentDateTime(),
                                          QDir(folder).filePath(QStringLiteral("DeBug"))));
    if (!fake.open()) {
        // Nothing the program says could be kept: nothing is run.
        tell(messages, "could not be written", fake.close());
        return 1;
    }
    fake.documents = folder;
    fake.working = folder;
    int code = 0;
    bool pdfsWhole = true;
    {
        App app(argc, argv);
        winMain* w = openMainWindow(app);
        QTimer::singleShot(0, w, [&fake, w, &file, &out, &earlier, &pdfsWhole] {
            pdfsWhole = runScript(fake, *w, file, out, earlier);
            w->pbQuit()->click();
        });
        code = App::exec();
        closeWindows();
    }
    const QString why = fake.close();
    if (why.isEmpty())
        std::printf("%s\n", qPrintable(QDir::toNativeSeparators(messages)));
    else
        tell(messages, "was not written whole", why);
    return code == 0 && pdfsWhole && earlier.isEmpty() && why.isEmpty() ? 0 : 1;
}
