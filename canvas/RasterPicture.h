#pragma once
// An off-screen picture with its drawing context: the pixels (ARGB32, transparent when made)
// and the state the context keeps between calls, the foreground colour, text font and text
// size. The raster canvas draws every primitive through it.
//
// The rasterising is our own rather than QPainter's (platform/Rasteriser), so that every shape
// covers an exact, documented set of pixels, the same on every platform, and goes straight into
// the scanlines:
// - a line covers both of its end pixels and, along its longer axis, one pixel per step, the
//   one nearest the true line (an exact half goes to the even row or column, which keeps a line
//   and its mirror about any pixel row or column exact mirror images);
// - a rectangle of width w and height h covers columns x .. x + w - 1 and rows y .. y + h - 1,
//   its outline the border pixels of that block;
// - an oval fills the pixels whose centres lie inside the ellipse inscribed in its rectangle,
//   and its outline is the border pixels of that fill, so an outline and a fill of the same
//   rectangle agree;
// - a polygon fills the pixels whose centres lie inside it or on its edges.
// Everything that falls outside the picture is dropped; no call writes outside it.
#include "platform/Array.h"

#include <QColor>
#include <QImage>
#include <QString>

namespace vp {

class RasterPicture
{
  public:
    // The picture's size limits in each direction.
    static constexpr int kMinSide = 1;
    static constexpr int kMaxSide = 32767;

    // A transparent picture of `width` × `height` pixels. Throws OutOfBoundsException for a side
    // outside 1 .. 32767, RuntimeException when the memory for it cannot be had.
    RasterPicture(int width, int height);

    int width() const { return m_image.width(); }
    int height() const { return m_image.height(); }
    const QImage& image() const { return m_image; }

    // --- the drawing context's state, kept between calls
    QColor foreColor() const { return m_foreColor; }
    void setForeColor(const QColor& c);
    QString textFont() const { return m_textFont; }
    void setTextFont(const QString& name) { m_textFont = name; }
    int textSize() const { return m_textSize; }
    void setTextSize(int size) { m_textSize = size; }

    // --- drawing in the foreground colour
    void drawLine(int x1, int y1, int x2, int y2);
    void drawRect(int x, int y, int w, int h);
    void fillRect(int x, int y, int w, int h);
    void drawOval(int x, int y, int w, int h);
    void fillOval(int x, int y, int w, int h);
    // An integer polygon array: element 0 is no coordinate, vertex k has its column in element
    // 2k - 1 and its row in element 2k. Fewer than three vertices fill nothing; a last element
    // without its partner is ignored.
    void fillPolygon(const Array<int>& points);

    // --- single pixels in a colour of their own; the foreground colour is not touched
    void setPixel(int x, int y, const QColor& c);
    // The pixel's colour; transparent outside the picture.
    QRgb pixel(int x, int y) const;

    // --- text in the foreground colour, with the context's font and size
    // The height of one line of text.
    int textHeight() const;
    // Draws `text` with the left end of its first line's baseline at (x, y), broken into further
    // lines below the first where a line would be wider than `wrapWidth` pixels.
    void drawString(const QString& text, int x, int y, int wrapWidth);

  private:
    void plot(qint64 x, qint64 y);
    void span(qint64 row, qint64 left, qint64 right);
    QFont font() const;

    QImage m_image;
    QColor m_foreColor{0, 0, 0};
    QRgb m_fore = qRgb(0, 0, 0);
    QString m_textFont = QStringLiteral("System");
    int m_textSize = 0;
};

} // namespace vp
