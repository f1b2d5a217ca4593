// How long the raster picture takes for lines that reach far outside it: the clipping must keep
// this at the cost of the visible part, however far the ends lie.
#include "canvas/RasterPicture.h"

#include <QElapsedTimer>
#include <QGuiApplication>

#include <cstdio>
#include <limits>

int main(int argc, char* argv[])
{
    QGuiApplication app(argc, argv);
    vp::RasterPicture p(500, 400);
    constexpr int rounds = 10000;
    QElapsedTimer t;
    t.start();
    for (int i = 0; i < rounds; ++i) {
        p.drawLine(-1000000000, -1000000000 + i, 1000000000, 1000000000);
        p.drawLine(std::numeric_limits<int>::min(), i % 400, std::numeric_limits<int>::max(),
                   i % 400);
    }
    std::printf("far lines: %.3f us per pair\n", t.nsecsElapsed() / 1000.0 / rounds);
    return 0;
}
