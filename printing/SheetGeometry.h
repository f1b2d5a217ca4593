#pragma once
// Where the fixed content of a printed sheet lies, in printer pixels from the top-left corner of
// the printable area: the cross-section grid and circles, and the profile grid and circles. The
// positions are worked out here without drawing, so the sheet drawing only turns them into
// shapes or page lines, and a test can check them number by number.
#include <QList>
#include <QRect>
#include <QRgb>

#include <array>
#include <functional>

namespace vp {

// Printer pixels per millimetre at `rez` dots per inch.
double pixelsPerMm(int rez);

// A real to an integer by truncation toward zero; a value that is not a finite number within
// the integer range throws InvalidArgumentException.
int truncToInt(double value);
// A real to the nearest integer, an exact half away from zero; the same checks.
int roundToInt(double value);

// One straight line, its geometry and its stroke: opacity in per cent, 24-bit colour, width in
// pixels. `kind` says which builder sets it up (the three are the same segment otherwise).
struct SheetLine
{
    enum Kind
    {
        Horiz,
        Vert,
        Straight
    };
    Kind kind = Straight;
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    double border = 100;
    QRgb color = 0x000000;
    double width = 1;

    bool operator==(const SheetLine&) const = default;
};

// One circle as the box it fills (corner and size) with its stroke.
struct SheetCircle
{
    double left = 0, top = 0, size = 0;
    double border = 100;
    QRgb color = 0x000000;
    double width = 1;

    double centreX() const { return left + size / 2; }
    double centreY() const { return top + size / 2; }
    bool operator==(const SheetCircle&) const = default;
};

// Whether a stroke of `width` along the segment can put ink on a page of `pageW` by `pageH`
// pixels. Conservative: it may say yes for a line that just misses a corner, never no for one
// that meets the page.
bool lineMeetsPage(double x1, double y1, double x2, double y2, double width, int pageW, int pageH);
// Whether a circle's outline of `width` can put ink on the page: false when the page lies wholly
// outside the ring or wholly inside its hole.
bool circleMeetsPage(double cx, double cy, double radius, double width, int pageW, int pageH);
// Whether a box (of a polygon, say), widened by half a stroke, meets the page.
bool boxMeetsPage(double left, double top, double right, double bottom, double width, int pageW,
                  int pageH);
// The same three tests for an area that need not begin at (0, 0), such as a printer's page with
// its margins.
bool lineMeetsArea(double x1, double y1, double x2, double y2, double width, const QRect& area);
bool circleMeetsArea(double cx, double cy, double radius, double width, const QRect& area);
bool boxMeetsArea(double left, double top, double right, double bottom, double width,
                  const QRect& area);

// --- cross-section sheets

// One sheet's share of a station's grid: the lines of the whole grid, in the order drawn, that
// meet `area` (by lineMeetsArea). Each diagonal is still chosen by its node's place in the whole
// grid, but neither the whole grid nor any line that misses the area is worked out, so a sheet
// far from the waterline costs no more than one beside it.
QList<SheetLine> crossSecGridInArea(int rezX, int paperWthPix, int paperHtPix, int offX, int offY,
                                    double currentHullDepth, double currentDeckHt,
                                    double currentSeamHalfWidth, double currentSeamHt,
                                    const QRect& area);

// The radii in millimetres of a station's alignment circles, smallest first: the waterline family
// takes as many as the station's size allows, the family 200 mm above it at most the first
// kCrossSecGreenCircles.
inline constexpr std::array<int, 16> kCrossSecCircleRadii{1,   4,   10,  16,  26,  42,  68,  110,
                                                          160, 220, 290, 370, 460, 560, 670, 790};
inline constexpr int kCrossSecGreenCircles = 7;

// The alignment circles of a station's sheet, band then line for each radius, the waterline
// family first.
QList<SheetCircle> crossSecCircleLayout(int rezX, int offX, int offY, double currentDeckHt,
                                        double currentHullDepth, double currentSeamHalfWidth);

// --- profile sheets

// A profile sheet's line or circle drawn straight on the page: colour and transparency in per
// cent (0 opaque), the page's default pen.
struct ProfileMark
{
    QRgb color = 0x000000;
    int transparency = 0;
    bool operator==(const ProfileMark&) const = default;
};

struct ProfileLine
{
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    ProfileMark mark;
    bool operator==(const ProfileLine&) const = default;
};

struct ProfileOval
{
    int left = 0, top = 0, size = 0;
    ProfileMark mark;
};

// The radii in millimetres of a profile's alignment circles, as for a station's.
inline constexpr std::array<int, 16> kProfileCircleRadii{
    46, 102, 168, 244, 330, 426, 532, 648, 774, 910, 1056, 1212, 1378, 1554, 1740, 1936};
inline constexpr int kProfileGreenCircles = 8;

// Each oval or line is also handed to `onMark`, where given, as soon as it is worked out, so a
// page drawn from it keeps what was drawn before a failure.
QList<ProfileOval> profileCircleLayout(int rezX, int offX, int offY, double currentDeckHt,
                                       double currentHullDepth, int profileLength,
                                       const std::function<void(const ProfileOval&)>& onMark = {});

// One sheet's share of a profile's grid: the lines of the whole grid, in the order drawn, that
// meet `area` (by lineMeetsArea, one pixel wide), worked out as crossSecGridInArea works out a
// station's.
QList<ProfileLine> profileGridInArea(int rezX, int paperWthPix, int paperHtPix, int offX, int offY,
                                     double currentDeckHt, double currentHullDepth,
                                     int profileLength, const QRect& area,
                                     const std::function<void(const ProfileLine&)>& onMark = {});

} // namespace vp
