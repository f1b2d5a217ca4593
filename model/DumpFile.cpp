/*
 * Helpers shared by the diagnostic dumps: finding or making the dump folder, checking that a name
 * is one entry, creating a file that must not exist yet, and writing it whole, each failing with
 * an IOException that names the path and the cause. Two file-level counters track nested JobScope
 * and CopyScope objects. failureShowsBox reads and sets the job flag, and inCopy reads the copy
 * count.
 */
#include "model/DumpFile.h"

#include "platform/DeviceFile.h"
#include "platform/Exceptions.h"
#include "platform/Platform.h"

#include <QDir>
#include <QFileInfo>

#include <utility>

namespace vp::DumpFile {

namespace {
// Open job scopes, and whether a dump failed within the outermost one.
int gJobScopes = 0;
// Cleared only when the outermost JobScope opens, so nested scopes share one flag.
bool gJobFailureShown = false;
// Number of open CopyScopes; inCopy is true while it is above zero.
int gCopyScopes = 0;
} // namespace

QString takeFolder(const QString& base, const QString& name)
{
    QDir dir(base);
    const QString path = dir.filePath(name);
    const QFileInfo folder(path);
    if (folder.isFile()) throw IOException(QStringLiteral("%1 is a file, not a folder").arg(path));
    if (folder.isDir()) {
        // As the system answers it: root may write into any folder.
        if (!folder.isWritable())
            throw IOException(QStringLiteral("The folder %1 is read-only").arg(path));
        return path;
    }
    // Something exists here that is neither a file nor a folder, so it can neither be used nor
    // replaced.
    if (folder.exists()) throw IOException(QStringLiteral("%1 is not a folder").arg(path));
    // mkdir can fail because the folder appeared meanwhile; a folder that is there now is taken
    // all the same.
    if (dir.mkdir(name) || QFileInfo(path).isDir()) return path;
    const QFileInfo where(dir.absolutePath());
    // Blames the parent only when it is a folder reported as read-only; otherwise the message
    // gives no cause.
    throw IOException(where.isDir() && !where.isWritable()
                          ? QStringLiteral("The folder %1 cannot be made: %2 is read-only")
                                .arg(path, where.filePath())
                          : QStringLiteral("The folder %1 cannot be made").arg(path));
}

QString debugFolder()
{
    return takeFolder(platform().workingFolder(), QStringLiteral("DeBug"));
}

bool hasEntry(const QString& fileName)
{
    return !fileName.isEmpty() && fileName != QLatin1String(".") &&
           fileName != QLatin1String("..") && !fileName.contains(QLatin1Char('/')) &&
           !fileName.contains(QLatin1Char('\\')) && !fileName.contains(QChar(0));
}

std::unique_ptr<QFile> createNew(const QString& folder, const QString& fileName)
{
    auto file = std::make_unique<QFile>(QDir(folder).filePath(fileName));
    // Unbuffered, a write that fails fails at once, and says why.
    if (!file->open(QIODevice::WriteOnly | QIODevice::NewOnly | QIODevice::Unbuffered))
        throw IOException(file->exists()
                              ? QStringLiteral("The file %1 exists already").arg(file->fileName())
                              : QStringLiteral("The file %1 cannot be created: %2")
                                    .arg(file->fileName(), file->errorString()));
    return file;
}

void write(QFile& file, const QString& text)
{
    const QString why = writeAll(file, text.toUtf8());
    // An empty reason from writeAll means every byte was written.
    if (!why.isEmpty())
        throw IOException(QStringLiteral("Writing %1 failed: %2").arg(file.fileName(), why));
}

JobScope::JobScope()
{
    if (gJobScopes++ == 0) gJobFailureShown = false;
}

JobScope::~JobScope()
{
    --gJobScopes;
}

CopyScope::CopyScope()
{
    ++gCopyScopes;
}

CopyScope::~CopyScope()
{
    --gCopyScopes;
}

bool inCopy()
{
    return gCopyScopes > 0;
}

bool failureShowsBox()
{
    if (gJobScopes == 0) return true;
    // std::exchange returns the old flag and sets it, so the first failure in a job sees false and
    // shows its box, and each later one sees true.
    return !std::exchange(gJobFailureShown, true);
}

} // namespace vp::DumpFile
