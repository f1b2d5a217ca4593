#pragma once
// Laying a life-size drawing out over a grid of overlapping sheets: how many sheets it needs
// across and down, the id printed on each sheet ("A1" top left, "B1" to its right, "A2" below
// it) and each sheet's origin, the printer-pixel point of the sheet where the drawing's origin
// lies (a station's centre line, or a profile's start, on the waterline).
//
// A driver asks sheetGridCrossSec / sheetGridProfile for the grid once, then for every sheet
// (row by row from the top, left to right) the origin and the id. Every function reports its
// own failure in the main window's words and returns its default (0, "", outputs untouched).
#include <QString>

namespace vp {

// What the origins are worked out from: the printable size and the resolution of the printer
// state, and the extents of the drawing being printed (millimetres; heights above the
// waterline positive, the bottom negative below it).
struct TilingInput
{
    int paperWthPix = 0;
    int paperHtPix = 0;
    int rezY = 0;
    double currentDeckHt = 0;
    double currentHullDepth = 0;
    double currentSeamHalfWidth = 0; // a station's half-width at the seam
    int profileLength = 0;           // a profile's length
};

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

// The most sheets one drawing may take; a larger one is refused before any page is used.
inline constexpr int kMaxSheets = 2000;

struct SheetGrid
{
    int numCol = 0;
    int numRow = 0;
    bool isEmpty() const { return numCol <= 0 || numRow <= 0; }
};

// The grid a drawing of `width` × `height` printer pixels prints on: the counts of
// riRequiredRowCol, with a sheet added in a direction wherever neighbouring sheets would share
// less than one pixel, so that sheets always overlap, or where the one sheet of a direction
// would not hold the drawing whole along it. A drawing that would need more than
// kMaxSheets sheets is refused with a message and gives an empty grid, as does a failed count.
// Origins that cannot be worked out throw to the caller.
SheetGrid sheetGridCrossSec(const TilingInput& in, int width, int height);
SheetGrid sheetGridProfile(const TilingInput& in, int width, int height);

// The pixels that sheets (col, row) and (col + 1, row), or (col, row) and (col, row + 1),
// have in common; below 1 they leave a gap. Throws like the origins.
int overlapAcrossCrossSec(const TilingInput& in, int numCol, int numRow, int col);
int overlapDownCrossSec(const TilingInput& in, int numCol, int numRow, int row);
int overlapAcrossProfile(const TilingInput& in, int numCol, int numRow, int col);
int overlapDownProfile(const TilingInput& in, int numCol, int numRow, int row);

} // namespace vp
