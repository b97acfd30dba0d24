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

bool AllZero(const void* block, std::size_t bytes)
{
    const auto* p = static_cast<const std::uint8_t*>(block);
    return std::all_of(p, p + bytes, [](std::uint8_t b) { return b == 0; });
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

TEST(SdlMemoryTest, ArtBlocksComeFromTheirPagesOnlyInsideTheScopeAndBetweenTheThresholds)
{
    const std::size_t before = SdlArtBlockBytes();
    void* outside = SdlLargeAlloc(ArtBlockBytes * 4, true);
    void *small = nullptr, *art = nullptr, *large = nullptr;
    {
        const SdlArtBlocks scope;
        small = SdlLargeAlloc(ArtBlockBytes - 1, true);
        art = SdlLargeAlloc(ArtBlockBytes * 4, true);
        large = SdlLargeAlloc(LargeBlockBytes, true);
    }
    void* after = SdlLargeAlloc(ArtBlockBytes * 4, true);
    for (void* block : {outside, small, art, large, after})
        ASSERT_NE(block, nullptr);
    EXPECT_FALSE(SdlArtBlock(outside));
    EXPECT_FALSE(SdlArtBlock(small));
    EXPECT_TRUE(SdlArtBlock(art));
    EXPECT_FALSE(SdlArtBlock(large));
    EXPECT_TRUE(SdlLargeMapped(large));
    EXPECT_FALSE(SdlArtBlock(after));
    EXPECT_GE(SdlArtBlockBytes(), before + ArtBlockBytes * 4);
    EXPECT_TRUE(AllZero(art, ArtBlockBytes * 4));
    std::memset(art, 0xAB, ArtBlockBytes * 4);
    for (void* block : {outside, small, art, large, after})
        SdlLargeFree(block);
    EXPECT_EQ(SdlArtBlockBytes(), before);
}

// Blocks carved again out of pages whose blocks were all freed read as zeros (SDL's calloc relies on it);
// once every page kept for art is full, blocks come from the C library, and both kinds free alike.
TEST(SdlMemoryTest, ArtPagesFallBackWhenFullAndAreCarvedAgainAsZerosOnceFreed)
{
    constexpr std::size_t kBlock = std::size_t{512} << 10;
    std::vector<void*> blocks;
    std::size_t fromArt = 0;
    {
        const SdlArtBlocks scope;
        // More than the span holds: the last ones cannot be art blocks.
        for (std::size_t i = 0; i < ArtBlockSpan / kBlock + 8; ++i)
        {
            void* block = SdlLargeAlloc(kBlock, true);
            ASSERT_NE(block, nullptr);
            fromArt += SdlArtBlock(block);
            std::memset(block, 0xCD, kBlock);
            blocks.push_back(block);
        }
    }
    EXPECT_GT(fromArt, 0u);
    EXPECT_LT(fromArt, blocks.size());
    EXPECT_FALSE(SdlArtBlock(blocks.back()));
    for (void* block : blocks)
        SdlLargeFree(block);
    blocks.clear();
    {
        const SdlArtBlocks scope;
        for (std::size_t i = 0; i < fromArt; ++i)
        {
            void* block = SdlLargeAlloc(kBlock, false);
            ASSERT_NE(block, nullptr);
            EXPECT_TRUE(SdlArtBlock(block)) << i;
            EXPECT_TRUE(AllZero(block, kBlock)) << i;
            blocks.push_back(block);
        }
    }
    for (void* block : blocks)
        SdlLargeFree(block);
}

// A freed art block gives its whole pages back at once though its neighbours live on, and so does the rest of
// the huge page being carved once settled; a grown or shrunk block keeps what it held.
TEST(SdlMemoryTest, AFreedArtBlockLeavesNoResidentPagesAndReallocKeepsItsContents)
{
    constexpr std::size_t kBlock = std::size_t{256} << 10;
    void *first = nullptr, *second = nullptr;
    {
        const SdlArtBlocks scope;
        first = SdlLargeAlloc(kBlock, false);
        second = SdlLargeAlloc(kBlock, false);
    }
    ASSERT_TRUE(SdlArtBlock(first));
    ASSERT_TRUE(SdlArtBlock(second));
    std::memset(first, 1, kBlock);
    std::memset(second, 2, kBlock);
    EXPECT_EQ(ResidentPages(first, kBlock), kBlock / static_cast<std::size_t>(sysconf(_SC_PAGESIZE)) - 1);
    SdlLargeFree(first);
    EXPECT_EQ(ResidentPages(first, kBlock), 0u);
    EXPECT_GT(ResidentPages(second, kBlock), 0u);
    EXPECT_TRUE(std::all_of(static_cast<const std::uint8_t*>(second),
                            static_cast<const std::uint8_t*>(second) + kBlock,
                            [](std::uint8_t b) { return b == 2; }));
    // Settled, the huge page keeps nothing beyond its last block (it came whole, where huge pages are had).
    SettleSdlArtBlocks();
    const auto* past = static_cast<const std::uint8_t*>(second) + kBlock;
    EXPECT_EQ(ResidentPages(past, kBlock), 0u);
    EXPECT_EQ(ResidentPages(second, kBlock), kBlock / static_cast<std::size_t>(sysconf(_SC_PAGESIZE)) - 1);

    // Grown outside the scope it leaves the art pages; shrunk inside it, it stays on them.
    const auto pattern = Pattern(kBlock * 2);
    std::memcpy(second, pattern.data(), kBlock);
    void* grown = SdlLargeRealloc(second, kBlock * 2);
    ASSERT_NE(grown, nullptr);
    EXPECT_FALSE(SdlArtBlock(grown));
    EXPECT_EQ(std::memcmp(grown, pattern.data(), kBlock), 0);
    SdlLargeFree(grown);
    void* shrunk = nullptr;
    {
        const SdlArtBlocks scope;
        void* third = SdlLargeAlloc(kBlock, false);
        ASSERT_TRUE(SdlArtBlock(third));
        std::memcpy(third, pattern.data(), kBlock);
        shrunk = SdlLargeRealloc(third, ArtBlockBytes);
    }
    ASSERT_NE(shrunk, nullptr);
    EXPECT_TRUE(SdlArtBlock(shrunk));
    EXPECT_EQ(std::memcmp(shrunk, pattern.data(), ArtBlockBytes), 0);
    SdlLargeFree(shrunk);
}

// The room left at the end of a huge page in use takes a block that fits there, rather than a fresh page,
// while the frame that left it is making its textures; once settled that room is given back, and a block
// that fits nowhere in use is put elsewhere.
TEST(SdlMemoryTest, ArtBlocksFillTheRoomLeftEarlierInTheFrameBeforeStartingAnotherPage)
{
    constexpr std::size_t kHuge = std::size_t{2} << 20;
    constexpr std::size_t kK = 1024;
    const auto pageOf = [](const void* block) { return reinterpret_cast<std::uintptr_t>(block) / kHuge; };
    std::vector<void*> blocks;
    const auto take = [&](std::size_t bytes)
    {
        void* block = SdlLargeAlloc(bytes, true);
        EXPECT_NE(block, nullptr);
        blocks.push_back(block);
        return block;
    };
    void* first = nullptr;
    {
        const SdlArtBlocks scope;
        // Three of these fill a huge page to within ~250 KiB; the fourth starts the next, which is then
        // filled to within ~100 KiB.
        first = take(600 * kK);
        take(600 * kK);
        take(600 * kK);
        void* second = take(600 * kK);
        take(600 * kK);
        take(750 * kK);
        ASSERT_TRUE(SdlArtBlock(first));
        ASSERT_TRUE(SdlArtBlock(second));
        ASSERT_NE(pageOf(first), pageOf(second));
        std::memset(second, 0xCD, 600 * kK);
        // Too big for the second page's room, it fits the first's: carved there, as zeros.
        void* room = take(120 * kK);
        EXPECT_TRUE(SdlArtBlock(room));
        EXPECT_EQ(pageOf(room), pageOf(first));
        EXPECT_TRUE(AllZero(room, 120 * kK));
    }
    // Settled, the first page's room (~130 KiB) is gone: a block that would fit it goes elsewhere.
    SettleSdlArtBlocks();
    const auto* past = static_cast<const std::uint8_t*>(blocks[6]) + 120 * kK;
    EXPECT_EQ(ResidentPages(past, 100 * kK), 0u);
    {
        const SdlArtBlocks scope;
        void* late = take(110 * kK);
        EXPECT_NE(pageOf(late), pageOf(first));
        EXPECT_TRUE(AllZero(late, 110 * kK));
    }
    for (void* block : blocks)
        SdlLargeFree(block);
}

// Once kept until the exit, a freed block of each kind (the C library's, a mapping of its own, an art block)
// keeps its contents and pages: nothing is given back piece by piece. Run in a child, for the switch is
// for good.
TEST(SdlMemoryTest, BlocksKeptUntilTheExitAreNotGivenBack)
{
    EXPECT_EXIT(
        {
            void* small = SdlLargeAlloc(ArtBlockBytes - 1, false);
            void* large = SdlLargeAlloc(LargeBlockBytes * 2, false);
            void* art = nullptr;
            {
                const SdlArtBlocks scope;
                art = SdlLargeAlloc(ArtBlockBytes * 4, false);
            }
            for (void* block : {small, large, art})
                std::memset(block, 0x5A, ArtBlockBytes - 1);
            const std::size_t artBytes = SdlArtBlockBytes();
            KeepSdlMemoryUntilExit();
            for (void* block : {small, large, art})
                SdlLargeFree(block);
            bool kept = SdlLargeMapped(large) && SdlArtBlock(art) && SdlArtBlockBytes() == artBytes &&
                        ResidentPages(large, ArtBlockBytes) > 0 && ResidentPages(art, ArtBlockBytes) > 0;
            for (void* block : {large, art})
                kept = kept && std::all_of(static_cast<const std::uint8_t*>(block),
                                           static_cast<const std::uint8_t*>(block) + ArtBlockBytes - 1,
                                           [](std::uint8_t b) { return b == 0x5A; });
            std::_Exit(kept ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "");
}

} // namespace
} // namespace engine::render
