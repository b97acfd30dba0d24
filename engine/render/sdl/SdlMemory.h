// SDL's own allocations (surfaces, a software renderer's textures) with their large blocks on huge pages,
// and the pixels of art textures carved out of huge pages kept for them.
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

// The block size from which SDL's allocations are mapped on their own.
inline constexpr std::size_t LargeBlockBytes = std::size_t{1} << 20;

// What SDL's functions do, callable without SDL: the block is zeroed when zero is true. Null when no memory.
void* SdlLargeAlloc(std::size_t bytes, bool zero);
void* SdlLargeRealloc(void* block, std::size_t bytes);
void SdlLargeFree(void* block);
// True while block is one of the mapped large blocks.
bool SdlLargeMapped(const void* block);

// While one lives on a thread, SDL's blocks there from ArtBlockBytes up to LargeBlockBytes (a texture's
// pixels) are carved one after another out of huge pages kept for art: a start makes dozens of such textures
// in its first frame, and on 4 KiB pages each of their pages was a fault of its own when SDL clears the
// new pixels, the greater part of making the texture. A block's whole pages go back to the system as soon
// as it is freed, and a huge page is taken whole again once every block on it is gone. When the pages kept
// for art are all in use, blocks come from the C library as before.
class SdlArtBlocks
{
public:
    SdlArtBlocks();
    ~SdlArtBlocks();
    SdlArtBlocks(const SdlArtBlocks&) = delete;
    SdlArtBlocks& operator=(const SdlArtBlocks&) = delete;
};
inline constexpr std::size_t ArtBlockBytes = std::size_t{16} << 10;
// The most the huge pages kept for art span (address space; what is resident is what is in use).
inline constexpr std::size_t ArtBlockSpan = std::size_t{32} << 20;
// The part of the huge page being carved that holds no block yet goes back to the system, so that what is
// resident stays what is in use: called once the textures a frame makes are made.
void SettleSdlArtBlocks();
// True while block was carved out of the pages kept for art.
bool SdlArtBlock(const void* block);
// The bytes of the art blocks in use now.
std::size_t SdlArtBlockBytes();

} // namespace engine::render
