// The store's price floor.
#include "game/world/stores/StorePriceFloor.h"

#include "engine/core/Transform.h"
#include "engine/tween/TweenShortcuts.h"
#include "game/world/kernel/World.h"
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
    // The label's own tween: stepping on the floor meanwhile takes over from it.
    tweener.Kill();
    engine::Transform& t = label->GetTransform();
    t.SetLocalScale({0, 0, 0});
    tweener = engine::DOScale(t, 1.0f, LabelGrowSeconds);
    tweener.SetDelay(LabelDelaySeconds);
}

void StorePriceFloor::CheckEnough()
{
    PriceFloor::CheckEnough();
    if (!isEnough || m_guideStarted) return;
    m_guideStarted = true;
    // The moment belongs to play: a floor found paid while the level is still being entered builds quietly.
    World* gm = world();
    if (gm && gm->gameState() == GameState::Playing) StoreGuide::Start(*gm);
}

} // namespace Quindle
