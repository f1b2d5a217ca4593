#include "printing/SheetGeometry.h"

#include "platform/Exceptions.h"
#include "platform/IntegerRange.h"
#include "platform/Rounding.h"

#include <algorithm>
#include <cmath>

namespace vp {

namespace {
constexpr QRgb kCyan = 0x00FFFF;
constexpr QRgb kGrey = 0x666666;
constexpr QRgb kBlack = 0x000000;
constexpr QRgb kAmber = 0xF4BC00;
constexpr QRgb kGreen = 0x008040;

// Lines of width 1 and the antialiasing of a renderer can reach a pixel beyond the geometry.
constexpr double kInkMargin = 1.0;

void checkRange(double value)
{
    if (!truncatesToInteger(value))
        throw InvalidArgumentException(
            QStringLiteral("%1 is not a whole number of pixels").arg(value));
}

SheetLine line(SheetLine::Kind kind, int x1, int y1, int x2, int y2, double border, QRgb color,
               double width)
{
    return {kind, double(x1), double(y1), double(x2), double(y2), border, color, width};
}

// How far beyond an area a grid position is still looked at: past half the widest stroke (the
// 20 px bands) and the ink margin. Whatever is looked at is then put to the exact test.
constexpr double kAreaSlack = 32;

// A run of 50 mm steps, `from` to `to`; empty when `to` is less.
struct Steps
{
    int from = 1;
    int to = 0;
    bool empty() const { return to < from; }
};

// One direction of a grid as its whole list holds it once sorted: the 50 mm steps `first` to
// `last` from the origin (0 is the origin itself, negative steps lie on its other side), step s
// at trunc(real(50 × s) × k + real(origin)), the very sum that places each line of the whole
// grid. The positions never fall as the steps rise (never rise, for a negative k), so the place of
// a step in the sorted list follows from the step alone, and the stretch that meets an area is
// found by bisection without the rest. Positions stay reals: one far from the area may lie past
// the integer range, and it is never made an integer.
class GridAxis
{
  public:
    GridAxis(int origin, double k, int first, int last)
        : m_origin(origin), m_k(k), m_first(first), m_last(last)
    {
    }
    int count() const { return m_last < m_first ? 0 : m_last - m_first + 1; }
    double position(int step) const
    {
        return std::trunc(double(50 * step) * m_k + double(m_origin));
    }
    int stepAt(int place) const { return m_k >= 0 ? m_first + place : m_last - place; }
    double at(int place) const { return position(stepAt(place)); }

    // The places whose positions lie within [low, high], widened by the slack: `from` to `to`,
    // `from` one past `to` when none do (the place where they would be).
    Steps placesWithin(double low, double high) const
    {
        return {firstFrom(low - kAreaSlack), lastUpTo(high + kAreaSlack)};
    }
    // The steps at those places.
    Steps stepsWithin(double low, double high) const
    {
        const Steps p = placesWithin(low, high);
        if (p.empty()) return {};
        const int a = stepAt(p.from), b = stepAt(p.to);
        return {std::min(a, b), std::max(a, b)};
    }
    // The places of the diagonals' nodes (odd places with a neighbour on both sides) whose cells
    // can reach [low, high]: a cell lies between two neighbouring places.
    Steps nodesWithin(double low, double high) const
    {
        const Steps p = placesWithin(low, high);
        Steps n{std::max(1, p.from - 1), std::min(count() - 2, p.to + 1)};
        if (n.from % 2 == 0) ++n.from;
        return n;
    }

  private:
    // The first place at or past `v` (count() when none), the last at or before it (-1 when
    // none).
    int firstFrom(double v) const
    {
        int lo = 0, hi = count();
        while (lo < hi) {
            const int mid = lo + (hi - lo) / 2;
            if (at(mid) >= v)
                hi = mid;
            else
                lo = mid + 1;
        }
        return lo;
    }
    int lastUpTo(double v) const
    {
        int lo = -1, hi = count() - 1;
        while (lo < hi) {
            const int mid = hi - (hi - lo) / 2;
            if (at(mid) <= v)
                lo = mid;
            else
                hi = mid - 1;
        }
        return lo;
    }

    int m_origin;
    double m_k;
    int m_first;
    int m_last;
};

// Of a run of steps, those of the lines 1 to n on one side of the origin, as line numbers:
// steps 1 to n on the positive side, -1 to -n on the other.
Steps onSide(const Steps& s, int n, bool positive)
{
    if (s.empty()) return {};
    if (positive) return {std::max(1, s.from), std::min(n, s.to)};
    return {std::max(1, -s.to), std::min(n, -s.from)};
}

// Each line number of two runs once, rising.
template <class Each> void eachOfEither(const Steps& a, const Steps& b, Each each)
{
    if (a.empty() || b.empty() || a.to < b.from - 1 || b.to < a.from - 1) {
        const Steps& lower = a.empty() || (!b.empty() && b.from < a.from) ? b : a;
        const Steps& upper = &lower == &a ? b : a;
        for (int i = lower.from; i <= lower.to; ++i)
            each(i);
        for (int i = upper.from; i <= upper.to; ++i)
            each(i);
        return;
    }
    for (int i = std::min(a.from, b.from); i <= std::max(a.to, b.to); ++i)
        each(i);
}

bool within(int i, const Steps& s)
{
    return i >= s.from && i <= s.to;
}

// The diagonals of the cells that can reach the box `left`..`right` by `top`..`bottom`, as the
// whole grid makes them: four from each node at odd places on both axes, columns outer and rows
// inner, each handed to `each` as (x1, y1, x2, y2).
template <class Each>
void eachDiagonalNear(const GridAxis& xs, const GridAxis& ys, double left, double top, double right,
                      double bottom, Each each)
{
    const Steps nodeColumns = xs.nodesWithin(left, right);
    const Steps nodeRows = ys.nodesWithin(top, bottom);
    for (int i = nodeColumns.from; i <= nodeColumns.to; i += 2) {
        const double x = xs.at(i), xBefore = xs.at(i - 1), xAfter = xs.at(i + 1);
        for (int j = nodeRows.from; j <= nodeRows.to; j += 2) {
            const double y = ys.at(j), yBefore = ys.at(j - 1), yAfter = ys.at(j + 1);
            each(x, y, xBefore, yBefore);
            each(x, y, xBefore, yAfter);
            each(x, y, xAfter, yBefore);
            each(x, y, xAfter, yAfter);
        }
    }
}
} // namespace

double pixelsPerMm(int rez)
{
    return double(rez) * 0.03937;
}

int truncToInt(double value)
{
    checkRange(std::trunc(value));
    return static_cast<int>(std::trunc(value));
}

int roundToInt(double value)
{
    const double r = roundHalfAway(value);
    checkRange(r);
    return static_cast<int>(r);
}

bool boxMeetsPage(double left, double top, double right, double bottom, double width, int pageW,
                  int pageH)
{
    const double m = width / 2 + kInkMargin;
    if (left > right) std::swap(left, right);
    if (top > bottom) std::swap(top, bottom);
    return right + m >= 0 && left - m <= pageW && bottom + m >= 0 && top - m <= pageH;
}

bool lineMeetsPage(double x1, double y1, double x2, double y2, double width, int pageW, int pageH)
{
    return boxMeetsPage(x1, y1, x2, y2, width, pageW, pageH);
}

bool circleMeetsPage(double cx, double cy, double radius, double width, int pageW, int pageH)
{
    const double m = width / 2 + kInkMargin;
    const double nearX = std::clamp(cx, 0.0, double(pageW));
    const double nearY = std::clamp(cy, 0.0, double(pageH));
    const double nearest = std::hypot(cx - nearX, cy - nearY);
    const double farX = std::max(std::abs(cx), std::abs(cx - pageW));
    const double farY = std::max(std::abs(cy), std::abs(cy - pageH));
    const double farthest = std::hypot(farX, farY);
    return nearest <= radius + m && farthest >= radius - m;
}

bool lineMeetsArea(double x1, double y1, double x2, double y2, double width, const QRect& area)
{
    return lineMeetsPage(x1 - area.left(), y1 - area.top(), x2 - area.left(), y2 - area.top(),
                         width, area.width(), area.height());
}

bool circleMeetsArea(double cx, double cy, double radius, double width, const QRect& area)
{
    return circleMeetsPage(cx - area.left(), cy - area.top(), radius, width, area.width(),
                           area.height());
}

bool boxMeetsArea(double left, double top, double right, double bottom, double width,
                  const QRect& area)
{
    return boxMeetsPage(left - area.left(), top - area.top(), right - area.left(),
                        bottom - area.top(), width, area.width(), area.height());
}

QList<SheetLine> crossSecGridInArea(int rezX, int paperWthPix, int paperHtPix, int offX, int offY,
                                    double currentHullDepth, double currentDeckHt,
                                    double currentSeamHalfWidth, double currentSeamHt,
                                    const QRect& area)
{
    QList<SheetLine> out;
    const double k = pixelsPerMm(rezX);
    const double gridOpacity = rezX < 300 ? 75 : 100;
    // Only a line that meets the area becomes integers.
    auto keep = [&](SheetLine::Kind kind, double x1, double y1, double x2, double y2, double border,
                    QRgb color, double width) {
        if (!lineMeetsArea(x1, y1, x2, y2, width, area)) return;
        out << line(kind, truncToInt(x1), truncToInt(y1), truncToInt(x2), truncToInt(y2), border,
                    color, width);
    };
    const double top = area.top(), bottom = double(area.top()) + area.height();
    const double left = area.left(), right = double(area.left()) + area.width();

    keep(SheetLine::Horiz, 0, offY, paperWthPix, offY, 20, kCyan, 20);
    keep(SheetLine::Horiz, 0, offY, paperWthPix, offY, 100, kCyan, 1);

    // The whole grid's rows: above the waterline (negative steps), the waterline, below it; its
    // columns: left of the centre line, the centre line, right of it.
    const int below = std::max(0, truncToInt(-currentHullDepth) / 50 - 1);
    const int above = std::max(0, truncToInt(currentDeckHt) / 50 - 1);
    const int beside = std::max(0, truncToInt(currentSeamHalfWidth) / 50 - 1);
    const GridAxis ys(offY, k, -above, below);
    const GridAxis xs(offX, k, -beside, beside);

    const Steps rows = ys.stepsWithin(top, bottom);
    const Steps rowsBelow = onSide(rows, below, true);
    for (int i = rowsBelow.from; i <= rowsBelow.to; ++i) {
        const double y = ys.position(i);
        keep(SheetLine::Horiz, 0, y, paperWthPix, y, gridOpacity, kGrey, 1);
    }
    const Steps rowsAbove = onSide(rows, above, false);
    for (int i = rowsAbove.from; i <= rowsAbove.to; ++i) {
        const double y = ys.position(-i);
        keep(SheetLine::Horiz, 0, y, paperWthPix, y, gridOpacity, kGrey, 1);
    }
    const Steps columns = xs.stepsWithin(left, right);
    const Steps toTheRight = onSide(columns, beside, true);
    const Steps toTheLeft = onSide(columns, beside, false);
    eachOfEither(toTheRight, toTheLeft, [&](int i) {
        if (within(i, toTheRight)) {
            const double x = xs.position(i);
            keep(SheetLine::Vert, x, 0, x, paperHtPix, gridOpacity, kGrey, 1);
        }
        if (within(i, toTheLeft)) {
            const double x = xs.position(-i);
            keep(SheetLine::Vert, x, 0, x, paperHtPix, gridOpacity, kGrey, 1);
        }
    });
    keep(SheetLine::Vert, offX, 0, offX, paperHtPix, gridOpacity, kGrey, 1);

    eachDiagonalNear(xs, ys, left, top, right, bottom,
                     [&](double x1, double y1, double x2, double y2) {
                         keep(SheetLine::Straight, x1, y1, x2, y2, gridOpacity, kBlack, 1);
                     });

    const double seamY = std::trunc(double(offY) + (-currentSeamHt) * k);
    const double seamX1 = std::trunc(double(offX) + (-currentSeamHalfWidth) * k);
    const double seamX2 = std::trunc(double(offX) + currentSeamHalfWidth * k);
    keep(SheetLine::Horiz, seamX1, seamY, seamX2, seamY, 20, kAmber, 20);
    keep(SheetLine::Horiz, seamX1, seamY, seamX2, seamY, 100, kAmber, 1);
    return out;
}

QList<SheetCircle> crossSecCircleLayout(int rezX, int offX, int offY, double currentDeckHt,
                                        double currentHullDepth, double currentSeamHalfWidth)
{
    const auto& radii = kCrossSecCircleRadii;
    const double k = pixelsPerMm(rezX);
    // The depth keeps its sign: in practice the deck or the seam decides.
    const int radiusLimit =
        truncToInt(std::max({currentDeckHt, currentHullDepth, currentSeamHalfWidth})) - 125;

    QList<SheetCircle> out;
    for (int i = 0; i < int(radii.size()); ++i) {
        if (radii[i] > radiusLimit) break;
        const int r = roundToInt(radii[i] * k);
        const double left = double(offX) - r, top = double(offY) - r;
        out << SheetCircle{left, top, 2.0 * r, 10, kCyan, 10}
            << SheetCircle{left, top, 2.0 * r, 100, kCyan, 1};
    }
    for (int i = 0; i < kCrossSecGreenCircles; ++i) {
        if (radii[i] > radiusLimit) break;
        const int r = roundToInt(radii[i] * k);
        const double left = double(offX) - r;
        const double top = truncToInt(double(offY) - r - 200 * k);
        out << SheetCircle{left, top, 2.0 * r, 10, kGreen, 10}
            << SheetCircle{left, top, 2.0 * r, 100, kGreen, 1};
    }
    return out;
}

QList<ProfileOval> profileCircleLayout(int rezX, int offX, int offY, double currentDeckHt,
                                       double currentHullDepth, int profileLength,
                                       const std::function<void(const ProfileOval&)>& onMark)
{
    const auto& radii = kProfileCircleRadii;
    const double k = pixelsPerMm(rezX);
    const int limit =
        truncToInt(std::max({currentDeckHt, currentHullDepth, double(profileLength)})) - 125;
    const int transparency = rezX < 300 ? 70 : 30;

    QList<ProfileOval> out;
    auto add = [&](const ProfileOval& o) {
        out << o;
        if (onMark) onMark(o);
    };
    for (int i = 0; i < int(radii.size()); ++i) {
        if (radii[i] > limit) break;
        const int r = roundToInt(radii[i] * k);
        add(ProfileOval{truncToInt(double(offX) - r),
                        truncToInt(double(offY) - r),
                        truncToInt(2.0 * r),
                        {kCyan, transparency}});
    }
    for (int i = 0; i < kProfileGreenCircles; ++i) {
        if (radii[i] > limit) break;
        const int r = roundToInt(radii[i] * k);
        const int top = truncToInt(double(offY) - r - 200 * k);
        add(ProfileOval{
            truncToInt(double(offX) - r), top, truncToInt(2.0 * r), {kGreen, transparency}});
    }
    return out;
}

QList<ProfileLine> profileGridInArea(int rezX, int paperWthPix, int paperHtPix, int offX, int offY,
                                     double currentDeckHt, double currentHullDepth,
                                     int profileLength, const QRect& area,
                                     const std::function<void(const ProfileLine&)>& onMark)
{
    QList<ProfileLine> out;
    const double k = pixelsPerMm(rezX);
    const bool low = rezX < 300;
    const ProfileMark water{kCyan, low ? 25 : 0};
    const ProfileMark green{kGreen, low ? 25 : 0};
    const ProfileMark grey{kGrey, low ? 50 : 25};
    // Only a line that meets the area becomes integers.
    auto keep = [&](double x1, double y1, double x2, double y2, const ProfileMark& mark) {
        if (!lineMeetsArea(x1, y1, x2, y2, 1, area)) return;
        const ProfileLine l{truncToInt(x1), truncToInt(y1), truncToInt(x2), truncToInt(y2), mark};
        out << l;
        if (onMark) onMark(l);
    };
    const double top = area.top(), bottom = double(area.top()) + area.height();
    const double left = area.left(), right = double(area.left()) + area.width();

    keep(0, offY, paperWthPix, offY, water);
    const double y200 = std::trunc(-200 * k + double(offY));
    keep(0, y200, paperWthPix, y200, green);

    // The whole grid's rows: above the waterline (negative steps), the waterline, below it; its
    // columns: 50 mm steps along from the profile's start, which is no column.
    const int below = std::max(0, truncToInt(-currentHullDepth) / 50 - 1);
    const int above = std::max(0, truncToInt(currentDeckHt) / 50 - 1);
    const GridAxis rs(offY, k, -above, below);
    const GridAxis cs(offX, k, 1, profileLength / 50 - 1);

    const Steps rows = rs.stepsWithin(top, bottom);
    const Steps rowsBelow = onSide(rows, below, true);
    for (int i = rowsBelow.from; i <= rowsBelow.to; ++i) {
        const double y = rs.position(i);
        keep(0, y, paperWthPix, y, grey);
    }
    const Steps rowsAbove = onSide(rows, above, false);
    for (int i = rowsAbove.from; i <= rowsAbove.to; ++i) {
        // The green line already marks 200 mm; its row still takes part in the diagonals.
        if (i == 4) continue;
        const double y = rs.position(-i);
        keep(0, y, paperWthPix, y, grey);
    }
    const Steps columns = cs.stepsWithin(left, right);
    for (int i = columns.from; i <= columns.to; ++i) {
        const double x = cs.position(i);
        keep(x, 0, x, paperHtPix, grey);
    }

    eachDiagonalNear(
        cs, rs, left, top, right, bottom,
        [&](double x1, double y1, double x2, double y2) { keep(x1, y1, x2, y2, grey); });
    return out;
}

} // namespace vp
