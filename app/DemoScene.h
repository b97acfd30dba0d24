// A small engine scene shown until the game's start-up chain takes over: sprites, a text, a moving piece.
#pragma once

namespace engine::render
{
class RenderBackend;
}

namespace QuindleApp
{
void RegisterDemoScene(engine::render::RenderBackend& renderer);
inline constexpr const char* DemoSceneName = "EngineDemo";
} // namespace QuindleApp
