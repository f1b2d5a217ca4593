// bench_preview KAYAK_FILE: one station's preview on each canvas, at the canvases' sizes in the
// main window as it starts and as it is at 2500 x 1400, against a bare QPainter drawing the same
// lines (grid, waterline, centre and seam lines, outlines and skins with their mirrors) into a
// QImage of the canvas's size. A raster redraw is its drawing into its picture; a vector redraw
// is its drawing into retained shapes and their paint into an image, as the screen needs it.
// Prints one ratio line per canvas and size.
#include "BenchSupport.h"

#include "canvas/IsotropicModel.h"
#include "canvas/cnIsotropic.h"
#include "canvas/cnvsIsotropic.h"
#include "preview/PreviewDrawing.h"

#include <QApplication>
#include <QPainter>

using namespace vp;

namespace {

// Canvases that draw nothing, so the preview's time on the other canvas can be taken alone.
class IdleRaster : public cnvsIsotropic
{
  public:
    void ErasePictureReadyToDraw() override {}
    void InitialDimension() override {}
    void ColorBackground(const QColor&) override {}
    void DrawVerticalLine(double, const QColor&) override {}
    void DrawHorizontalLine(double, const QColor&) override {}
    void DrawRealLineColor(double, double, double, double, const QColor&) override {}
    void DrawD2A_AndMirror() override {}
    void PaintFire() override {}
};

class IdleVector : public cnIsotropic
{
  public:
    void erasePictureReadyToDraw() override {}
    void initialDimension() override {}
    void colorBackground(const QColor&, double) override {}
    void drawVerticalLine(double, const QColor&) override {}
    void drawHorizontalLine(double, const QColor&) override {}
    void drawRealLineColor(double, double, double, double, const QColor&) override {}
    void drawD2A_AndMirror(double, const QColor&, double) override {}
    void paintFire() override {}
};

// The lines of the station's preview in the pixels of a canvas of `size`, by colour.
struct Stroke
{
    QColor colour;
    QList<QLine> lines;
    QList<QPolygon> polylines;
};

QList<Stroke> previewLines(const DesignState& d, int which, QSize size)
{
    const preview::WorldBox box =
        preview::crossSectionBox(d.maxSeamHalfWth, d.maxHullDepth, d.maxDeckHt);
    IsotropicModel m;
    m.xMin = box.xMin;
    m.xMax = box.xMax;
    m.yMin = box.yMin;
    m.yMax = box.yMax;
    m.fitBox(size.width(), size.height());
    const int right = size.width() - 1, bottom = size.height() - 1;

    Stroke grid{preview::kGrid, {}, {}};
    const preview::GridRange columns = preview::gridRange(box.xMin, box.xMax);
    for (qint64 k = columns.first; k <= columns.last; k += 20)
        grid.lines << QLine(m.pixelColumn(k), 0, m.pixelColumn(k), bottom);
    const preview::GridRange rows = preview::gridRange(box.yMin, box.yMax);
    for (qint64 k = rows.first; k <= rows.last; k += 20)
        grid.lines << QLine(0, m.pixelRow(k), right, m.pixelRow(k));
    Dou2Array& deck = deref(d.loaded.xSecDeckShell(which));
    const double xs = deck.ar1(deck.uBound()), ys = deck.ar2(deck.uBound());
    QList<Stroke> strokes{
        grid,
        {preview::kWaterline, {QLine(0, m.pixelRow(0), right, m.pixelRow(0))}, {}},
        {preview::kCentreLine, {QLine(m.pixelColumn(0), 0, m.pixelColumn(0), bottom)}, {}},
        {preview::kSeamLine,
         {QLine(m.pixelColumn(-xs), m.pixelRow(ys), m.pixelColumn(xs), m.pixelRow(ys))},
         {}}};
    auto outline = [&](Stroke& s, Dou2Array& list) {
        QPolygon side, mirror;
        for (int i = 0; i <= list.uBound(); ++i) {
            side << QPoint(m.pixelColumn(list.ar1(i)), m.pixelRow(list.ar2(i)));
            mirror << QPoint(m.pixelColumn(-list.ar1(i)), m.pixelRow(list.ar2(i)));
        }
        s.polylines << side << mirror;
    };
    Stroke shell{preview::kOutline, {}, {}};
    outline(shell, deck);
    outline(shell, deref(d.loaded.xSecHullShell(which)));
    strokes << shell;
    if (d.loaded.fSkin) {
        Stroke skin{preview::kSkin, {}, {}};
        outline(skin, deref(d.loaded.xSecDeckSkin(which)));
        outline(skin, deref(d.loaded.xSecHullSkin(which)));
        strokes << skin;
    }
    return strokes;
}

void bareDraw(QImage& image, const QList<Stroke>& strokes)
{
    image.fill(preview::kBackground);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing, false);
    for (const Stroke& s : strokes) {
        p.setPen(QPen(s.colour, 0));
        p.drawLines(s.lines);
        for (const QPolygon& line : s.polylines)
            p.drawPolyline(line);
    }
}

constexpr int kRedraws = 20;
constexpr int kRounds = 15;

// Milliseconds per redraw of the canvas and of the bare QPainter, the best of the rounds.
bench::BestPair perRedraw(const std::function<void()>& canvas, const std::function<void()>& bare)
{
    auto batch = [](const std::function<void()>& redraw) {
        return [&redraw] {
            for (int i = 0; i < kRedraws; ++i)
                redraw();
        };
    };
    bench::BestPair ms = bench::bestMs(kRounds, batch(canvas), batch(bare));
    ms.first /= kRedraws;
    ms.second /= kRedraws;
    return ms;
}

// One canvas's redraw at `size` against the bare QPainter drawing its lines; prints the ratio.
void measure(const DesignState& d, int which, const char* canvas, QSize size, const char* window,
             const std::function<void()>& redraw)
{
    const QList<Stroke> lines = previewLines(d, which, size);
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    const bench::BestPair ms = perRedraw(redraw, [&] { bareDraw(image, lines); });
    std::printf("preview ratio, %s canvas %dx%d (window %s): %.2fx  (%.3f ms vs bare QPainter "
                "%.3f ms per redraw)\n",
                canvas, size.width(), size.height(), window, ms.ratio(), ms.first, ms.second);
}

void compare(winMain& w, int which, const char* window)
{
    cnvsIsotropic raster;
    raster.resize(w.cnShow()->size());
    IdleVector idleVector;
    measure(w.design(), which, "raster", raster.size(), window, [&] {
        preview::eraseBoth(raster, idleVector);
        preview::drawCrossSection(w.design(), which, raster, idleVector);
    });

    cnIsotropic vector;
    vector.resize(w.cnShowCase()->size());
    IdleRaster idleRaster;
    QImage screen(vector.size(), QImage::Format_ARGB32_Premultiplied);
    measure(w.design(), which, "vector", vector.size(), window, [&] {
        preview::eraseBoth(idleRaster, vector);
        preview::drawCrossSection(w.design(), which, idleRaster, vector);
        QPainter g(&screen);
        vector.Event_Paint(g);
    });
}

} // namespace

int main(int argc, char* argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: bench_preview KAYAK_FILE\n");
        return 2;
    }
    FakePlatform fake;
    winMain w;
    w.show();
    QCoreApplication::processEvents();
    if (!bench::openInWindow(fake, w, QString::fromLocal8Bit(argv[1]))) return 1;
    const int which = w.design().loaded.numberXSEC / 2;
    std::printf("station %d of %d (position %d)\n", which + 1, w.design().loaded.numberXSEC,
                w.design().loaded.xSecPosition(which));

    compare(w, which, "at its start size");
    w.resize(2500, 1400);
    QCoreApplication::processEvents();
    compare(w, which, "2500x1400");
    if (!fake.boxes.isEmpty()) {
        std::fprintf(stderr, "the preview reported: %s\n", qPrintable(fake.boxes.join(" | ")));
        return 1;
    }
    return 0;
}
