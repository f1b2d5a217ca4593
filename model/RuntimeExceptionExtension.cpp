#include "model/RuntimeExceptionExtension.h"

#include "platform/Exceptions.h"
#include "platform/Report.h"

namespace vp::RuntimeExceptionExtension {

QString Type(const std::exception& e)
{
    try {
        return exceptionTypeName(e);
    } catch (...) {
        // No TYPE line here: it would need this very function.
        report::oops(report::Owner::Module, QStringLiteral("RuntimeExceptionExtension"),
                     QStringLiteral("Type"), QString(), QString(), QStringLiteral("METHOD"),
                     /*withType=*/false);
        return QString();
    }
}

} // namespace vp::RuntimeExceptionExtension
