// The level in play, held so that it reads nothing once its scene is gone.
#include "game/match3/model/LevelLife.h"

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace Pombrel::Game::Scenes
{

namespace
{
struct Played
{
    engine::Ref<engine::Component> owner;
    LevelLife* level = nullptr;
};

Played& Current()
{
    static Played played;
    return played;
}
} // namespace

LevelLife* LevelLife::Playing()
{
    const Played& played = Current();
    return played.owner ? played.level : nullptr;
}

void LevelLife::SetPlaying(LevelLife* level)
{
    Played& played = Current();
    played.owner = level ? engine::Ref<engine::Component>(&level->Owner()) : engine::Ref<engine::Component>();
    played.level = level;
}

} // namespace Pombrel::Game::Scenes
