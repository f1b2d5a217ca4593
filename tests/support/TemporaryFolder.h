#pragma once
// An environment variable set to a test's own value while one of these lives, and put back as it
// was (or unset, where it was not set) afterwards; TemporaryFolder moves the system's temporary
// folder into a test's own that way, so that the test sees what the program makes there and
// leaves behind.
#include <QByteArray>
#include <QFile>
#include <QString>
#include <QtGlobal>

namespace vp::test {

class EnvironmentVariable
{
  public:
    EnvironmentVariable(const char* name, const QByteArray& value)
        : m_name(name), m_was(qEnvironmentVariableIsSet(name)), m_before(qgetenv(name))
    {
        qputenv(name, value);
    }
    ~EnvironmentVariable()
    {
        if (m_was)
            qputenv(m_name, m_before);
        else
            qunsetenv(m_name);
    }
    EnvironmentVariable(const EnvironmentVariable&) = delete;
    EnvironmentVariable& operator=(const EnvironmentVariable&) = delete;

  private:
    const char* m_name;
    bool m_was;
    QByteArray m_before;
};

class TemporaryFolder
{
  public:
    explicit TemporaryFolder(const QString& path) : m_tmpdir("TMPDIR", QFile::encodeName(path)) {}

  private:
    EnvironmentVariable m_tmpdir;
};

} // namespace vp::test
