#pragma once
// Pixel sets for the raster canvas tests: which pixels of a picture hold a colour, and the
// simple shapes (blocks, rows, columns, outlines) that the expectations are made of.
#include "canvas/RasterPicture.h"

#include <QString>
#include <QStringList>

#include <set>
#include <utility>

namespace vp::test {

using Pixel = std::pair<int, int>; // column, row
using PixelSet = std::set<Pixel>;

inline PixelSet pixelsOf(const RasterPicture& p, QRgb colour)
{
    PixelSet s;
    for (int y = 0; y < p.height(); ++y)
        for (int x = 0; x < p.width(); ++x)
            if (p.pixel(x, y) == (colour | 0xFF000000u)) s.insert({x, y});
    return s;
}

// Every pixel that is not transparent any more.
inline PixelSet touched(const RasterPicture& p)
{
    PixelSet s;
    for (int y = 0; y < p.height(); ++y)
        for (int x = 0; x < p.width(); ++x)
            if (p.pixel(x, y) != 0) s.insert({x, y});
    return s;
}

// The block of columns x0 .. x1 and rows y0 .. y1, both ends included.
inline PixelSet block(int x0, int y0, int x1, int y1)
{
    PixelSet s;
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x)
            s.insert({x, y});
    return s;
}

// The border pixels of that block.
inline PixelSet frame(int x0, int y0, int x1, int y1)
{
    PixelSet s;
    for (const Pixel& p : block(x0, y0, x1, y1))
        if (p.first == x0 || p.first == x1 || p.second == y0 || p.second == y1) s.insert(p);
    return s;
}

inline PixelSet unite(PixelSet a, const PixelSet& b)
{
    a.insert(b.begin(), b.end());
    return a;
}

inline PixelSet minus(PixelSet a, const PixelSet& b)
{
    for (const Pixel& p : b)
        a.erase(p);
    return a;
}

inline bool contains(const PixelSet& big, const PixelSet& small)
{
    for (const Pixel& p : small)
        if (!big.count(p)) return false;
    return true;
}

inline PixelSet mirroredColumns(const PixelSet& s, int axis)
{
    PixelSet m;
    for (const Pixel& p : s)
        m.insert({2 * axis - p.first, p.second});
    return m;
}

inline PixelSet mirroredRows(const PixelSet& s, int axis)
{
    PixelSet m;
    for (const Pixel& p : s)
        m.insert({p.first, 2 * axis - p.second});
    return m;
}

// A readable listing for comparisons: "(x,y) (x,y) ...".
inline QString describe(const PixelSet& s)
{
    QStringList parts;
    for (const Pixel& p : s)
        parts << QStringLiteral("(%1,%2)").arg(p.first).arg(p.second);
    return parts.join(u' ');
}

} // namespace vp::test
