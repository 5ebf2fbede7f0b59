#pragma once

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace engine {

/// The allocator would keep the pages that were freed for itself, however long they stay empty.
inline void handBackFreedPages() {
#ifdef __GLIBC__
    malloc_trim(0);
#endif
}

} // namespace engine
