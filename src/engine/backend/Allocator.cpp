#include "engine/backend/Allocator.h"

#include <malloc.h>

namespace engine {

void returnLargeBlocksToSystem() {
#ifdef M_MMAP_THRESHOLD
    constexpr int kLargeBlock = 512 << 10;
    mallopt(M_MMAP_THRESHOLD, kLargeBlock);
#endif
}

} // namespace engine
