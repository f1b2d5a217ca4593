// benchfiles OUTDIR: writes the benchmarks' input files into OUTDIR.
//  - Kayak17XsVSPF.txt: a 5.2 m sea kayak as 17 stations with a 3 mm skin, each station a hull
//    and a deck outline of smooth curves, as the design program exports it;
//  - Points200kXsVSPF.txt: the same form with 20 stations of 5,000 hull and 5,000 deck points
//    each, 200,000 point lines in all;
//  - LineEnds100MBXsVSPF.txt: a cross-section tag and then nothing but line ends, as large as the
//    reader takes a file (100 MB), which it refuses at its station count;
//  - for bench_far, the same boat's middle station alone and 20 of its stations, each at the
//    waterline and moved up (OneStation180kmUpXsVSPF.txt, TwentyStations10kmUpXsVSPF.txt), and a
//    bow of 40 points at the waterline and 100 km up (Bow100kmUpPfVSPF.txt).
#include "model/PrintFileReader.h"

#include <QDir>
#include <QFile>
#include <QString>
#include <QTextStream>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <numbers>

namespace {

struct Point
{
    double x;
    double y;
};

// One station at fraction `s` (0 bow, 1 stern) of the length: a hull curve from the keel up to
// the seam and a deck curve from its crown down to the seam, `n` points each.
struct Station
{
    QList<Point> hull;
    QList<Point> deck;
};

Station station(double s, int n)
{
    const double fullness = std::pow(std::sin(std::numbers::pi * (0.04 + 0.92 * s)), 0.7);
    const double halfBeam = 10.0 + 270.0 * fullness; // mm at the seam
    const double depth = 20.0 + 150.0 * fullness;    // keel below the waterline
    const double crown = 80.0 + 80.0 * fullness;     // deck centre above it
    const double seam = 30.0 + 40.0 * fullness;      // seam height
    Station st;
    for (int i = 0; i < n; ++i) {
        const double t = double(i) / double(n - 1); // 0 at the centre line, 1 at the seam
        const double a = t * std::numbers::pi / 2;
        st.hull << Point{halfBeam * std::sin(a), -depth + (depth + seam) * (1 - std::cos(a))};
        st.deck << Point{halfBeam * std::sin(a), crown - (crown - seam) * (1 - std::cos(a))};
    }
    return st;
}

// A skin point: the shell point moved 3 mm outwards, away from the station's centre.
Point skin(Point p, double centreY)
{
    const double dx = p.x, dy = p.y - centreY;
    const double len = std::hypot(dx, dy);
    if (len == 0) return p;
    return {p.x + 3.0 * dx / len, p.y + 3.0 * dy / len};
}

// `stations` stations of `points` points each along the boat, every height raised by `upMm`.
bool writeCrossSections(const QString& path, const QString& name, int stations, int points,
                        double upMm = 0)
{
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) return false;
    QTextStream out(&f);
    const int spacing = 520 / (stations + 1) > 0 ? 520 / (stations + 1) : 1; // cm
    out << "xsVSPF cross-sections\n"
        << name << "\n2026-03-01 10:42\nSKIN YES\n3\nStations\n"
        << stations << "\nInterval (cm)\n"
        << spacing << "\nScale\n1:1\nPositions (cm)\n";
    for (int i = 0; i < stations; ++i)
        out << spacing * (i + 1) << "\n";
    auto outline = [&out, upMm](const QList<Point>& shell, double centreY) {
        out << shell.size() << "\n";
        for (const Point& p : shell) {
            const Point k = skin(p, centreY);
            out << QString::number(p.x, 'f', 1) << '\t' << QString::number(p.y + upMm, 'f', 1)
                << '\t' << QString::number(k.x, 'f', 1) << '\t'
                << QString::number(k.y + upMm, 'f', 1) << "\n";
        }
    };
    for (int i = 0; i < stations; ++i) {
        const Station st = station(double(i + 1) / (stations + 1), points);
        const double centreY = (st.deck.last().y + st.hull.first().y) / 2;
        out << "Station " << i + 1 << "\nPosition " << spacing * (i + 1)
            << " cm\nHull (x, y, skin x, skin y)\n";
        outline(st.hull, centreY);
        out << "Deck\n(x, y, skin x, skin y)\n";
        outline(st.deck, centreY);
    }
    out.flush();
    return f.error() == QFileDevice::NoError;
}

// A bow 60 cm long of `points` points, deck about 17 cm high and keel down to -13.5 cm, every
// height raised by `upCm`.
bool writeBow(const QString& path, int points, double upCm = 0)
{
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) return false;
    QTextStream out(&f);
    out << "pfVSPF profiles\nProfile print file\nBench Bow\n2026-03-01 10:44\nLength (cm)\n60\n"
        << "Points\n"
        << points << "\nBow\nBow\n";
    for (int i = 0; i < points; ++i) {
        const double t = double(i) / double(points - 1);
        const double deck = 16.0 + 1.3 * std::sqrt(t);
        const double keel = -2.0 - 11.5 * std::sqrt(t);
        out << QString::number(60.0 * t, 'f', 2) << '\t' << QString::number(deck + upCm, 'f', 2)
            << '\t' << QString::number(keel + upCm, 'f', 2) << "\n";
    }
    out.flush();
    return f.error() == QFileDevice::NoError;
}

bool writeLineEnds(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) return false;
    const QByteArray tag("xsVSPF\n");
    const QByteArray ends(1 << 20, '\n');
    qint64 left = vp::kMaxPrintFileBytes;
    if (f.write(tag) != tag.size()) return false;
    left -= tag.size();
    while (left > 0) {
        const qint64 n = std::min<qint64>(left, ends.size());
        if (f.write(ends.constData(), n) != n) return false;
        left -= n;
    }
    return f.flush();
}

} // namespace

int main(int argc, char* argv[])
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: benchfiles OUTDIR\n");
        return 2;
    }
    QDir dir(QString::fromLocal8Bit(argv[1]));
    if (!dir.mkpath(QStringLiteral("."))) return 1;
    const bool ok =
        writeCrossSections(dir.filePath(QStringLiteral("Kayak17XsVSPF.txt")),
                           QStringLiteral("Bench Sea Kayak 520"), 17, 12) &&
        writeCrossSections(dir.filePath(QStringLiteral("Points200kXsVSPF.txt")),
                           QStringLiteral("Bench Point Lines"), 20, 5000) &&
        writeLineEnds(dir.filePath(QStringLiteral("LineEnds100MBXsVSPF.txt"))) &&
        writeCrossSections(dir.filePath(QStringLiteral("OneStationXsVSPF.txt")),
                           QStringLiteral("Bench One Station"), 1, 12) &&
        writeCrossSections(dir.filePath(QStringLiteral("OneStation180kmUpXsVSPF.txt")),
                           QStringLiteral("Bench One Station"), 1, 12, 1.8e8) &&
        writeCrossSections(dir.filePath(QStringLiteral("TwentyStationsXsVSPF.txt")),
                           QStringLiteral("Bench Twenty Stations"), 20, 12) &&
        writeCrossSections(dir.filePath(QStringLiteral("TwentyStations10kmUpXsVSPF.txt")),
                           QStringLiteral("Bench Twenty Stations"), 20, 12, 1e7) &&
        writeBow(dir.filePath(QStringLiteral("BowPfVSPF.txt")), 40) &&
        writeBow(dir.filePath(QStringLiteral("Bow100kmUpPfVSPF.txt")), 40, 1e7);
    if (!ok) {
        std::fprintf(stderr, "benchfiles: cannot write into %s\n", argv[1]);
        return 1;
    }
    std::printf("%s\n%s\n%s\n", qPrintable(dir.filePath(QStringLiteral("Kayak17XsVSPF.txt"))),
                qPrintable(dir.filePath(QStringLiteral("Points200kXsVSPF.txt"))),
                qPrintable(dir.filePath(QStringLiteral("LineEnds100MBXsVSPF.txt"))));
    return 0;
}
