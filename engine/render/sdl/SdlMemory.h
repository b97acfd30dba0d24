// SDL's own allocations (surfaces, a software renderer's textures) with their large blocks on huge pages.
#pragma once

#include <cstddef>

namespace engine::render
{

// Hands SDL allocation functions that map blocks of at least LargeBlockBytes on their own, advised for huge
// pages, and pass the rest to the C library. Call once, before SDL is first used; false when SDL refused.
bool UseSdlLargeBlockMemory();

// From the call on, SDL's blocks are not given back one by one when freed: the program is ending, and the
// system takes its memory back at once, where a texture's free is a call of its own that unmaps or zaps its
// pages. Call once, when a quit starts tearing the game down; never in a program that goes on running.
void KeepSdlMemoryUntilExit();

// The block size from which SDL's allocations are mapped on their own. Smaller ones (a sprite's texture) stay
// with the C library on small pages: a huge page is a fresh 2 MiB the first time it is touched, where small
// pages mostly come back from what the system freed a moment ago. Carving the art's textures out of huge
// pages made a start after a few idle seconds slower and far less steady, and the floor's first frame two to
// three times as long.
inline constexpr std::size_t LargeBlockBytes = std::size_t{1} << 20;

// What SDL's functions do, callable without SDL: the block is zeroed when zero is true. Null when no memory.
void* SdlLargeAlloc(std::size_t bytes, bool zero);
void* SdlLargeRealloc(void* block, std::size_t bytes);
void SdlLargeFree(void* block);
// True while block is one of the mapped large blocks.
bool SdlLargeMapped(const void* block);

} // namespace engine::render
