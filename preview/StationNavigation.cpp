/*
 * Works out the slider's range and the station nearest a slider value, each by one pass over the
 * positions that compares every station with the best found so far.
 */
#include "preview/StationNavigation.h"

#include "platform/Exceptions.h"

#include <algorithm>
#include <cstdlib>

namespace vp::preview {

PositionRange positionRange(const Array<int>& positions)
{
    PositionRange range{positions.at(0), positions.at(0)};
    for (int i = 1; i <= positions.uBound(); ++i) {
        range.lowest = std::min(range.lowest, positions(i));
        range.highest = std::max(range.highest, positions(i));
    }
    return range;
}

int stationNearest(const Array<int>& positions, qint64 value, int current)
{
    int best = 0;
    // Distances in 64 bits: positions and value may lie at the two ends of an Integer.
    auto distance = [&](int i) { return std::llabs(qint64(positions.at(i)) - value); };
    for (int i = 1; i <= positions.uBound(); ++i) {
        const qint64 d = distance(i);
        const qint64 bestD = distance(best);
        // A tie goes to the larger position: with positions 10 and 30 and value 20, both are 10
        // away, so index 1 at 30 becomes best.
        if (d < bestD || (d == bestD && positions(i) > positions(best))) best = i;
    }
    if (current >= 0 && current <= positions.uBound() && positions(current) == positions(best))
        return current;
    return best;
}

} // namespace vp::preview
