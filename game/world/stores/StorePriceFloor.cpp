// The store's price floor.
#include "game/world/stores/StorePriceFloor.h"

#include "engine/core/Transform.h"
#include "engine/tween/TweenShortcuts.h"
#include "engine/tween/Tweens.h"
#include "game/world/GameManager.h"
#include "game/world/stores/StoreGuide.h"
#include "game/world/widgets/ItemCountUI.h"

namespace Quindle
{

void StorePriceFloor::Init(const PriceFloorPoolTransform& config, const UnlockBuildingData& record)
{
    m_guideStarted = false;
    PriceFloor::Init(config, record);
    ItemCountUI* label = countUI.Get();
    if (!label) return;
    m_grow.Kill();
    engine::Transform& t = label->GetTransform();
    t.SetLocalScale({0, 0, 0});
    m_grow = engine::Tweens::Sequence();
    m_grow.AppendInterval(LabelDelaySeconds);
    m_grow.Append(engine::DOScale(t, 1.0f, LabelGrowSeconds));
}

void StorePriceFloor::CheckEnough()
{
    PriceFloor::CheckEnough();
    if (!isEnough || m_guideStarted) return;
    m_guideStarted = true;
    // The moment belongs to play: a floor found paid while the level is still being entered builds quietly.
    const GameManager* gm = GameManager::Instance();
    if (gm && gm->gameState() == GameState::Playing) StoreGuide::Start();
}

void StorePriceFloor::OnDeSpawn(PrefabPoolManager& ppm)
{
    m_grow.Kill();
    PriceFloor::OnDeSpawn(ppm);
}

} // namespace Quindle
