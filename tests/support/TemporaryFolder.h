#pragma once
// The system's temporary folder moved into a test's own while one of these lives, so that the
// test sees what the program makes there and leaves behind.
#include <QByteArray>
#include <QFile>
#include <QString>
#include <QtGlobal>

namespace vp::test {

class TemporaryFolder
{
  public:
    explicit TemporaryFolder(const QString& path)
        : m_was(qEnvironmentVariableIsSet("TMPDIR")), m_before(qgetenv("TMPDIR"))
    {
        qputenv("TMPDIR", QFile::encodeName(path));
    }
    ~TemporaryFolder()
    {
        if (m_was)
            qputenv("TMPDIR", m_before);
        else
            qunsetenv("TMPDIR");
    }
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

  private:
    bool m_was;
    QByteArray m_before;
};

} // namespace vp::test
