/*
 * Has glibc release free heap memory; does nothing elsewhere.
 */
#include "heapfreigabe.h"

#if defined(__linux__)
#include <malloc.h>
#endif

namespace frigano {

void FreienHeapZurueckgeben()
{
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
}

} // namespace frigano
