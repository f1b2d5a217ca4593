// bench_memory KAYAK_FILE: the resident memory of the program after 10,000 preview redraws
// against after 100, stepping through the stations in the main window at its start size with
// every redraw painted. A ratio near 1 means the redraws keep nothing.
#include "BenchSupport.h"

#include <QApplication>

using namespace vp;

int main(int argc, char* argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: bench_memory KAYAK_FILE\n");
        return 2;
    }
    FakePlatform fake;
    winMain w;
    w.show();
    if (!bench::openInWindow(fake, w, QString::fromLocal8Bit(argv[1]))) return 1;

    long after100 = 0;
    for (int i = 1; i <= 10000; ++i) {
        w.ShowX_Sec(i % w.design().loaded.numberXSEC);
        QCoreApplication::processEvents();
        if (i == 100) after100 = bench::statusKb("VmRSS");
    }
    const long after10000 = bench::statusKb("VmRSS");
    if (!fake.boxes.isEmpty()) {
        std::fprintf(stderr, "the preview reported: %s\n", qPrintable(fake.boxes.join(" | ")));
        return 1;
    }
    std::printf("resident memory: %ld kB after 100 redraws, %ld kB after 10,000 (%+.2f kB per "
                "redraw after the first 100)\n",
                after100, after10000, double(after10000 - after100) / 9900);
    std::printf("memory ratio: %.3fx\n", double(after10000) / double(after100));
    return 0;
}
