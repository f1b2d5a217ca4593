#pragma once
// The sheets a whole-program test expects a print to give, worked out by the tiling code from
// the drawing's real extremes (every outline a sheet prints: shell and skin, heights and
// depths), so that the test follows the tiling rather than fixed page counts.
#include "model/DesignState.h"
#include "printing/SheetTiling.h"

#include <QStringList>

#include <algorithm>
#include <cmath>

namespace vp::test {

struct PrintLayout
{
    int paperWthPix = 0;
    int paperHtPix = 0;
    int rez = 0;
};

// Sheet ids of a grid, row by row from the top and left to right.
inline QStringList sheetIds(const SheetGrid& g)
{
    QStringList ids;
    for (int row = 1; row <= g.numRow; ++row)
        for (int col = 1; col <= g.numCol; ++col)
            ids << rsGridID(col, row);
    return ids;
}

inline TilingInput tilingFor(const PrintLayout& p, double top, double bottom)
{
    TilingInput in;
    in.paperWthPix = p.paperWthPix;
    in.paperHtPix = p.paperHtPix;
    in.rezY = p.rez;
    in.currentDeckHt = top;
    in.currentHullDepth = bottom;
    return in;
}

inline int pixels(double mm, int rez)
{
    return int(std::trunc(mm * rez * 0.03937));
}

// Station `index`: the largest |x| and the extreme heights over its shells and skins.
inline SheetGrid stationGrid(const DesignState& ds, int index, const PrintLayout& p)
{
    double top = -1e300, bottom = 1e300, half = 0;
    auto take = [&](const Ref<Dou2Array>& list) {
        Dou2Array& l = deref(list);
        for (int i = 0; i <= l.uBound(); ++i) {
            top = std::max(top, l.get2(i));
            bottom = std::min(bottom, l.get2(i));
            half = std::max(half, std::fabs(l.get1(i)));
        }
    };
    take(ds.xSecDeckShell(index));
    take(ds.xSecHullShell(index));
    if (ds.fSkin) {
        take(ds.xSecDeckSkin(index));
        take(ds.xSecHullSkin(index));
    }
    TilingInput in = tilingFor(p, top, bottom);
    in.currentSeamHalfWidth = half;
    return sheetGridCrossSec(in, pixels(2 * half, p.rez), pixels(top - bottom, p.rez));
}

// A profile: positions from the smallest to the largest, heights and depths together.
inline SheetGrid profileGrid(Dou3Array& profile, const PrintLayout& p)
{
    double left = 1e300, right = -1e300, top = -1e300, bottom = 1e300;
    for (int i = 0; i <= profile.uBound(); ++i) {
        left = std::min(left, profile.get1(i));
        right = std::max(right, profile.get1(i));
        for (double y : {profile.get2(i), profile.get3(i)}) {
            top = std::max(top, y);
            bottom = std::min(bottom, y);
        }
    }
    TilingInput in = tilingFor(p, top, bottom);
    in.profileLength = int(std::trunc(right - left));
    return sheetGridProfile(in, pixels(in.profileLength, p.rez), pixels(top - bottom, p.rez));
}

} // namespace vp::test
