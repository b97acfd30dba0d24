// What the runner hands the game before its entry scene loads.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace engine
{
namespace render
{
class RenderBackend;
}
namespace audio
{
class AudioBackend;
}
} // namespace engine

namespace Quindle
{

// The backends must outlive every run of the game's scenes; either may be absent (tests without sound).
struct GameHost
{
    engine::render::RenderBackend* renderer = nullptr;
    engine::audio::AudioBackend* audio = nullptr;
    // Saves, logs and analytics; without one nothing is written to files.
    std::string dataFolder;
    // A script of the local service stand-ins (quindle --services FILE); empty for their usual behaviour.
    std::string servicesScript;
    // The build's version text, written into the build information.
    std::string version;
    // A normal level to open straight away (quindle --level N); 0 or less starts in the idle world.
    int normalLevel = 0;
    // The level files that level is read from (quindle --level-set hard|bonus); empty for the normal ones.
    std::string levelFolder;
    // Where the game's events are written as they happen (quindle --event-log FILE); empty for nowhere.
    std::string eventLogFile;
    // The developer panel may open (quindle --debug-panel); without it nothing opens the panel.
    bool debugPanel = false;
    // Deals the same boards on every run (quindle --seed N); otherwise each level deals its own.
    std::optional<std::uint32_t> seed;
};

} // namespace Quindle
