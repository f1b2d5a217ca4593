#pragma once
// Writing a whole file to a device or a pipe that the user chose as a job's output, such as
// /dev/full or a named pipe: what such a path takes cannot be read back, so every write is
// checked as it is made. Opening never waits on a pipe.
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

} // namespace vp
