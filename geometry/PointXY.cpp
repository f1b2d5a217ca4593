#include "geometry/PointXY.h"

#include "geometry/GeometryReports.h"
#include "geometry/NumberPattern.h"
#include "platform/Exceptions.h"
#include "platform/Platform.h"

namespace vp {

void PointXY::showXY()
{
    try {
        // A bare line feed, not the platform's line end: the box text is fixed whatever the
        // platform.
        platform().messageBox(QStringLiteral("X: ") + formatZeroPadded(X, 4, 4) + u'\n' +
                              QStringLiteral("Y: ") + formatZeroPadded(Y, 4, 4));
    } catch (const RuntimeException& e) {
        reportGeometryOops(QStringLiteral("PointXY"), QStringLiteral("showXY"), e);
    }
}

} // namespace vp
