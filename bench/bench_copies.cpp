// bench_copies [ROUNDS]: what a print of a few stations costs in a file of many, and what the
// copies cost that the job draws itself. The files are written into a temporary folder: small
// stations of one sheet each among stations 190 km above the waterline, which the print refuses
// for their place and names in one box at its end. Each file is printed whole through the main
// window's print button to Qt's PDF printer (Letter, 300 dpi), ROUNDS times (2 unless given) in
// each of three processes of its own: the least time of one print, and the most memory such a
// process ever held resident (its maximum RSS). Every print is checked for its pages (copies
// times sheets) and for its box. Prints the ratios, which stay within their goal of 1.2 when a
// print costs what its sheets cost:
//  - among far ones: the time of the printable stations in a file of far ones (that file's
//    print less the print of the far ones alone) over the print of those stations alone;
//  - collated copies: 3 collated copies over 3 not collated, in time, and over one copy, in
//    memory.
#include "BenchSupport.h"
#include "printing/PrintJobs.h"
#include "tests/support/PrintFileSamples.h"

#include <QCoreApplication>
#include <QDir>
#include <QLocale>
#include <QTemporaryDir>

using namespace vp;

namespace {

// Processes for each print, taking turns with the other prints of its ratio.
constexpr int kProcesses = 3;
// The far stations' lowest point, in millimetres above the waterline.
constexpr double kFarMm = 190000000;
constexpr double kGoal = 1.2;

const QLocale kEnglish(QLocale::English, QLocale::UnitedStates);

// A file of stations and what its print must show: a sheet for each printable station and one
// box that names the far ones.
struct StationFile
{
    QString path;
    int printable = 0;
    QStringList farPositions; // in the file's order
};

enum class Keep
{
    All,
    Printable,
    Far
};

// `printable` stations spread evenly among `far` far ones (a whole multiple of them), at
// positions 1, 2, ... cm; of those, the stations that `keep` says, at the same positions.
StationFile writeStations(const QDir& dir, const QString& name, int printable, int far, Keep keep)
{
    const int every = (printable + far) / printable;
    StationFile file;
    file.path = dir.filePath(name);
    samples::CrossSection xs;
    xs.positions.clear();
    QList<bool> isFar;
    for (int i = 0; i < printable + far; ++i) {
        const bool refused = i % every != 0;
        if ((refused && keep == Keep::Printable) || (!refused && keep == Keep::Far)) continue;
        const QString position = QString::number(i + 1);
        xs.positions << position;
        isFar << refused;
        if (refused)
            file.farPositions << position;
        else
            ++file.printable;
    }
    xs.outline = [&isFar](int i) -> samples::StationOutline {
        // 200 mm high, lying 190 km up.
        if (isFar.at(i))
            return {{{0, kFarMm}, {100, kFarMm + 100}}, {{0, kFarMm + 200}, {100, kFarMm + 100}}};
        // 160 mm wide and high: one sheet.
        return {{{0, -60}, {80, 20}}, {{0, 100}, {80, 20}}};
    };
    QFile out(file.path);
    const QByteArray bytes = xs.bytes();
    if (!out.open(QIODevice::WriteOnly) || out.write(bytes) != bytes.size() || !out.flush())
        file.path.clear();
    return file;
}

// The box at the end of a print of `file`, naming its far stations; none where it has none.
QString refusalsBox(const StationFile& file)
{
    const qsizetype far = file.farPositions.size();
    if (far == 0) return {};
    QStringList box{
        QStringLiteral("These %1 stations were not printed:").arg(kEnglish.toString(far))};
    for (const QString& position : file.farPositions.mid(0, kMaxListedRefusals))
        box << QStringLiteral("Position %1: 190,000 m above the waterline, too far out to be "
                              "placed on sheets")
                   .arg(position);
    if (far > kMaxListedRefusals)
        box << QStringLiteral("and %1 more.").arg(kEnglish.toString(far - kMaxListedRefusals));
    if (file.printable == 0) box << QStringLiteral("Nothing was printed.");
    return box.join(kLineEnd);
}

// One print of a ratio: its file and copies, and the best of its processes.
struct Measured
{
    Measured(const char* what, const StationFile* file, int copies = 1, bool collate = false)
        : what(what), file(file), copies(copies), collate(collate)
    {
    }
    const char* what;
    const StationFile* file;
    int copies;
    bool collate;
    bench::Print best;
};

// Measures `prints` in kProcesses processes each, taking turns so that all meet the same load of
// the rest of the machine. False, having said why, when one could not print or printed other
// pages or boxes than its file asks for.
bool measure(const QString& self, int rounds, QList<Measured*> prints)
{
    std::fflush(stdout); // before the children write
    for (int i = 0; i < kProcesses; ++i) {
        for (Measured* m : prints) {
            bench::Print run;
            if (!bench::measurePrint(self, {m->file->path, rounds, m->copies, m->collate}, run)) {
                std::fprintf(stderr, "%s: the print failed\n", m->what);
                return false;
            }
            const int sheets = m->copies * m->file->printable;
            if (run.sheets != sheets) {
                std::fprintf(stderr, "%s: %d pages printed, not %d\n", m->what, run.sheets, sheets);
                return false;
            }
            const QString box = refusalsBox(*m->file);
            const QStringList boxes = box.isEmpty() ? QStringList() : QStringList(rounds, box);
            if (run.boxes != boxes) {
                std::fprintf(stderr, "%s: the print said: %s\n", m->what,
                             qPrintable(run.boxes.join(QStringLiteral(" | "))));
                return false;
            }
            m->best.add(run);
        }
    }
    return true;
}

void printRow(const Measured& m)
{
    std::printf("  %-22s %9.0f ms %9ld kB %6d sheets\n", (QByteArray(m.what) + ':').constData(),
                m.best.ms, m.best.rssKb, m.best.sheets);
}

QString count(int n)
{
    return kEnglish.toString(n);
}

// The printable stations' time among far ones over their time alone.
bool amongFar(const QString& self, const QDir& dir, int rounds)
{
    constexpr int printable = 1000, far = 99000;
    const StationFile mixed = writeStations(dir, "MixedXsVSPF.txt", printable, far, Keep::All);
    const StationFile farOnly = writeStations(dir, "FarXsVSPF.txt", printable, far, Keep::Far);
    const StationFile alone =
        writeStations(dir, "PrintableXsVSPF.txt", printable, far, Keep::Printable);
    if (mixed.path.isEmpty() || farOnly.path.isEmpty() || alone.path.isEmpty()) {
        std::fprintf(stderr, "cannot write into %s\n", qPrintable(dir.path()));
        return false;
    }
    Measured m{"among far ones", &mixed}, f{"far ones only", &farOnly}, a{"printable only", &alone};
    if (!measure(self, rounds, {&m, &f, &a})) return false;
    std::printf("%s stations among %s far ones, one copy:\n", qPrintable(count(printable)),
                qPrintable(count(far)));
    for (const Measured* p : {&m, &f, &a})
        printRow(*p);
    std::printf("among-far ratio, the %s stations' time among far ones (%.0f ms) over their time "
                "alone: %.2fx (goal: within %.1fx)\n",
                qPrintable(count(printable)), m.best.ms - f.best.ms,
                (m.best.ms - f.best.ms) / a.best.ms, kGoal);
    return true;
}

// Three collated copies over three not collated, in time, and over one copy, in memory.
bool collatedCopies(const QString& self, const QDir& dir, int rounds)
{
    constexpr int printable = 1000, far = 19000, copies = 3;
    const StationFile file = writeStations(dir, "CopiesXsVSPF.txt", printable, far, Keep::All);
    if (file.path.isEmpty()) {
        std::fprintf(stderr, "cannot write into %s\n", qPrintable(dir.path()));
        return false;
    }
    Measured one{"one copy", &file}, collated{"3 copies, collated", &file, copies, true},
        apart{"3 copies, not collated", &file, copies, false};
    if (!measure(self, rounds, {&one, &collated, &apart})) return false;
    std::printf("%s stations among %s far ones, %d copies:\n", qPrintable(count(printable)),
                qPrintable(count(far)), copies);
    for (const Measured* p : {&one, &collated, &apart})
        printRow(*p);
    std::printf("copies ratio, %d collated over %d not collated: time %.2fx (goal: within "
                "%.1fx)\n",
                copies, copies, collated.best.ms / apart.best.ms, kGoal);
    std::printf("copies ratio, %d collated over one copy: memory %.2fx (goal: within %.1fx)\n",
                copies, double(collated.best.rssKb) / double(one.best.rssKb), kGoal);
    return true;
}

} // namespace

int main(int argc, char* argv[])
{
    if (bench::isPrintChild(argc, argv)) return bench::printChild(argc, argv);
    if (argc > 2) {
        std::fprintf(stderr, "usage: bench_copies [ROUNDS]\n");
        return 2;
    }
    QCoreApplication app(argc, argv);
    const int rounds = argc == 2 ? std::max(1, std::atoi(argv[1])) : 2;
    QTemporaryDir temporary;
    if (!temporary.isValid()) {
        std::fprintf(stderr, "no temporary folder for the files\n");
        return 1;
    }
    const QDir dir(temporary.path());
    std::printf("each file printed %d times in each of %d processes, to PDF at 300 dpi on Letter: "
                "the least time of a print, the largest maximum RSS of a process\n",
                rounds, kProcesses);
    const QString self = app.applicationFilePath();
    const bool among = amongFar(self, dir, rounds);
    const bool copies = collatedCopies(self, dir, rounds);
    return among && copies ? 0 : 1;
}
