#include "preview/PreviewBox.h"

#include "canvas/IsotropicModel.h"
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

} // namespace vp::preview
