#include "HeapPad.h"

#include <cstdlib> // defines __GLIBC__ where it applies

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace rpt
{

void keepHeapPad()
{
#if defined(__GLIBC__)
    static const bool padded = mallopt(M_TOP_PAD, 64 * 1024 * 1024) == 1;
    (void)padded;
#endif
}

} // namespace rpt
