#include "preview/PreviewBox.h"

#include "canvas/IsotropicModel.h"
#include "model/DesignState.h"
#include "model/Dou2Array.h"
#include "model/Dou3Array.h"
#include "model/NumberFormat.h"
#include "platform/Exceptions.h"
#include "platform/IntegerRange.h"

#include <algorithm>
#include <cmath>

namespace vp::preview {

namespace {

// The edges of a box before they are taken as Integers.
struct Edges
{
    double left = 0.0;
    double right = 0.0;
    double bottom = 0.0;
    double top = 0.0;
};

Edges crossSectionEdges(double maxSeamHalfWth, double maxHullDepth, double maxDeckHt)
{
    return {std::trunc(-maxSeamHalfWth - 10), std::trunc(maxSeamHalfWth + 10),
            std::trunc(maxHullDepth - 10), std::trunc(maxDeckHt + 10)};
}

Edges profileEdges(double profileLength, double currentHullDepth, double currentDeckHt)
{
    return {-10.0, profileLength + 10, roundPixel(currentHullDepth) - 10,
            roundPixel(currentDeckHt) + 10};
}

// A box edge as the canvases' Integer, refused rather than wrapped.
int boxEdge(double v, const char* which)
{
    // An edge no Integer can hold would give a box that fits nothing.
    if (!truncatesToInteger(v))
        throw InvalidArgumentException(QStringLiteral("The preview box's %1 (%2) is out of range")
                                           .arg(QLatin1String(which), metresInWords(v / 1000)));
    return static_cast<int>(v);
}

// A distance in millimetres as the user reads it: its size in metres.
QString metres(double mm)
{
    return metresInWords(std::fabs(mm) / 1000);
}

// A height in millimetres, from the waterline.
QString fromWaterline(double mm)
{
    return metres(mm) + (mm < 0 ? QStringLiteral(" below the waterline")
                                : QStringLiteral(" above the waterline"));
}

// A profile, or a part of it, lying wholly beyond `mm` from the waterline.
QString tooFarAway(const QString& what, double mm)
{
    return QStringLiteral("The %1 lies %2, too far to be shown.").arg(what, fromWaterline(mm));
}

} // namespace

WorldBox crossSectionBox(double maxSeamHalfWth, double maxHullDepth, double maxDeckHt)
{
    const Edges e = crossSectionEdges(maxSeamHalfWth, maxHullDepth, maxDeckHt);
    WorldBox box;
    box.xMin = boxEdge(e.left, "left edge");
    box.xMax = boxEdge(e.right, "right edge");
    box.yMin = boxEdge(e.bottom, "bottom edge");
    box.yMax = boxEdge(e.top, "top edge");
    return box;
}

WorldBox profileBox(double profileLength, double currentHullDepth, double currentDeckHt)
{
    const Edges e = profileEdges(profileLength, currentHullDepth, currentDeckHt);
    WorldBox box;
    box.xMin = boxEdge(e.left, "left edge");
    box.xMax = boxEdge(e.right, "right edge");
    box.yMin = boxEdge(e.bottom, "bottom edge");
    box.yMax = boxEdge(e.top, "top edge");
    return box;
}

StationExtents stationExtents(const LoadedDesign& loaded)
{
    StationExtents e;
    e.maxHullDepth = 2147483647.0;
    for (int i = 0; i <= loaded.numberXSEC - 1; ++i) {
        Dou2Array& deckList = deref(loaded.xSecDeckShell(i));
        Dou2Array& hullList = deref(loaded.xSecHullShell(i));
        if (e.maxDeckHt < deckList.get2(0)) {
            e.maxDeckHt = deckList.get2(0);
            e.deckStation = i;
        }
        if (hullList.get2(0) < e.maxHullDepth) {
            e.maxHullDepth = hullList.get2(0);
            e.hullStation = i;
        }
        const int n = deckList.uBound();
        if (e.maxSeamHalfWth < deckList.get1(n)) {
            e.maxSeamHalfWth = deckList.get1(n);
            e.seamStation = i;
        }
    }
    return e;
}

QString stationsTooFar(const LoadedDesign& loaded, const StationExtents& extents)
{
    const Edges e =
        crossSectionEdges(extents.maxSeamHalfWth, extents.maxHullDepth, extents.maxDeckHt);
    int station = -1;
    QString reach;
    if (!truncatesToInteger(e.left) || !truncatesToInteger(e.right)) {
        station = extents.seamStation;
        reach = metres(extents.maxSeamHalfWth) + QStringLiteral(" to the side of the centre line");
    } else if (!truncatesToInteger(e.bottom)) {
        station = extents.hullStation;
        reach = fromWaterline(extents.maxHullDepth);
    } else if (!truncatesToInteger(e.top)) {
        station = extents.deckStation;
        reach = fromWaterline(extents.maxDeckHt);
    } else {
        return {};
    }
    const QString named = QStringLiteral("The station at position %1 reaches %2")
                              .arg(loaded.xSecPosition(station))
                              .arg(reach);
    if (loaded.numberXSEC == 1) return named + QStringLiteral(", too far to be shown.");
    // Nothing is said of printing, which has limits of its own that depend on the printer.
    return named +
           QStringLiteral(". The stations are drawn to one scale, so none of them can be shown.");
}

ProfileMeasures profileMeasures(Dou3Array& profile)
{
    const int n = profile.uBound();
    ProfileMeasures m;
    m.deckHt = profile.get2(0);
    m.hullDepth = profile.get3(0);
    m.lowestDeckHt = m.deckHt;
    m.highestHullDepth = m.hullDepth;
    m.length = std::trunc(std::fabs(profile.get1(0) - profile.get1(n)));
    for (int i = 1; i <= n; ++i) {
        m.deckHt = std::max(m.deckHt, profile.get2(i));
        m.lowestDeckHt = std::min(m.lowestDeckHt, profile.get2(i));
        m.hullDepth = std::min(m.hullDepth, profile.get3(i));
        m.highestHullDepth = std::max(m.highestHullDepth, profile.get3(i));
    }
    return m;
}

QString profileTooFar(const ProfileMeasures& measures, const QString& name)
{
    const Edges e = profileEdges(measures.length, measures.hullDepth, measures.deckHt);
    if (!truncatesToInteger(e.right))
        return QStringLiteral("The %1 is %2 long, too long to be shown.")
            .arg(name, metres(measures.length));
    // A keel wholly above the waterline lies at least as far up as its lowest point, and a deck
    // wholly below it at least as far down as its highest: so does the whole profile, unless the
    // other line comes nearer. That is said before how far the other line reaches.
    const bool bottomFits = truncatesToInteger(e.bottom);
    const bool topFits = truncatesToInteger(e.top);
    if (!bottomFits && measures.hullDepth > 0)
        return tooFarAway(measures.lowestDeckHt >= measures.hullDepth ? name : name + "'s keel",
                          measures.hullDepth);
    if (!topFits && measures.deckHt < 0)
        return tooFarAway(measures.highestHullDepth <= measures.deckHt ? name : name + "'s deck",
                          measures.deckHt);
    if (!bottomFits)
        return QStringLiteral("The %1's keel reaches %2, too far to be shown.")
            .arg(name, fromWaterline(measures.hullDepth));
    if (!topFits)
        return QStringLiteral("The %1's deck reaches %2, too far to be shown.")
            .arg(name, fromWaterline(measures.deckHt));
    return {};
}

} // namespace vp::preview
