/*
 * Passes a RuntimeException caught in a geometry class on to the platform's class-owned oops
 * report, with the exception's type.
 */
#include "geometry/GeometryReports.h"

#include "model/RuntimeExceptionExtension.h"
#include "platform/Exceptions.h"
#include "platform/Report.h"

namespace vp {

void reportGeometryOops(const QString& owner, const QString& method, const RuntimeException& e)
{
    report::oops(report::Owner::Class, owner, method, RuntimeExceptionExtension::Type(e));
}

} // namespace vp
