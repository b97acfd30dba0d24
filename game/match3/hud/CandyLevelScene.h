// The engine scene of one match-3 level: its camera, board, look and screen, opened straight by level number.
#pragma once

#include <cstdint>
#include <optional>

#include <nlohmann/json.hpp>

namespace engine
{
class Camera;
class Engine;
namespace render
{
class RenderBackend;
}
namespace audio
{
class AudioBackend;
}
} // namespace engine

namespace Pombrel::Game::Scenes
{

class CandyGameScene;

class CandyLevelScene
{
public:
    static constexpr const char* SceneName = "CandyLevel";

    struct Options
    {
        int level = 1;
        // A folder of level files to read the number from directly ("CandyLevels/Hard/"); empty for the
        // normal levels by the game's numbering.
        std::string levelFolder;
        // Draws through this renderer (board, effects, screen); without one the level runs unseen.
        engine::render::RenderBackend* renderer = nullptr;
        engine::audio::AudioBackend* audio = nullptr;
        // A fixed board; otherwise every run deals its own.
        std::optional<std::uint32_t> seed;
    };

    // Loads the level scene and starts the level on its first frame. The runner calls this for
    // `--level N`.
    static CandyGameScene* OpenLevel(engine::Engine& engine, const Options& options);

    // Readies a board already in a scene (a scene built elsewhere, such as the start-up chain's
    // match-3 scene): the level to play, its deal, and its look when a renderer is given. The level
    // starts on the board's first frame.
    static void Prepare(CandyGameScene& scene, engine::Camera& camera, const Options& options);

    // The level's state for reports: its number, "won", "failed" or "playing", the moves used and
    // left, what each goal still wants and the screens it asked for.
    static nlohmann::json Report(const CandyGameScene& scene);
};

} // namespace Pombrel::Game::Scenes
