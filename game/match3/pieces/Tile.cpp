// Resetting a piece as it comes out of its pool.
#include "game/match3/pieces/Tile.h"

#include "engine/core/GameObject.h"

#include "game/match3/scene/CandyGameScene.h"

namespace Pombrel::Game::Common
{

namespace
{
std::function<engine::SpritePtr(const std::string&)>& SpriteSource()
{
    static std::function<engine::SpritePtr(const std::string&)> source;
    return source;
}
} // namespace

void Tile::SetSpriteSource(std::function<engine::SpritePtr(const std::string&)> source)
{
    SpriteSource() = std::move(source);
}

engine::SpritePtr Tile::SpriteFor(const std::string& name)
{
    const auto& source = SpriteSource();
    return source && !name.empty() ? source(name) : nullptr;
}

void Tile::RefreshSprite()
{
    engine::SpriteRenderer* renderer = mainRenderer.Get();
    if (!renderer) return;
    const auto& source = SpriteSource();
    renderer->sprite = source && !spriteName.empty() ? source(spriteName) : nullptr;
}

Scenes::CandyGameScene* Tile::scene()
{
    return Scenes::CandyGameScene::Instance();
}

void Tile::Init()
{
    if (engine::Transform* body = mainTrans.Get())
    {
        // A piece pooled while out of sight (a new piece before its fall) shows again.
        body->GetGameObject().SetActive(true);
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
    RefreshSprite();
    GetTransform().SetLocalScale(engine::Vector3::one());
    GetTransform().SetLocalRotation(engine::Quaternion::identity());
}

} // namespace Pombrel::Game::Common
