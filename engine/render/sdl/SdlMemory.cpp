#include "engine/render/sdl/SdlMemory.h"

#include <SDL.h>
#include <malloc.h>
#include <sys/mman.h>

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <unordered_map>

namespace engine::render
{
namespace
{

// A frame and a picture are megabytes that are written whole: on 4 KiB pages each first touch of a page
// is a fault of its own (hundreds a frame buffer), and such faults were a tenth of a level's run. On huge
// pages they are a few, where the system hands them out on request.
constexpr std::size_t kHugePage = std::size_t{2} << 20;

struct Mapped
{
    void* base;
    std::size_t length;
    std::size_t bytes;
};

std::mutex& Guard()
{
    static auto* guard = new std::mutex; // never destroyed: SDL may free after static destructors
    return *guard;
}

std::unordered_map<const void*, Mapped>& Blocks()
{
    static auto* blocks = new std::unordered_map<const void*, Mapped>;
    return *blocks;
}

void* MapLarge(std::size_t bytes)
{
    const std::size_t length = (bytes + kHugePage - 1) / kHugePage * kHugePage + kHugePage;
    void* base = mmap(nullptr, length, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (base == MAP_FAILED) return nullptr;
    // Aligned to a huge page, so that the whole block can lie on them.
    auto* block = reinterpret_cast<void*>((reinterpret_cast<std::uintptr_t>(base) + kHugePage - 1) &
                                          ~(std::uintptr_t{kHugePage} - 1));
    madvise(block, length - kHugePage, MADV_HUGEPAGE);
    std::lock_guard lock(Guard());
    Blocks().emplace(block, Mapped{base, length, bytes});
    return block;
}

// The huge pages kept for art: ArtBlockSpan of address space, each huge page filled from its start, one at a
// time (what a page left earlier in the frame has room for going there first), and taken whole again once
// every block on it is freed. Blocks are never carved twice out of the same bytes before their huge page is
// given back, so they read as zeros.
constexpr std::size_t kArtPages = ArtBlockSpan / kHugePage;
// Each block's size, in front of it (a multiple of 16, so that the block keeps malloc's alignment).
constexpr std::size_t kArtHeader = 16;

struct ArtPage
{
    std::size_t used = 0;
    std::size_t live = 0;
    // The part past used is still resident, as the huge page came: it goes when the frame settles.
    bool roomKept = false;
};

struct ArtPages
{
    std::uint8_t* base = nullptr;
    bool failed = false;
    std::size_t current = 0;
    std::size_t bytes = 0;
    ArtPage pages[kArtPages];
};

ArtPages& Art()
{
    static auto* art = new ArtPages; // never unmapped: SDL may free after static destructors
    return *art;
}

thread_local int t_artScopes = 0;
std::atomic<bool> g_keepUntilExit{false};

std::size_t ArtFootprint(std::size_t bytes)
{
    return (bytes + kArtHeader + 63) / 64 * 64;
}

// The whole small pages inside [from, to) go back to the system.
void DropWholePages(std::uint8_t* from, std::uint8_t* to)
{
    constexpr std::uintptr_t kPage = 4096;
    const std::uintptr_t first = (reinterpret_cast<std::uintptr_t>(from) + kPage - 1) & ~(kPage - 1);
    const std::uintptr_t last = reinterpret_cast<std::uintptr_t>(to) & ~(kPage - 1);
    if (first < last) madvise(reinterpret_cast<void*>(first), last - first, MADV_DONTNEED);
}

bool InArt(const ArtPages& art, const void* block)
{
    const auto* at = static_cast<const std::uint8_t*>(block);
    return art.base && at >= art.base + kArtHeader && at < art.base + ArtBlockSpan;
}

// Under the guard. Null when the pages kept for art cannot be had or none has room.
void* ArtAlloc(std::size_t bytes)
{
    ArtPages& art = Art();
    if (!art.base)
    {
        if (art.failed) return nullptr;
        void* map = mmap(nullptr, ArtBlockSpan + kHugePage, PROT_READ | PROT_WRITE,
                         MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
        if (map == MAP_FAILED)
        {
            art.failed = true;
            return nullptr;
        }
        art.base = reinterpret_cast<std::uint8_t*>((reinterpret_cast<std::uintptr_t>(map) + kHugePage - 1) &
                                                   ~(std::uintptr_t{kHugePage} - 1));
        madvise(art.base, ArtBlockSpan, MADV_HUGEPAGE);
    }
    const std::size_t need = ArtFootprint(bytes);
    if (need > kHugePage) return nullptr;
    std::size_t target = art.current;
    if (art.pages[target].live > 0 && art.pages[target].used + need > kHugePage)
    {
        // A huge page left earlier in the frame still has its room resident: that takes the block before a
        // fresh page is started, for each huge page is zeroed whole when first touched and a start's last
        // few textures would otherwise cost one more for a fraction of it.
        target = kArtPages;
        for (std::size_t i = 0; i < kArtPages && target == kArtPages; ++i)
            if (art.pages[i].live > 0 && art.pages[i].roomKept && art.pages[i].used + need <= kHugePage)
                target = i;
    }
    if (target == kArtPages)
    {
        for (std::size_t step = 1; step < kArtPages; ++step)
            if (const std::size_t i = (art.current + step) % kArtPages; art.pages[i].live == 0)
            {
                target = i;
                break;
            }
        if (target == kArtPages) return nullptr;
        // The room the page left keeps its pages until the frame's textures are made (see Settle).
        art.current = target;
    }
    ArtPage& page = art.pages[target];
    if (page.live == 0) page.roomKept = true; // a page started now comes whole
    std::uint8_t* at = art.base + target * kHugePage + page.used;
    page.used += need;
    ++page.live;
    art.bytes += need;
    std::memcpy(at, &bytes, sizeof bytes);
    return at + kArtHeader;
}

// Under the guard; block is one of art's.
std::size_t ArtSize(const void* block)
{
    std::size_t bytes = 0;
    std::memcpy(&bytes, static_cast<const std::uint8_t*>(block) - kArtHeader, sizeof bytes);
    return bytes;
}

// Under the guard; block is one of art's.
void ArtFree(void* block)
{
    ArtPages& art = Art();
    std::uint8_t* at = static_cast<std::uint8_t*>(block) - kArtHeader;
    const std::size_t need = ArtFootprint(ArtSize(block));
    const auto index = static_cast<std::size_t>(at - art.base) / kHugePage;
    ArtPage& page = art.pages[index];
    --page.live;
    art.bytes -= need;
    if (page.live == 0)
    {
        // Taken whole again, so that the next blocks on it are on one huge page.
        madvise(art.base + index * kHugePage, kHugePage, MADV_DONTNEED);
        page.used = 0;
        page.roomKept = false;
    }
    else
        DropWholePages(at, at + need);
}

void* SdlMalloc(std::size_t bytes)
{
    return SdlLargeAlloc(bytes, false);
}
void* SdlCalloc(std::size_t count, std::size_t size)
{
    if (size != 0 && count > SIZE_MAX / size) return nullptr;
    return SdlLargeAlloc(count * size, true);
}

} // namespace

void* SdlLargeAlloc(std::size_t bytes, bool zero)
{
    if (bytes >= LargeBlockBytes)
        if (void* block = MapLarge(bytes)) return block; // fresh mappings read as zeros
    if (t_artScopes > 0 && bytes >= ArtBlockBytes)
    {
        std::lock_guard lock(Guard());
        if (void* block = ArtAlloc(bytes)) return block; // never handed out before: zeros
    }
    return zero ? std::calloc(bytes == 0 ? 1 : bytes, 1) : std::malloc(bytes == 0 ? 1 : bytes);
}

bool SdlLargeMapped(const void* block)
{
    std::lock_guard lock(Guard());
    return Blocks().count(block) != 0;
}

void SdlLargeFree(void* block)
{
    if (!block || g_keepUntilExit.load(std::memory_order_relaxed)) return;
    Mapped mapped{};
    {
        std::lock_guard lock(Guard());
        if (InArt(Art(), block))
        {
            ArtFree(block);
            return;
        }
        const auto it = Blocks().find(block);
        if (it == Blocks().end())
        {
            std::free(block);
            return;
        }
        mapped = it->second;
        Blocks().erase(it);
    }
    munmap(mapped.base, mapped.length);
}

void* SdlLargeRealloc(void* block, std::size_t bytes)
{
    if (!block) return SdlLargeAlloc(bytes, false);
    std::size_t old = 0;
    bool art = false;
    {
        std::lock_guard lock(Guard());
        if ((art = InArt(Art(), block)))
            old = ArtSize(block);
        else if (const auto it = Blocks().find(block); it != Blocks().end())
            old = it->second.bytes;
    }
    if (!art && old == 0 && bytes < LargeBlockBytes) return std::realloc(block, bytes == 0 ? 1 : bytes);
    // A block moves between the C library and a mapping of its own: a copy of what both hold.
    if (old == 0) old = malloc_usable_size(block);
    void* moved = SdlLargeAlloc(bytes, false);
    if (!moved) return nullptr;
    std::memcpy(moved, block, std::min(old, bytes));
    SdlLargeFree(block);
    return moved;
}

SdlArtBlocks::SdlArtBlocks()
{
    ++t_artScopes;
}

SdlArtBlocks::~SdlArtBlocks()
{
    --t_artScopes;
}

void SettleSdlArtBlocks()
{
    std::lock_guard lock(Guard());
    ArtPages& art = Art();
    if (!art.base) return;
    for (std::size_t i = 0; i < kArtPages; ++i)
    {
        ArtPage& page = art.pages[i];
        if (page.live > 0 && (page.roomKept || i == art.current))
        {
            std::uint8_t* at = art.base + i * kHugePage;
            DropWholePages(at + page.used, at + kHugePage);
        }
        page.roomKept = false;
    }
}

bool SdlArtBlock(const void* block)
{
    std::lock_guard lock(Guard());
    return InArt(Art(), block);
}

std::size_t SdlArtBlockBytes()
{
    std::lock_guard lock(Guard());
    return Art().bytes;
}

void KeepSdlMemoryUntilExit()
{
    g_keepUntilExit.store(true, std::memory_order_relaxed);
}

bool UseSdlLargeBlockMemory()
{
    return SDL_SetMemoryFunctions(SdlMalloc, SdlCalloc, SdlLargeRealloc, SdlLargeFree) == 0;
}

} // namespace engine::render
