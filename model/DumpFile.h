#pragma once
// What every diagnostic dump shares: its folder, the test whether a name gives an entry in it,
// and a new file that never replaces an existing one. Failures throw IOException, which the
// dump's own handler reports.
#include <QFile>
#include <QString>

#include <memory>

namespace vp::DumpFile {

// The folder `name` inside `base`, made when missing; an existing folder is used unchanged.
// Throws IOException naming the folder and why it cannot be had or written: a file of that
// name is in the way, it is read-only, or it cannot be made in `base`.
QString takeFolder(const QString& base, const QString& name);

// The folder "DeBug" of the working folder, made when missing.
QString debugFolder();

// Whether a folder can have an entry of this name: one plain, non-empty name, not "." or "..",
// without separators.
bool hasEntry(const QString& fileName);

// Creates the file `fileName` in `folder` for writing, unbuffered: each write goes straight to
// the system. A dump never replaces a file: a name that is taken, like any other failure to
// create, throws IOException.
std::unique_ptr<QFile> createNew(const QString& folder, const QString& fileName);

// Writes `text` as UTF-8 to a file from createNew, all of it or as much as the disk takes.
// Throws IOException "Writing <file name> failed: <why>" when not all of it got there, with the
// system's reason ("No space left on device", "File too large").
void write(QFile& file, const QString& text);

// One print job's dumps fail alike (a folder that cannot be written fails each of them), so a
// job says it once: within a JobScope, only the first failed dump shows its box and the others
// write just their debug-log line. Scopes nest; outside any, every failure shows its box.
class JobScope
{
  public:
    JobScope();
    ~JobScope();
    JobScope(const JobScope&) = delete;
    JobScope& operator=(const JobScope&) = delete;
};

// A print job draws each further copy of a sheet within a CopyScope: the copy repeats the
// page, and the notes of the sheet, written with its first copy, are not written again. Scopes
// nest.
class CopyScope
{
  public:
    CopyScope();
    ~CopyScope();
    CopyScope(const CopyScope&) = delete;
    CopyScope& operator=(const CopyScope&) = delete;
};

// Whether a copy of a sheet is being drawn (within a CopyScope).
bool inCopy();

// Whether the failure of the dump under way shows its box; within a JobScope true only for the
// first one.
bool failureShowsBox();

} // namespace vp::DumpFile
