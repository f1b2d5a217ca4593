// bench_far FILES_DIR [ROUNDS]: what a drawing's distance from the waterline costs its print.
// Each pair of files that benchfiles writes holds the same drawing at the waterline and far from
// it: one station 180 km up, twenty stations 10 km up, a bow 100 km up. Each file is printed
// whole through the main window's print button to Qt's PDF printer (Letter, 300 dpi), ROUNDS
// times (5 unless given) in each of three processes of its own: the least time of one print,
// and the most memory such a process ever held resident (its maximum RSS). Prints each pair's
// ratios, far over near: a sheet costs what it shows, so they stay near 1, under the budget
// of 2.
#include "BenchSupport.h"
#include "tests/support/LetterPdf.h"

#include <QApplication>
#include <QDir>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

using namespace vp;

namespace {

// Processes for each file, taking turns with the other file of its pair.
constexpr int kProcesses = 3;

struct Print
{
    double ms = 0;  // the least time of one print
    long rssKb = 0; // the most resident memory of the process
    int sheets = 0; // pages of the PDF
};

int pdfPages(const QString& file)
{
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly)) return -1;
    static const QRegularExpression page(QStringLiteral("/Type\\s*/Page(?![s\\w])"));
    return int(QString::fromLatin1(f.readAll()).count(page));
}

// The child: prints `file` `rounds` times, then writes "ms kB sheets" on one line.
int printRounds(int argc, char* argv[], const QString& file, int rounds)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QTemporaryDir temporary;
    const QString pdf = QDir(temporary.path()).filePath(QStringLiteral("print.pdf"));
    FakePlatform fake;
    fake.printerSetupFactory = [] { return test::letterPdfSetup(); };
    winMain w;
    w.show();
    if (!bench::openInWindow(fake, w, file)) return 1;
    fake.onPrintDialog = [&](PrinterSetup& s) { return test::acceptLetterPdf(s, pdf); };
    double best = 1e300;
    for (int i = 0; i < rounds; ++i) {
        QElapsedTimer t;
        t.start();
        w.pbPrint()->click();
        best = std::min(best, t.nsecsElapsed() / 1e6);
    }
    if (!fake.boxes.isEmpty()) {
        std::fprintf(stderr, "the print of %s said: %s\n", qPrintable(file),
                     qPrintable(fake.boxes.join(QStringLiteral(" | "))));
        return 1;
    }
    std::printf("%.3f %ld %d\n", best, bench::statusKb("VmHWM"), pdfPages(pdf));
    return 0;
}

bool measure(const QString& self, const QString& file, int rounds, Print& out)
{
    QProcess child;
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    child.start(self, {QStringLiteral("--print"), file, QString::number(rounds)});
    if (!child.waitForFinished(-1) || child.exitCode() != 0) return false;
    const QStringList f = QString::fromLatin1(child.readAllStandardOutput()).split(u' ');
    if (f.size() != 3) return false;
    out = {f[0].toDouble(), f[1].toLong(), f[2].trimmed().toInt()};
    return true;
}

} // namespace

int main(int argc, char* argv[])
{
    if (argc == 4 && QByteArray(argv[1]) == "--print")
        return printRounds(argc, argv, QString::fromLocal8Bit(argv[2]), std::atoi(argv[3]));
    if (argc != 2 && argc != 3) {
        std::fprintf(stderr, "usage: bench_far FILES_DIR [ROUNDS]\n");
        return 2;
    }
    QCoreApplication app(argc, argv);
    const QDir dir(QString::fromLocal8Bit(argv[1]));
    const int rounds = argc == 3 ? std::max(1, std::atoi(argv[2])) : 5;
    const struct
    {
        const char* what;
        const char* near;
        const char* far;
        const char* farLabel;
    } pairs[] = {
        {"one station", "OneStationXsVSPF.txt", "OneStation180kmUpXsVSPF.txt", "180 km up"},
        {"twenty stations", "TwentyStationsXsVSPF.txt", "TwentyStations10kmUpXsVSPF.txt",
         "10 km up"},
        {"a bow", "BowPfVSPF.txt", "Bow100kmUpPfVSPF.txt", "100 km up"},
    };
    std::printf("each file printed %d times in each of %d processes, to PDF at 300 dpi on Letter: "
                "the least time of a print, the largest maximum RSS of a process\n",
                rounds, kProcesses);
    int failed = 0;
    for (const auto& p : pairs) {
        std::fflush(stdout); // before the children write
        // Near and far take turns, so that both meet the same load of the rest of the machine.
        Print near{1e300, 0, 0}, far{1e300, 0, 0};
        bool ok = true;
        for (int i = 0; i < kProcesses && ok; ++i) {
            for (auto [file, best] : {std::pair(p.near, &near), std::pair(p.far, &far)}) {
                Print one;
                ok = ok && measure(app.applicationFilePath(), dir.filePath(QLatin1String(file)),
                                   rounds, one);
                best->ms = std::min(best->ms, one.ms);
                best->rssKb = std::max(best->rssKb, one.rssKb);
                best->sheets = one.sheets;
            }
        }
        if (!ok) {
            std::fprintf(stderr, "%s: a print failed\n", p.what);
            ++failed;
            continue;
        }
        std::printf("%s, %d and %d sheets:\n", p.what, near.sheets, far.sheets);
        std::printf("  %-18s %9.2f ms %9ld kB\n", "at the waterline:", near.ms, near.rssKb);
        std::printf("  %-18s %9.2f ms %9ld kB\n", (QByteArray(p.farLabel) + ':').constData(),
                    far.ms, far.rssKb);
        std::printf("far ratio, %s %s: time %.2fx, memory %.2fx (budget: under 2x)\n", p.what,
                    p.farLabel, far.ms / near.ms, double(far.rssKb) / double(near.rssKb));
    }
    return failed == 0 ? 0 : 1;
}
