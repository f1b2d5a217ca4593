#pragma once
// Memory for printing page after page. Qt's PDF writer takes a compressor of about a quarter of a
// megabyte for every page and gives it back at once. By default the C library returns such memory
// at the top of the heap to the system each time, and takes it back as fresh pages that the system
// must clear: a third or more of a long print's time, and more or less of it by chance of what
// else lies on the heap (collated copies, say). Some slack kept at the top of the heap makes a page
// cost what it draws.

namespace vp {

// Keeps that slack from now on; once is enough, and later calls change nothing.
void keepHeapSlack();

} // namespace vp
