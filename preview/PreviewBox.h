#pragma once
// The world box of a preview: what the canvases are fitted to, worked out from the design's
// extents alone, so that it can be had (and tried on any file) without a canvas or a window.
#include <QString>

namespace vp {
class Dou3Array;
struct LoadedDesign;
} // namespace vp

namespace vp::preview {

// The world box, in whole millimetres, that both canvases fit into their controls.
struct WorldBox
{
    int xMin = 0;
    int xMax = 0;
    int yMin = 0;
    int yMax = 0;
    bool operator==(const WorldBox&) const = default;
};

// The box every station of a file shares, from the extents over all stations: 10 mm around
// the widest seam, the lowest hull centre and the highest deck centre, truncated toward zero.
// Throws InvalidArgumentException when an edge is no finite Integer.
WorldBox crossSectionBox(double maxSeamHalfWth, double maxHullDepth, double maxDeckHt);

// The box of a profile of the given length, least depth and greatest height: from 10 mm left of
// position 0 to 10 mm beyond the length, and 10 mm beyond the rounded depth and height.
// Throws InvalidArgumentException when an edge is no finite Integer.
WorldBox profileBox(double profileLength, double currentHullDepth, double currentDeckHt);

// What every station of a cross-section file previews at: the highest deck centre, the lowest
// hull centre and the widest seam over all stations, each with the station (an index) that sets
// it, the first to reach it; -1 where no station passes the starting value (0 for the deck and
// the seam). Throws when a station lacks its outlines.
struct StationExtents
{
    double maxDeckHt = 0.0;
    double maxHullDepth = 0.0;
    double maxSeamHalfWth = 0.0;
    int deckStation = -1;
    int hullStation = -1;
    int seamStation = -1;
};
StationExtents stationExtents(const LoadedDesign& loaded);

// Why the stations' common box cannot be drawn, in words for the user, or nothing when it can:
// the station that sets the first edge beyond an Integer (the widest seam for the left and right
// edges, the lowest hull for the bottom, the highest deck for the top), by its position, and how
// far it reaches.
QString stationsTooFar(const LoadedDesign& loaded, const StationExtents& extents);

// A profile's greatest height, least depth and length (its first to its last position,
// truncated toward zero), and the least height and greatest depth, which say how near the
// waterline the deck and the keel come. Throws when the profile has no rows.
struct ProfileMeasures
{
    double deckHt = 0.0;
    double hullDepth = 0.0;
    double length = 0.0;
    double lowestDeckHt = 0.0;
    double highestHullDepth = 0.0;
};
ProfileMeasures profileMeasures(Dou3Array& profile);

// Why a profile's box cannot be drawn, in words for the user, or nothing when it can: the
// profile (`name`, "bow" or "stern") and how long it is, or how far its keel (the least depth)
// or its deck (the greatest height) reaches from the waterline. A keel wholly above the waterline
// that is too far up, or a deck wholly below it too far down, is named first, as lying that far
// out; the whole profile is, unless the other line comes nearer the waterline.
QString profileTooFar(const ProfileMeasures& measures, const QString& name);

} // namespace vp::preview
