#include "platform/HeapSlack.h"

#include <cstdlib> // names the C library

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace vp {

void keepHeapSlack()
{
#if defined(__GLIBC__)
    // 16 MiB left at the top of the heap when it grows or shrinks: untouched, it takes no memory.
    static const bool kept = mallopt(M_TOP_PAD, 16 << 20) == 1;
    (void)kept;
#endif
}

} // namespace vp
