#include "platform/Rasteriser.h"

#include <algorithm>
#include <cmath>

namespace vp::raster {

namespace {

// Coordinates are 32-bit or whole doubles, but the differences and products of the rasterising
// are not: they are formed wide enough never to overflow.
using Wide = __int128;

// Whole values up to 2^52 are exact in a double and leave room in 64 bits for their differences.
constexpr double kExactLimit = 4503599627370496.0;

bool whole(double v)
{
    return v == std::floor(v) && std::abs(v) <= kExactLimit;
}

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

// Hands over a span clipped to the area's columns; the row is already inside.
void clippedSpan(qint64 row, qint64 left, qint64 right, const QRect& area, SpanSink& out)
{
    left = std::max<qint64>(left, area.left());
    right = std::min<qint64>(right, area.right());
    if (left <= right) out.span(int(row), int(left), int(right));
}

// The pixels of one line as they come along its major axis (u), each given by its position
// across (v), gathered into spans: a line nearer the horizontal makes runs along its rows, a
// steeper one a span or two per row.
class LineRuns
{
  public:
    LineRuns(bool xMajor, const QRect& area, SpanSink& out)
        : m_xMajor(xMajor), m_area(area), m_out(out)
    {
    }
    LineRuns(const LineRuns&) = delete;
    LineRuns& operator=(const LineRuns&) = delete;
    ~LineRuns() { flush(); }

    // The pixel at u across v, or with `both` the pixels at v and v + 1.
    void put(qint64 u, qint64 v, bool both)
    {
        if (!m_xMajor) {
            if (u >= m_area.top() && u <= m_area.bottom())
                clippedSpan(u, v, both ? v + 1 : v, m_area, m_out);
            return;
        }
        if (!both) {
            pixel(u, v);
        } else if (m_open && m_row == v + 1) { // stay on the row the run is on
            pixel(u, v + 1);
            pixel(u, v);
        } else {
            pixel(u, v);
            pixel(u, v + 1);
        }
    }

  private:
    void pixel(qint64 column, qint64 row)
    {
        if (row < m_area.top() || row > m_area.bottom()) return;
        if (m_open && row == m_row && column == m_right + 1) {
            m_right = column;
            return;
        }
        flush();
        m_open = true;
        m_row = row;
        m_left = m_right = column;
    }
    void flush()
    {
        if (m_open) m_out.span(int(m_row), int(m_left), int(m_right));
        m_open = false;
    }

    const bool m_xMajor;
    const QRect m_area;
    SpanSink& m_out;
    bool m_open = false;
    qint64 m_row = 0;
    qint64 m_left = 0;
    qint64 m_right = 0;
};

// Where a line's position across falls between base and base + 1 at a fraction: above the half
// it takes base + 1, below it base, and on it the tie rule decides.
void putRounded(LineRuns& runs, qint64 u, qint64 base, bool above, bool tie, Tie rule)
{
    if (!tie)
        runs.put(u, above ? base + 1 : base, false);
    else if (rule == Tie::Both)
        runs.put(u, base, true);
    else
        runs.put(u, (base & 1) == 0 ? base : base + 1, false);
}

// --- ovals

// The box's ellipse, in whole numbers doubled so that the half pixels stay exact.
struct Ellipse
{
    qint64 x, y, w, h;

    // Whether the centre of pixel (i, j) lies inside or on the ellipse.
    bool member(qint64 i, qint64 j) const
    {
        if (i < x || i > x + w - 1 || j < y || j > y + h - 1) return false;
        const Wide u = 2 * Wide(i) + 1 - 2 * Wide(x) - w;
        const Wide v = 2 * Wide(j) + 1 - 2 * Wide(y) - h;
        return u * u * h * h + v * v * w * w <= Wide(w) * w * h * h;
    }

    // The columns of row j that the fill covers: left > right when none.
    std::pair<qint64, qint64> row(qint64 j) const
    {
        if (j < y || j > y + h - 1) return {1, 0};
        const Wide v = 2 * Wide(j) + 1 - 2 * Wide(y) - h;
        const Wide room = Wide(w) * w * (Wide(h) * h - v * v); // u * u * h * h may reach it
        const Wide hh = Wide(h) * h;
        // The largest u from the same parity as w - 1 with u * u * h * h <= room, found from
        // the floating estimate and made exact.
        Wide u = static_cast<Wide>(std::floor(std::sqrt(double(room)) / double(h)));
        u = std::min<Wide>(u, w - 1);
        while (u > 0 && u * u * hh > room)
            --u;
        while (u + 1 <= w - 1 && (u + 1) * (u + 1) * hh <= room)
            ++u;
        if (((u ^ (w - 1)) & 1) != 0) --u;
        if (u < 0 || u * u * hh > room) return {1, 0};
        // u = 2i + 1 - 2x - w
        const qint64 left = static_cast<qint64>((-u + 2 * Wide(x) + w - 1) / 2);
        const qint64 right = static_cast<qint64>((u + 2 * Wide(x) + w - 1) / 2);
        return {left, right};
    }
};

Ellipse ellipseOf(const QRect& box)
{
    return {box.left(), box.top(), box.width(), box.height()};
}

// The rows of the box that lie in the area.
std::pair<qint64, qint64> rowsIn(const QRect& box, const QRect& area)
{
    return {std::max<qint64>(box.top(), area.top()),
            std::min<qint64>(qint64(box.top()) + box.height() - 1, area.bottom())};
}

// --- the traced oval of the retained shapes

// The outline of the oval in `box` traced by the midpoint walk through the box's outermost
// pixels, as the paint engine traces a thin ellipse of whole pixels: the runs of each row of the
// box (a row may get several, which may overlap on the flat top and bottom).
using TracedRow = std::vector<std::pair<qint64, qint64>>;

std::vector<TracedRow> tracedOval(const QRect& box)
{
    // The walk runs over the ellipse of the box one pixel smaller, whose outline covers the
    // box's outermost pixels; quarter by quarter, mirrored about the centre.
    const qint64 x0 = box.left(), y0 = box.top();
    const qint64 w = qint64(box.width()) - 1, h = qint64(box.height()) - 1;
    std::vector<TracedRow> rows(static_cast<std::size_t>(h + 1));
    const qint64 midx = x0 + (w + 1) / 2;
    const qint64 midy = y0 + (h + 1) / 2;
    auto put = [&](qint64 x, qint64 y, qint64 length) {
        if (length == 0) return;
        const qint64 right = x + midx;
        const qint64 row = midy - y;
        const qint64 left = midx + (midx - right) - (length - 1) - (w & 1);
        const qint64 leftLength = std::min(length, right - left);
        const qint64 mirrorRow = midy + (midy - row) - (h & 1);
        for (const qint64 r : {row, mirrorRow > row ? mirrorRow : row}) {
            if (r < y0 || r > y0 + h) continue;
            TracedRow& t = rows[static_cast<std::size_t>(r - y0)];
            if (leftLength > 0) t.emplace_back(left, left + leftLength - 1);
            t.emplace_back(right, right + length - 1);
        }
    };
    const double a = double(w) / 2;
    const double b = double(h) / 2;
    double d = b * b - (a * a * b) + 0.25 * a * a;
    qint64 x = 0;
    qint64 y = (h + 1) / 2;
    qint64 startx = x;
    while (a * a * double(2 * y - 1) > 2 * b * b * double(x + 1)) {
        if (d < 0) {
            d += b * b * double(2 * x + 3);
            ++x;
        } else {
            d += b * b * double(2 * x + 3) + a * a * double(-2 * y + 2);
            put(startx, y, x - startx + 1);
            startx = ++x;
            --y;
        }
    }
    put(startx, y, x - startx + 1);
    d = b * b * (double(x) + 0.5) * (double(x) + 0.5) +
        a * a * (double(y - 1) * double(y - 1) - b * b);
    const qint64 miny = h & 1;
    while (y > miny) {
        if (d < 0) {
            d += b * b * double(2 * x + 2) + a * a * double(-2 * y + 3);
            ++x;
        } else {
            d += a * a * double(-2 * y + 3);
        }
        --y;
        put(x, y, 1);
    }
    return rows;
}

// One edge crossing of a pixel row, the rational column num / den with den > 0.
struct Crossing
{
    Wide num;
    Wide den;
    bool operator<(const Crossing& o) const { return num * o.den < o.num * den; }
};

} // namespace

void SpanList::normalise()
{
    std::sort(spans.begin(), spans.end(), [](const Span& p, const Span& q) {
        return p.row != q.row ? p.row < q.row : p.left < q.left;
    });
    std::size_t kept = 0;
    for (const Span& s : spans) {
        if (kept > 0) {
            Span& last = spans[kept - 1];
            if (last.row == s.row && qint64(s.left) <= qint64(last.right) + 1) {
                last.right = std::max(last.right, s.right);
                continue;
            }
        }
        spans[kept++] = s;
    }
    spans.resize(kept);
}

void line(QPointF a, QPointF b, Tie tie, const QRect& area, SpanSink& out)
{
    if (!std::isfinite(a.x()) || !std::isfinite(a.y()) || !std::isfinite(b.x()) ||
        !std::isfinite(b.y()) || area.isEmpty())
        return;
    const bool xMajor = std::abs(b.x() - a.x()) >= std::abs(b.y() - a.y());
    double u1 = xMajor ? a.x() : a.y();
    double v1 = xMajor ? a.y() : a.x();
    double u2 = xMajor ? b.x() : b.y();
    double v2 = xMajor ? b.y() : b.x();
    if (u1 > u2) {
        std::swap(u1, u2);
        std::swap(v1, v2);
    }
    const double uMin = xMajor ? area.left() : area.top();
    const double uMax = xMajor ? area.right() : area.bottom();
    const double vMin = xMajor ? area.top() : area.left();
    const double vMax = xMajor ? area.bottom() : area.right();
    LineRuns runs(xMajor, area, out);
    const double from = std::max(std::ceil(u1), uMin);
    const double to = std::min(std::floor(u2), uMax);

    if (whole(u1) && whole(v1) && whole(u2) && whole(v2)) {
        const auto U1 = static_cast<qint64>(u1);
        const auto V1 = static_cast<qint64>(v1);
        const auto dU = static_cast<qint64>(u2) - U1;
        const auto dV = static_cast<qint64>(v2) - V1;
        if (dU == 0) { // a point
            if (u1 >= uMin && u1 <= uMax && v1 >= vMin && v1 <= vMax) runs.put(U1, V1, false);
            return;
        }
        if (from > to) return;
        // Across at step u: V1 + (u - U1) * dV / dU, kept as a whole part q and a rest r
        // (0 <= r < dU) that advance by whole steps.
        const auto first = static_cast<qint64>(from);
        const Wide num = Wide(first - U1) * dV;
        qint64 q = floorDiv(num, dU);
        qint64 r = static_cast<qint64>(num - Wide(q) * dU);
        const qint64 dq = floorDiv(dV, dU);
        const qint64 dr = dV - dq * dU;
        const auto last = static_cast<qint64>(to);
        for (qint64 u = first;; ++u) {
            const qint64 base = V1 + q;
            // Far beyond the area across, nothing of this step shows.
            if (base + 1 >= vMin && base <= vMax)
                putRounded(runs, u, base, 2 * r > dU, 2 * r == dU, tie);
            if (u == last) break;
            q += dq;
            r += dr;
            if (r >= dU) {
                r -= dU;
                ++q;
            }
        }
        return;
    }

    auto putAt = [&](double u, double v) {
        const double base = std::floor(v);
        if (!(base + 1 >= vMin && base <= vMax)) return; // NaN included
        const double f = v - base;
        putRounded(runs, qint64(u), qint64(base), f > 0.5, f == 0.5, tie);
    };
    if (u1 == u2) { // a single point
        if (u1 >= uMin && u1 <= uMax && whole(u1)) putAt(u1, v1);
        return;
    }
    const double slope = (v2 - v1) / (u2 - u1);
    for (double u = from; u <= to; ++u)
        putAt(u, v1 + (u - u1) * slope);
}

void ovalFill(const QRect& box, const QRect& area, SpanSink& out)
{
    if (box.isEmpty()) return;
    const Ellipse e = ellipseOf(box);
    const auto [top, bottom] = rowsIn(box, area);
    for (qint64 j = top; j <= bottom; ++j) {
        const auto [a, b] = e.row(j);
        clippedSpan(j, a, b, area, out);
    }
}

void ovalOutline(const QRect& box, const QRect& area, SpanSink& out)
{
    if (box.isEmpty()) return;
    const Ellipse e = ellipseOf(box);
    const auto [top, bottom] = rowsIn(box, area);
    for (qint64 j = top; j <= bottom; ++j) {
        const auto [a, b] = e.row(j);
        if (a > b) continue;
        // The inside of the outline: pixels with filled neighbours on all four sides.
        const auto [aa, ba] = e.row(j - 1);
        const auto [ab, bb] = e.row(j + 1);
        const qint64 innerLeft = std::max({a + 1, aa, ab});
        const qint64 innerRight = std::min({b - 1, ba, bb});
        if (innerLeft > innerRight || aa > ba || ab > bb) {
            clippedSpan(j, a, b, area, out);
        } else {
            clippedSpan(j, a, innerLeft - 1, area, out);
            clippedSpan(j, innerRight + 1, b, area, out);
        }
    }
}

void tracedOvalOutline(const QRect& box, const QRect& area, SpanSink& out)
{
    if (box.width() < 2 || box.height() < 2) return;
    std::vector<TracedRow> rows = tracedOval(box);
    const auto [top, bottom] = rowsIn(box, area);
    for (qint64 j = top; j <= bottom; ++j) {
        TracedRow& runs = rows[static_cast<std::size_t>(j - box.top())];
        std::sort(runs.begin(), runs.end());
        for (std::size_t k = 0; k < runs.size();) {
            auto [left, right] = runs[k];
            for (++k; k < runs.size() && runs[k].first <= right + 1; ++k)
                right = std::max(right, runs[k].second);
            clippedSpan(j, left, right, area, out);
        }
    }
}

void tracedOvalFill(const QRect& box, const QRect& area, SpanSink& out)
{
    if (box.width() < 2 || box.height() < 2) return;
    const std::vector<TracedRow> rows = tracedOval(box);
    const auto [top, bottom] = rowsIn(box, area);
    for (qint64 j = top; j <= bottom; ++j) {
        const TracedRow& runs = rows[static_cast<std::size_t>(j - box.top())];
        if (runs.empty()) continue;
        qint64 left = runs.front().first, right = runs.front().second;
        for (const auto& [l, r] : runs) {
            left = std::min(left, l);
            right = std::max(right, r);
        }
        clippedSpan(j, left, right, area, out);
    }
}

void enclosed(const QImage& outline, QPoint origin, const QRect& area, SpanSink& out)
{
    const QImage mask = outline.convertToFormat(QImage::Format_Alpha8);
    const int w = mask.width(), h = mask.height();
    if (w == 0 || h == 0) return;
    // A walk from every open pixel of the image's edge through open pixels; what it cannot
    // reach is enclosed.
    std::vector<char> reached(std::size_t(w) * std::size_t(h), 0);
    std::vector<std::pair<int, int>> open;
    auto reach = [&](int x, int y) {
        if (x < 0 || y < 0 || x >= w || y >= h) return;
        char& r = reached[std::size_t(y) * std::size_t(w) + std::size_t(x)];
        if (r || mask.constScanLine(y)[x] != 0) return;
        r = 1;
        open.emplace_back(x, y);
    };
    for (int x = 0; x < w; ++x) {
        reach(x, 0);
        reach(x, h - 1);
    }
    for (int y = 0; y < h; ++y) {
        reach(0, y);
        reach(w - 1, y);
    }
    while (!open.empty()) {
        const auto [x, y] = open.back();
        open.pop_back();
        reach(x - 1, y);
        reach(x + 1, y);
        reach(x, y - 1);
        reach(x, y + 1);
    }
    const QRect inArea = area.translated(-origin).intersected(QRect(0, 0, w, h));
    for (int y = inArea.top(); y <= inArea.bottom(); ++y) {
        const char* row = reached.data() + std::size_t(y) * std::size_t(w);
        int start = 0;
        bool inside = false;
        for (int x = inArea.left(); x <= inArea.right() + 1; ++x) {
            const bool set = x <= inArea.right() && !row[x];
            if (set && !inside) start = x;
            if (!set && inside) out.span(y + origin.y(), start + origin.x(), x - 1 + origin.x());
            inside = set;
        }
    }
}

void polygonFill(const std::vector<QPoint>& points, const QRect& area, SpanSink& out)
{
    const std::size_t n = points.size();
    if (n < 3 || area.isEmpty()) return;
    SpanList spans;
    qint64 top = points[0].y(), bottom = points[0].y();
    for (const QPoint& p : points) {
        top = std::min<qint64>(top, p.y());
        bottom = std::max<qint64>(bottom, p.y());
    }
    // The inside, row by row (even-odd rule); each edge counts for the rows from its upper end
    // down to just above its lower end, so that a vertex is crossed once.
    std::vector<Crossing> crossings;
    top = std::max<qint64>(top, area.top());
    bottom = std::min<qint64>(bottom, area.bottom());
    for (qint64 j = top; j <= bottom; ++j) {
        crossings.clear();
        for (std::size_t k = 0; k < n; ++k) {
            const QPoint& p = points[k];
            const QPoint& q = points[(k + 1) % n];
            if (p.y() == q.y() || j < std::min(p.y(), q.y()) || j >= std::max(p.y(), q.y()))
                continue;
            Wide den = Wide(q.y()) - p.y();
            Wide num = Wide(p.x()) * den + (Wide(j) - p.y()) * (Wide(q.x()) - p.x());
            if (den < 0) {
                den = -den;
                num = -num;
            }
            crossings.push_back({num, den});
        }
        std::sort(crossings.begin(), crossings.end());
        for (std::size_t c = 0; c + 1 < crossings.size(); c += 2)
            clippedSpan(j, ceilDiv(crossings[c].num, crossings[c].den),
                        floorDiv(crossings[c + 1].num, crossings[c + 1].den), area, spans);
    }
    // The edges themselves belong to the polygon.
    for (std::size_t k = 0; k < n; ++k)
        line(points[k], points[(k + 1) % n], Tie::Even, area, spans);
    spans.normalise();
    for (const Span& s : spans.spans)
        out.span(s.row, s.left, s.right);
}

} // namespace vp::raster
