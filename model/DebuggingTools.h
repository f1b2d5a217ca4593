#pragma once
// Diagnostic text dumps.
#include <QString>

namespace vp::DebuggingTools {

// Writes `content` unchanged into a new file of the working folder's "DeBug" folder, named by
// the stamp of `style`, `name` and ".txt" (cleaned and cut to 60 characters), and announces it
// in a message box. An existing file is never replaced: that, like any other failure to write,
// is reported.
void diskText(const QString& content, const QString& name, int style);

} // namespace vp::DebuggingTools
