#pragma once
// The sheets a whole-program test expects a print to give, worked out by the tiling code itself
// (the drawing's layout over every outline it prints, then its grid), so that the test follows
// the tiling rather than fixed page counts.
#include "model/DesignState.h"
#include "printing/PrintJobs.h"
#include "printing/PrinterState.h"
#include "printing/SheetTiling.h"

#include <QStringList>

namespace vp::test {

struct PrintLayout
{
    int paperWthPix = 0;
    int paperHtPix = 0;
    int rez = 0;
};

inline PrinterState printerFor(const PrintLayout& p)
{
    PrinterState ps;
    ps.rezX = ps.rezY = p.rez;
    ps.paperWthPix = p.paperWthPix;
    ps.paperHtPix = p.paperHtPix;
    return ps;
}

// Sheet ids of a grid, row by row from the top and left to right.
inline QStringList sheetIds(const SheetGrid& g)
{
    QStringList ids;
    for (int row = 1; row <= g.numRow; ++row)
        for (int col = 1; col <= g.numCol; ++col)
            ids << rsGridID(col, row);
    return ids;
}

// Station `index` of the design.
inline SheetGrid stationGrid(const DesignState& ds, int index, const PrintLayout& p)
{
    const SheetLayout layout = crossSecLayout(printerFor(p), ds, index);
    return plannedGridCrossSec(layout.in, layout.width, layout.height);
}

// A profile.
inline SheetGrid profileGrid(Dou3Array& profile, const PrintLayout& p)
{
    const SheetLayout layout = profileLayout(printerFor(p), profile);
    return plannedGridProfile(layout.in, layout.width, layout.height);
}

} // namespace vp::test
