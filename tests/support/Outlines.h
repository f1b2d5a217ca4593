#pragma once
// Outlines and profiles for the tests, written as plain lists of points.
#include "model/DesignState.h"

#include <QList>
#include <QPointF>

#include <array>
#include <initializer_list>

namespace vp::test {

// An outline list of (half-breadth, height) rows in millimetres.
inline Ref<Dou2Array> rows(const QList<QPointF>& points)
{
    auto list = std::make_shared<Dou2Array>();
    for (const QPointF& p : points)
        list->append(p.x(), p.y());
    return list;
}

// A profile of (position, height, depth) rows in millimetres.
inline Ref<Dou3Array> profileRows(std::initializer_list<std::array<double, 3>> points)
{
    auto p = std::make_shared<Dou3Array>();
    for (const auto& r : points)
        p->append(r[0], r[1], r[2]);
    return p;
}

// A cross-section design of one station at position 100: the hull from its bottom up, the deck
// from its top out to the seam, and the skin where given.
inline DesignState station(const QList<QPointF>& hull, const QList<QPointF>& deck,
                           const QList<QPointF>& hullSkin = {}, const QList<QPointF>& deckSkin = {})
{
    DesignState ds;
    ds.loaded.crossSecOrProfile = 0;
    ds.loaded.xSecHullShell = {rows(hull)};
    ds.loaded.xSecDeckShell = {rows(deck)};
    ds.loaded.fSkin = !hullSkin.isEmpty();
    if (ds.loaded.fSkin) {
        ds.loaded.xSecHullSkin = {rows(hullSkin)};
        ds.loaded.xSecDeckSkin = {rows(deckSkin)};
    }
    ds.loaded.xSecPosition = {100};
    ds.loaded.numberXSEC = 1;
    return ds;
}

} // namespace vp::test
