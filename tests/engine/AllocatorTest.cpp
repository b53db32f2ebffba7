#include "engine/backend/Allocator.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <cstring>

/// Only a sanitizer that keeps an allocator has it.
extern "C" int __sanitizer_get_ownership(const volatile void* block) __attribute__((weak)); // NOLINT

namespace engine {
namespace {

constexpr std::size_t kHugePage = std::size_t{2} << 20;

/// Whether the allocator that watches memory, where there is one, knows the block.
bool isWatched(const void* block) {
    return block != nullptr && (__sanitizer_get_ownership == nullptr || __sanitizer_get_ownership(block) != 0);
}

TEST(AllocatorTest, AnAlignedBlockKeepsTheCallersContractAndGoesBackThroughTheCLibrary) {
    returnLargeBlocksToSystem();
#ifdef HEXPOT_SANITIZED
    constexpr bool kSanitized = true;
#else
    constexpr bool kSanitized = false;
#endif
    struct Case {
        std::size_t alignment;
        std::size_t size;
        int result;
        /// What the block's address is a multiple of.
        std::size_t alignedTo;
    };
    const Case cases[] = {
        {0, 64, EINVAL, 0},
        {sizeof(void*) / 2, 64, EINVAL, 0},
        {3 * sizeof(void*), 64, EINVAL, 0},
        {sizeof(void*), 0, 0, sizeof(void*)},
        {64, 100, 0, 64},
        {4096, kHugePage - 1, 0, 4096},
        {64, 3 * kHugePage, 0, kSanitized ? 64 : kHugePage},
        {4 * kHugePage, kHugePage, 0, 4 * kHugePage},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(testing::Message() << each.alignment << " " << each.size);
        if (kSanitized && each.result != 0) {
            // A sanitizer ends the process at an alignment that is no power of two, as the caller's fault.
            continue;
        }
        int untouched = 0;
        void* block = &untouched;
        ASSERT_EQ(posix_memalign(&block, each.alignment, each.size), each.result);
        if (each.result != 0) {
            EXPECT_EQ(block, &untouched);
            continue;
        }
        EXPECT_EQ(reinterpret_cast<std::uintptr_t>(block) % each.alignedTo, 0U);
        EXPECT_TRUE(isWatched(block));
        std::memset(block, 0x5a, each.size);
        // The GL driver grows and lets go of its stores with the C library's own calls.
        auto* const grown = static_cast<unsigned char*>(std::realloc(block, 2 * each.size + 1));
        ASSERT_NE(grown, nullptr);
        EXPECT_TRUE(isWatched(grown));
        for (std::size_t at = 0; at < each.size; at += 4093) {
            ASSERT_EQ(grown[at], 0x5a) << "at " << at;
        }
        std::free(grown);
    }
}

} // namespace
} // namespace engine
