#include "platform/DeviceFile.h"

#include "platform/Exceptions.h"

#include <QFile>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace vp {

namespace {

#ifdef Q_OS_UNIX
// Ignores `signal`, so that the write that would raise it fails instead; its disposition before
// goes to `before` where given. False when it could not be set.
bool ignoreSignal(int signal, struct sigaction* before = nullptr)
{
    struct sigaction ignore
    {};
    ignore.sa_handler = SIG_IGN;
    sigemptyset(&ignore.sa_mask);
    return ::sigaction(signal, &ignore, before) == 0;
}

// While one lives, a write to a pipe that nobody reads any more fails with "Broken pipe"
// instead of raising the signal that ends the program; the disposition before comes back after.
class BrokenPipeIsAFailedWrite
{
  public:
    BrokenPipeIsAFailedWrite() : m_set(ignoreSignal(SIGPIPE, &m_before)) {}
    ~BrokenPipeIsAFailedWrite()
    {
        if (m_set) ::sigaction(SIGPIPE, &m_before, nullptr);
    }
    BrokenPipeIsAFailedWrite(const BrokenPipeIsAFailedWrite&) = delete;
    BrokenPipeIsAFailedWrite& operator=(const BrokenPipeIsAFailedWrite&) = delete;

  private:
    struct sigaction m_before
    {};
    bool m_set = false;
};
#endif

} // namespace

std::unique_ptr<QFile> openDeviceForWriting(const QString& path)
{
    auto device = std::make_unique<QFile>();
#ifdef Q_OS_UNIX
    // Without O_NONBLOCK, opening a pipe waits until a program opens it to read. Writing then
    // waits on the reader as a pipe should, so the flag goes once it is open.
    const int fd =
        ::open(QFile::encodeName(path).constData(), O_WRONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) {
        const int why = errno;
        struct stat st
        {};
        if (why == ENXIO && ::stat(QFile::encodeName(path).constData(), &st) == 0 &&
            S_ISFIFO(st.st_mode))
            throw IOException(QStringLiteral("no program is reading from it"));
        throw IOException(qt_error_string(why));
    }
    const int flags = ::fcntl(fd, F_GETFL);
    if (flags == -1 || ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) == -1) {
        const int why = errno;
        ::close(fd);
        throw IOException(qt_error_string(why));
    }
    if (!device->open(fd, QIODevice::WriteOnly | QIODevice::Unbuffered,
                      QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        throw IOException(device->errorString());
    }
#else
    device->setFileName(path);
    if (!device->open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        throw IOException(device->errorString());
#endif
    return device;
}

QString copyWholeFile(const QString& from, QFile& device)
{
    QFile source(from);
    if (!source.open(QIODevice::ReadOnly))
        throw IOException(QStringLiteral("Cannot read %1: %2").arg(from, source.errorString()));
#ifdef Q_OS_UNIX
    const BrokenPipeIsAFailedWrite brokenPipe;
#endif
    QByteArray chunk(64 * 1024, Qt::Uninitialized);
    for (;;) {
        const qint64 got = source.read(chunk.data(), chunk.size());
        if (got < 0)
            throw IOException(QStringLiteral("Cannot read %1: %2").arg(from, source.errorString()));
        if (got == 0) break;
        const QString why = writeAll(device, QByteArrayView(chunk.constData(), got));
        if (!why.isEmpty()) return why;
    }
    device.close();
    return device.error() == QFileDevice::NoError ? QString() : device.errorString();
}

QString writeAll(QFile& file, QByteArrayView bytes)
{
    // Buffered, a write is taken whole and its failure shows only at a flush, without a reason.
    Q_ASSERT(file.openMode() & QIODevice::Unbuffered);
    // A file may take part of a write; what it refuses shows on the next, with the reason the
    // system gave for it.
    for (qsizetype done = 0; done < bytes.size();) {
        const qint64 put = file.write(bytes.data() + done, bytes.size() - done);
        if (put <= 0) return file.errorString();
        done += qsizetype(put);
    }
    return {};
}

void failWritesPastFileSizeLimit()
{
#ifdef Q_OS_UNIX
    // The signal's default ends the process at the first write past the limit, saying nothing;
    // ignored, that write fails with EFBIG, which every writer checks.
    ignoreSignal(SIGXFSZ);
#endif
}

} // namespace vp
