// What specials, combos and boosters look like as they go off: blast rings, glows, lightning arcs, the
// waves of the board clear, merges, fly bursts, rockets and the wand, from the scene's effect hooks. Pure
// show: nothing here changes the board.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/math/Color.h"
#include "engine/math/Vector.h"
#include "game/match3/model/SceneListeners.h"

namespace engine
{
class SpriteRenderer;
class LineRenderer;
} // namespace engine

namespace Quindle
{
class Flash;
}

namespace Pombrel::Game::Scenes
{

class CandyGameScene;

class CandyBoardEffects : public engine::Component
{
public:
    // Names of the effect sprites the art recipes draw.
    static constexpr const char* Ring = "CandyGame/Fx/RingNew";
    static constexpr const char* Glow = "CandyGame/Fx/GlowNew";
    static constexpr const char* Bolt = "CandyGame/Fx/BoltNew";
    static constexpr const char* Cross = "CandyGame/Fx/CrossNew";
    static constexpr const char* Wave = "CandyGame/Fx/WaveNew";
    static constexpr const char* Rocket = "CandyGame/Fx/RocketNew";
    static constexpr const char* RocketUp = "CandyGame/Fx/RocketUpNew";
    static constexpr const char* Wand = "CandyGame/Fx/WandNew";
    static constexpr const char* Star = "CandyGame/Fx/StarNew";
    static constexpr const char* Coin = "CandyGame/CoinNew";
    static constexpr const char* Note = "CandyGame/MusicalNoteNew";
    static constexpr const char* Shoe = "CandyGame/ShoeNew";

    void Attach(CandyGameScene& scene);

private:
    void Show(BoardEffect effect, engine::Vector3 at, engine::Vector3 to);
    void Lightning(const std::vector<engine::Vector3>& path);
    engine::SpriteRenderer& Take(const char* sprite, engine::Vector3 at, float scale, int order);
    // Grows from `from` to `to` times its size while it fades over `seconds`, after `delay`.
    void Swell(engine::SpriteRenderer& r, float from, float to, float seconds, float delay = 0,
               engine::Color tint = engine::Color::white());
    // Grows to `grow` while it spins, then bursts to `burst.x` over `burst.y` seconds (at `burstAt`, or
    // as soon as it has grown).
    void Charge(engine::SpriteRenderer& r, float grow, float seconds, float spin, engine::Vector2 burst,
                engine::Color tint, float burstAt = -1);
    void Sparkles(engine::Vector3 at, int count, float speed, engine::Color tint);
    float Pitch() const;

    engine::Ref<CandyGameScene> m_scene;
    std::vector<engine::Ref<engine::SpriteRenderer>> m_sprites;
    std::vector<engine::Ref<Quindle::Flash>> m_flashes;
};

} // namespace Pombrel::Game::Scenes
