#pragma once
// Turning the 1-based integer polygon arrays of outline printing into the 0-based Double arrays
// that the polygon-shape builder takes. These are winMain's operations, kept here so that they
// can run without a window; their reports name winMain.
#include "platform/Array.h"

namespace vp::ArrayReindex {

// In place: every element moves down one place and the last slot goes; the old element 0 is
// lost. An empty array is reported and stays empty.
void ArrayDouble1BasedToZeroBased(Array<double>& values);
void ArrayInteger1BasedToZeroBased(Array<int>& values);

// `destination` becomes an exact Double copy of the whole of `source`.
void ArrayIntegerToArrayDouble(const Array<int>& source, Array<double>& destination);

} // namespace vp::ArrayReindex
