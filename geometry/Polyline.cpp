#include "geometry/Polyline.h"

#include "geometry/GeometryReports.h"
#include "platform/Exceptions.h"

namespace vp {

namespace {
const QString kPolyline = QStringLiteral("Polyline");
} // namespace

Polyline::Polyline()
{
    Constructor();
}

void Polyline::Constructor()
{
    try {
        maxX_Point = std::make_shared<PointXY>();
        minX_Point = std::make_shared<PointXY>();
        maxY_Point = std::make_shared<PointXY>();
        minY_Point = std::make_shared<PointXY>();
    } catch (const RuntimeException& e) {
        reportGeometryOops(kPolyline, QStringLiteral("Constructor"), e);
    }
}

void Polyline::calcMaxMinXY_Point()
{
    try {
        const PointList& nodes = deref(node);
        const int n = nodes.uBound();

        // The running extremes start from the first node, so that all-negative or very large
        // coordinates are found too. An empty list fails here and leaves the extremes alone.
        const PointXY& first = deref(nodes(0));
        double minX = first.X, minY = first.Y, maxX = first.X, maxY = first.Y;
        int iMinX = 0, iMinY = 0, iMaxX = 0, iMaxY = 0;

        // Strict comparisons: of several nodes with the same extreme value the first keeps it.
        for (int i = 1; i <= n; ++i) {
            const PointXY& p = deref(nodes(i));
            if (p.X < minX) {
                minX = p.X;
                iMinX = i;
            }
            if (p.Y < minY) {
                minY = p.Y;
                iMinY = i;
            }
            if (p.X > maxX) {
                maxX = p.X;
                iMaxX = i;
            }
            if (p.Y > maxY) {
                maxY = p.Y;
                iMaxY = i;
            }
        }

        // Copy coordinates into our own points; the nodes themselves are never taken in, so a
        // later change of a node does not move an extreme.
        const auto copyInto = [&](const Ref<PointXY>& target, int index) {
            const PointXY& source = deref(nodes(index));
            PointXY& t = deref(target);
            t.X = source.X;
            t.Y = source.Y;
        };
        copyInto(minX_Point, iMinX);
        copyInto(minY_Point, iMinY);
        copyInto(maxX_Point, iMaxX);
        copyInto(maxY_Point, iMaxY);

        minX_Index = iMinX;
        minY_Index = iMinY;
        maxX_Index = iMaxX;
        maxY_Index = iMaxY;
    } catch (const RuntimeException& e) {
        reportGeometryOops(kPolyline, QStringLiteral("calcMaxMinXY_Point"), e);
    }
}

void Polyline::addPolyline(const Ref<Polyline>& other)
{
    try {
        const PointList& source = deref(deref(other).node);
        PointList& target = deref(node);
        // The bound is taken once, so adding a polyline to itself doubles it rather than
        // running on for ever.
        const int last = source.uBound();
        for (int i = 0; i <= last; ++i) {
            const PointXY& p = deref(source(i));
            auto copy = std::make_shared<PointXY>();
            copy->X = p.X;
            copy->Y = p.Y;
            target.append(copy);
        }
    } catch (const RuntimeException& e) {
        reportGeometryOops(kPolyline, QStringLiteral("addPolyline"), e);
    }
}

} // namespace vp
