#pragma once
// Writing a whole file to a device or a pipe that the user chose as a job's output, such as
// /dev/full or a named pipe: what such a path takes cannot be read back, so every write is
// checked as it is made. Opening never waits on a pipe. Any file opened unbuffered is written
// the same way when a failed write must say why.
#include <QByteArrayView>
#include <QString>

#include <memory>

class QFile;

namespace vp {

// `path` opened for writing, each write going straight to it. A pipe that no program reads is
// refused at once, not waited on. Throws IOException whose message is the reason in plain
// words ("Permission denied", "no program is reading from it").
std::unique_ptr<QFile> openDeviceForWriting(const QString& path);

// Writes the whole of the file `from` to `device` and closes it, every write checked. A pipe
// whose reader has gone fails the write rather than ending the program. Returns why the device
// took not all of it ("No space left on device"), or nothing. Throws IOException when `from`
// cannot be read.
QString copyWholeFile(const QString& from, QFile& device);

// Writes all of `bytes` to `file`, which is open with QIODevice::Unbuffered so that each write
// goes straight to the system. A file may take part of a write: the rest is written on until
// all of it is there or the system refuses it. Returns that refusal's reason as the system
// gives it at the failing write ("No space left on device", "File too large"), or nothing.
QString writeAll(QFile& file, QByteArrayView bytes);

// From now on, a write past the process's file-size limit (ulimit -f) fails with "File too
// large" and is reported as a full disk's is, instead of ending the program with the file cut
// off. The program calls it once as it starts.
void failWritesPastFileSizeLimit();

} // namespace vp
