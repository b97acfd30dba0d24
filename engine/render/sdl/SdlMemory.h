// SDL's own allocations (surfaces, a software renderer's textures) with their large blocks on huge pages.
#pragma once

#include <cstddef>

namespace engine::render
{

// Hands SDL allocation functions that map blocks of at least LargeBlockBytes on their own, advised for huge
// pages, and pass the rest to the C library. Call once, before SDL is first used; false when SDL refused.
bool UseSdlLargeBlockMemory();

// The block size from which SDL's allocations are mapped on their own.
inline constexpr std::size_t LargeBlockBytes = std::size_t{1} << 20;

// What SDL's functions do, callable without SDL: the block is zeroed when zero is true. Null when no memory.
void* SdlLargeAlloc(std::size_t bytes, bool zero);
void* SdlLargeRealloc(void* block, std::size_t bytes);
void SdlLargeFree(void* block);
// True while block is one of the mapped large blocks.
bool SdlLargeMapped(const void* block);

} // namespace engine::render
