#pragma once

namespace rpt
{

// Laying out a long report makes many small blocks, and Qt's PDF engine compresses every page
// with a fresh zlib stream. With glibc's defaults that memory goes back to the system again and
// again and is faulted in anew, which doubles the time of a report of hundreds of pages. Asks the
// allocator to keep a pad at the top of the heap instead (process-wide, set once; no effect with
// other C libraries).
void keepHeapPad();

} // namespace rpt
