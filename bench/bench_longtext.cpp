// bench_longtext EXAMPLE_FILE: the whole print to PDF (through the print button, Qt's PDF
// printer at 300 dpi on Letter) of a cross-section file whose boat name is 1 MB long, against
// the print of the same file with its own name. The program shows and prints a long line cut
// to 200 characters, so both should take about the same time.
#include "BenchSupport.h"
#include "tests/support/LetterPdf.h"

#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QTemporaryDir>

using namespace vp;

int main(int argc, char* argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: bench_longtext EXAMPLE_FILE\n");
        return 2;
    }
    QFile example(QString::fromLocal8Bit(argv[1]));
    if (!example.open(QIODevice::ReadOnly)) return 2;
    QList<QByteArray> lines = example.readAll().split('\n');
    if (lines.size() < 2 || !lines.first().startsWith("xsVSPF")) {
        std::fprintf(stderr, "bench_longtext needs a cross-section file\n");
        return 2;
    }
    const QByteArray ownName = lines[1];
    lines[1] = QByteArray(1 << 20, 'N');
    QTemporaryDir dir;
    const QString longPath = dir.filePath(QStringLiteral("LongNameXsVSPF.txt"));
    QFile longFile(longPath);
    if (!longFile.open(QIODevice::WriteOnly) || longFile.write(lines.join('\n')) < 0) return 2;
    longFile.close();

    FakePlatform fake;
    fake.printerSetupFactory = [] { return test::letterPdfSetup(); };
    winMain own;
    winMain longName;
    own.show();
    longName.show();
    if (!bench::openInWindow(fake, own, example.fileName()) ||
        !bench::openInWindow(fake, longName, longPath))
        return 1;

    auto print = [&](winMain& w, const QString& pdf) {
        fake.onPrintDialog = [&](PrinterSetup& s) { return test::acceptLetterPdf(s, pdf); };
        w.pbPrint()->click();
    };
    const QString ownPdf = dir.filePath(QStringLiteral("own.pdf"));
    const QString longPdf = dir.filePath(QStringLiteral("long.pdf"));
    const bench::BestPair ms = bench::bestMs(
        3, [&] { print(longName, longPdf); }, [&] { print(own, ownPdf); });
    if (!fake.boxes.isEmpty()) {
        std::fprintf(stderr, "the print reported: %s\n", qPrintable(fake.boxes.join(" | ")));
        return 1;
    }
    const QString shown = longName.lzDescription()->text().section(u'\n', 1, 1);
    std::printf("boat name of %d characters, shown as %lld (\"%s...%s\")\n", int(lines[1].size()),
                static_cast<long long>(shown.size()), qPrintable(shown.left(16)),
                qPrintable(shown.right(4)));
    std::printf("whole print to PDF: 1 MB name %.1f ms (%lld bytes), its own name \"%s\" %.1f ms "
                "(%lld bytes)\n",
                ms.first, static_cast<long long>(QFileInfo(longPdf).size()), ownName.constData(),
                ms.second, static_cast<long long>(QFileInfo(ownPdf).size()));
    std::printf("long text ratio: %.2fx\n", ms.ratio());
    return 0;
}
