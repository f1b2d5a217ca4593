#pragma once
// Where a control lies in its window's own coordinates, whatever it sits on (the window's
// content, a decoration): the place a user sees it at, and the one to compare with a layout.
#include <QRect>
#include <QWidget>

namespace vp::testing {

inline QRect inWindow(const QWidget* control)
{
    return {control->mapTo(control->window(), QPoint(0, 0)), control->size()};
}

} // namespace vp::testing
