/*
 * Draws into the picture's ARGB32 scanlines, writing whole opaque pixels of the context's colour
 * and clipping every shape to the picture. Lines, ovals and polygons are turned into horizontal
 * spans by the platform rasteriser, which gets the picture's rectangle as its clip, and
 * ScanlineSpans fills each span. Rectangles use the class's own span and plot helpers, which clip
 * with 64-bit coordinates. Text goes through QTextLayout and a QPainter with antialiasing off.
 * setForeColor keeps m_fore, used for pixel writes, and m_foreColor, used as the text pen, in
 * step.
 */
#include "canvas/RasterPicture.h"

#include "platform/Rasteriser.h"

#include <QFont>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QPainter>
#include <QTextLayout>

#include <algorithm>
#include <vector>

namespace vp {

namespace {

// Writes spans straight into the picture's scanlines, in one colour.
class ScanlineSpans : public raster::SpanSink
{
  public:
    // Does no clipping of its own: row and left..right must already lie inside the picture, which
    // each caller arranges by giving the rasteriser the picture's rectangle. The right end is
    // inclusive, hence the fill up to right + 1.
    ScanlineSpans(QImage& image, QRgb colour) : m_image(image), m_colour(colour) {}
    void span(int row, int left, int right) override
    {
        QRgb* line = reinterpret_cast<QRgb*>(m_image.scanLine(row));
        std::fill(line + left, line + right + 1, m_colour);
    }

  private:
    // A reference only: each sink is made on the stack inside a drawing method and must not
    // outlive the picture it writes to.
    QImage& m_image;
    const QRgb m_colour;
};

} // namespace

RasterPicture::RasterPicture(int width, int height)
{
    // Sizes are checked before any allocation, so a bad size never reaches QImage.
    if (width < kMinSide || width > kMaxSide || height < kMinSide || height > kMaxSide)
        throw OutOfBoundsException(
            QStringLiteral("Picture size %1 x %2 outside 1 to 32767").arg(width).arg(height));
    m_image = QImage(width, height, QImage::Format_ARGB32);
    // QImage yields a null image when it cannot get the memory; without this check later scanline
    // writes would go through a null buffer.
    if (m_image.isNull())
        throw RuntimeException(
            QStringLiteral("No memory for a picture of %1 x %2").arg(width).arg(height));
    m_image.fill(Qt::transparent);
}

void RasterPicture::setForeColor(const QColor& c)
{
    // The stored colour is always opaque. An invalid colour falls back to black instead of
    // reaching the scanlines.
    m_fore = c.isValid() ? (c.rgb() | 0xFF000000u) : qRgb(0, 0, 0);
    // Rebuilt from m_fore, not copied from c, so the text pen and the pixel writes use exactly the
    // same opaque colour.
    m_foreColor = QColor::fromRgb(m_fore);
}

void RasterPicture::plot(qint64 x, qint64 y)
{
    // Takes 64-bit coordinates so callers can pass sums such as x + w - 1 without int overflow.
    // Anything outside the picture is dropped.
    if (x < 0 || y < 0 || x >= m_image.width() || y >= m_image.height()) return;
    reinterpret_cast<QRgb*>(m_image.scanLine(static_cast<int>(y)))[x] = m_fore;
}

// Both ends are inclusive. For example, on a 100-pixel-wide picture, span(5, -10, 200) fills
// columns 0..99 of row 5, while span(5, 150, 200) becomes 150..99 and draws nothing.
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
    ScanlineSpans out(m_image, m_fore);
    // Integer ends are passed as exact pixel centres. Tie::Even picks the side of a half-way step,
    // and the rasteriser clips to the picture.
    raster::line(QPointF(x1, y1), QPointF(x2, y2), raster::Tie::Even, m_image.rect(), out);
}

void RasterPicture::fillRect(int x, int y, int w, int h)
{
    if (w <= 0 || h <= 0) return;
    // Only the rows are clamped here; span clamps the columns. For example, x = -5, w = 10 gives
    // columns -5..4, which span cuts to 0..4.
    const qint64 bottom = std::min<qint64>(qint64(y) + h - 1, m_image.height() - 1);
    for (qint64 row = std::max<qint64>(y, 0); row <= bottom; ++row)
        span(row, x, qint64(x) + w - 1);
}

void RasterPicture::drawRect(int x, int y, int w, int h)
{
    if (w <= 0 || h <= 0) return;
    const qint64 right = qint64(x) + w - 1;
    const qint64 bottom = qint64(y) + h - 1;
    // The top and bottom edges are sent even when off the picture; span drops such a row. When h
    // is 1 both calls fill the same row.
    span(y, x, right);
    span(bottom, x, right);
    // Side pixels are only the rows strictly between top and bottom, so the loop is empty when h
    // is 1 or 2. It is bounded by the picture so a huge h does not loop past the last row.
    const qint64 last = std::min<qint64>(bottom - 1, m_image.height() - 1);
    for (qint64 row = std::max<qint64>(qint64(y) + 1, 0); row <= last; ++row) {
        plot(x, row);
        plot(right, row);
    }
}

void RasterPicture::fillOval(int x, int y, int w, int h)
{
    if (w <= 0 || h <= 0) return;
    ScanlineSpans out(m_image, m_fore);
    raster::ovalFill(QRect(x, y, w, h), m_image.rect(), out);
}

void RasterPicture::drawOval(int x, int y, int w, int h)
{
    if (w <= 0 || h <= 0) return;
    ScanlineSpans out(m_image, m_fore);
    raster::ovalOutline(QRect(x, y, w, h), m_image.rect(), out);
}

void RasterPicture::fillPolygon(const Array<int>& points)
{
    // Element 0 holds no coordinate, so uBound / 2 is the number of complete pairs. For example,
    // uBound 7 gives 3 vertices and ignores element 7; uBound below 2 gives none.
    const int n = points.uBound() >= 2 ? points.uBound() / 2 : 0;
    if (n < 3) return;
    std::vector<QPoint> vertices;
    vertices.reserve(static_cast<std::size_t>(n));
    for (int k = 0; k < n; ++k)
        vertices.emplace_back(points.at(2 * k + 1), points.at(2 * k + 2));
    ScanlineSpans out(m_image, m_fore);
    raster::polygonFill(vertices, m_image.rect(), out);
}

void RasterPicture::setPixel(int x, int y, const QColor& c)
{
    if (x < 0 || y < 0 || x >= m_image.width() || y >= m_image.height()) return;
    // Written opaque, like the foreground, but m_fore is left untouched.
    reinterpret_cast<QRgb*>(m_image.scanLine(y))[x] = c.rgb() | 0xFF000000u;
}

QRgb RasterPicture::pixel(int x, int y) const
{
    // The value 0 is fully transparent black, which is how pixels outside the picture read.
    if (x < 0 || y < 0 || x >= m_image.width() || y >= m_image.height()) return 0;
    return m_image.pixel(x, y);
}

QFont RasterPicture::font() const
{
    QFont f;
    // An empty name and "System" both select the general system font; "SmallSystem" selects the
    // smallest readable one. Any other name is taken as a family.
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
    // Measured on the same font that drawString uses.
    return QFontMetrics(font()).height();
}

void RasterPicture::drawString(const QString& text, int x, int y, int wrapWidth)
{
    QString shown = text;
    // CRLF is replaced first so that the pair becomes one line break, not two. Lone CR and LF then
    // become breaks too, and QTextLayout breaks lines at QChar::LineSeparator.
    shown.replace(QLatin1String("\r\n"), QString(QChar::LineSeparator));
    shown.replace(u'\r', QChar::LineSeparator);
    shown.replace(u'\n', QChar::LineSeparator);

    const QFont f = font();
    QTextLayout layout(shown, f);
    QTextOption option;
    // With a positive width, lines break at word boundaries, or inside a word longer than the
    // width. Otherwise lines end only at the separators.
    option.setWrapMode(wrapWidth > 0 ? QTextOption::WrapAtWordBoundaryOrAnywhere
                                     : QTextOption::NoWrap);
    layout.setTextOption(option);
    layout.beginLayout();
    qreal top = 0;
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        if (wrapWidth > 0) line.setLineWidth(wrapWidth);
        // Lines are stacked from a top of 0, each directly below the one before it by its own
        // height.
        line.setPosition(QPointF(0, top));
        top += line.height();
    }
    layout.endLayout();
    // With no lines there is nothing to draw, and lineAt(0) below needs at least one line.
    if (layout.lineCount() == 0) return;

    QPainter painter(&m_image);
    painter.setRenderHint(QPainter::TextAntialiasing, false);
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(m_foreColor);
    painter.setFont(f);
    // The layout puts the first line's top at 0, so moving up by its ascent sets that line's
    // baseline at y. For example, with ascent 10 and y = 50, the layout is drawn with its top at
    // row 40.
    layout.draw(&painter, QPointF(x, y - layout.lineAt(0).ascent()));
}

} // namespace vp
