#pragma once
// The program's run-time exceptions. Every failure that a method's handler reports is one of
// these; the reports print typeName() after "TYPE: ".
#include <QString>
#include <exception>
#include <string>

namespace vp {

class RuntimeException : public std::exception {
public:
    explicit RuntimeException(QString message = {});
    ~RuntimeException() override = default;
    virtual QString typeName() const { return QStringLiteral("RuntimeException"); }
    QString message() const { return m_message; }
    void setMessage(const QString& message);
    const char* what() const noexcept override { return m_what.c_str(); }

private:
    QString m_message;
    std::string m_what;
};

// An array index outside 0 .. upper bound.
class OutOfBoundsException : public RuntimeException {
public:
    using RuntimeException::RuntimeException;
    QString typeName() const override { return QStringLiteral("OutOfBoundsException"); }
};

// A call on an absent object.
class NilObjectException : public RuntimeException {
public:
    using RuntimeException::RuntimeException;
    QString typeName() const override { return QStringLiteral("NilObjectException"); }
};

// Input or output on a file or folder failed.
class IOException : public RuntimeException {
public:
    using RuntimeException::RuntimeException;
    QString typeName() const override { return QStringLiteral("IOException"); }
};

// A value that cannot be used: not a number, not finite, out of its range, or arithmetic that
// would overflow or divide by zero.
class InvalidArgumentException : public RuntimeException {
public:
    using RuntimeException::RuntimeException;
    QString typeName() const override { return QStringLiteral("InvalidArgumentException"); }
};

// The full type name of a caught exception: ours report their own, anything else gives its
// demangled C++ type name.
QString exceptionTypeName(const std::exception& e);

} // namespace vp
