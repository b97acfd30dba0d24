// Every benchmark program hands SDL the game's own allocation functions before anything runs, as the game
// does first thing in main: a frame made here is made in the memory a player's frame is made in.
#include "engine/render/sdl/SdlMemory.h"

namespace
{
[[maybe_unused]] const bool g_gameMemory = engine::render::UseSdlLargeBlockMemory();
} // namespace
