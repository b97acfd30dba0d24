#include "engine/render/sdl/SdlMemory.h"

#include <gtest/gtest.h>
#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace engine::render
{
namespace
{

std::vector<std::uint8_t> Pattern(std::size_t bytes)
{
    std::vector<std::uint8_t> p(bytes);
    for (std::size_t i = 0; i < bytes; ++i)
        p[i] = static_cast<std::uint8_t>(i * 131 + 7);
    return p;
}

TEST(SdlMemoryTest, LargeBlocksAreMappedZeroedAndFreedSmallOnesLeftToTheCLibrary)
{
    void* small = SdlLargeAlloc(LargeBlockBytes - 1, true);
    void* large = SdlLargeAlloc(LargeBlockBytes * 3 + 5, true);
    ASSERT_NE(small, nullptr);
    ASSERT_NE(large, nullptr);
    EXPECT_FALSE(SdlLargeMapped(small));
    EXPECT_TRUE(SdlLargeMapped(large));
    const auto* bytes = static_cast<const std::uint8_t*>(large);
    std::size_t nonZero = 0;
    for (std::size_t i = 0; i < LargeBlockBytes * 3 + 5; ++i)
        nonZero += bytes[i] != 0;
    EXPECT_EQ(nonZero, 0u);
    // The whole block is writable, to its last byte.
    std::memset(large, 0xAB, LargeBlockBytes * 3 + 5);
    SdlLargeFree(large);
    SdlLargeFree(small);
    EXPECT_FALSE(SdlLargeMapped(large));
    SdlLargeFree(nullptr);
}

// A block grown or shrunk keeps what it held up to the smaller size, whichever side of the threshold it
// starts and ends on.
TEST(SdlMemoryTest, ReallocKeepsTheContentsAcrossTheThreshold)
{
    struct Case
    {
        std::size_t from, to;
        bool mappedAfter;
    };
    const Case cases[] = {
        {1000, 2000, false},
        {1000, LargeBlockBytes * 2, true},
        {LargeBlockBytes * 2, 1000, false},
        {LargeBlockBytes * 2, LargeBlockBytes * 5, true},
        {LargeBlockBytes * 5, LargeBlockBytes + 1, true},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(std::to_string(c.from) + " -> " + std::to_string(c.to));
        const auto pattern = Pattern(std::max(c.from, c.to));
        void* block = SdlLargeAlloc(c.from, false);
        ASSERT_NE(block, nullptr);
        std::memcpy(block, pattern.data(), c.from);
        void* moved = SdlLargeRealloc(block, c.to);
        ASSERT_NE(moved, nullptr);
        EXPECT_EQ(SdlLargeMapped(moved), c.mappedAfter);
        EXPECT_EQ(std::memcmp(moved, pattern.data(), std::min(c.from, c.to)), 0);
        SdlLargeFree(moved);
    }
    void* fresh = SdlLargeRealloc(nullptr, LargeBlockBytes);
    EXPECT_TRUE(SdlLargeMapped(fresh));
    SdlLargeFree(fresh);
}

// How many of the whole small pages inside [block, block + bytes) are resident.
std::size_t ResidentPages(const void* block, std::size_t bytes)
{
    const std::uintptr_t page = static_cast<std::uintptr_t>(sysconf(_SC_PAGESIZE));
    const std::uintptr_t first = (reinterpret_cast<std::uintptr_t>(block) + page - 1) & ~(page - 1);
    const std::uintptr_t last = (reinterpret_cast<std::uintptr_t>(block) + bytes) & ~(page - 1);
    if (first >= last) return 0;
    std::vector<unsigned char> in((last - first) / page);
    if (mincore(reinterpret_cast<void*>(first), last - first, in.data()) != 0) return SIZE_MAX;
    return static_cast<std::size_t>(
        std::count_if(in.begin(), in.end(), [](unsigned char c) { return c & 1; }));
}

// Once kept until the exit, a freed block of each kind (the C library's, a mapping of its own) keeps its
// contents and pages: nothing is given back piece by piece. Run in a child, for the switch is for good.
TEST(SdlMemoryTest, BlocksKeptUntilTheExitAreNotGivenBack)
{
    constexpr std::size_t kWritten = 64 << 10;
    EXPECT_EXIT(
        {
            void* small = SdlLargeAlloc(kWritten, false);
            void* large = SdlLargeAlloc(LargeBlockBytes * 2, false);
            for (void* block : {small, large})
                std::memset(block, 0x5A, kWritten);
            KeepSdlMemoryUntilExit();
            for (void* block : {small, large})
                SdlLargeFree(block);
            bool kept = SdlLargeMapped(large) && ResidentPages(large, kWritten) > 0;
            kept = kept && std::all_of(static_cast<const std::uint8_t*>(large),
                                       static_cast<const std::uint8_t*>(large) + kWritten,
                                       [](std::uint8_t b) { return b == 0x5A; });
            std::_Exit(kept ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "");
}

} // namespace
} // namespace engine::render
