// bench_far FILES_DIR [ROUNDS]: what a drawing's distance from the waterline costs its print.
// Each pair of files that benchfiles writes holds the same drawing at the waterline and far from
// it: one station 180 km up, twenty stations 10 km up, a bow 100 km up. Each file is printed
// whole through the main window's print button to Qt's PDF printer (Letter, 300 dpi), ROUNDS
// times (5 unless given) in each of three processes of its own: the least time of one print,
// and the most memory such a process ever held resident (its maximum RSS). Prints each pair's
// ratios, far over near: a sheet costs what it shows, so they stay near 1, under the budget
// of 2.
#include "BenchSupport.h"

#include <QCoreApplication>
#include <QDir>

using namespace vp;

namespace {

// Processes for each file, taking turns with the other file of its pair.
constexpr int kProcesses = 3;

} // namespace

int main(int argc, char* argv[])
{
    if (bench::isPrintChild(argc, argv)) return bench::printChild(argc, argv);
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
        bench::Print near, far;
        bool ok = true;
        for (int i = 0; i < kProcesses && ok; ++i) {
            for (auto [file, best] : {std::pair(p.near, &near), std::pair(p.far, &far)}) {
                const QString path = dir.filePath(QLatin1String(file));
                bench::Print one;
                ok = ok && bench::measurePrint(app.applicationFilePath(), {path, rounds}, one);
                if (ok && !one.boxes.isEmpty()) {
                    std::fprintf(stderr, "the print of %s said: %s\n", qPrintable(path),
                                 qPrintable(one.boxes.join(QStringLiteral(" | "))));
                    ok = false;
                }
                best->add(one);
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
