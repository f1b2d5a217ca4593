#pragma once
// The "Oops!" report of the point and polyline classes.
#include <QString>

namespace vp {

class RuntimeException;

// Box "Oops! owner.method", "CLASS: owner", "METHOD: method", "TYPE: <type of e>"; then the log
// line "Exception - owner.method".
void reportGeometryOops(const QString& owner, const QString& method, const RuntimeException& e);

} // namespace vp
