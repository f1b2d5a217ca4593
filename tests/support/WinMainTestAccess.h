#pragma once
// The window's state for a test to set up where no file or control gives it: a kind no file
// names, unequal resolutions, a list taken away, a printer set-up of the test's own. Whatever
// a file can give is better loaded through the window (ShownMainWindow::open).
#include "app/winMain.h"

namespace vp {

class WinMainTestAccess
{
  public:
    static DesignState& design(winMain& w) { return w.m_design; }
    static LoadedDesign& loaded(winMain& w) { return w.m_design.loaded; }
    static PrinterState& printer(winMain& w) { return w.m_printer; }
};

} // namespace vp
