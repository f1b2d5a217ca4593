#pragma once
// The type name of a caught exception, as the "Oops!" reports print it after "TYPE: ".
#include <QString>

#include <exception>

namespace vp::RuntimeExceptionExtension {

// "OutOfBoundsException", "NilObjectException", ... for our exceptions; the C++ type name of any
// other; empty when no name can be had.
QString Type(const std::exception& e);

} // namespace vp::RuntimeExceptionExtension
