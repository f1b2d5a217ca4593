#pragma once
// A printer that records what is drawn on it, exactly as the painter hands it over, instead of
// printing. It is a QPrinter, so a sheet sees a printer's page (its size, resolution and margins
// through the page layout), with a print engine of its own that gives those metrics and turns the
// pages, and a paint engine that keeps every line, ellipse, polygon and path with its pen and
// page. (A QPicture will not do: it reports a size of 0, and the sheets leave out whatever
// cannot meet the page.)
#include <QPageLayout>
#include <QPaintEngine>
#include <QPainterPath>
#include <QPrintEngine>
#include <QPrinter>
#include <QTextItem>

#include <memory>

namespace vp::test {

struct Recording
{
    struct Line
    {
        QLineF line;
        QPen pen;
        int page;
    };
    struct Ellipse
    {
        QRectF box;
        QPen pen;
        int page;
        QPointF centre() const { return box.center(); }
    };
    // A polygon, or one subpath of a path: its vertices in order.
    struct Polyline
    {
        QPolygonF points;
        QPen pen;
        QBrush brush;
        int page;
        bool closed; // drawn as a polygon, closed back to its first vertex
    };
    struct Text
    {
        QPointF at;
        QString text;
        int page;
    };
    QList<Line> lines;
    QList<Ellipse> ellipses;
    QList<Polyline> polylines;
    QList<Text> texts;
    int pages = 1;

    // What was drawn with a visible pen of colour `rgb`.
    template <class T> static QList<T> inColour(const QList<T>& all, QRgb rgb)
    {
        QList<T> out;
        for (const T& item : all)
            if (item.pen.style() != Qt::NoPen && item.pen.color().rgb() == (rgb | 0xFF000000u))
                out << item;
        return out;
    }
};

class RecordingPaintEngine : public QPaintEngine
{
  public:
    explicit RecordingPaintEngine(Recording& r) : QPaintEngine(AllFeatures), m_r(r) {}
    bool begin(QPaintDevice*) override { return true; }
    bool end() override { return true; }
    Type type() const override { return User; }
    void updateState(const QPaintEngineState& s) override
    {
        if (s.state() & DirtyPen) m_pen = s.pen();
        if (s.state() & DirtyBrush) m_brush = s.brush();
        if (s.state() & DirtyTransform) m_transform = s.transform();
    }
    void drawLines(const QLineF* lines, int n) override
    {
        for (int i = 0; i < n; ++i)
            m_r.lines << Recording::Line{m_transform.map(lines[i]), m_pen, m_r.pages};
    }
    void drawLines(const QLine* lines, int n) override
    {
        for (int i = 0; i < n; ++i)
            m_r.lines << Recording::Line{m_transform.map(QLineF(lines[i])), m_pen, m_r.pages};
    }
    void drawEllipse(const QRectF& r) override
    {
        m_r.ellipses << Recording::Ellipse{m_transform.mapRect(r), m_pen, m_r.pages};
    }
    void drawEllipse(const QRect& r) override { drawEllipse(QRectF(r)); }
    void drawPolygon(const QPointF* points, int n, PolygonDrawMode mode) override
    {
        QPolygonF p;
        for (int i = 0; i < n; ++i)
            p << m_transform.map(points[i]);
        m_r.polylines << Recording::Polyline{p, m_pen, m_brush, m_r.pages, mode != PolylineMode};
    }
    void drawPolygon(const QPoint* points, int n, PolygonDrawMode mode) override
    {
        QPolygonF p;
        for (int i = 0; i < n; ++i)
            p << m_transform.map(QPointF(points[i]));
        m_r.polylines << Recording::Polyline{p, m_pen, m_brush, m_r.pages, mode != PolylineMode};
    }
    void drawPath(const QPainterPath& path) override
    {
        // Each subpath of straight segments as its vertices.
        QPolygonF current;
        auto flush = [&] {
            if (!current.isEmpty())
                m_r.polylines << Recording::Polyline{current, m_pen, m_brush, m_r.pages, false};
            current.clear();
        };
        for (int i = 0; i < path.elementCount(); ++i) {
            const QPainterPath::Element e = path.elementAt(i);
            if (e.isMoveTo()) flush();
            current << m_transform.map(QPointF(e.x, e.y));
        }
        flush();
    }
    void drawTextItem(const QPointF& p, const QTextItem& item) override
    {
        m_r.texts << Recording::Text{m_transform.map(p), item.text(), m_r.pages};
    }
    void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}

  private:
    Recording& m_r;
    QPen m_pen;
    QBrush m_brush;
    QTransform m_transform;
};

// Gives the page's metrics from its layout and resolution, and turns the pages.
class RecordingPrintEngine : public QPrintEngine
{
  public:
    RecordingPrintEngine(Recording& r, const QPageLayout& layout, int dpi)
        : m_r(r), m_layout(layout), m_dpi(dpi)
    {
    }
    void setProperty(PrintEnginePropertyKey, const QVariant&) override {}
    QVariant property(PrintEnginePropertyKey key) const override
    {
        switch (key) {
        case PPK_QPageLayout:
            return QVariant::fromValue(m_layout);
        case PPK_Resolution:
            return m_dpi;
        case PPK_FullPage:
            return false;
        case PPK_PageRect:
            return m_layout.paintRectPixels(m_dpi);
        case PPK_PaperRect:
            return m_layout.fullRectPixels(m_dpi);
        default:
            return {};
        }
    }
    bool newPage() override
    {
        ++m_r.pages;
        return true;
    }
    bool abort() override { return false; }
    int metric(QPaintDevice::PaintDeviceMetric m) const override
    {
        const QRect paint = m_layout.paintRectPixels(m_dpi);
        switch (m) {
        case QPaintDevice::PdmWidth:
            return paint.width();
        case QPaintDevice::PdmHeight:
            return paint.height();
        case QPaintDevice::PdmWidthMM:
            return qRound(paint.width() * 25.4 / m_dpi);
        case QPaintDevice::PdmHeightMM:
            return qRound(paint.height() * 25.4 / m_dpi);
        case QPaintDevice::PdmDpiX:
        case QPaintDevice::PdmDpiY:
        case QPaintDevice::PdmPhysicalDpiX:
        case QPaintDevice::PdmPhysicalDpiY:
            return m_dpi;
        case QPaintDevice::PdmNumColors:
            return INT_MAX;
        case QPaintDevice::PdmDepth:
            return 32;
        case QPaintDevice::PdmDevicePixelRatio:
            return 1;
        case QPaintDevice::PdmDevicePixelRatioScaled:
            return int(QPaintDevice::devicePixelRatioFScale());
        }
        return 0;
    }
    QPrinter::PrinterState printerState() const override { return QPrinter::Active; }

  private:
    Recording& m_r;
    QPageLayout m_layout;
    int m_dpi;
};

// The engines live in a base made before the printer and gone after it.
struct RecordingEngines
{
    RecordingEngines(const QPageLayout& layout, int dpi)
        : print(std::make_unique<RecordingPrintEngine>(recording, layout, dpi)),
          paint(std::make_unique<RecordingPaintEngine>(recording))
    {
    }
    Recording recording;
    std::unique_ptr<RecordingPrintEngine> print;
    std::unique_ptr<RecordingPaintEngine> paint;
};

class RecordingPrinter : private RecordingEngines, public QPrinter
{
  public:
    // Letter with 0.25 in margins at 300 dpi unless told otherwise: a printable area of
    // 2400 by 3150 pixels.
    explicit RecordingPrinter(const QPageLayout& layout =
                                  QPageLayout(QPageSize(QPageSize::Letter), QPageLayout::Portrait,
                                              QMarginsF(0.25, 0.25, 0.25, 0.25), QPageLayout::Inch),
                              int dpi = 300)
        : RecordingEngines(layout, dpi), QPrinter(QPrinter::HighResolution)
    {
        setEngines(print.get(), paint.get());
    }
    const Recording& recorded() const { return recording; }
};

} // namespace vp::test
