#include "canvas/RasterPicture.h"

#include <QFont>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QPainter>
#include <QTextLayout>

#include <algorithm>
#include <vector>

namespace vp {

namespace {

using Wide = __int128;

// The pixel rows and columns are 32-bit, but the differences and products of the rasterising
// are not: they are formed wide enough never to overflow.
qint64 floorDiv(Wide n, Wide d) // d > 0
{
    Wide q = n / d;
    if (n % d != 0 && n < 0) --q;
    return static_cast<qint64>(q);
}

qint64 ceilDiv(Wide n, Wide d) // d > 0
{
    Wide q = n / d;
    if (n % d != 0 && n > 0) ++q;
    return static_cast<qint64>(q);
}

// base + n / d rounded to the nearest whole number, an exact half to the even one. d > 0.
qint64 nearestEven(qint64 base, Wide n, Wide d)
{
    const qint64 q = floorDiv(n, d);
    const Wide twiceRest = 2 * (n - static_cast<Wide>(q) * d);
    qint64 v = base + q;
    if (twiceRest > d || (twiceRest == d && (v & 1) != 0)) ++v;
    return v;
}

// One edge crossing of a pixel row, the rational column num / den with den > 0.
struct Crossing
{
    Wide num;
    Wide den;
    bool operator<(const Crossing& o) const { return num * o.den < o.num * den; }
};

} // namespace

RasterPicture::RasterPicture(int width, int height)
{
    if (width < kMinSide || width > kMaxSide || height < kMinSide || height > kMaxSide)
        throw OutOfBoundsException(
            QStringLiteral("Picture size %1 x %2 outside 1 to 32767").arg(width).arg(height));
    m_image = QImage(width, height, QImage::Format_ARGB32);
    if (m_image.isNull())
        throw RuntimeException(
            QStringLiteral("No memory for a picture of %1 x %2").arg(width).arg(height));
    m_image.fill(Qt::transparent);
}

void RasterPicture::setForeColor(const QColor& c)
{
    m_fore = c.isValid() ? (c.rgb() | 0xFF000000u) : qRgb(0, 0, 0);
    m_foreColor = QColor::fromRgb(m_fore);
}

void RasterPicture::plot(qint64 x, qint64 y)
{
    if (x < 0 || y < 0 || x >= m_image.width() || y >= m_image.height()) return;
    reinterpret_cast<QRgb*>(m_image.scanLine(static_cast<int>(y)))[x] = m_fore;
}

void RasterPicture::span(qint64 row, qint64 left, qint64 right)
{
    if (row < 0 || row >= m_image.height()) return;
    left = std::max<qint64>(left, 0);
    right = std::min<qint64>(right, m_image.width() - 1);
    if (left > right) return;
    QRgb* line = reinterpret_cast<QRgb*>(m_image.scanLine(static_cast<int>(row)));
    std::fill(line + left, line + right + 1, m_fore);
}

void RasterPicture::drawLine(int x1, int y1, int x2, int y2)
{
    const qint64 dx = qint64(x2) - x1;
    const qint64 dy = qint64(y2) - y1;
    if (dx == 0 && dy == 0) {
        plot(x1, y1);
        return;
    }
    // Every pixel of a line lies within its ends' box: a line beside the picture costs nothing.
    if (std::max(x1, x2) < 0 || std::max(y1, y2) < 0 || std::min(x1, x2) >= m_image.width() ||
        std::min(y1, y2) >= m_image.height())
        return;
    // One pixel per step along the longer axis, only over the steps that lie in the picture.
    if (std::abs(dx) >= std::abs(dy)) {
        const qint64 from = std::max<qint64>(std::min(x1, x2), 0);
        const qint64 to = std::min<qint64>(std::max(x1, x2), m_image.width() - 1);
        const Wide d = dx < 0 ? -dx : dx;
        const Wide slope = dx < 0 ? -dy : dy;
        for (qint64 x = from; x <= to; ++x)
            plot(x, nearestEven(y1, (Wide(x) - x1) * slope, d));
    } else {
        const qint64 from = std::max<qint64>(std::min(y1, y2), 0);
        const qint64 to = std::min<qint64>(std::max(y1, y2), m_image.height() - 1);
        const Wide d = dy < 0 ? -dy : dy;
        const Wide slope = dy < 0 ? -dx : dx;
        for (qint64 y = from; y <= to; ++y)
            plot(nearestEven(x1, (Wide(y) - y1) * slope, d), y);
    }
}

void RasterPicture::fillRect(int x, int y, int w, int h)
{
    if (w <= 0 || h <= 0) return;
    const qint64 bottom = std::min<qint64>(qint64(y) + h - 1, m_image.height() - 1);
    for (qint64 row = std::max<qint64>(y, 0); row <= bottom; ++row)
        span(row, x, qint64(x) + w - 1);
}

void RasterPicture::drawRect(int x, int y, int w, int h)
{
    if (w <= 0 || h <= 0) return;
    const qint64 right = qint64(x) + w - 1;
    const qint64 bottom = qint64(y) + h - 1;
    span(y, x, right);
    span(bottom, x, right);
    const qint64 last = std::min<qint64>(bottom - 1, m_image.height() - 1);
    for (qint64 row = std::max<qint64>(qint64(y) + 1, 0); row <= last; ++row) {
        plot(x, row);
        plot(right, row);
    }
}

// Whether the centre of pixel (i, j) lies inside the ellipse inscribed in the rectangle of
// w × h pixels at (x, y); all in whole numbers, doubled to keep the half pixels exact.
bool RasterPicture::ovalMember(qint64 i, qint64 j, qint64 x, qint64 y, qint64 w, qint64 h) const
{
    if (i < x || i > x + w - 1 || j < y || j > y + h - 1) return false;
    const Wide u = 2 * Wide(i) + 1 - 2 * Wide(x) - w;
    const Wide v = 2 * Wide(j) + 1 - 2 * Wide(y) - h;
    return u * u * h * h + v * v * w * w <= Wide(w) * w * h * h;
}

void RasterPicture::fillOval(int x, int y, int w, int h)
{
    if (w <= 0 || h <= 0) return;
    const qint64 left = std::max<qint64>(x, 0);
    const qint64 right = std::min<qint64>(qint64(x) + w - 1, m_image.width() - 1);
    const qint64 bottom = std::min<qint64>(qint64(y) + h - 1, m_image.height() - 1);
    for (qint64 j = std::max<qint64>(y, 0); j <= bottom; ++j)
        for (qint64 i = left; i <= right; ++i)
            if (ovalMember(i, j, x, y, w, h)) plot(i, j);
}

void RasterPicture::drawOval(int x, int y, int w, int h)
{
    if (w <= 0 || h <= 0) return;
    const qint64 left = std::max<qint64>(x, 0);
    const qint64 right = std::min<qint64>(qint64(x) + w - 1, m_image.width() - 1);
    const qint64 bottom = std::min<qint64>(qint64(y) + h - 1, m_image.height() - 1);
    for (qint64 j = std::max<qint64>(y, 0); j <= bottom; ++j)
        for (qint64 i = left; i <= right; ++i)
            if (ovalMember(i, j, x, y, w, h) &&
                (!ovalMember(i - 1, j, x, y, w, h) || !ovalMember(i + 1, j, x, y, w, h) ||
                 !ovalMember(i, j - 1, x, y, w, h) || !ovalMember(i, j + 1, x, y, w, h)))
                plot(i, j);
}

void RasterPicture::fillPolygon(const Array<int>& points)
{
    const int n = points.uBound() >= 2 ? points.uBound() / 2 : 0;
    if (n < 3) return;
    std::vector<qint64> px(static_cast<std::size_t>(n));
    std::vector<qint64> py(static_cast<std::size_t>(n));
    qint64 top = 0, bottom = 0;
    for (int k = 0; k < n; ++k) {
        px[k] = points.at(2 * k + 1);
        py[k] = points.at(2 * k + 2);
        top = k == 0 ? py[k] : std::min(top, py[k]);
        bottom = k == 0 ? py[k] : std::max(bottom, py[k]);
    }
    // The inside, row by row (even-odd rule); each edge counts for the rows from its upper end
    // down to just above its lower end, so that a vertex is crossed once.
    std::vector<Crossing> crossings;
    top = std::max<qint64>(top, 0);
    bottom = std::min<qint64>(bottom, m_image.height() - 1);
    for (qint64 j = top; j <= bottom; ++j) {
        crossings.clear();
        for (int k = 0; k < n; ++k) {
            const int m = (k + 1) % n;
            if (py[k] == py[m] || j < std::min(py[k], py[m]) || j >= std::max(py[k], py[m]))
                continue;
            Wide den = Wide(py[m]) - py[k];
            Wide num = Wide(px[k]) * den + (Wide(j) - py[k]) * (Wide(px[m]) - px[k]);
            if (den < 0) {
                den = -den;
                num = -num;
            }
            crossings.push_back({num, den});
        }
        std::sort(crossings.begin(), crossings.end());
        for (std::size_t c = 0; c + 1 < crossings.size(); c += 2)
            span(j, ceilDiv(crossings[c].num, crossings[c].den),
                 floorDiv(crossings[c + 1].num, crossings[c + 1].den));
    }
    // The edges themselves belong to the polygon.
    for (int k = 0; k < n; ++k) {
        const int m = (k + 1) % n;
        drawLine(int(px[k]), int(py[k]), int(px[m]), int(py[m]));
    }
}

void RasterPicture::setPixel(int x, int y, const QColor& c)
{
    if (x < 0 || y < 0 || x >= m_image.width() || y >= m_image.height()) return;
    reinterpret_cast<QRgb*>(m_image.scanLine(y))[x] = c.rgb() | 0xFF000000u;
}

QRgb RasterPicture::pixel(int x, int y) const
{
    if (x < 0 || y < 0 || x >= m_image.width() || y >= m_image.height()) return 0;
    return m_image.pixel(x, y);
}

QFont RasterPicture::font() const
{
    QFont f;
    if (m_textFont.isEmpty() || m_textFont == QLatin1String("System"))
        f = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
    else if (m_textFont == QLatin1String("SmallSystem"))
        f = QFontDatabase::systemFont(QFontDatabase::SmallestReadableFont);
    else
        f = QFont(m_textFont);
    // A size of 0 stands for the font's default size.
    f.setPixelSize(m_textSize > 0 ? m_textSize : 12);
    // Plain pixels in the foreground colour, no blending, like every other primitive.
    f.setStyleStrategy(QFont::NoAntialias);
    return f;
}

int RasterPicture::textHeight() const
{
    return QFontMetrics(font()).height();
}

void RasterPicture::drawString(const QString& text, int x, int y, int wrapWidth)
{
    QString shown = text;
    shown.replace(QLatin1String("\r\n"), QString(QChar::LineSeparator));
    shown.replace(u'\r', QChar::LineSeparator);
    shown.replace(u'\n', QChar::LineSeparator);

    const QFont f = font();
    QTextLayout layout(shown, f);
    QTextOption option;
    option.setWrapMode(wrapWidth > 0 ? QTextOption::WrapAtWordBoundaryOrAnywhere
                                     : QTextOption::NoWrap);
    layout.setTextOption(option);
    layout.beginLayout();
    qreal top = 0;
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        if (wrapWidth > 0) line.setLineWidth(wrapWidth);
        line.setPosition(QPointF(0, top));
        top += line.height();
    }
    layout.endLayout();
    if (layout.lineCount() == 0) return;

    QPainter painter(&m_image);
    painter.setRenderHint(QPainter::TextAntialiasing, false);
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(m_foreColor);
    painter.setFont(f);
    layout.draw(&painter, QPointF(x, y - layout.lineAt(0).ascent()));
}

} // namespace vp
