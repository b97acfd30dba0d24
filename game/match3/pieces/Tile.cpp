// Resetting a piece as it comes out of its pool.
#include "game/match3/pieces/Tile.h"

#include "game/match3/scene/CandyGameScene.h"

namespace Pombrel::Game::Common
{

Scenes::CandyGameScene* Tile::scene()
{
    return Scenes::CandyGameScene::Instance();
}

void Tile::Init()
{
    if (engine::Transform* body = mainTrans.Get())
    {
        body->SetLocalScale(engine::Vector3::one());
        body->SetLocalRotation(engine::Quaternion::identity());
        body->SetLocalPosition(engine::Vector3::zero());
    }
    lockExplosion = false;
    lockGravity = false;
}

void Tile::OnEnable()
{
    Init();
    GetTransform().SetLocalScale(engine::Vector3::one());
    GetTransform().SetLocalRotation(engine::Quaternion::identity());
}

} // namespace Pombrel::Game::Common
