// The exact pixels of the on-screen drawing, against pictures kept in tests/data/canvas: lines,
// figures, rectangles, ovals and half-discs of the retained shapes painted by the on-screen
// convention (into an image and onto a widget), and the lines, rectangles, ovals and polygons
// of the raster canvas's picture. Each picture is a sheet of small tiles, one shape per tile,
// drawn from a fixed list of awkward cases (ties, steep and shallow lines, fractional ends,
// ends far outside, odd and even sizes, translucent outlines). A picture that differs is
// written to the working folder, so that it can be looked at.
#include "canvas/RasterPicture.h"
#include "platform/Shapes.h"

#include <QDir>
#include <QPainter>
#include <QWidget>
#include <QtTest>

#include <cmath>
#include <functional>
#include <numbers>

using namespace vp;

namespace {

constexpr int kTile = 40;
constexpr int kColumns = 16;

// A fixed sequence of numbers, the same on every machine.
class Sequence
{
  public:
    explicit Sequence(quint32 seed) : m_state(seed) {}
    // A whole number from lo to hi.
    int whole(int lo, int hi)
    {
        m_state = m_state * 1664525u + 1013904223u;
        return lo + int((m_state >> 8) % quint32(hi - lo + 1));
    }
    // A number from lo to hi in quarters.
    double quarter(int lo, int hi) { return whole(4 * lo, 4 * hi) / 4.0; }

  private:
    quint32 m_state;
};

// `count` tiles drawn by `draw` onto white, side by side in rows of kColumns.
QImage sheet(int count, const std::function<void(QImage&, int)>& draw)
{
    const int rows = (count + kColumns - 1) / kColumns;
    QImage all(kColumns * kTile, rows * kTile, QImage::Format_ARGB32);
    all.fill(Qt::gray);
    QPainter p(&all);
    for (int k = 0; k < count; ++k) {
        QImage tile(kTile, kTile, QImage::Format_ARGB32);
        tile.fill(Qt::white);
        draw(tile, k);
        p.drawImage((k % kColumns) * kTile, (k / kColumns) * kTile, tile);
    }
    return all;
}

// Paints a shape on a widget by the on-screen convention, as the vector canvas does.
class ShapeWidget : public QWidget
{
  public:
    const Object2D* shape = nullptr;

  protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        shape->paint(p, {}, PixelConvention::Raster);
    }
};

void paintOnImage(QImage& tile, const Object2D& shape)
{
    QPainter p(&tile);
    shape.paint(p, {}, PixelConvention::Raster);
}

void paintOnWidget(QImage& tile, const Object2D& shape)
{
    ShapeWidget w;
    w.shape = &shape;
    w.resize(tile.size());
    w.setAutoFillBackground(false);
    w.render(&tile, {}, {}, QWidget::RenderFlags());
}

constexpr QRgb kInk[] = {0x000000, 0xC00000, 0x0060C0, 0x008000};

CurveShape lineNumber(int k)
{
    Sequence s(1000 + k);
    CurveShape c;
    c.BorderColor = QColor(kInk[k % 4]);
    switch (k % 6) {
    case 0: // whole ends inside the tile
    case 1:
        c.X = s.whole(0, 39);
        c.Y = s.whole(0, 39);
        c.X2 = s.whole(0, 39);
        c.Y2 = s.whole(0, 39);
        break;
    case 2: // slopes of a half, where the line runs between two pixels
        c.X = s.whole(2, 20);
        c.Y = s.whole(2, 20);
        c.X2 = c.X + (k % 12 < 6 ? 16 : 7);
        c.Y2 = c.Y + (k % 12 < 6 ? 8 : 14);
        break;
    case 3: // fractional ends
        c.X = s.quarter(0, 39);
        c.Y = s.quarter(0, 39);
        c.X2 = s.quarter(0, 39);
        c.Y2 = s.quarter(0, 39);
        break;
    case 4: // ends far outside
        c.X = s.whole(-3000, 3000);
        c.Y = s.whole(-200, 240);
        c.X2 = s.whole(-3000, 3000);
        c.Y2 = s.whole(-200, 240);
        break;
    default: // short ones and points
        c.X = s.whole(5, 35);
        c.Y = s.whole(5, 35);
        c.X2 = c.X + s.whole(-2, 2);
        c.Y2 = c.Y + s.whole(-2, 2);
        break;
    }
    return c;
}

FigureShape figureNumber(int k)
{
    Sequence s(2000 + k);
    FigureShape f;
    const int n = 3 + k % 4;
    float x = float(s.whole(2, 37)), y = float(s.whole(2, 37));
    for (int i = 0; i < n; ++i) {
        const float nx = float(k % 2 ? s.quarter(1, 38) : s.whole(1, 38));
        const float ny = float(k % 2 ? s.quarter(1, 38) : s.whole(1, 38));
        f.AddLine(x, y, nx, ny);
        x = nx;
        y = ny;
    }
    f.Border = k % 3 == 2 ? 0 : (k % 5 == 4 ? 50 : 100);
    f.BorderColor = QColor(kInk[k % 4]);
    f.Fill = k % 3 == 1 ? 0 : 100;
    f.FillColor = QColor(0x80E080);
    return f;
}

// The sizes of the ovals and half-discs: every small one, and some odd ones.
const double kSizes[] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20,
                         21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31, 32, 33, 34, 35, 36,
                         2.5, 5.2, 7.5, 12.7, 17.3, 20.6, 25.5, 30.2};
constexpr int kSizeCount = int(sizeof kSizes / sizeof kSizes[0]);

// The four ways a box shape is styled: outline, fill, both, a wide translucent outline.
void style(Object2D& o, int way)
{
    o.Border = way == 1 ? 0 : (way == 3 ? 60 : 100);
    o.BorderColor = QColor(Qt::black);
    o.BorderWidth = way == 3 ? 3 : 1;
    o.Fill = way == 0 ? 0 : 100;
    o.FillColor = QColor(0xE06060);
}

OvalShape ovalNumber(int k)
{
    OvalShape o;
    const double size = kSizes[k % kSizeCount];
    const int way = k / kSizeCount;
    o.Width = size;
    o.Height = k % 3 == 0 ? size : std::max(1.0, std::floor(size * 0.6));
    o.X = 20 + (k % 2) * 0.5;
    o.Y = 20;
    style(o, way);
    return o;
}

ArcShape arcNumber(int k)
{
    ArcShape a;
    const double size = kSizes[k % kSizeCount];
    const int way = k / kSizeCount;
    a.Width = a.Height = size;
    a.X = 20;
    a.Y = 12;
    a.StartAngle = 0;
    a.ArcAngle = std::numbers::pi;
    style(a, way);
    return a;
}

RectShape rectNumber(int k)
{
    Sequence s(3000 + k);
    RectShape r;
    r.Width = s.quarter(1, 36);
    r.Height = s.quarter(1, 36);
    r.X = s.quarter(10, 30);
    r.Y = s.quarter(10, 30);
    style(r, k % 4);
    return r;
}

QImage rasterTile(const std::function<void(RasterPicture&)>& draw)
{
    RasterPicture p(kTile, kTile);
    draw(p);
    return p.image();
}

void blit(QImage& tile, const QImage& picture)
{
    QPainter p(&tile);
    p.drawImage(0, 0, picture);
}

} // namespace

class TestCanvasPixels : public QObject
{
    Q_OBJECT
  private slots:
    void sameAsKept_data();
    void sameAsKept();
};

void TestCanvasPixels::sameAsKept_data()
{
    QTest::addColumn<QImage>("drawn");
    auto both = [](const char* name, int count, const std::function<void(QImage&, int)>& draw) {
        QTest::newRow(name) << sheet(count, draw);
    };
    both("shape-lines", 96, [](QImage& t, int k) { paintOnImage(t, lineNumber(k)); });
    both("shape-lines-widget", 48, [](QImage& t, int k) { paintOnWidget(t, lineNumber(k)); });
    both("shape-lines-translucent", 48, [](QImage& t, int k) {
        t.fill(QColor(0xFFE0A0));
        CurveShape c = lineNumber(k);
        c.Border = 50;
        paintOnImage(t, c);
    });
    both("shape-figures", 48, [](QImage& t, int k) { paintOnImage(t, figureNumber(k)); });
    both("shape-rects", 32, [](QImage& t, int k) { paintOnImage(t, rectNumber(k)); });
    both("shape-ovals", 4 * kSizeCount, [](QImage& t, int k) { paintOnImage(t, ovalNumber(k)); });
    both("shape-ovals-widget", 4 * kSizeCount,
         [](QImage& t, int k) { paintOnWidget(t, ovalNumber(k)); });
    both("shape-half-discs", 4 * kSizeCount,
         [](QImage& t, int k) { paintOnImage(t, arcNumber(k)); });
    both("picture-lines", 96, [](QImage& t, int k) {
        const CurveShape c = lineNumber(k);
        blit(t, rasterTile([&](RasterPicture& p) {
                 p.setForeColor(c.BorderColor);
                 p.drawLine(int(std::floor(c.X)), int(std::floor(c.Y)), int(std::floor(c.X2)),
                            int(std::floor(c.Y2)));
             }));
    });
    both("picture-ovals", 2 * kSizeCount, [](QImage& t, int k) {
        const int size = int(kSizes[k % kSizeCount]);
        const int height = k % 3 == 0 ? size : std::max(1, size * 3 / 5);
        blit(t, rasterTile([&](RasterPicture& p) {
                 p.setForeColor(QColor(0xE06060));
                 if (k >= kSizeCount) p.fillOval(20 - size / 2, 3, size, height);
                 p.setForeColor(QColor(Qt::black));
                 p.drawOval(20 - size / 2, 3, size, height);
             }));
    });
    both("picture-rects-polygons", 48, [](QImage& t, int k) {
        Sequence s(4000 + k);
        blit(t, rasterTile([&](RasterPicture& p) {
                 p.setForeColor(QColor(kInk[k % 4]));
                 if (k % 3 == 0) {
                     p.fillRect(s.whole(-5, 30), s.whole(-5, 30), s.whole(0, 30), s.whole(0, 30));
                 } else if (k % 3 == 1) {
                     p.drawRect(s.whole(-5, 30), s.whole(-5, 30), s.whole(0, 30), s.whole(0, 30));
                 } else {
                     const int n = 3 + k % 5;
                     Array<int> points(2 * n);
                     for (int i = 1; i <= 2 * n; ++i)
                         points.at(i) = s.whole(-8, 47);
                     p.fillPolygon(points);
                 }
             }));
    });
}

void TestCanvasPixels::sameAsKept()
{
    QFETCH(QImage, drawn);
    const QString name = QString::fromLatin1(QTest::currentDataTag()) + QStringLiteral(".png");
    const QImage kept = QImage(QDir(QStringLiteral(VP_TEST_DATA "/canvas")).filePath(name))
                            .convertToFormat(QImage::Format_ARGB32);
    if (drawn != kept) {
        drawn.save(name);
        int differ = 0;
        if (drawn.size() == kept.size())
            for (int y = 0; y < drawn.height(); ++y)
                for (int x = 0; x < drawn.width(); ++x)
                    differ += drawn.pixel(x, y) != kept.pixel(x, y);
        QFAIL(qPrintable(QStringLiteral("%1 pixels differ from the kept picture; drawn into %2")
                             .arg(differ)
                             .arg(QDir::current().filePath(name))));
    }
}

QTEST_MAIN(TestCanvasPixels)
#include "tst_canvas_pixels.moc"
