/*
 * Gives each run-time exception its message in two forms, a QString for reports and a std::string
 * that what() points into, and names the type of any caught exception.
 */
#include "platform/Exceptions.h"

#include <cxxabi.h>
#include <cstdlib>
#include <memory>
#include <typeinfo>

namespace vp {

RuntimeException::RuntimeException(QString message) { setMessage(message); }

void RuntimeException::setMessage(const QString& message)
{
    m_message = message;
    m_what = message.toStdString();
}

QString exceptionTypeName(const std::exception& e)
{
    if (auto* rt = dynamic_cast<const RuntimeException*>(&e)) return rt->typeName();
    const char* mangled = typeid(e).name();
    int status = 0;
    // Demangling fails with a nonzero status or a null result, and the raw name is shown instead.
    std::unique_ptr<char, void (*)(void*)> demangled(
        abi::__cxa_demangle(mangled, nullptr, nullptr, &status), std::free);
    return QString::fromLatin1(status == 0 && demangled ? demangled.get() : mangled);
}

} // namespace vp
