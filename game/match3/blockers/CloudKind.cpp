// Clouds and cloud makers.
#include "game/match3/blockers/CloudKind.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/scene2d/ParticleSystem.h"
#include "game/match3/blockers/BlockerSteps.h"
#include "game/match3/pieces/Board.h"
#include "game/ui/effects/SmallEffects.h"

namespace Pombrel::Game::Common
{

float CloudDirectionAngle(CloudCreaterDirectionType direction)
{
    switch (direction)
    {
    case CloudCreaterDirectionType::Up:
        return 90;
    case CloudCreaterDirectionType::Down:
        return 270;
    case CloudCreaterDirectionType::Left:
        return 180;
    default:
        return 0;
    }
}

namespace
{
// The little clouds a cloud maker's puff throws (the blockers' puff effect draws the same), from the board's
// sprite library.
constexpr const char* PuffSprite = "CandyGame/Fx/BlockerPuffNew";

// The puff towards the neighbour: the effect's direction rides on its name.
void Puff(const Tile& from, CloudCreaterDirectionType direction)
{
    const int angle = static_cast<int>(CloudDirectionAngle(direction));
    ShowBlockerFx("CloudGrow" + std::to_string(angle), from.GetTransform().GetPosition());
}
} // namespace

void Cloud::Init()
{
    SpecialBlock::Init();
    spriteName = "CandyGame/CloudNew";
    RefreshSprite();
}

void Cloud::DestroyBlockInternal(ExplosionType explosionType, bool isNeighbourEffect, Tile* ruinNeighbourTile)
{
    Scenes::Board* s = scene();
    SpecialBlock::DestroyBlockInternal(explosionType, isNeighbourEffect, ruinNeighbourTile);
    if (!s) return;
    s->SetFlag(Scenes::Flag::CloudHasExploded, true);
    s->StopCloudSpread();
    PlaySound("Cloud");
}

void Cloud::PlayAnimation(CloudCreaterDirectionType direction, std::function<void()> completion)
{
    Puff(*this, direction);
    BlockerSteps::Swell(*this, 1.12f, GrowSeconds);
    Scenes::Board* s = scene();
    if (!s || !completion) return;
    // The scene waits, not the cloud: the cloud may be hit meanwhile.
    s->DelayAction(GrowSeconds, std::move(completion));
}

void CloudCreater::Init()
{
    SpecialBlock::Init();
    m_animationCompletionAction = {};
    spriteName = "CandyGame/CloudCreaterNew";
    RefreshSprite();
}

engine::ParticleSystem* CloudCreater::ParticleSystems()
{
    if (m_particles) return m_particles.Get();
    engine::GameObject* parent = engine::GameObject::Create("CloudParticleRoot", &GetTransform());
    engine::GameObject* go = engine::GameObject::Create("CloudParticles", &parent->GetTransform());
    // Set up asleep, so that it does not start on being made.
    go->SetActive(false);
    auto& particles = go->AddComponent<engine::ParticleSystem>();
    particles.playOnEnable = false;
    particles.duration = ParticleSeconds;
    particles.bursts.push_back({0, 8});
    particles.shape = engine::ParticleShape::Cone;
    particles.coneAngle = 30;
    particles.startSpeed = {1.2f, 1.8f};
    particles.startLifetime = {Cloud::GrowSeconds - ParticleSeconds, Cloud::GrowSeconds - ParticleSeconds};
    particles.startSize = {0.35f, 0.55f};
    particles.drag = 2;
    particles.sortingLayer = 2;
    particles.sortingOrder = 3;
    particles.sprite = Tile::SpriteFor(PuffSprite);
    go->AddComponent<Quindle::ParticleAnimationHandle>();
    go->SetActive(true);
    m_particles = &particles;
    return &particles;
}

void CloudCreater::PlayAnimation(CloudCreaterDirectionType direction, std::function<void()> completion)
{
    m_animationCompletionAction = [this, direction, completion = std::move(completion)]() mutable
    {
        engine::ParticleSystem* particles = ParticleSystems();
        auto* handle = particles->GetComponent<Quindle::ParticleAnimationHandle>();
        // The cone opens upwards: the parent's turn puts it on the way the cloud goes.
        particles->GetTransform().GetParent()->SetLocalEulerAngles(
            {0, 0, CloudDirectionAngle(direction) - 90});
        // The new cloud appears once, when the particles are gone.
        auto once = std::make_shared<std::function<void()>>(std::move(completion));
        handle->ParticlePlayCompletion = [once]
        {
            auto run = std::move(*once);
            *once = {};
            if (run) run();
        };
        particles->Play();
    };
    BlockerSteps::Shake(*this);
    After(BottleSeconds, [this] { AnimationCompletion(); });
}

void CloudCreater::AnimationCompletion()
{
    auto action = std::move(m_animationCompletionAction);
    m_animationCompletionAction = {};
    if (action) action();
}

} // namespace Pombrel::Game::Common
