#pragma once
// The printer state that winMain holds: resolutions and the printable size in printer pixels.

namespace vp {

struct PrinterState {
};

} // namespace vp
