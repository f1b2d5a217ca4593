// Thinning a long node list: keep the first three and the last three nodes and pick evenly
// spaced ones between them.
#include "geometry/GeometryReports.h"
#include "geometry/Polyline.h"
#include "platform/Exceptions.h"
#include "platform/Rounding.h"

#include <algorithm>
#include <cmath>

namespace vp {

namespace {

const QString kPolyline = QStringLiteral("Polyline");

int roundToInt(double a)
{
    return static_cast<int>(roundHalfAway(a));
}

bool holds(const Array<int>& table, int value)
{
    return std::find(table.begin(), table.end(), value) != table.end();
}

} // namespace

Ref<PointList> Polyline::reduceNodeNum(int count)
{
    try {
        const PointList& nodes = deref(node);
        const int n = nodes.uBound();
        const int N = n + 1;

        auto copy = std::make_shared<PointList>();
        for (int i = 0; i <= n; ++i) {
            const PointXY& p = deref(nodes(i));
            copy->append(std::make_shared<PointXY>(p.X, p.Y));
        }
        if (N < 8 || N - 5 < count) return copy;

        // The chosen node indices, -1 while free. Too small a count makes the fixed entries
        // fall outside the table, which is refused and reported.
        Array<int> table(count);
        for (int& entry : table)
            entry = -1;
        table(0) = 0;
        table(1) = 1;
        table(2) = 2;
        table(count - 2) = n - 2;
        table(count - 1) = n - 1;
        table(count) = n;

        if (count > 6) {
            const double step = static_cast<double>(N - 6) / (count - 6);
            // A running sum, so the last pick comes out as the sum lands, not as 2 + i * step.
            double a = 2.0;
            for (int i = 1; i <= count - 6; ++i) {
                a += step;
                const int r = roundToInt(a);
                if (r < n - 2) table(i + 2) = r;
            }
        }

        // Each free entry takes the lowest index from 4 up that is not taken yet.
        int j = 4;
        for (;;) {
            const auto freeEntry = std::find(table.begin(), table.end(), -1);
            if (freeEntry == table.end()) break;
            while (holds(table, j) && j < n - 2)
                ++j;
            *freeEntry = j;
        }
        std::sort(table.begin(), table.end());

        copy->redim(count);
        for (int k = 0; k <= count; ++k) {
            const PointXY& source = deref(nodes(table(k)));
            PointXY& target = deref((*copy)(k));
            target.X = source.X;
            target.Y = source.Y;
        }
        return copy;
    } catch (const RuntimeException& e) {
        reportGeometryOops(kPolyline, QStringLiteral("reduceNodeNum"), e);
        return nullptr;
    }
}

Ref<PointList> Polyline::reduceNodeNumNoUse(int count)
{
    try {
        const PointList& nodes = deref(node);
        const int n = nodes.uBound();
        const int N = n + 1;
        if (N < 8 || N - 4 < count) return node;

        auto reduced = std::make_shared<PointList>();
        reduced->append(nodes(0));
        reduced->append(nodes(1));
        reduced->append(nodes(2));
        if (count > 6) {
            const double step = static_cast<double>(N - 6) / (count - 6);
            double a = 3.0;
            for (int i = 1; i <= count - 6; ++i) {
                a += step;
                const int r = roundToInt(a);
                if (r < n - 2) reduced->append(nodes(r));
            }
        }
        reduced->append(nodes(n - 2));
        reduced->append(nodes(n - 1));
        reduced->append(nodes(n));
        return reduced;
    } catch (const RuntimeException& e) {
        reportGeometryOops(kPolyline, QStringLiteral("reduceNodeNumNoUse"), e);
        return nullptr;
    }
}

} // namespace vp
