/*
 * Reads a chosen file whole, refusing anything but a regular file no larger than maxBytes. On Unix
 * it first opens a descriptor without blocking, checks the type and size of what that descriptor
 * refers to, and only then hands it to QFile. Elsewhere it checks the path with QFileInfo before
 * opening it. Both paths then read at most one byte past the limit, so a file that grew after the
 * check is still refused. Every refusal throws IOException through cannotOpen.
 */
#include "platform/RegularFile.h"

#include "platform/Exceptions.h"

#include <QFile>
#include <QFileInfo>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace vp {

namespace {

[[noreturn]] void cannotOpen(const QString& path, const QString& why)
{
    throw IOException(QStringLiteral("Cannot open %1: %2").arg(path, why));
}

// Whole megabytes, rounded down: 3,145,728 bytes gives "3 MB" and 1,500,000 gives "1 MB".
QString tooLarge(qint64 maxBytes)
{
    return QStringLiteral("it is larger than %1 MB").arg(maxBytes / (1024 * 1024));
}

} // namespace

QByteArray readRegularFile(const QString& path, qint64 maxBytes)
{
    QFile file;
#ifdef Q_OS_UNIX
    // Without O_NONBLOCK, opening a pipe waits until something writes to it. What the handle
    // then stands for decides, so a file swapped after the user chose it changes nothing.
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    // Any failure to get a descriptor, such as a missing or unreadable path, is reported with the
    // system's own error text.
    if (fd < 0) cannotOpen(path, qt_error_string(errno));
    struct stat st
    {};
    QString refusal;
    if (::fstat(fd, &st) != 0)
        refusal = qt_error_string(errno);
    else if (S_ISDIR(st.st_mode))
        refusal = QStringLiteral("it is a folder, not a file");
    else if (S_ISFIFO(st.st_mode) || S_ISSOCK(st.st_mode))
        refusal = QStringLiteral("it is a pipe, not a file");
    else if (S_ISCHR(st.st_mode) || S_ISBLK(st.st_mode))
        refusal = QStringLiteral("it is a device, not a file");
    else if (!S_ISREG(st.st_mode))
        refusal = QStringLiteral("it is not a regular file");
    else if (st.st_size > maxBytes)
        refusal = tooLarge(maxBytes);
    // The checks above run on the open descriptor, so the descriptor must be closed here before
    // throwing.
    if (!refusal.isEmpty()) {
        ::close(fd);
        cannotOpen(path, refusal);
    }
    // AutoCloseHandle lets the file close fd once it is open; if this open fails, fd is closed
    // here before throwing.
    if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        cannotOpen(path, file.errorString());
    }
#else
    const QFileInfo info(path);
    if (info.isDir()) cannotOpen(path, QStringLiteral("it is a folder, not a file"));
    // A missing path passes these checks; the open below then reports why it failed.
    if (info.exists() && !info.isFile())
        cannotOpen(path, QStringLiteral("it is not a regular file"));
    if (info.size() > maxBytes) cannotOpen(path, tooLarge(maxBytes));
    file.setFileName(path);
    if (!file.open(QIODevice::ReadOnly)) cannotOpen(path, file.errorString());
#endif
    // One byte more than allowed tells a file that grew after it was measured.
    QByteArray bytes = file.read(maxBytes + 1);
    if (file.error() != QFileDevice::NoError)
        throw IOException(QStringLiteral("Cannot read %1: %2").arg(path, file.errorString()));
    // With maxBytes 10, up to 11 bytes are read; getting 11 means the file is over the limit.
    if (bytes.size() > maxBytes) cannotOpen(path, tooLarge(maxBytes));
    return bytes;
}

} // namespace vp
