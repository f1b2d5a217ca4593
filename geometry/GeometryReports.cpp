#include "geometry/GeometryReports.h"

#include "platform/Exceptions.h"
#include "platform/Report.h"

namespace vp {

void reportGeometryOops(const QString& owner, const QString& method, const RuntimeException& e) {
    report::oops(report::Owner::Class, owner, method, exceptionTypeName(e));
}

} // namespace vp
