#pragma once
// Reading a whole file that the user chose. Only a regular file is read: a pipe or a device
// could keep the program waiting for ever or never end, and a folder holds no text. Opening
// never waits on the file.
#include <QByteArray>
#include <QString>

namespace vp {

// The file's bytes. IOException "Cannot open <path>: <why>" when it is missing, unreadable,
// not a regular file or larger than `maxBytes`; "Cannot read <path>: <why>" when reading fails.
QByteArray readRegularFile(const QString& path, qint64 maxBytes);

} // namespace vp
