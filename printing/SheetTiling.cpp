#include "printing/SheetTiling.h"

#include "model/NumberFormat.h"
#include "platform/Exceptions.h"
#include "platform/IntegerRange.h"
#include "platform/Platform.h"
#include "platform/Ref.h"
#include "platform/Report.h"
#include "printing/SheetGeometry.h"

#include <QLocale>

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

namespace vp {

namespace {
const QString kWindow = QStringLiteral("winMain");
constexpr double kInchPerMm = 0.03937;

int toInt(qint64 value)
{
    if (!isInteger(value))
        throw InvalidArgumentException(QStringLiteral("%1 is out of the pixel range").arg(value));
    return int(value);
}

// A real quotient, truncated; a zero divisor is refused rather than turned into infinity.
qint64 truncQuotient(qint64 numerator, qint64 denominator)
{
    if (denominator == 0) throw InvalidArgumentException(QStringLiteral("Division by zero"));
    return truncToInt(double(numerator) / double(denominator));
}

// How far the drawing reaches in printer pixels, all scaled by rezY: each an Integer, held wide so
// that the sums and differences of the tiling cannot overflow.
struct Extents
{
    qint64 t; // top, above the waterline
    qint64 v; // bottom, negative below the waterline
    qint64 l; // leftmost, from the drawing's origin
    qint64 r; // rightmost
};

Extents extents(const TilingInput& in)
{
    const DrawingExtremes& d = in.drawing;
    Extents e;
    e.t = truncToInt(d.top * in.rezY * kInchPerMm);
    e.v = truncToInt(d.bottom * in.rezY * kInchPerMm);
    e.l = truncToInt(d.left * in.rezY * kInchPerMm);
    e.r = truncToInt(d.right * in.rezY * kInchPerMm);
    return e;
}

// Where sheet (col, row) puts the drawing's origin. The positions of a station and of a profile
// differ only in a middle column, whose share a profile shows 2 pixels left of the middle.
std::pair<int, int> origin(const TilingInput& in, bool profile, int numCol, int numRow, int col,
                           int row)
{
    const Extents e = extents(in);
    const qint64 W = in.paperWthPix;
    const qint64 H = in.paperHtPix;

    const qint64 firstRow = e.t + 2;
    const qint64 lastRow = H + e.v - 2;
    const qint64 centredDown = e.t + (H - (e.t - e.v)) / 2;
    const qint64 firstCol = 2 - e.l;
    const qint64 lastCol = W - e.r - 2;
    // A drawing one sheet wide is centred on it: a station's centre line on the sheet's middle.
    const qint64 centreAcross = (W - e.l - e.r) / 2;

    auto ruleA = [&]() -> qint64 {
        if (col == 1) return firstCol;
        if (col == numCol) return lastCol;
        const qint64 share = truncQuotient(e.r - e.l, 2 * qint64(numCol)) * (2 * qint64(col) - 1);
        return (profile ? W / 2 - 2 : W / 2) - e.l - share;
    };
    auto ruleB = [&]() -> qint64 {
        if (row == 1) return firstRow;
        if (row == numRow) return lastRow;
        return e.t + (H / 2 - 2) -
               truncQuotient(e.t - e.v, 2 * qint64(numRow)) * (2 * qint64(row) - 1);
    };

    qint64 x = 0;
    qint64 y = 0;
    if (numCol == 1 && numRow == 1) {
        x = centreAcross;
        y = centredDown;
    } else if (numCol == 1 && numRow == 2 && (row == 1 || row == 2)) {
        x = centreAcross;
        y = row == 1 ? firstRow : lastRow;
    } else if (numCol == 2 && numRow == 1 && (col == 1 || col == 2)) {
        x = col == 1 ? firstCol : lastCol;
        y = firstRow;
    } else if (numCol == 2 && numRow == 2 && (col == 1 || col == 2) && (row == 1 || row == 2)) {
        x = col == 1 ? firstCol : lastCol;
        y = row == 1 ? firstRow : lastRow;
    } else {
        x = ruleA();
        y = ruleB();
    }
    return {toInt(x), toInt(y)};
}

void guardedOrigin(const TilingInput& in, bool profile, int numCol, int numRow, int col, int row,
                   int& offX, int& offY, const QString& method)
{
    try {
        const auto [x, y] = origin(in, profile, numCol, numRow, col, row);
        offX = x;
        offY = y;
    } catch (...) {
        report::boxedMethod(report::Owner::Class, kWindow, method);
    }
}

int overlapAcross(const TilingInput& in, bool profile, int numCol, int numRow, int col)
{
    const qint64 left = origin(in, profile, numCol, numRow, col, 1).first;
    const qint64 right = origin(in, profile, numCol, numRow, col + 1, 1).first;
    return toInt(qint64(in.paperWthPix) - (left - right));
}

int overlapDown(const TilingInput& in, bool profile, int numCol, int numRow, int row)
{
    const qint64 upper = origin(in, profile, numCol, numRow, 1, row).second;
    const qint64 lower = origin(in, profile, numCol, numRow, 1, row + 1).second;
    return toInt(qint64(in.paperHtPix) - (upper - lower));
}

// Sheets along one direction; a paper size of 0 or less, or a count past the integer range,
// throws.
int requiredRowCol(int paperSize, int drawingSize)
{
    if (drawingSize < paperSize) return 1;
    if (paperSize <= 0)
        throw InvalidArgumentException(QStringLiteral("Paper size %1").arg(paperSize));
    return truncToInt((double(drawingSize) - double(paperSize)) / double(paperSize) + 2.0);
}

// The counts `g` with the sheets added that overlap and holding the drawing need.
SheetGrid settledGrid(const TilingInput& in, bool profile, SheetGrid g)
{
    // Sheets that only touch, or leave a gap, cannot be lined up: add one and place them again.
    auto gapAcross = [&] {
        for (int col = 1; col < g.numCol; ++col)
            if (overlapAcross(in, profile, g.numCol, g.numRow, col) < 1) return true;
        return false;
    };
    auto gapDown = [&] {
        for (int row = 1; row < g.numRow; ++row)
            if (overlapDown(in, profile, g.numCol, g.numRow, row) < 1) return true;
        return false;
    };
    // The one sheet of a direction must hold the drawing whole. Placed 2 pixels inside (the one
    // column of three or more rows, the one row of several columns), a drawing within 2 pixels
    // of the sheet's size would end past its far side: a second sheet takes that end.
    const Extents e = extents(in);
    auto spillsAcross = [&] {
        if (g.numCol != 1) return false;
        const qint64 x = origin(in, profile, 1, g.numRow, 1, 1).first;
        return x + e.l < 0 || x + e.r > qint64(in.paperWthPix) - 1;
    };
    auto spillsDown = [&] {
        if (g.numRow != 1) return false;
        const qint64 y = origin(in, profile, g.numCol, 1, 1, 1).second;
        return y - e.t < 0 || y - e.v > qint64(in.paperHtPix) - 1;
    };
    // Adding a row can move a single column (centred on one or two rows, 2 pixels inside on
    // more), so both directions are looked at again after every change.
    while (g.numCol <= kMaxSheets && g.numRow <= kMaxSheets) {
        if (spillsAcross() || gapAcross())
            ++g.numCol;
        else if (spillsDown() || gapDown())
            ++g.numRow;
        else
            break;
    }
    return g;
}

SheetGrid plannedGrid(const TilingInput& in, bool profile, int width, int height)
{
    return settledGrid(
        in, profile,
        {requiredRowCol(in.paperWthPix, width), requiredRowCol(in.paperHtPix, height)});
}

SheetGrid sheetGrid(const TilingInput& in, bool profile, int width, int height,
                    const QString& drawing)
{
    SheetGrid g{riRequiredRowCol(in.paperWthPix, width), riRequiredRowCol(in.paperHtPix, height)};
    if (g.isEmpty()) return {};
    g = settledGrid(in, profile, g);
    if (g.sheets() > kMaxSheets) {
        platform().messageBox(tooManySheetsMessage(g, drawing));
        return {};
    }
    return g;
}

// The extremes of points (x, y) given one at a time; none at all reach nowhere.
struct ExtremesOf
{
    DrawingExtremes d;
    bool any = false;
    void add(double x, double y)
    {
        if (!any) {
            d = {y, y, x, x};
            any = true;
            return;
        }
        d.top = std::max(d.top, y);
        d.bottom = std::min(d.bottom, y);
        d.left = std::min(d.left, x);
        d.right = std::max(d.right, x);
    }
};

TilingBounds tilingBounds(const TilingInput& in, bool profile)
{
    // The extents as extents() has them, and the positions of origin(), in double: whole numbers
    // well within its exact range wherever the extents are Integers.
    const DrawingExtremes& d = in.drawing;
    const double t = std::trunc(d.top * in.rezY * kInchPerMm);
    const double v = std::trunc(d.bottom * in.rezY * kInchPerMm);
    const double l = std::trunc(d.left * in.rezY * kInchPerMm);
    const double r = std::trunc(d.right * in.rezY * kInchPerMm);
    const double W = in.paperWthPix;
    const double H = in.paperHtPix;
    const double middleAcross = double(profile ? in.paperWthPix / 2 - 2 : in.paperWthPix / 2);
    const double middleDown = double(in.paperHtPix / 2 - 2);
    constexpr double none = std::numeric_limits<double>::quiet_NaN();

    // A column between the first and the last is middleAcross - l less its share times an odd
    // number, which together never exceed r - l: it lies from middleAcross - r to
    // middleAcross - l. A row between the first and the last likewise.
    TilingBounds b{none, none, none, none};
    if (truncatesToInteger(l) && truncatesToInteger(r)) {
        const double first = 2 - l, last = W - r - 2, centred = std::trunc((W - l - r) / 2);
        b.minX = std::min({first, last, centred, middleAcross - r});
        b.maxX = std::max({first, last, centred, middleAcross - l});
    }
    if (truncatesToInteger(t) && truncatesToInteger(v)) {
        const double first = t + 2, last = H + v - 2, centred = t + std::trunc((H - (t - v)) / 2);
        b.minY = std::min({first, last, centred, v + middleDown});
        b.maxY = std::max({first, last, centred, t + middleDown});
    }
    return b;
}

// A drawing refused for its size, in one sentence: `drawing` (a station named by its position)
// or "This drawing", then what it `need`s; the one drawing of a print says nothing was printed.
QString refusal(const QString& drawing, const QString& need)
{
    if (drawing.isEmpty())
        return QStringLiteral("This drawing") + need + QStringLiteral(". Nothing was printed.");
    return drawing + need + QStringLiteral(", so it was not printed.");
}

// "180,000 m above the waterline", "12 m from position 0".
QString distanceInWords(double metres, FarOut where)
{
    switch (where) {
    case FarOut::AboveWaterline:
        return metresInWords(metres) + QStringLiteral(" above the waterline");
    case FarOut::BelowWaterline:
        return metresInWords(metres) + QStringLiteral(" below the waterline");
    case FarOut::FromPositionZero:
        break;
    }
    return metresInWords(metres) + QStringLiteral(" from position 0");
}
} // namespace

int riRequiredRowCol(int paperSize, int drawingSize)
{
    try {
        return requiredRowCol(paperSize, drawingSize);
    } catch (...) {
        report::boxedMethod(report::Owner::Class, kWindow, QStringLiteral("riRequiredRowCol"));
    }
    return 0;
}

QString rsGridID(int col, int row)
{
    try {
        if (col < 1 || row < 1)
            throw InvalidArgumentException(
                QStringLiteral("No sheet in column %1, row %2").arg(col).arg(row));
        // Columns are lettered as in a spreadsheet: A to Z, then AA, AB, ... ZZ, AAA, ...
        QString letters;
        for (qint64 n = col; n > 0; n = (n - 1) / 26)
            letters.prepend(QChar(char16_t(u'A' + (n - 1) % 26)));
        return letters + QString::number(row);
    } catch (...) {
        report::boxedMethod(report::Owner::Class, kWindow, QStringLiteral("rsGridID"));
    }
    return {};
}

void getOffsetX_OffsetY_CrossSec(const TilingInput& in, int numCol, int numRow, int col, int row,
                                 int& offX, int& offY)
{
    guardedOrigin(in, false, numCol, numRow, col, row, offX, offY,
                  QStringLiteral("getOffsetX_OffsetY_CrossSec"));
}

void getOffsetX_OffsetY_Profile(const TilingInput& in, int numCol, int numRow, int col, int row,
                                int& offX, int& offY)
{
    guardedOrigin(in, true, numCol, numRow, col, row, offX, offY,
                  QStringLiteral("getOffsetX_OffsetY_Profile"));
}

SheetGrid plannedGridCrossSec(const TilingInput& in, int width, int height)
{
    return plannedGrid(in, false, width, height);
}

SheetGrid plannedGridProfile(const TilingInput& in, int width, int height)
{
    return plannedGrid(in, true, width, height);
}

SheetGrid sheetGridCrossSec(const TilingInput& in, int width, int height, const QString& drawing)
{
    return sheetGrid(in, false, width, height, drawing);
}

SheetGrid sheetGridProfile(const TilingInput& in, int width, int height)
{
    return sheetGrid(in, true, width, height, {});
}

QString tooManySheetsMessage(const SheetGrid& grid, const QString& drawing)
{
    const QLocale c(QLocale::English, QLocale::UnitedStates);
    const QString need =
        QStringLiteral(" would need %1 sheets (%2 across, %3 down), more than the %4 that can be "
                       "printed at once")
            .arg(c.toString(grid.sheets()), c.toString(grid.numCol), c.toString(grid.numRow),
                 c.toString(kMaxSheets));
    return refusal(drawing, need);
}

QString tooLargeMessage(double widthMetres, double heightMetres, const QString& drawing)
{
    const QLocale c(QLocale::English, QLocale::UnitedStates);
    const QString need =
        QStringLiteral(" is %1: it would need more than the %2 sheets that can be printed at once")
            .arg(sizeInMetres(widthMetres, heightMetres), c.toString(kMaxSheets));
    return refusal(drawing, need);
}

QString tooFarMessage(double metres, FarOut where, const QString& drawing)
{
    return refusal(drawing, QStringLiteral(" lies %1: too far out to be placed on sheets")
                                .arg(distanceInWords(metres, where)));
}

QString sizeInMetres(double widthMetres, double heightMetres)
{
    return QStringLiteral("%1 wide and %2 high")
        .arg(metresInWords(widthMetres), metresInWords(heightMetres));
}

QString tooManySheetsReason(const SheetGrid& grid)
{
    const QLocale c(QLocale::English, QLocale::UnitedStates);
    return QStringLiteral("%1 sheets, more than the %2 that can be printed at once")
        .arg(c.toString(grid.sheets()), c.toString(kMaxSheets));
}

QString tooLargeReason(double widthMetres, double heightMetres)
{
    const QLocale c(QLocale::English, QLocale::UnitedStates);
    return QStringLiteral("%1, needing more than the %2 sheets that can be printed at once")
        .arg(sizeInMetres(widthMetres, heightMetres), c.toString(kMaxSheets));
}

QString tooFarReason(double metres, FarOut where)
{
    return distanceInWords(metres, where) + QStringLiteral(", too far out to be placed on sheets");
}

TilingBounds tilingBoundsCrossSec(const TilingInput& in)
{
    return tilingBounds(in, false);
}

TilingBounds tilingBoundsProfile(const TilingInput& in)
{
    return tilingBounds(in, true);
}

DrawingExtremes crossSecExtremes(const DesignState& ds, int index)
{
    ExtremesOf all;
    auto add = [&all](const Ref<Dou2Array>& list) {
        Dou2Array& rows = deref(list);
        for (int i = 0; i <= rows.uBound(); ++i)
            all.add(std::abs(rows.get1(i)), rows.get2(i));
    };
    add(ds.loaded.xSecHullShell(index));
    add(ds.loaded.xSecDeckShell(index));
    if (ds.loaded.fSkin) {
        add(ds.loaded.xSecHullSkin(index));
        add(ds.loaded.xSecDeckSkin(index));
    }
    // Mirrored about the centre line: as far to the left as to the right.
    all.d.left = -all.d.right;
    return all.d;
}

DrawingExtremes profileExtremes(Dou3Array& profile)
{
    ExtremesOf all;
    for (int i = 0; i <= profile.uBound(); ++i) {
        all.add(profile.get1(i), profile.get2(i));
        all.add(profile.get1(i), profile.get3(i));
    }
    return all.d;
}

int overlapAcrossCrossSec(const TilingInput& in, int numCol, int numRow, int col)
{
    return overlapAcross(in, false, numCol, numRow, col);
}

int overlapDownCrossSec(const TilingInput& in, int numCol, int numRow, int row)
{
    return overlapDown(in, false, numCol, numRow, row);
}

int overlapAcrossProfile(const TilingInput& in, int numCol, int numRow, int col)
{
    return overlapAcross(in, true, numCol, numRow, col);
}

int overlapDownProfile(const TilingInput& in, int numCol, int numRow, int row)
{
    return overlapDown(in, true, numCol, numRow, row);
}

} // namespace vp
