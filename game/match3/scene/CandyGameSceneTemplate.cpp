// Assembling the level scene's board object.
#include "game/match3/scene/CandyGameSceneTemplate.h"

#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "game/match3/pieces/BoardTemplates.h"
#include "game/match3/pieces/TilePool.h"
#include "game/match3/scene/CandyGameScene.h"

namespace Pombrel::Game::Scenes
{

void CandyGameSceneTemplate::Register()
{
    static bool registered = false;
    if (registered) return;
    registered = true;
    Common::BoardTemplates::Register();
    engine::Templates::Register(Path,
                                [](engine::GameObject& root)
                                {
                                    engine::GameObject* pools =
                                        engine::GameObject::Create("TilePool", &root.GetTransform());
                                    auto& tilePool = pools->AddComponent<Common::TilePool>();
                                    tilePool.CreateBoardPools();
                                    root.AddComponent<CandyGameScene>().tilePool = &tilePool;
                                });
}

} // namespace Pombrel::Game::Scenes
