/*
 * Names a point-list dump and writes it into a new file. Failures from creating or writing the
 * file reach the caller as thrown exceptions.
 */
#include "model/PointListDump.h"

#include "model/DumpFile.h"
#include "model/ReturnString.h"
#include "platform/Platform.h"

namespace vp::PointListDump {

QString fileName(int style, const QString& label, const QString& debugName, int cut)
{
    return ReturnString::rsCleanFileName(ReturnString::rsAlphaDateTime(style) + label + debugName,
                                         cut);
}

void write(const QString& folder, const QString& name, const QString& text)
{
    // A bad name is not thrown: the beep is the only signal.
    if (!DumpFile::hasEntry(name)) {
        platform().beep();
        return;
    }
    const auto file = DumpFile::createNew(folder, name);
    DumpFile::write(*file, text);
    file->close();
}

} // namespace vp::PointListDump
