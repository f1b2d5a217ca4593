/*
 * Writes a diagnostic text to a new file in the debug folder. The file name is the date-time stamp
 * of the given style, the name and ".txt", cleaned and cut to 60 characters. Any RuntimeException
 * becomes a module report naming DebuggingTools.
 */
#include "model/DebuggingTools.h"

#include "model/DumpFile.h"
#include "model/ReturnString.h"
#include "model/RuntimeExceptionExtension.h"
#include "platform/Exceptions.h"
#include "platform/Platform.h"
#include "platform/Report.h"

namespace vp::DebuggingTools {

void diskText(const QString& content, const QString& name, int style)
{
    try {
        const QString folder = DumpFile::debugFolder();
        const QString fileName = ReturnString::rsCleanFileName(
            ReturnString::rsAlphaDateTime(style) + name + QStringLiteral(".txt"), 60);
        // When hasEntry answers false for the name, the call only beeps and writes nothing.
        if (!DumpFile::hasEntry(fileName)) {
            platform().beep();
            return;
        }
        const auto file = DumpFile::createNew(folder, fileName);
        DumpFile::write(*file, content);
        platform().messageBox(QStringLiteral("A file: ") + fileName +
                              QStringLiteral(" was created in the DeBug folder"));
        file->close();
    } catch (const RuntimeException& e) {
        report::oops(report::Owner::Module, QStringLiteral("DebuggingTools"),
                     QStringLiteral("diskText"), RuntimeExceptionExtension::Type(e));
    }
}

} // namespace vp::DebuggingTools
