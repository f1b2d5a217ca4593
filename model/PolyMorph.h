#pragma once
// Integer polygon arrays as the polygon drawing takes them: element 0 is a placeholder (-1) and
// point k sits at elements 2k-1 (x) and 2k (y). The transforms change the caller's array in
// place. Arithmetic that would leave the 32-bit range is reported and changes nothing.
#include "platform/Array.h"

#include <QString>

namespace vp::PolyMorph {

// True when the array holds at least three points, an even upper bound and the same first and
// last x. Each broken rule shows its box naming `caller`, then one beep.
bool checkArray(const Array<int>& values, const QString& caller);

// Negates every y (mirror about y = 0).
void horizMirrorAtZero(Array<int>& values);

// Closes a half outline: appends its points mirrored about the vertical line through the first
// x, in reverse order. Leaves the array as it was when its first and last x differ.
void appendVerticalMirror(Array<int>& values);

// Adds dx to every x and dy to every y.
void offsetValues(Array<int>& values, int dx, int dy);

// Writes the array, one element a line, into a new file of the "DeBug" folder. When that cannot
// be done, the report's last line names the folder or file and says why; within a print job
// (DumpFile::JobScope) only the first failure shows its box. A file that could not be written
// whole is removed. A further copy of a printed sheet (DumpFile::CopyScope) writes nothing.
void diskAllDebug(const Array<int>& values);

} // namespace vp::PolyMorph
