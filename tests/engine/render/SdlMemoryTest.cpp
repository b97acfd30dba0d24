#include "engine/render/sdl/SdlMemory.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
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

} // namespace
} // namespace engine::render
