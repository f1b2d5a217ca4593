// bench_reader POINTS_FILE: the program's reading of a large cross-section print file into a
// design, against the bare way of reading the same file: QTextStream line by line, split at
// tabs, toDouble on every field.
#include "BenchSupport.h"

#include "model/PrintFileReader.h"

#include <QCoreApplication>
#include <QFile>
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

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: bench_reader POINTS_FILE\n");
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
            LoadedDesign s;
            s.profile_Pos_Ht_Dpth.makeNew();
            s.profileHoldBow.makeNew();
            s.profileHoldStern.makeNew();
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
    return 0;
}
