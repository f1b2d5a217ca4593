#include "platform/Shapes.h"

#include "platform/Rasteriser.h"

#include <QFontMetricsF>
#include <QGuiApplication>
#include <QPainter>
#include <QPainterPath>
#include <QPen>
#include <QRegularExpression>
#include <QVector>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <numbers>

namespace vp {

namespace {

// Positions beyond this many pixels are clamped before they become Integers; far off any page.
constexpr double kCoordLimit = 1073741824.0; // 2^30
// Outline widths and text sizes are capped so that a stray value cannot make one shape take
// minutes to stroke or a glyph gigabytes to render.
constexpr double kMaxPen = 10000.0;
constexpr double kMaxTextPixels = 10000.0;
// On screen an oval is traced row by row and a pie's fill found from its outline drawn into a
// mask of the pie's size; beyond this size the engine draws both.
constexpr int kMaxTracedSide = 4096;

bool finite(std::initializer_list<double> values)
{
    return std::all_of(values.begin(), values.end(), [](double v) { return std::isfinite(v); });
}

int opacityAlpha(double percent)
{
    if (!(percent > 0.0)) return 0; // NaN included
    if (percent >= 100.0) return 255;
    return static_cast<int>(std::lround(percent * 255.0 / 100.0));
}

QColor withOpacity(const QColor& c, double percent)
{
    const QRgb rgb = c.isValid() ? c.rgb() : qRgb(0, 0, 0);
    return QColor(qRed(rgb), qGreen(rgb), qBlue(rgb), opacityAlpha(percent));
}

QPen outlinePen(const Object2D& s)
{
    const int alpha = opacityAlpha(s.Border);
    if (alpha == 0 || !(s.BorderWidth > 0.0) || !std::isfinite(s.BorderWidth))
        return QPen(Qt::NoPen);
    QPen pen(withOpacity(s.BorderColor, s.Border));
    pen.setWidthF(std::min(s.BorderWidth, kMaxPen));
    return pen;
}

QBrush fillBrush(const Object2D& s)
{
    if (opacityAlpha(s.Fill) == 0) return QBrush(Qt::NoBrush);
    return QBrush(withOpacity(s.FillColor, s.Fill));
}

// A box's edge to the pixel boundary nearest it, a half upwards rather than away from zero: a
// box then covers as many pixels wherever it lies, also where it straddles zero.
int snap(double edge)
{
    const double v = std::floor(edge + 0.5);
    return static_cast<int>(std::clamp(v, -kCoordLimit, kCoordLimit));
}

// Draws with antialiasing off and gives the painter back as it was.
class PaintScope
{
  public:
    explicit PaintScope(QPainter& p) : m_p(p)
    {
        m_p.save();
        m_p.setRenderHint(QPainter::Antialiasing, false);
        m_p.setRenderHint(QPainter::SmoothPixmapTransform, false);
    }
    ~PaintScope() { m_p.restore(); }
    PaintScope(const PaintScope&) = delete;
    PaintScope& operator=(const PaintScope&) = delete;

  private:
    QPainter& m_p;
};

QRectF exactBox(const BoxShape& s, QPointF offset)
{
    const double w = std::abs(s.Width);
    const double h = std::abs(s.Height);
    return QRectF(s.X + offset.x() - w / 2.0, s.Y + offset.y() - h / 2.0, w, h);
}

bool boxIsFinite(const BoxShape& s, QPointF offset)
{
    return finite({s.X, s.Y, s.Width, s.Height, offset.x(), offset.y()});
}

// Where a box shape is filled and where its outline runs.
struct Boxes
{
    QRectF fill; // empty: nothing to draw
    QRectF stroke;
};

// Whether a line between `a` and `b`, or a box with these corners, has no extent: the two are
// one point as Qt tells points apart (fuzzily), so a path through them holds no segment to
// stroke. Qt's PDF engine writes the stroke of nothing as a fill of a path never begun (it does
// for a translucent pen, among others), which PDF readers reject; and a page shows nothing for
// such a line anyway, its square ends taking no direction. So a page gets none.
bool noExtent(QPointF a, QPointF b)
{
    return a == b;
}

Boxes boxes(const BoxShape& s, QPointF offset, PixelConvention convention)
{
    if (convention == PixelConvention::Exact) {
        if (!boxIsFinite(s, offset)) return {};
        const QRectF box = exactBox(s, offset);
        if (noExtent(box.topLeft(), box.bottomRight())) return {};
        return {box, box};
    }
    // Filling covers the pixels whose centres lie inside, an outline the pixels right of and
    // below its path: so a box of whole pixels is filled as it lies and outlined through its
    // outermost pixels, and both come out centred on the same pixel.
    const QRect box = s.pixelBox(offset);
    return {QRectF(box), QRectF(box.left(), box.top(), std::max(box.width() - 1, 0),
                                std::max(box.height() - 1, 0))};
}

constexpr double kRadToQtDegrees = 180.0 / std::numbers::pi;

// --- whole pixels on raster targets
//
// Lines and outlines of at most one pixel, and the fills of ovals and pies, are rasterised by
// our own rasteriser rather than by the paint engine, and filled span by span: a line takes the
// nearest pixel across at every whole pixel along its major axis and, where it passes exactly
// between two pixels, both. The pixels therefore do not depend on the order of the two ends,
// the mirror image of a line (about any whole pixel) is exactly the mirror image of its pixels,
// which the engine's own tie-breaking does not give, and an oval's or pie's fill stays within
// its outline.

bool isThin(const QPen& pen)
{
    return pen.widthF() <= 1.0;
}

// True when `painter` paints whole pixels one for one: a raster target at a pixel ratio of 1,
// moved by whole pixels at most.
bool paintsWholePixels(const QPainter& painter)
{
    const QPaintDevice* d = painter.device();
    if (!d) return false;
    const int type = d->devType();
    if (type != QInternal::Image && type != QInternal::Pixmap && type != QInternal::Widget)
        return false;
    if (d->devicePixelRatioF() != 1.0) return false;
    const QTransform m = painter.deviceTransform();
    return m.type() <= QTransform::TxTranslate && m.dx() == std::floor(m.dx()) &&
           m.dy() == std::floor(m.dy());
}

// Whether a line of `pen` is set pixel by pixel here: by the Raster convention, thin, on a
// surface painted one for one.
bool setsPixels(const QPainter& painter, const QPen& pen, PixelConvention convention)
{
    return convention == PixelConvention::Raster && isThin(pen) && paintsWholePixels(painter);
}

// The device's pixels in the painter's coordinates, one pixel wider all round. A widget that
// paints into its window's backing store has the store's offset of the widget in its device
// transform but not in its own coordinates, so the painter's own transform places the area.
QRect paintArea(const QPainter& painter)
{
    const QPaintDevice* d = painter.device();
    const QTransform m = painter.combinedTransform();
    return QRect(-static_cast<int>(m.dx()) - 1, -static_cast<int>(m.dy()) - 1, d->width() + 2,
                 d->height() + 2);
}

// Fills spans through the painter one at a time, antialiasing playing no part in whole-pixel
// rectangles. Equal spans on consecutive rows, as a vertical line makes, go as one rectangle.
class PainterSpans : public raster::SpanSink
{
  public:
    PainterSpans(QPainter& painter, const QColor& colour) : m_painter(painter), m_colour(colour) {}
    PainterSpans(const PainterSpans&) = delete;
    PainterSpans& operator=(const PainterSpans&) = delete;
    ~PainterSpans() override { flush(); }

    void span(int row, int left, int right) override
    {
        if (m_open && left == m_left && right == m_right && row == m_bottom + 1) {
            m_bottom = row;
            return;
        }
        flush();
        m_open = true;
        m_top = m_bottom = row;
        m_left = left;
        m_right = right;
    }

  private:
    void flush()
    {
        if (m_open)
            m_painter.fillRect(QRect(QPoint(m_left, m_top), QPoint(m_right, m_bottom)), m_colour);
        m_open = false;
    }

    QPainter& m_painter;
    const QColor m_colour;
    bool m_open = false;
    int m_top = 0;
    int m_bottom = 0;
    int m_left = 0;
    int m_right = 0;
};

} // namespace

// ---------------------------------------------------------------- Object2D

bool Object2D::sameStyle(const Object2D& o) const
{
    return X == o.X && Y == o.Y && Border == o.Border && BorderColor == o.BorderColor &&
           BorderWidth == o.BorderWidth && Fill == o.Fill && FillColor == o.FillColor;
}

// ---------------------------------------------------------------- CurveShape

CurveShape::CurveShape()
{
    Border = 100.0;
}

void CurveShape::draw(QPainter& painter, QPointF offset, PixelConvention convention) const
{
    if (!finite({X, Y, X2, Y2, offset.x(), offset.y()})) return;
    const QPen pen = outlinePen(*this);
    if (pen.style() == Qt::NoPen) return;
    const QPointF a(X + offset.x(), Y + offset.y());
    const QPointF b(X2 + offset.x(), Y2 + offset.y());
    if (setsPixels(painter, pen, convention)) {
        PainterSpans spans(painter, pen.color());
        raster::line(a, b, raster::Tie::Both, paintArea(painter), spans);
        return;
    }
    // A page gets nothing for a line of no length; on screen it stays a dot.
    if (convention == PixelConvention::Exact && noExtent(a, b)) return;
    PaintScope scope(painter);
    painter.setPen(pen);
    painter.drawLine(QLineF(a, b));
}

std::shared_ptr<Object2D> CurveShape::clone() const
{
    return std::make_shared<CurveShape>(*this);
}

bool CurveShape::equals(const Object2D& other) const
{
    const auto* o = dynamic_cast<const CurveShape*>(&other);
    return o && sameStyle(*o) && X2 == o->X2 && Y2 == o->Y2 && Order == o->Order;
}

// ---------------------------------------------------------------- boxes

QRect BoxShape::pixelBox(QPointF offset) const
{
    if (!boxIsFinite(*this, offset)) return {};
    const QRectF r = exactBox(*this, offset);
    const int left = snap(r.left());
    const int top = snap(r.top());
    return QRect(QPoint(left, top), QPoint(snap(r.right()) - 1, snap(r.bottom()) - 1));
}

bool BoxShape::sameBox(const BoxShape& o) const
{
    return sameStyle(o) && Width == o.Width && Height == o.Height;
}

void RectShape::draw(QPainter& painter, QPointF offset, PixelConvention convention) const
{
    const Boxes box = boxes(*this, offset, convention);
    if (box.fill.isEmpty()) return;
    PaintScope scope(painter);
    const QBrush brush = fillBrush(*this);
    if (brush.style() != Qt::NoBrush) painter.fillRect(box.fill, brush);
    const QPen pen = outlinePen(*this);
    if (pen.style() != Qt::NoPen) {
        painter.setPen(pen);
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(box.stroke);
    }
}

std::shared_ptr<Object2D> RectShape::clone() const
{
    return std::make_shared<RectShape>(*this);
}

bool RectShape::equals(const Object2D& other) const
{
    const auto* o = dynamic_cast<const RectShape*>(&other);
    return o && sameBox(*o);
}

void OvalShape::draw(QPainter& painter, QPointF offset, PixelConvention convention) const
{
    const Boxes box = boxes(*this, offset, convention);
    if (box.fill.isEmpty()) return;
    const QBrush brush = fillBrush(*this);
    const QPen pen = outlinePen(*this);
    const QRect pixels = box.fill.toRect();
    // On screen a thin outline is traced as the engine traces it, and the fill covers what that
    // outline encloses, so that it never shows outside it. An oval one pixel thin is a line,
    // left to the engine.
    const bool traced = setsPixels(painter, pen, convention) && pixels.width() >= 2 &&
                        pixels.height() >= 2 && pixels.width() <= kMaxTracedSide &&
                        pixels.height() <= kMaxTracedSide;
    if (brush.style() != Qt::NoBrush) {
        if (traced) {
            PainterSpans spans(painter, brush.color());
            raster::tracedOvalFill(pixels, paintArea(painter), spans);
        } else {
            QPainterPath inside;
            inside.addEllipse(box.fill);
            PaintScope scope(painter);
            painter.fillPath(inside, brush);
        }
    }
    if (pen.style() == Qt::NoPen) return;
    if (traced) {
        PainterSpans spans(painter, pen.color());
        raster::tracedOvalOutline(pixels, paintArea(painter), spans);
        return;
    }
    PaintScope scope(painter);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(box.stroke);
}

std::shared_ptr<Object2D> OvalShape::clone() const
{
    return std::make_shared<OvalShape>(*this);
}

bool OvalShape::equals(const Object2D& other) const
{
    const auto* o = dynamic_cast<const OvalShape*>(&other);
    return o && sameBox(*o);
}

void ArcShape::draw(QPainter& painter, QPointF offset, PixelConvention convention) const
{
    if (!finite({StartAngle, ArcAngle})) return;
    const Boxes box = boxes(*this, offset, convention);
    if (box.fill.isEmpty()) return;
    // Our angles turn clockwise on the page, Qt's counter-clockwise.
    auto pie = [this](const QRectF& r) {
        QPainterPath path;
        path.moveTo(r.center());
        path.arcTo(r, -StartAngle * kRadToQtDegrees, -ArcAngle * kRadToQtDegrees);
        path.closeSubpath();
        return path;
    };
    const QBrush brush = fillBrush(*this);
    const QPen pen = outlinePen(*this);
    if (brush.style() != Qt::NoBrush) {
        if (setsPixels(painter, pen, convention) && box.fill.width() <= kMaxTracedSide &&
            box.fill.height() <= kMaxTracedSide) {
            // The fill covers what the thin outline of the same box encloses, so that it never
            // shows outside it: that outline, drawn into a mask as the engine draws it, says
            // where.
            const QRect mask = box.fill.toRect().adjusted(-4, -4, 4, 4);
            QImage outline(mask.size(), QImage::Format_Alpha8);
            outline.fill(Qt::transparent);
            {
                QPainter p(&outline);
                p.translate(-mask.topLeft());
                p.strokePath(pie(box.stroke), QPen(Qt::black, 1));
            }
            PainterSpans spans(painter, brush.color());
            raster::enclosed(outline, mask.topLeft(), paintArea(painter), spans);
        } else {
            PaintScope scope(painter);
            painter.fillPath(pie(box.fill), brush);
        }
    }
    if (pen.style() != Qt::NoPen) {
        PaintScope scope(painter);
        painter.strokePath(pie(box.stroke), pen);
    }
}

std::shared_ptr<Object2D> ArcShape::clone() const
{
    return std::make_shared<ArcShape>(*this);
}

bool ArcShape::equals(const Object2D& other) const
{
    const auto* o = dynamic_cast<const ArcShape*>(&other);
    return o && sameBox(*o) && StartAngle == o->StartAngle && ArcAngle == o->ArcAngle;
}

// ---------------------------------------------------------------- FigureShape

void FigureShape::AddLine(float x1, float y1, float x2, float y2)
{
    Lines.append(FigureLine{x1, y1, x2, y2});
}

void FigureShape::draw(QPainter& painter, QPointF offset, PixelConvention convention) const
{
    if (Lines.isEmpty() || !finite({X, Y, offset.x(), offset.y()})) return;
    const double dx = X + offset.x();
    const double dy = Y + offset.y();
    QPainterPath path;
    bool started = false;
    for (const FigureLine& l : Lines) {
        if (!finite({l.x1, l.y1, l.x2, l.y2})) return;
        const QPointF a(l.x1 + dx, l.y1 + dy);
        const QPointF b(l.x2 + dx, l.y2 + dy);
        if (!started || path.currentPosition() != a) path.moveTo(a);
        path.lineTo(b);
        started = true;
    }
    PaintScope scope(painter);
    const QPen pen = outlinePen(*this);
    const bool rasterOutline = pen.style() != Qt::NoPen && setsPixels(painter, pen, convention);
    const QBrush brush = fillBrush(*this);
    // A thin outline set pixel by pixel takes the pixel whose upper-left corner a point of the
    // chain is; the fill then takes the same pixels as its points, half a pixel down and right
    // of the path, so it stays inside that outline on every side and a mirrored figure fills as
    // a mirror image.
    if (brush.style() != Qt::NoBrush)
        painter.fillPath(rasterOutline ? path.translated(0.5, 0.5) : path, brush);
    if (pen.style() == Qt::NoPen) return;
    if (rasterOutline) {
        raster::SpanList pixels;
        const QRect area = paintArea(painter);
        for (const FigureLine& l : Lines)
            raster::line(QPointF(l.x1 + dx, l.y1 + dy), QPointF(l.x2 + dx, l.y2 + dy),
                         raster::Tie::Both, area, pixels);
        // A vertex shared by two lines is set once, so a translucent outline stays even.
        pixels.normalise();
        PainterSpans spans(painter, pen.color());
        for (const raster::Span& span : pixels.spans)
            spans.span(span.row, span.left, span.right);
        return;
    }
    painter.strokePath(path, pen);
}

std::shared_ptr<Object2D> FigureShape::clone() const
{
    return std::make_shared<FigureShape>(*this);
}

bool FigureShape::equals(const Object2D& other) const
{
    const auto* o = dynamic_cast<const FigureShape*>(&other);
    return o && sameStyle(*o) && Lines == o->Lines;
}

// ---------------------------------------------------------------- StringShape

namespace {

struct TextSetup
{
    QFont font;
    QStringList lines;
    bool drawable = false;
};

TextSetup textSetup(const StringShape& s, const QPaintDevice* device)
{
    TextSetup t;
    if (!std::isfinite(s.TextSize) || !(s.TextSize > 0.0)) return t;
    const double dpi = device && device->logicalDpiY() > 0 ? device->logicalDpiY() : 96.0;
    double pixels = s.TextSize;
    switch (s.TextUnit) {
    case 2:
        pixels = s.TextSize * dpi / 72.0;
        break;
    case 3:
        pixels = s.TextSize * dpi;
        break;
    case 4:
        pixels = s.TextSize * dpi / 25.4;
        break;
    default:
        break;
    }
    pixels = std::min(pixels, kMaxTextPixels);
    if (!qGuiApp) return t; // no fonts without the application
    t.font = QGuiApplication::font();
    if (!s.TextFont.isEmpty() && s.TextFont != QLatin1String("System"))
        t.font.setFamily(s.TextFont);
    t.font.setPointSizeF(pixels * 72.0 / dpi);
    t.font.setBold(s.Bold);
    t.font.setItalic(s.Italic);
    t.font.setUnderline(s.Underline);
    static const QRegularExpression lineEnd(QStringLiteral("\r\n|\r|\n"));
    t.lines = s.Text.split(lineEnd);
    t.drawable = true;
    return t;
}

int horizontalCode(int code)
{
    return code == 0 || code == 2 || code == 4 ? code : 2;
}
int verticalCode(int code)
{
    return code == 1 || code == 3 || code == 5 ? code : 3;
}

} // namespace

QRectF StringShape::textBlock(QPainter& painter, QPointF offset) const
{
    const TextSetup t = textSetup(*this, painter.device());
    if (!t.drawable || !finite({X, Y, offset.x(), offset.y()})) return {};
    const QFontMetricsF fm(t.font, painter.device());
    double width = 0.0;
    for (const QString& line : t.lines)
        width = std::max(width, fm.horizontalAdvance(line));
    const double height = fm.lineSpacing() * (t.lines.size() - 1) + fm.height();
    const double x = X + offset.x();
    const double y = Y + offset.y();
    double left = x;
    switch (horizontalCode(HorizontalAlignment)) {
    case 2:
        left = x - width / 2.0;
        break;
    case 4:
        left = x - width;
        break;
    default:
        break;
    }
    double top = y;
    switch (verticalCode(VerticalAlignment)) {
    case 3:
        top = y - fm.ascent();
        break;
    case 5:
        top = y - height;
        break;
    default:
        break;
    }
    return QRectF(left, top, width, height);
}

void StringShape::draw(QPainter& painter, QPointF offset, PixelConvention /*convention*/) const
{
    const int alpha = opacityAlpha(Fill);
    if (alpha == 0 || Text.isEmpty() || !finite({X, Y, offset.x(), offset.y()})) return;
    const TextSetup t = textSetup(*this, painter.device());
    if (!t.drawable) return;
    const QRectF block = textBlock(painter, offset);
    const QFontMetricsF fm(t.font, painter.device());
    PaintScope scope(painter);
    painter.setFont(t.font);
    painter.setPen(withOpacity(FillColor, Fill));
    double baseline = block.top() + fm.ascent();
    for (const QString& line : t.lines) {
        const double w = fm.horizontalAdvance(line);
        double left = block.left();
        switch (horizontalCode(HorizontalAlignment)) {
        case 2:
            left = block.left() + (block.width() - w) / 2.0;
            break;
        case 4:
            left = block.right() - w;
            break;
        default:
            break;
        }
        painter.drawText(QPointF(left, baseline), line);
        baseline += fm.lineSpacing();
    }
}

std::shared_ptr<Object2D> StringShape::clone() const
{
    return std::make_shared<StringShape>(*this);
}

bool StringShape::equals(const Object2D& other) const
{
    const auto* o = dynamic_cast<const StringShape*>(&other);
    return o && sameStyle(*o) && Text == o->Text && TextFont == o->TextFont &&
           TextSize == o->TextSize && TextUnit == o->TextUnit && Bold == o->Bold &&
           Italic == o->Italic && Underline == o->Underline &&
           HorizontalAlignment == o->HorizontalAlignment &&
           VerticalAlignment == o->VerticalAlignment;
}

// ---------------------------------------------------------------- PixmapShape

PixmapShape::PixmapShape(QImage picture) : Image(std::move(picture)) {}

void PixmapShape::draw(QPainter& painter, QPointF offset, PixelConvention /*convention*/) const
{
    if (Image.isNull() || !finite({X, Y, offset.x(), offset.y()})) return;
    const int left = snap(X + offset.x() - (Image.width() - 1) / 2.0);
    const int top = snap(Y + offset.y() - (Image.height() - 1) / 2.0);
    PaintScope scope(painter);
    painter.drawImage(QPoint(left, top), Image);
}

std::shared_ptr<Object2D> PixmapShape::clone() const
{
    return std::make_shared<PixmapShape>(*this);
}

bool PixmapShape::equals(const Object2D& other) const
{
    const auto* o = dynamic_cast<const PixmapShape*>(&other);
    return o && sameStyle(*o) && Image == o->Image;
}

// ---------------------------------------------------------------- Group2D

void Group2D::Append(const Object2D& shape)
{
    m_items.push_back(shape.clone());
}

const Object2D& Group2D::Item(int index) const
{
    if (index < 0 || index >= Count())
        throw OutOfBoundsException(
            QStringLiteral("Index %1 outside 0 to %2").arg(index).arg(Count() - 1));
    return *m_items[static_cast<std::size_t>(index)];
}

void Group2D::draw(QPainter& painter, QPointF offset, PixelConvention convention) const
{
    if (!finite({X, Y, offset.x(), offset.y()})) return;
    const QPointF at(offset.x() + X, offset.y() + Y);
    for (const auto& item : m_items)
        item->paint(painter, at, convention);
}

std::shared_ptr<Object2D> Group2D::clone() const
{
    return std::make_shared<Group2D>(*this);
}

bool Group2D::equals(const Object2D& other) const
{
    const auto* o = dynamic_cast<const Group2D*>(&other);
    if (!o || !sameStyle(*o) || Count() != o->Count()) return false;
    for (std::size_t i = 0; i < m_items.size(); ++i)
        if (!m_items[i]->equals(*o->m_items[i])) return false;
    return true;
}

} // namespace vp
