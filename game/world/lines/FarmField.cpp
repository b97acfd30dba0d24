// Farm fields and their plants.
#include "game/world/lines/FarmField.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/scene2d/ParticleSystem.h"
#include "game/core/GuideProgress.h"
#include "game/core/ProxyManager.h"
#include "game/datatables/DRItem.h"
#include "game/world/kernel/World.h"
#include "game/world/kernel/WorldMember.h"
#include "game/world/lines/FieldGoods.h"
#include "game/world/lines/InfiniteStackOffer.h"

namespace Quindle
{

// Runs the life cycle of a field's plants. Init and ResetPlant start the grow animation, whose
// events come back through OnAnimationEvent to EndGrow and step plantState from Empty to Growing
// to Ripe. The collider is on only while the plant is ripe; Harvest then throws the goods, counts
// the cut on the field and resets the plant for its next round.
void Plant::Awake()
{
    plantAnimator = GetGameObject().GetComponent<engine::Animator>();
    selfCollider = GetGameObject().GetComponent<engine::Collider>();
    const auto* items = ProxyManager::Table<DRItem>();
    drItem = items ? items->GetDataRow(harvestItemId) : nullptr;
}

void Plant::Init(FarmField& field)
{
    farmField = &field;
    // Awake may have found no item table, so the row is looked up again here; without a row
    // Harvest still resets the plant but throws nothing.
    if (!drItem)
        if (const auto* items = ProxyManager::Table<DRItem>()) drItem = items->GetDataRow(harvestItemId);
    ResetPlant();
}

void Plant::ResetPlant()
{
    plantState = PlantState::Empty;
    currentTime = 0;
    if (engine::Collider* c = selfCollider.Get()) c->SetEnabled(false);
    growing = false;
    if (engine::Animator* a = plantAnimator.Get())
    {
        // A RipeAtOnce trigger still pending in the animator would make the reset plant look ripe
        // while its state is Empty.
        a->ResetTrigger(RipeAtOnceTrigger);
        a->SetTrigger(AnimatorTrigger);
    }
}

void Plant::EndGrow()
{
    growing = false;
    // A plant ripened by RipeAtOnce may still get a stage event; stepping on from Ripe would leave
    // the enum.
    if (plantState == PlantState::Ripe) return;
    const bool lastStage = plantState == PlantState::Growing;
    // One step per event: Empty (0) becomes Growing (1), then Ripe (2), so the enum values must
    // stay consecutive.
    plantState = static_cast<PlantState>(static_cast<int>(plantState) + 1);
    // Only a ripe plant can be found by the sickle.
    if (lastStage)
        if (engine::Collider* c = selfCollider.Get()) c->SetEnabled(true);
}

void Plant::GrowToRipe()
{
    plantState = PlantState::Ripe;
    if (engine::Collider* c = selfCollider.Get()) c->SetEnabled(true);
}

void Plant::RipeAtOnce()
{
    GrowToRipe();
    if (engine::Animator* a = plantAnimator.Get()) a->SetTrigger(RipeAtOnceTrigger);
}

bool Plant::Harvest()
{
    if (plantState != PlantState::Ripe) return false;
    FarmField* field = farmField.Get();
    // Asked before the throw, so the stack is judged without this plant's own goods.
    if (InfiniteStackOffer::BossStackFull(WorldOf(*this)) && field) field->ShowInfiniteStack();
    if (drItem) PlantResourceItem::Throw(*drItem, GetTransform().GetPosition());
    if (engine::ParticleSystem* fx = harvestEffect.Get()) fx->Play();
    if (field) ++field->harvestCount;
    GuideProgress::Instance().CheckFinishPlantGuide();
    ResetPlant();
    return true;
}

void Plant::OnAnimationEvent(const engine::AnimationEvent& event)
{
    if (event.function == EndGrowEvent) EndGrow();
}

void FarmField::OnSpawn(PrefabPoolManager& ppm)
{
    Building::OnSpawn(ppm);
    harvestCount = 0;
    for (const engine::Ref<Plant>& plant : plants)
        if (Plant* p = plant.Get()) p->Init(*this);
}

void FarmField::GrowToRipe()
{
    for (const engine::Ref<Plant>& plant : plants)
        if (Plant* p = plant.Get()) p->RipeAtOnce();
}

void FarmField::ShowInfiniteStack()
{
    InfiniteStackOffer::OfferAt(world(), GetTransform().GetPosition() + GetTransform().Forward() * 4.0f);
}

int FarmField::RipeCount() const
{
    int n = 0;
    for (const engine::Ref<Plant>& plant : plants)
        if (const Plant* p = plant.Get(); p && p->IsRipe()) ++n;
    return n;
}

} // namespace Quindle
