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

std::atomic<bool> g_keepUntilExit{false};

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
    {
        std::lock_guard lock(Guard());
        if (const auto it = Blocks().find(block); it != Blocks().end()) old = it->second.bytes;
    }
    if (old == 0 && bytes < LargeBlockBytes) return std::realloc(block, bytes == 0 ? 1 : bytes);
    // A block moves between the C library and a mapping of its own: a copy of what both hold.
    if (old == 0) old = malloc_usable_size(block);
    void* moved = SdlLargeAlloc(bytes, false);
    if (!moved) return nullptr;
    std::memcpy(moved, block, std::min(old, bytes));
    SdlLargeFree(block);
    return moved;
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
