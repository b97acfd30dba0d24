// The store area's fence and its sign.
#include "game/world/stores/StoreBlock.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/scene2d/SpriteRenderer.h"
#include "engine/tween/TweenShortcuts.h"
#include "game/core/Constant.h"
#include "game/core/EventManager.h"
#include "game/core/GuideProgress.h"
#include "game/core/ProxyManager.h"
#include "game/economy/BuildingProxy.h"
#include "game/services/analytics/AnalyticsEvents.h"
#include "game/world/kernel/World.h"
#include "game/world/lines/ConveyorBelt.h"

namespace Quindle
{

// Shows the number of production lines on the fence's sign and takes the fence away when the store
// area is unlocked. While spawned, the block listens to two events and each of them writes the
// sign anew from the world's registry, so no running count can drift. HideAreaBlock starts a timed
// routine that shrinks the sign, unblocks the area, rebakes the ground and recycles the block.
// Since the block is pooled, OnSpawn undoes what the last removal left behind.
std::string StoreBlock::SignText(int belts)
{
    std::string text = "(";
    text += std::to_string(belts);
    text += "/5)";
    return text;
}

void StoreBlock::RefreshTip()
{
    engine::TextRenderer2D* text = TipText.Get();
    if (!text) return;
    const World* gm = world();
    text->text = SignText(gm ? gm->Registry().Count<ConveyorBelt>() : 0);
}

void StoreBlock::Init(const BuildingData& data, const BuildingPoolTransform& placement)
{
    AreaBlock::Init(data, placement);
    // The fence is stretched across the opening; the sign above it is not.
    if (engine::Transform* holder = TipHolder.Get())
    {
        const engine::Vector3 s = placement.LocalScale;
        // The holder gets the reciprocal of the fence's scale: a fence stretched to 4 gives 0.25,
        // and the two multiply back to 1. A scale of almost zero gives 1 instead of a division by
        // zero.
        const auto inverse = [](float v) { return std::fabs(v) > 1e-4f ? 1 / v : 1.0f; };
        holder->SetLocalScale({inverse(s.x), inverse(s.y), inverse(s.z)});
    }
    RefreshTip();
}

void StoreBlock::OnSpawn(PrefabPoolManager& ppm)
{
    AreaBlock::OnSpawn(ppm);
    m_hiding = false;
    // The last removal may have shrunk the sign to zero, which would leave it invisible on a
    // reused fence.
    if (engine::Transform* tip = Tip.Get()) tip->SetLocalScale({1, 1, 1});
    // The flag keeps a repeated spawn from registering the same handlers twice, and lets
    // StopListening run harmlessly when nothing is registered.
    if (!m_listening)
    {
        EventManager::Instance().AddEventListener(
            Constant::Event::OnUnlockAnItem, EventManager::EventDelegate::Bind<&StoreBlock::Recount>(this));
        // The level's saved lines are built after this fence when the level starts.
        EventManager::Instance().AddEventListener(
            Constant::Event::OnBuildingCreated,
            EventManager::EventDelegate::Bind<&StoreBlock::Recount>(this));
        m_listening = true;
    }
    RefreshTip();
}

void StoreBlock::OnDeSpawn(PrefabPoolManager& ppm)
{
    StopListening();
    // A tween still running would go on scaling the sign of a block already back in the pool.
    m_shrink.Kill();
    AreaBlock::OnDeSpawn(ppm);
}

void StoreBlock::StopListening()
{
    if (!m_listening) return;
    EventManager::Instance().RemoveEventListener(
        Constant::Event::OnUnlockAnItem, EventManager::EventDelegate::Bind<&StoreBlock::Recount>(this));
    EventManager::Instance().RemoveEventListener(
        Constant::Event::OnBuildingCreated, EventManager::EventDelegate::Bind<&StoreBlock::Recount>(this));
    m_listening = false;
}

void StoreBlock::Recount(const EventArgList&)
{
    RefreshTip();
}

void StoreBlock::HideAreaBlock()
{
    // A second call would start a second removal; the flag stays set until the next spawn.
    if (m_hiding) return;
    m_hiding = true;
    if (engine::Transform* tip = Tip.Get())
        GuideProgress::Instance().GuideToStore(StoreUnlockGuide, tip->GetPosition());
    StartRoutine(RemoveBlock());
    AnalyticsEvents::RecordRestaurantGuide(UnlockGuideEvent);
}

engine::Routine StoreBlock::RemoveBlock()
{
    co_await engine::WaitForSeconds(PointSeconds);
    if (engine::Transform* tip = Tip.Get())
    {
        m_shrink.Kill();
        m_shrink = engine::DOScale(*tip, 0.0f, ShrinkSeconds);
    }
    // This wait is as long as the shrink, so the area opens about 2 + 0.5 = 2.5 seconds after the
    // unlock, when the sign is gone.
    co_await engine::WaitForSeconds(AfterShrinkSeconds);
    if (BuildingProxy* proxy = ProxyManager::Get<BuildingProxy>()) proxy->UnblockAreaBlock(buildingId);
    // People may walk through the opening from now on.
    if (World* gm = world()) gm->RebakeGround();
    DoRecycle();
}

} // namespace Quindle
