// Clouds and cloud makers.
#include "game/match3/blockers/CloudKind.h"

#include <string>

#include "game/match3/blockers/BlockerSteps.h"
#include "game/match3/scene/CandyGameScene.h"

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
    Scenes::CandyGameScene* s = scene();
    SpecialBlock::DestroyBlockInternal(explosionType, isNeighbourEffect, ruinNeighbourTile);
    if (!s) return;
    s->SetFlag(Scenes::Flag::CloudHasExploded, true);
    s->explosions.CanExpendCloud = false;
    PlaySound("Cloud");
}

void Cloud::PlayAnimation(CloudCreaterDirectionType direction, std::function<void()> completion)
{
    Puff(*this, direction);
    BlockerSteps::Swell(*this, 1.12f, GrowSeconds);
    Scenes::CandyGameScene* s = scene();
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

void CloudCreater::PlayAnimation(CloudCreaterDirectionType direction, std::function<void()> completion)
{
    m_animationCompletionAction = [this, direction, completion = std::move(completion)]() mutable
    {
        Puff(*this, direction);
        Scenes::CandyGameScene* s = scene();
        if (!s || !completion) return;
        s->DelayAction(Cloud::GrowSeconds, std::move(completion));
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
