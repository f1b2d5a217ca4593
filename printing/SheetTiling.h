#pragma once
// Laying a life-size drawing out over a grid of overlapping sheets: how many sheets it needs
// across and down, the id printed on each sheet ("A1" top left, "B1" to its right, "A2" below
// it) and each sheet's origin, the printer-pixel point of the sheet where the drawing's origin
// lies (a station's centre line, or a profile's start, on the waterline).
//
// A driver asks sheetGridCrossSec / sheetGridProfile for the grid once, then for every sheet
// (row by row from the top, left to right) the origin and the id. Every function reports its
// own failure in the main window's words and returns its default (0, "", outputs untouched).
#include "model/DesignState.h"

#include <QString>

namespace vp {

// What the origins are worked out from: the printable size and the resolution of the printer
// state, and how far the drawing being printed reaches.
struct TilingInput
{
    int paperWthPix = 0;
    int paperHtPix = 0;
    int rezY = 0;
    DrawingExtremes drawing;
};

// The extremes of station `index`: over the points of its hull and deck shells and, when the
// file has skin, of its skins; across, its largest half-breadth to either side. Throws for a
// station or outline that is not there.
DrawingExtremes crossSecExtremes(const DesignState& ds, int index);
// The extremes of a profile: from its smallest to its largest position, and over the heights of
// its deck and keel lines. A profile without rows reaches nowhere.
DrawingExtremes profileExtremes(Dou3Array& profile);

// Sheets along one direction: 1 for a drawing smaller than the paper, otherwise one more than
// the number of whole paper sizes it spans. A paper size of 0 or less, or a count past the
// integer range, is a reported failure giving 0.
int riRequiredRowCol(int paperSize, int drawingSize);

// The sheet id: the column's letters, then the row's number, as in a spreadsheet ("A1" top
// left; columns after "Z" are "AA", "AB", ..., rows after 9 are 10, 11, ...). A column or row
// below 1 has no sheet: a reported failure giving "".
QString rsGridID(int col, int row);

// The origin of sheet (col, row) of a numCol × numRow grid, in printer pixels of that sheet.
// Both outputs are written together, only on success.
void getOffsetX_OffsetY_CrossSec(const TilingInput& in, int numCol, int numRow, int col, int row,
                                 int& offX, int& offY);
void getOffsetX_OffsetY_Profile(const TilingInput& in, int numCol, int numRow, int col, int row,
                                int& offX, int& offY);

// The most sheets one print job may take, and so one drawing; a larger one is refused before any
// page is used.
inline constexpr int kMaxSheets = 2000;

struct SheetGrid
{
    int numCol = 0;
    int numRow = 0;
    bool isEmpty() const { return numCol <= 0 || numRow <= 0; }
    qint64 sheets() const { return isEmpty() ? 0 : qint64(numCol) * numRow; }
};

// The grid a drawing of `width` × `height` printer pixels prints on: the counts of
// riRequiredRowCol, with a sheet added in a direction wherever neighbouring sheets would share
// less than one pixel, so that sheets always overlap, or where the one sheet of a direction
// would not hold the drawing whole along it. Worked out silently: a count or origin that cannot
// be had throws, and a grid of more than kMaxSheets sheets is given as it is, for the caller to
// refuse.
SheetGrid plannedGridCrossSec(const TilingInput& in, int width, int height);
SheetGrid plannedGridProfile(const TilingInput& in, int width, int height);

// The same grid for printing: a failed count is reported (riRequiredRowCol) and gives an empty
// grid, and a drawing that would need more than kMaxSheets sheets is refused with
// tooManySheetsMessage and gives an empty grid. Origins that cannot be worked out throw to the
// caller.
SheetGrid sheetGridCrossSec(const TilingInput& in, int width, int height,
                            const QString& drawing = {});
SheetGrid sheetGridProfile(const TilingInput& in, int width, int height);

// The message that refuses a drawing of `grid`. `drawing` names it ("The station at position
// 210", in a job that prints others); without a name it is "This drawing", and the message adds
// that nothing was printed.
QString tooManySheetsMessage(const SheetGrid& grid, const QString& drawing = {});

// The message that refuses a drawing too large to be laid out at all (its size in millimetres or
// in printer pixels is past the integer range), giving its width and height in metres; `drawing`
// names it as for tooManySheetsMessage.
QString tooLargeMessage(double widthMetres, double heightMetres, const QString& drawing = {});

// Where a drawing lies too far out to be placed on sheets: above or below the waterline, or,
// for a profile, along from position 0.
enum class FarOut
{
    AboveWaterline,
    BelowWaterline,
    FromPositionZero
};

// The message that refuses a drawing too far out to be placed on sheets (a sheet origin, or a
// circle or line of its sheets, would lie past the integer range of printer pixels): how far its
// nearest point lies, in metres, and where; `drawing` names it as for tooManySheetsMessage.
QString tooFarMessage(double metres, FarOut where, const QString& drawing = {});

// "W m wide and H m high", as the refusals give a drawing's size.
QString sizeInMetres(double widthMetres, double heightMetres);

// Why a station was not printed, as a line of the box that names several after "Position N: ":
// its sheets, its size, or how far out it lies.
QString tooManySheetsReason(const SheetGrid& grid);
QString tooLargeReason(double widthMetres, double heightMetres);
QString tooFarReason(double metres, FarOut where);

// The smallest and largest sheet origin of a drawing along each direction, in printer pixels,
// whatever grid it is laid out on: from its first, last and centred positions and the range of
// the equal shares between them. Worked out in double from the extents, without walking the
// sheets; a drawing whose bounds lie within the integer range has an origin for every sheet.
// Where an extent is past the integer range (the origins throw), the bounds of that direction
// are no number (NaN).
struct TilingBounds
{
    double minX = 0;
    double maxX = 0;
    double minY = 0;
    double maxY = 0;
};
TilingBounds tilingBoundsCrossSec(const TilingInput& in);
TilingBounds tilingBoundsProfile(const TilingInput& in);

// The pixels that sheets (col, row) and (col + 1, row), or (col, row) and (col, row + 1),
// have in common; below 1 they leave a gap. Throws like the origins.
int overlapAcrossCrossSec(const TilingInput& in, int numCol, int numRow, int col);
int overlapDownCrossSec(const TilingInput& in, int numCol, int numRow, int row);
int overlapAcrossProfile(const TilingInput& in, int numCol, int numRow, int col);
int overlapDownProfile(const TilingInput& in, int numCol, int numRow, int row);

} // namespace vp
