// The player's harvest reach and the tool's swing.
#include "game/world/lines/HarvestCollider.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "game/core/Constant.h"
#include "game/datatables/DRLevel.h"
#include "game/services/ABTestManager.h"
#include "game/services/ads/CPAdManager.h"
#include "game/world/kernel/World.h"
#include "game/world/lines/FarmField.h"
#include "game/world/lines/HuntField.h"
#include "game/world/media/WorldSound.h"
#include "game/world/player/Boss.h"
#include "game/world/player/BossContorl.h"

namespace Quindle
{

namespace
{
// Looks for plants and prey in a box in front of the player, for two uses. Detect, run on one
// frame in ten, tests the larger box and switches the harvest and hunt poses; the tool's animation
// event goes through Sickle to Harvest, which tests the smaller box and cuts or catches what it
// finds. Both query through Near, which leaves its hits in the shared m_found, and both do nothing
// without a level row.
const DRLevel* LevelRow(const World* gm)
{
    return gm ? gm->currentLevel() : nullptr;
}

// Climbs from the collider towards the root and returns the first T met, since a collider may sit
// on a child of the object that carries the component.
template <typename T> T* OwnerOf(engine::Collider& c)
{
    for (engine::Transform* t = &c.GetTransform(); t; t = t->GetParent())
        if (T* found = t->GetGameObject().GetComponent<T>()) return found;
    return nullptr;
}

void RequestInterstitial()
{
    if (ABTestManager::IsV352RemoveInterStittial()) return;
    if (CPAdManager* ads = CPAdManager::Instance())
        ads->showInterstitialAD("success_get_product_F", {}, InterstitialValType::ValTypeDefault);
}
} // namespace

void HarvestCollider::Start()
{
    for (engine::Transform* t = GetTransform().GetParent(); t && !boss; t = t->GetParent())
        boss = t->GetGameObject().GetComponent<Boss>();
    if (Boss* b = boss.Get()) bossContorl = b->bossContorl;
}

// Only the centre goes through the transform; the half sizes are passed on as they are. At unit
// scale the look-out box spans z from -0.5 to 2.5 and the swing's reach from -0.5 to 1.5, so the
// pose can change before the blade reaches anything.
bool HarvestCollider::Near(engine::Vector3 center, engine::Vector3 half, int layer)
{
    m_found.clear();
    const engine::Transform& t = GetTransform();
    return engine::PhysicsWorld::Current().OverlapBox(t.TransformPoint(center), half, t.GetRotation(),
                                                      m_found, 1 << layer,
                                                      engine::QueryTriggerInteraction::Collide) > 0;
}

void HarvestCollider::Detect()
{
    const DRLevel* row = LevelRow(WorldOf(*this));
    BossContorl* control = bossContorl.Get();
    if (!row || !control) return;
    if (row->Farm())
    {
        const bool near = Near(DetectCenter, DetectHalf, Constant::Layer::PlantLayerId());
        if (near != control->GetSpState(BossSpState::HarvestState))
            control->SetSpState(BossSpState::HarvestState, near);
    }
    if (row->Hunt())
    {
        const bool near = Near(DetectCenter, DetectHalf, Constant::Layer::PreyLayerId());
        if (near != control->GetSpState(BossSpState::HuntState))
            control->SetSpState(BossSpState::HuntState, near);
    }
}

void HarvestCollider::Update()
{
    // The look-out runs on one frame in ten.
    if (++m_frame % DetectEveryFrames != 0) return;
    Detect();
}

bool HarvestCollider::Harvest()
{
    const DRLevel* row = LevelRow(WorldOf(*this));
    if (!row) return false;
    bool reached = false;
    if (row->Farm() && Near(ReachCenter, ReachHalf, Constant::Layer::PlantLayerId()))
    {
        RequestInterstitial();
        // Looped over as a copy, because a further call of Near would clear m_found.
        const std::vector<engine::Collider*> found = m_found;
        bool cut = false;
        // Harvest has to stand left of the ||: the other way round, the first plant cut would keep
        // the rest from being cut.
        for (engine::Collider* c : found)
            if (Plant* plant = OwnerOf<Plant>(*c)) cut = plant->Harvest() || cut;
        if (cut) WorldSound::Play(CutSoundId);
        reached = reached || cut;
    }
    if (row->Hunt() && Near(ReachCenter, ReachHalf, Constant::Layer::PreyLayerId()))
    {
        RequestInterstitial();
        const std::vector<engine::Collider*> found = m_found;
        bool caught = false;
        // Hunted returns false for an animal already caught, so one with several colliders in the
        // box counts once.
        for (engine::Collider* c : found)
            if (Prey* prey = OwnerOf<Prey>(*c)) caught = prey->Hunted() || caught;
        if (caught) WorldSound::Play(engine::Random::Range(0, 2) == 0 ? CatchSoundId : CatchSoundId2);
        reached = reached || caught;
    }
    // Counts swings, not goods: cutting three plants and catching an animal in one swing adds 1.
    if (reached) ++SwingsThatReached;
    return reached;
}

void Sickle::Harvest()
{
    if (HarvestCollider* reach = harvestCollider.Get()) reach->Harvest();
}

void Sickle::OnAnimationEvent(const engine::AnimationEvent& event)
{
    if (event.function == SwingEvent) Harvest();
}

} // namespace Quindle
