#include "engine/backend/Allocator.h"

#include <malloc.h>
#include <sys/mman.h>

#include <algorithm>
#include <cerrno>
#include <cstddef>

namespace engine {

void returnLargeBlocksToSystem() {
#ifdef M_MMAP_THRESHOLD
    constexpr int kLargeBlock = 512 << 10;
    mallopt(M_MMAP_THRESHOLD, kLargeBlock);
#endif
}

} // namespace engine

#ifndef HEXPOT_SANITIZED
// The C library's own, which this calls.
extern "C" void* __libc_memalign(std::size_t alignment, std::size_t size); // NOLINT(bugprone-reserved-identifier)

/// In this program the blocks that are asked for with an alignment are mostly the GL driver's pixel stores: large,
/// written whole and kept as long as their textures. In huge pages the system takes them back, at the end of the
/// process too, for a sixth of what it takes for small ones, and they hold no more memory. So a large one begins on
/// a huge page's boundary and is in huge pages but for its last part. Above the threshold set above, each is a
/// mapping of its own, of which the allocator writes only the page before the block. The small-object heap keeps its
/// small pages, in which a hole that is never touched holds nothing.
extern "C" int posix_memalign(void** block, std::size_t alignment, std::size_t size) {
    constexpr std::size_t kHugePage = std::size_t{2} << 20;
    if (alignment == 0 || alignment % sizeof(void*) != 0 || (alignment & (alignment - 1)) != 0) {
        return EINVAL;
    }
    const bool isLarge = size >= kHugePage;
    void* got = __libc_memalign(isLarge ? std::max(alignment, kHugePage) : alignment, size);
    if (!got) {
        return ENOMEM;
    }
    if (isLarge) {
        madvise(got, size, MADV_HUGEPAGE);
    }
    *block = got;
    return 0;
}
#endif
