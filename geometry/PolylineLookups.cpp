// Reading a value off a polyline: bisection over node indices, then a straight-line
// interpolation between the two nodes that bracket the value.
#include "geometry/GeometryReports.h"
#include "geometry/Polyline.h"
#include "platform/Exceptions.h"
#include "platform/Platform.h"

#include <cmath>
#include <cstdlib>

namespace vp {

namespace {

const QString kPolyline = QStringLiteral("Polyline");

// A node closer than this to the wanted value is taken as it is.
constexpr double kHitTolerance = 0.00001;

int midpoint(int a, int b)
{
    return static_cast<int>((static_cast<long long>(a) + b) / 2);
}

// The value at `t` on the line through (t0, v0) and (t1, v1). Two nodes at the same `t` give
// the first node's value rather than a division by zero.
double interpolate(double t, double t0, double v0, double t1, double v1)
{
    if (t1 == t0) return v0;
    return v0 + (v1 - v0) * (t - t0) / (t1 - t0);
}

// The x at height y between node u (the higher y) and node d. `notConverging` is shown when the
// search ends on ends that are not neighbours.
double bisectXForY(const PointList& nodes, double y, int u, int d, const QString& notConverging)
{
    int prev = -1;
    for (;;) {
        const int mid = midpoint(u, d);
        const PointXY& m = deref(nodes(mid));
        if (std::fabs(m.Y - y) < kHitTolerance) return m.X;
        if (y < m.Y)
            u = mid;
        else
            d = mid;
        if (mid == prev) {
            if (std::abs(u - d) != 1) platform().messageBox(notConverging);
            const PointXY& pu = deref(nodes(u));
            const PointXY& pd = deref(nodes(d));
            return interpolate(y, pd.Y, pd.X, pu.Y, pu.X);
        }
        prev = mid;
    }
}

} // namespace

double Polyline::rxKnowingYNotArch(double y)
{
    try {
        const double minY = deref(minY_Point).Y;
        const double maxY = deref(maxY_Point).Y;
        if (maxY < y || y < minY)
            platform().messageBox(
                QStringLiteral("rxKnowingYNotArch passed a Y value out of range"));
        if (y >= maxY) return maxY_Point->X;
        if (y <= minY) return minY_Point->X;

        const PointList& nodes = deref(node);
        const int last = nodes.uBound();
        int u = last, d = 0;
        if (deref(nodes(last)).Y < deref(nodes(0)).Y) {
            u = 0;
            d = last;
        }
        return bisectXForY(
            nodes, y, u, d,
            QStringLiteral("Problem with rxKnowingYNotArch: Not converging correctly"));
    } catch (const RuntimeException& e) {
        reportGeometryOops(kPolyline, QStringLiteral("rxKnowingYNotArch"), e);
        return 0.0;
    }
}

double Polyline::ryKnowingX(double x)
{
    try {
        const double minX = deref(minX_Point).X;
        const double maxX = deref(maxX_Point).X;
        if (maxX < x || x < minX)
            platform().messageBox(QStringLiteral("ryKnowingXN passed an X value out of range"));
        // Unlike the x-for-y look-ups, a value equal to an extreme still goes to the search.
        if (x > maxX) return maxX_Point->Y;
        if (x < minX) return minX_Point->Y;

        const PointList& nodes = deref(node);
        int l = 0, r = nodes.uBound();
        int prev = -1;
        for (;;) {
            const int mid = midpoint(l, r);
            const PointXY& m = deref(nodes(mid));
            if (std::fabs(m.X - x) < kHitTolerance) return m.Y;
            if (x > m.X)
                l = mid;
            else
                r = mid;
            if (mid == prev) {
                if (r - l != 1)
                    platform().messageBox(
                        QStringLiteral("Problem with ryKnowingX: Not converging correctly"));
                const PointXY& pl = deref(nodes(l));
                const PointXY& pr = deref(nodes(r));
                return interpolate(x, pl.X, pl.Y, pr.X, pr.Y);
            }
            prev = mid;
        }
    } catch (const RuntimeException& e) {
        reportGeometryOops(kPolyline, QStringLiteral("ryKnowingX"), e);
        return 0.0;
    }
}

double Polyline::rxKnowingYLimitedRange(double y, int iStart, int iEnd)
{
    try {
        const double minY = deref(minY_Point).Y;
        const double maxY = deref(maxY_Point).Y;
        if (maxY < y || y < minY)
            platform().messageBox(
                QStringLiteral("rxKnowingYLimitedRange passed a Y value out of range"));
        if (y >= maxY) return maxY_Point->X;
        if (y <= minY) return minY_Point->X;

        const PointList& nodes = deref(node);
        if (iStart >= iEnd || iStart < 0 || nodes.uBound() < iEnd) {
            platform().messageBox(
                QStringLiteral("rxKnowingYLimitedRange passed inappropriate indices"));
            return 0.0;
        }

        int u = iEnd, d = iStart;
        if (deref(nodes(iEnd)).Y < deref(nodes(iStart)).Y) {
            u = iStart;
            d = iEnd;
        }
        const double top = deref(nodes(u)).Y;
        const double bottom = deref(nodes(d)).Y;
        if (top < y || y < bottom)
            platform().messageBox(QStringLiteral(
                "rxKnowingYLimitedRange passed a Y value out of range over the segment specified"));
        if (y >= top) return nodes(u)->X;
        if (y <= bottom) return nodes(d)->X;

        return bisectXForY(
            nodes, y, u, d,
            QStringLiteral("Problem with rxKnowingYLimitedRange: Not converging correctly"));
    } catch (const RuntimeException& e) {
        reportGeometryOops(kPolyline, QStringLiteral("rxKnowingYLimitedRange"), e);
        return 0.0;
    }
}

} // namespace vp
