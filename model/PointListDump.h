#pragma once
// The file steps that the point lists' dumps share. Failures throw, for the dump's own report.
#include <QString>

namespace vp::PointListDump {

// The dump's name: the stamp of `style`, `label` and the list's debug name, made one plain file
// name and cut to `cut` characters.
QString fileName(int style, const QString& label, const QString& debugName, int cut);

// Writes `text` into a new file `name` of `folder`. A name that gives no entry in the folder
// sounds the beep and writes nothing; a name already taken throws, so no dump replaces a file.
void write(const QString& folder, const QString& name, const QString& text);

} // namespace vp::PointListDump
