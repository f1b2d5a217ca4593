#include "preview/PreviewBox.h"

#include "canvas/IsotropicModel.h"
#include "model/DesignState.h"
#include "model/Dou2Array.h"
#include "model/Dou3Array.h"
#include "platform/Exceptions.h"

#include <cmath>
#include <limits>

namespace vp::preview {

namespace {

// A box edge as the canvases' Integer. An edge no Integer can hold would give a box that fits
// nothing, so it is refused rather than wrapped.
int boxEdge(double v, const char* which)
{
    if (!(std::fabs(v) <= double(std::numeric_limits<int>::max())))
        throw InvalidArgumentException(
            QStringLiteral("The preview box's %1 (%2 mm) is out of range")
                .arg(QLatin1String(which))
                .arg(v));
    return static_cast<int>(v);
}

} // namespace

WorldBox crossSectionBox(double maxSeamHalfWth, double maxHullDepth, double maxDeckHt)
{
    WorldBox box;
    box.xMin = boxEdge(std::trunc(-maxSeamHalfWth - 10), "left edge");
    box.xMax = boxEdge(std::trunc(maxSeamHalfWth + 10), "right edge");
    box.yMin = boxEdge(std::trunc(maxHullDepth - 10), "bottom edge");
    box.yMax = boxEdge(std::trunc(maxDeckHt + 10), "top edge");
    return box;
}

WorldBox profileBox(double profileLength, double currentHullDepth, double currentDeckHt)
{
    WorldBox box;
    box.xMin = -10;
    box.xMax = boxEdge(profileLength + 10, "right edge");
    box.yMin = boxEdge(roundPixel(currentHullDepth) - 10, "bottom edge");
    box.yMax = boxEdge(roundPixel(currentDeckHt) + 10, "top edge");
    return box;
}

StationExtents stationExtents(const LoadedDesign& loaded)
{
    StationExtents e;
    e.maxHullDepth = 2147483647.0;
    for (int i = 0; i <= loaded.numberXSEC - 1; ++i) {
        Dou2Array& deckList = deref(loaded.xSecDeckShell(i));
        Dou2Array& hullList = deref(loaded.xSecHullShell(i));
        if (e.maxDeckHt < deckList.get2(0)) e.maxDeckHt = deckList.get2(0);
        if (hullList.get2(0) < e.maxHullDepth) e.maxHullDepth = hullList.get2(0);
        const int n = deckList.uBound();
        if (e.maxSeamHalfWth < deckList.get1(n)) e.maxSeamHalfWth = deckList.get1(n);
    }
    return e;
}

ProfileMeasures profileMeasures(Dou3Array& profile)
{
    const int n = profile.uBound();
    ProfileMeasures m;
    m.deckHt = profile.get2(0);
    m.hullDepth = profile.get3(0);
    m.length = std::trunc(std::fabs(profile.get1(0) - profile.get1(n)));
    for (int i = 1; i <= n; ++i) {
        if (m.deckHt < profile.get2(i)) m.deckHt = profile.get2(i);
        if (profile.get3(i) < m.hullDepth) m.hullDepth = profile.get3(i);
    }
    return m;
}

} // namespace vp::preview
