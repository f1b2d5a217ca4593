/*
 * Shifts or converts plain arrays in place. Each public function runs its one step inside a try,
 * so a RuntimeException never reaches the caller: it becomes a report charged to the window,
 * winMain, and the array is left as far as the step got.
 */
#include "model/ArrayReindex.h"

#include "model/RuntimeExceptionExtension.h"
#include "platform/Exceptions.h"
#include "platform/Report.h"

namespace vp::ArrayReindex {

namespace {

void reportFailure(const char* method, const RuntimeException& e)
{
    report::oops(report::Owner::Window, QStringLiteral("winMain"), QLatin1String(method),
                 RuntimeExceptionExtension::Type(e));
}

// Moves each element down one place, then drops slot n: with a, b, c the moves give b, c, c and
// the remove leaves b, c.
template <class T> void dropFirst(Array<T>& values)
{
    const int n = values.uBound();
    for (int i = 0; i <= n - 1; ++i)
        values(i) = values(i + 1);
    values.remove(n);
}

} // namespace

void ArrayDouble1BasedToZeroBased(Array<double>& values)
{
    try {
        dropFirst(values);
    } catch (const RuntimeException& e) {
        reportFailure("ArrayDouble1BasedToZeroBased", e);
    }
}

void ArrayInteger1BasedToZeroBased(Array<int>& values)
{
    try {
        dropFirst(values);
    } catch (const RuntimeException& e) {
        reportFailure("ArrayInteger1BasedToZeroBased", e);
    }
}

void ArrayIntegerToArrayDouble(const Array<int>& source, Array<double>& destination)
{
    try {
        const int n = source.uBound();
        // redim takes the source's upper bound, so both arrays end with the same count; an empty
        // source gives -1.
        destination.redim(n);
        for (int i = 0; i <= n; ++i)
            destination(i) = static_cast<double>(source(i));
    } catch (const RuntimeException& e) {
        reportFailure("ArrayIntegerToArrayDouble", e);
    }
}

} // namespace vp::ArrayReindex
