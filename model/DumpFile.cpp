#include "model/DumpFile.h"

#include "platform/Exceptions.h"
#include "platform/Platform.h"

#include <QDir>
#include <QFileInfo>

namespace vp::DumpFile {

QString takeFolder(const QString& base, const QString& name)
{
    QDir dir(base);
    const QString path = dir.filePath(name);
    if (!QFileInfo(path).isDir() && !dir.mkdir(name))
        throw IOException(QStringLiteral("The folder %1 cannot be made").arg(path));
    if (!QFileInfo(path).isDir()) throw IOException(QStringLiteral("%1 is not a folder").arg(path));
    return path;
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
    if (!file->open(QIODevice::WriteOnly | QIODevice::NewOnly))
        throw IOException(file->exists()
                              ? QStringLiteral("The file %1 exists already").arg(file->fileName())
                              : QStringLiteral("The file %1 cannot be created: %2")
                                    .arg(file->fileName(), file->errorString()));
    return file;
}

void write(QFile& file, const QString& text)
{
    const QByteArray bytes = text.toUtf8();
    if (file.write(bytes) != bytes.size() || !file.flush())
        throw IOException(
            QStringLiteral("Writing %1 failed: %2").arg(file.fileName(), file.errorString()));
}

} // namespace vp::DumpFile
