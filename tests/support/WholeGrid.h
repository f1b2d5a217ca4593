#pragma once
// The whole grid of a sheet, every line of it in the order drawn, worked out line by line and
// with its node lists sorted, as the grid is defined. Printing works out only a sheet's share
// (crossSecGridInArea, profileGridInArea) and never the whole: this is the reference that share
// is checked against, and the one the worked examples pin number by number.
#include "platform/Array.h"
#include "printing/SheetGeometry.h"

#include <QList>
#include <QRgb>

#include <algorithm>

namespace vp::test {

namespace grid {
// The sheets' colours, as the grid is specified.
constexpr QRgb kCyan = 0x00FFFF;
constexpr QRgb kGrey = 0x666666;
constexpr QRgb kBlack = 0x000000;
constexpr QRgb kAmber = 0xF4BC00;
constexpr QRgb kGreen = 0x008040;

inline void sortAscending(Array<int>& a)
{
    std::sort(a.begin(), a.end());
}

inline SheetLine line(SheetLine::Kind kind, int x1, int y1, int x2, int y2, double border,
                      QRgb color, double width)
{
    return {kind, double(x1), double(y1), double(x2), double(y2), border, color, width};
}
} // namespace grid

using grid::kAmber;
using grid::kBlack;
using grid::kCyan;
using grid::kGreen;
using grid::kGrey;
using grid::line;
using grid::sortAscending;

// The waterline, grid, centre line, diagonals and seam line of a station's sheet, in the order
// they are drawn; the sorted node lists from which the diagonals were made.
struct CrossSecGridLayout
{
    QList<SheetLine> lines;
    Array<int> xGrid;
    Array<int> yGrid;
};

inline CrossSecGridLayout crossSecGridLayout(int rezX, int paperWthPix, int paperHtPix, int offX,
                                             int offY, double currentHullDepth,
                                             double currentDeckHt, double currentSeamHalfWidth,
                                             double currentSeamHt)
{
    CrossSecGridLayout out;
    const double k = pixelsPerMm(rezX);
    const double gridOpacity = rezX < 300 ? 75 : 100;

    // The waterline: a faint wide band with a thin opaque line over it.
    out.lines << line(SheetLine::Horiz, 0, offY, paperWthPix, offY, 20, kCyan, 20)
              << line(SheetLine::Horiz, 0, offY, paperWthPix, offY, 100, kCyan, 1);
    out.yGrid.append(offY);

    // Each family stops one 50 mm step short of the largest multiple within the extent.
    const int below = truncToInt(-currentHullDepth) / 50;
    for (int i = 1; i <= below - 1; ++i) {
        const int y = truncToInt(double(50 * i) * k + double(offY));
        out.lines << line(SheetLine::Horiz, 0, y, paperWthPix, y, gridOpacity, kGrey, 1);
        out.yGrid.append(y);
    }
    const int above = truncToInt(currentDeckHt) / 50;
    for (int i = 1; i <= above - 1; ++i) {
        const int y = truncToInt(double(-50 * i) * k + double(offY));
        out.lines << line(SheetLine::Horiz, 0, y, paperWthPix, y, gridOpacity, kGrey, 1);
        out.yGrid.append(y);
    }
    const int beside = truncToInt(currentSeamHalfWidth) / 50;
    for (int i = 1; i <= beside - 1; ++i) {
        const int right = truncToInt(double(offX) + double(50 * i) * k);
        out.lines << line(SheetLine::Vert, right, 0, right, paperHtPix, gridOpacity, kGrey, 1);
        out.xGrid.append(right);
        const int left = truncToInt(double(offX) - double(50 * i) * k);
        out.lines << line(SheetLine::Vert, left, 0, left, paperHtPix, gridOpacity, kGrey, 1);
        out.xGrid.append(left);
    }
    out.lines << line(SheetLine::Vert, offX, 0, offX, paperHtPix, gridOpacity, kGrey, 1);
    out.xGrid.append(offX);

    sortAscending(out.xGrid);
    sortAscending(out.yGrid);

    // One diagonal crosses every cell: four from each node whose indices are both odd.
    const Array<int>& xs = out.xGrid;
    const Array<int>& ys = out.yGrid;
    for (int i = 1; i <= xs.uBound() - 1; i += 2) {
        for (int j = 1; j <= ys.uBound() - 1; j += 2) {
            const int x = xs(i), y = ys(j);
            out.lines
                << line(SheetLine::Straight, x, y, xs(i - 1), ys(j - 1), gridOpacity, kBlack, 1)
                << line(SheetLine::Straight, x, y, xs(i - 1), ys(j + 1), gridOpacity, kBlack, 1)
                << line(SheetLine::Straight, x, y, xs(i + 1), ys(j - 1), gridOpacity, kBlack, 1)
                << line(SheetLine::Straight, x, y, xs(i + 1), ys(j + 1), gridOpacity, kBlack, 1);
        }
    }

    // The seam line between the two seam points; it is no grid node.
    const int seamY = truncToInt(double(offY) + (-currentSeamHt) * k);
    const int seamX1 = truncToInt(double(offX) + (-currentSeamHalfWidth) * k);
    const int seamX2 = truncToInt(double(offX) + currentSeamHalfWidth * k);
    out.lines << line(SheetLine::Horiz, seamX1, seamY, seamX2, seamY, 20, kAmber, 20)
              << line(SheetLine::Horiz, seamX1, seamY, seamX2, seamY, 100, kAmber, 1);
    return out;
}

// The profile's whole grid: the waterline, the 200 mm line, the rows and columns and the
// diagonals; the sorted rows and columns.
struct ProfileGridLayout
{
    QList<ProfileLine> lines;
    Array<int> rows;
    Array<int> columns;
};

inline ProfileGridLayout profileGridLayout(int rezX, int paperWthPix, int paperHtPix, int offX,
                                           int offY, double currentDeckHt, double currentHullDepth,
                                           int profileLength)
{
    ProfileGridLayout out;
    auto add = [&](const ProfileLine& l) { out.lines << l; };
    const double k = pixelsPerMm(rezX);
    const bool low = rezX < 300;
    const ProfileMark water{kCyan, low ? 25 : 0};
    const ProfileMark green{kGreen, low ? 25 : 0};
    const ProfileMark grey{kGrey, low ? 50 : 25};

    add(ProfileLine{0, offY, paperWthPix, offY, water});
    out.rows.append(offY);
    const int y200 = truncToInt(-200 * k + double(offY));
    add(ProfileLine{0, y200, paperWthPix, y200, green});

    const int below = truncToInt(-currentHullDepth) / 50;
    for (int i = 1; i <= below - 1; ++i) {
        const int y = truncToInt(double(i * 50) * k + double(offY));
        add(ProfileLine{0, y, paperWthPix, y, grey});
        out.rows.append(y);
    }
    const int above = truncToInt(currentDeckHt) / 50;
    for (int i = 1; i <= above - 1; ++i) {
        const int y = truncToInt(double(-(i * 50)) * k + double(offY));
        // The green line already marks 200 mm; its row still takes part in the diagonals.
        if (i != 4) add(ProfileLine{0, y, paperWthPix, y, grey});
        out.rows.append(y);
    }
    for (int i = 1; i <= profileLength / 50 - 1; ++i) {
        const int x = truncToInt(double(offX) + double(i * 50) * k);
        add(ProfileLine{x, 0, x, paperHtPix, grey});
        out.columns.append(x);
    }

    sortAscending(out.rows);
    sortAscending(out.columns);
    const Array<int>& cs = out.columns;
    const Array<int>& rs = out.rows;
    for (int i = 1; i <= cs.uBound() - 1; i += 2) {
        for (int j = 1; j <= rs.uBound() - 1; j += 2) {
            const int x = cs(i), y = rs(j);
            add(ProfileLine{x, y, cs(i - 1), rs(j - 1), grey});
            add(ProfileLine{x, y, cs(i - 1), rs(j + 1), grey});
            add(ProfileLine{x, y, cs(i + 1), rs(j - 1), grey});
            add(ProfileLine{x, y, cs(i + 1), rs(j + 1), grey});
        }
    }
    return out;
}

} // namespace vp::test
