#pragma once
// Reading a rendered page back: where along a scan line the ink lies, and of which colour.
#include <QColor>
#include <QImage>
#include <QList>

namespace vp::test {

struct Ink
{
    int at;      // first pixel of the run along the scan line
    int length;  // pixels in the run
    QRgb colour; // colour of its first pixel
};

inline bool isWhite(QRgb c)
{
    return qRed(c) > 245 && qGreen(c) > 245 && qBlue(c) > 245;
}

// The runs of non-white pixels along row `y` (horizontal) or column `x` (vertical).
inline QList<Ink> inkAlongRow(const QImage& img, int y)
{
    QList<Ink> out;
    for (int x = 0; x < img.width(); ++x) {
        const QRgb c = img.pixel(x, y);
        if (isWhite(c)) continue;
        if (!out.isEmpty() && out.last().at + out.last().length == x)
            ++out.last().length;
        else
            out << Ink{x, 1, c};
    }
    return out;
}

inline QList<Ink> inkAlongColumn(const QImage& img, int x)
{
    QList<Ink> out;
    for (int y = 0; y < img.height(); ++y) {
        const QRgb c = img.pixel(x, y);
        if (isWhite(c)) continue;
        if (!out.isEmpty() && out.last().at + out.last().length == y)
            ++out.last().length;
        else
            out << Ink{y, 1, c};
    }
    return out;
}

inline QList<int> positions(const QList<Ink>& runs)
{
    QList<int> out;
    for (const Ink& r : runs)
        out << r.at;
    return out;
}

// `colour` at `percent` opacity over white paper.
inline QRgb overWhite(QRgb colour, double percent)
{
    const double a = percent / 100.0;
    auto mix = [a](int c) { return int(c * a + 255 * (1 - a) + 0.5); };
    return qRgb(mix(qRed(colour)), mix(qGreen(colour)), mix(qBlue(colour)));
}

inline bool near(QRgb a, QRgb b, int tolerance = 4)
{
    return std::abs(qRed(a) - qRed(b)) <= tolerance &&
           std::abs(qGreen(a) - qGreen(b)) <= tolerance &&
           std::abs(qBlue(a) - qBlue(b)) <= tolerance;
}

inline QImage whitePage(int width, int height, int dpi)
{
    QImage img(width, height, QImage::Format_RGB32);
    img.fill(Qt::white);
    const int dpm = int(dpi / 0.0254 + 0.5);
    img.setDotsPerMeterX(dpm);
    img.setDotsPerMeterY(dpm);
    return img;
}

} // namespace vp::test
