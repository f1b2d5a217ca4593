// bench_reader POINTS_FILE [LINE_ENDS_FILE ...]: the program's reading of a large cross-section
// print file into a design, against the bare way of reading the same file: QTextStream line by
// line, split at tabs, toDouble on every field. Then the peak resident memory of reading each
// file given (the points file, and such as a file of 100 MB of line ends) against its size,
// each read in a process of its own so that no earlier read lends it memory.
#include "BenchSupport.h"

#include "model/PrintFileReader.h"

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QTextStream>

using namespace vp;

namespace {

// Every line's tab-separated fields as numbers; the count of numbers read, so nothing is
// optimised away.
qsizetype bareRead(const QString& path, std::vector<double>& values)
{
    values.clear();
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return -1;
    QTextStream in(&f);
    QString line;
    while (in.readLineInto(&line))
        for (const QString& field : line.split(u'\t')) {
            bool ok = false;
            const double v = field.toDouble(&ok);
            if (ok) values.push_back(v);
        }
    return qsizetype(values.size());
}

// A fresh design, as the window's Open event leaves it.
LoadedDesign openedDesign()
{
    LoadedDesign s;
    s.profile_Pos_Ht_Dpth.makeNew();
    s.profileHoldBow.makeNew();
    s.profileHoldStern.makeNew();
    return s;
}

// bench_reader --peak FILE: reads FILE once as the window does (the whole file, then its lines
// into a design) and prints the resident memory before the read and at its peak, in kB, and
// how the read ended.
int peakOfOneRead(const QString& path)
{
    FakePlatform fake;
    LoadedDesign s = openedDesign();
    const long before = bench::statusKb("VmRSS");
    // The kernel's peak starts again from what is resident now.
    QFile clear(QStringLiteral("/proc/self/clear_refs"));
    if (!clear.open(QIODevice::WriteOnly) || clear.write("5") != 1) return 1;
    clear.close();
    QString ending = QStringLiteral("read");
    try {
        readPrintFile(PrintFileLines::readFileBytes(path), s);
    } catch (const RuntimeException& e) {
        ending = QStringLiteral("refused: ") + e.message();
    }
    const long peak = bench::statusKb("VmHWM");
    std::printf("%ld %ld %s\n", before, peak, qPrintable(ending));
    return 0;
}

// Runs this program with --peak on `path` and prints its figures against the file's size.
// Returns the peak above the start as a multiple of the file's size, or -1.
double reportPeak(const QString& program, const QString& path)
{
    QProcess child;
    child.start(program, {QStringLiteral("--peak"), path});
    if (!child.waitForFinished(-1) || child.exitCode() != 0) {
        std::fprintf(stderr, "cannot measure the peak of reading %s\n", qPrintable(path));
        return -1;
    }
    const QString out = QString::fromLocal8Bit(child.readAllStandardOutput()).trimmed();
    const long before = out.section(u' ', 0, 0).toLong();
    const long peak = out.section(u' ', 1, 1).toLong();
    const double fileMb = QFileInfo(path).size() / 1048576.0;
    const double aboveMb = (peak - before) / 1024.0;
    const double ratio = aboveMb / fileMb;
    std::printf("peak memory reading %s (%.1f MB): %.1f MB above the %.1f MB at its start, %.2fx "
                "the file's size (%s)\n",
                qPrintable(QFileInfo(path).fileName()), fileMb, aboveMb, before / 1024.0, ratio,
                qPrintable(out.section(u' ', 2)));
    return ratio;
}

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    if (argc == 3 && QByteArray(argv[1]) == "--peak")
        return peakOfOneRead(QString::fromLocal8Bit(argv[2]));
    if (argc < 2) {
        std::fprintf(stderr, "usage: bench_reader POINTS_FILE [LINE_ENDS_FILE ...]\n");
        return 2;
    }
    const QString path = QString::fromLocal8Bit(argv[1]);
    FakePlatform fake;
    int points = 0;
    std::vector<double> values;
    qsizetype numbers = 0;
    const bench::BestPair ms = bench::bestMs(
        5,
        [&] {
            LoadedDesign s = openedDesign();
            readPrintFile(PrintFileLines::readFileBytes(path), s);
            points = 0;
            for (int i = 0; i < s.numberXSEC; ++i)
                points += s.xSecHullShell(i)->uBound() + s.xSecDeckShell(i)->uBound() + 2;
        },
        [&] { numbers = bareRead(path, values); });
    const double programMs = ms.first, bareMs = ms.second;
    std::printf("reading %d point lines: program %.1f ms, bare QTextStream+split+toDouble %.1f ms "
                "(%lld numbers)\n",
                points, programMs, bareMs, static_cast<long long>(numbers));
    std::printf("reader ratio: %.2fx\n", programMs / bareMs);

    for (int i = 1; i < argc; ++i)
        if (reportPeak(QCoreApplication::applicationFilePath(), QString::fromLocal8Bit(argv[i])) <
            0)
            return 1;
    return 0;
}
