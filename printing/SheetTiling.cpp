#include "printing/SheetTiling.h"

#include "platform/Exceptions.h"
#include "platform/Platform.h"
#include "platform/Report.h"

#include <QLocale>

#include <climits>
#include <cmath>
#include <utility>

namespace vp {

namespace {
const QString kWindow = QStringLiteral("winMain");
constexpr double kInchPerMm = 0.03937;

// A real made whole by truncation toward zero; a value that is no number or lies outside the
// integer range cannot be one.
qint64 trunc64(double value)
{
    if (!std::isfinite(value) || value <= double(INT_MIN) - 1.0 || value >= double(INT_MAX) + 1.0)
        throw InvalidArgumentException(QStringLiteral("%1 is no whole pixel count").arg(value));
    return qint64(value);
}

int toInt(qint64 value)
{
    if (value < INT_MIN || value > INT_MAX)
        throw InvalidArgumentException(QStringLiteral("%1 is out of the pixel range").arg(value));
    return int(value);
}

// A real quotient, truncated; a zero divisor is refused rather than turned into infinity.
qint64 truncQuotient(qint64 numerator, qint64 denominator)
{
    if (denominator == 0) throw InvalidArgumentException(QStringLiteral("Division by zero"));
    return trunc64(double(numerator) / double(denominator));
}

// The drawing's extents in printer pixels, all scaled by rezY.
struct Extents
{
    qint64 t; // top, above the waterline
    qint64 v; // bottom, negative below the waterline
    qint64 c; // a station's half-width or a profile's length
};

Extents extents(const TilingInput& in, bool profile)
{
    Extents e;
    e.t = trunc64(in.currentDeckHt * in.rezY * kInchPerMm);
    e.v = trunc64(in.currentHullDepth * in.rezY * kInchPerMm);
    e.c = profile ? trunc64(double(qint64(in.profileLength) * in.rezY) * kInchPerMm)
                  : trunc64(in.currentSeamHalfWidth * in.rezY * kInchPerMm);
    return e;
}

// Where sheet (col, row) puts the drawing's origin. The positions of a station and of a profile
// differ only across.
std::pair<int, int> origin(const TilingInput& in, bool profile, int numCol, int numRow, int col,
                           int row)
{
    const Extents e = extents(in, profile);
    const qint64 W = in.paperWthPix;
    const qint64 H = in.paperHtPix;

    const qint64 firstRow = e.t + 2;
    const qint64 lastRow = H + e.v - 2;
    const qint64 centredDown = e.t + (H - (e.t - e.v)) / 2;
    const qint64 firstCol = profile ? 2 : e.c + 2;
    const qint64 lastCol = W - e.c - 2;
    // A station one sheet wide has its centre line on the sheet's middle; a profile is centred.
    const qint64 centreAcross = profile ? (W - e.c) / 2 : W / 2;

    auto ruleA = [&]() -> qint64 {
        if (col == 1) return firstCol;
        if (col == numCol) return lastCol;
        const qint64 k = 2 * qint64(col) - 1;
        if (profile) return (W / 2 - 2) - truncQuotient(e.c, 2 * qint64(numCol)) * k;
        return e.c + W / 2 - truncQuotient(e.c, numCol) * k;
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

SheetGrid sheetGrid(const TilingInput& in, bool profile, int width, int height)
{
    SheetGrid g{riRequiredRowCol(in.paperWthPix, width), riRequiredRowCol(in.paperHtPix, height)};
    if (g.isEmpty()) return {};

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
    // The one sheet of a direction must hold the drawing whole along it. Placed 2 pixels inside
    // (the one column of three or more rows, the one row of several columns), a drawing within
    // 2 pixels of the sheet's size would end past its far side: a second sheet takes that end.
    const Extents e = extents(in, profile);
    auto spillsAcross = [&] {
        if (g.numCol != 1) return false;
        const qint64 x = origin(in, profile, 1, g.numRow, 1, 1).first;
        return x + (profile ? 0 : -e.c) < 0 || x + e.c > qint64(in.paperWthPix) - 1;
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

    const qint64 sheets = qint64(g.numCol) * g.numRow;
    if (sheets > kMaxSheets) {
        const QLocale c(QLocale::English, QLocale::UnitedStates);
        platform().messageBox(
            QStringLiteral("This drawing would need %1 sheets (%2 across, %3 down), more than the "
                           "%4 that can be printed at once. Nothing was printed.")
                .arg(c.toString(sheets), c.toString(g.numCol), c.toString(g.numRow),
                     c.toString(kMaxSheets)));
        return {};
    }
    return g;
}
} // namespace

int riRequiredRowCol(int paperSize, int drawingSize)
{
    try {
        if (drawingSize < paperSize) return 1;
        if (paperSize <= 0)
            throw InvalidArgumentException(QStringLiteral("Paper size %1").arg(paperSize));
        return toInt(trunc64((double(drawingSize) - double(paperSize)) / double(paperSize) + 2.0));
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

SheetGrid sheetGridCrossSec(const TilingInput& in, int width, int height)
{
    return sheetGrid(in, false, width, height);
}

SheetGrid sheetGridProfile(const TilingInput& in, int width, int height)
{
    return sheetGrid(in, true, width, height);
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
