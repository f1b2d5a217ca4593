#pragma once
// Building polylines from coordinate lists, and the exact "Oops!" events a failure records.
#include "geometry/Polyline.h"

#include <QList>
#include <QPointF>
#include <QString>
#include <QStringList>

#include <memory>

namespace vp::test {

inline Ref<Polyline> polylineOf(const QList<QPointF>& points)
{
    auto poly = std::make_shared<Polyline>();
    for (const QPointF& p : points)
        poly->node->append(std::make_shared<PointXY>(p.x(), p.y()));
    return poly;
}

inline Ref<Polyline> measured(const QList<QPointF>& points)
{
    auto poly = polylineOf(points);
    poly->calcMaxMinXY_Point();
    return poly;
}

// The coordinates of a point list, to compare in one go.
inline QList<QPointF> coordinates(const PointList& list)
{
    QList<QPointF> out;
    for (const auto& p : list)
        out << QPointF(p->X, p->Y);
    return out;
}

// Points (i, 10 * i) for i = 0 .. count - 1, so a point tells its node index.
inline Ref<Polyline> indexedPolyline(int count)
{
    QList<QPointF> points;
    for (int i = 0; i < count; ++i)
        points << QPointF(i, 10.0 * i);
    return polylineOf(points);
}

inline QList<int> nodeIndices(const PointList& list)
{
    QList<int> out;
    for (const auto& p : list)
        out << static_cast<int>(p->X);
    return out;
}

// The recorded box and log line of an "Oops!" report of `owner`.`method`.
inline QStringList oopsEvents(const QString& owner, const QString& method, const QString& type)
{
    return {QStringLiteral("box: Oops! %1.%2\nCLASS: %1\nMETHOD: %2\nTYPE: %3")
                .arg(owner, method, type),
            QStringLiteral("log: Exception - %1.%2").arg(owner, method)};
}

} // namespace vp::test
