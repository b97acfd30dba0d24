// What blockers look like as they break: shards of stone, glass and ice, puffs of snow, cotton and cloud,
// leaves, and sparkles in a candy colour, from the scene's blocker-effect hook. Pure show.
#pragma once

#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/math/Color.h"
#include "engine/math/Vector.h"

namespace engine
{
class SpriteRenderer;
}

namespace Pombrel::Game::Scenes
{

class CandyGameScene;

class CandyBlockerEffects : public engine::Component
{
public:
    static constexpr const char* Shard = "CandyGame/Fx/BlockerShardNew";
    static constexpr const char* Puff = "CandyGame/Fx/BlockerPuffNew";
    static constexpr const char* Leaf = "CandyGame/Fx/BlockerLeafNew";
    static constexpr const char* Sparkle = "CandyGame/Fx/BlockerSparkleNew";

    // How an effect of a name looks: its sprite, tint, how far it swells and how long it lasts.
    struct Look
    {
        const char* sprite = Sparkle;
        engine::Color tint = engine::Color::white();
        float from = 0.6f, to = 1.6f, seconds = 0.45f;
        // Turns as it goes (degrees).
        float spin = 0;
    };
    static Look LookOf(std::string_view effect);

    void Attach(CandyGameScene& scene);

private:
    void Show(std::string_view effect, engine::Vector3 at);

    std::vector<engine::Ref<engine::SpriteRenderer>> m_sprites;
};

} // namespace Pombrel::Game::Scenes
