#pragma once
// What every diagnostic dump shares: its folder, the test whether a name gives an entry in it,
// and a new file that never replaces an existing one. Failures throw IOException, which the
// dump's own handler reports.
#include <QFile>
#include <QString>

#include <memory>

namespace vp::DumpFile {

// The folder `name` inside `base`, made when missing; an existing folder is used unchanged.
// Throws IOException when it cannot be had (for example, a file of that name is in the way).
QString takeFolder(const QString& base, const QString& name);

// The folder "DeBug" of the working folder, made when missing.
QString debugFolder();

// Whether a folder can have an entry of this name: one plain, non-empty name, not "." or "..",
// without separators.
bool hasEntry(const QString& fileName);

// Creates the file `fileName` in `folder` for writing. A dump never replaces a file: a name
// that is taken, like any other failure to create, throws IOException.
std::unique_ptr<QFile> createNew(const QString& folder, const QString& fileName);

// Writes `text` as UTF-8 and pushes it to disk; throws IOException when not all of it got there.
void write(QFile& file, const QString& text);

} // namespace vp::DumpFile
