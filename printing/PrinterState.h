#pragma once
// The printer state that winMain holds: resolutions and the printable size in printer pixels.

namespace vp {

struct PrinterState
{
    // Printer resolution in dots per inch, across and down.
    int rezX = 0;
    int rezY = 0;
};

} // namespace vp
