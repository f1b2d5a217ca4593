#pragma once
// Choosing a station of a cross-section file from the slider's value. The stations may come in
// any order, with uneven spacing or sharing a position: the slider runs from the smallest to the
// largest position, and its value selects the station nearest to it.
#include "platform/Array.h"

#include <QtGlobal>

namespace vp::preview {

// The slider's range: the smallest and the largest station position.
struct PositionRange
{
    int lowest = 0;
    int highest = 0;
};

// The range of `positions`; an empty list throws OutOfBoundsException.
PositionRange positionRange(const Array<int>& positions);

// The index of the station whose position is nearest to `value`, a tie going to the larger
// position. Of the stations at that position, `current` when it is one of them (so that stepping
// onto a station that shares its position with others keeps it), else the first in the list.
// An empty list throws OutOfBoundsException.
int stationNearest(const Array<int>& positions, qint64 value, int current);

} // namespace vp::preview
