#pragma once
// The loaded design: what the print-file reader fills and the preview and printing read.
// winMain holds one.

namespace vp {

struct DesignState {
};

} // namespace vp
