// Price floors: their price and record, the puzzle gate, and what happens once they are paid.
#include "game/world/pads/PriceFloor.h"

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/scene2d/FillRenderer.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TweenShortcuts.h"
#include "engine/tween/Tweens.h"
#include "game/core/GuideProgress.h"
#include "game/core/GuideTargets.h"
#include "game/core/ProxyManager.h"
#include "game/economy/BuildingProxy.h"
#include "game/economy/MathTool.h"
#include "game/economy/UserProxy.h"
#include "game/resources/AssetTableRegistry.h"
#include "game/services/analytics/AnalyticsEvents.h"
#include "game/world/kernel/World.h"
#include "game/world/kernel/WorldMainForm.h"
#include "game/world/player/Boss.h"
#include "game/world/widgets/ItemCountUI.h"

namespace Quindle
{

namespace
{
// Runs a price floor from its setup to the building that replaces it. Init sets the price and
// finds whether the puzzle gate still holds; while it does, the triggers run a ring that opens the
// puzzle, and afterwards they pass to UnlockItemObject. CheckEnough reacts to payment, and
// CheckCanCreateBuilding starts the final step once per Init, perhaps after a product choice.
// During the gate's farewell hiddingCandyLevel mutes the triggers. Floors are pooled, so delayed
// callbacks check a reference or carry copies.
bool StartsWith(const std::string& s, const char* prefix)
{
    return s.rfind(prefix, 0) == 0;
}

// An unknown asset gives an empty name, which matches none of the prefixes tested in Init.
std::string AssetName(int assetId)
{
    const auto info = AssetTableRegistry::AssetInfoByAssetID(assetId);
    return info ? info->NameWithoutExtension() : std::string();
}

// Without a user proxy the level counts as 1, which affects both the price and the first-level
// guide check.
int WorldLevel()
{
    const UserProxy* user = ProxyManager::Get<UserProxy>();
    return user ? user->Level() : 1;
}
} // namespace

// The config is stored first because ThreeMatchPassed reads the gate from the member. The record
// is a working copy that SaveData writes back to the proxy.
void PriceFloor::Init(const PriceFloorPoolTransform& config, const UnlockBuildingData& record)
{
    priceFloorPoolTransform = config;
    unlockBuildingData = record;
    unlockItemId = record.id;
    // A pooled floor may carry this flag from its last use; left true, it would keep
    // CheckCanCreateBuilding from ever building.
    m_scheduled = false;
    // A guide pad is where its step's arrow stands.
    if (config.GuideIndex >= 0)
        GuideTargets::Put(GuideTargets::StepName(config.GuideIndex),
                          {GuideTargets::Kind::Pad, GetTransform().GetPosition(), false, &GetTransform()});
    UnlockItemObject::Init(MathTool::GetPrice(config.Price, WorldLevel()), record.paid);
    if (ItemCountUI* label = countUI.Get()) label->EnableStar(false);
    unlocksStore = false;
    if (World* gm = world())
        for (int id : config.UnlockItems)
            if (const BuildingPoolTransform* b = gm->GetBuildingPoolTransform(id))
            {
                // One matching item is enough, and the test is on the start of the name: "Store2"
                // counts, "BigStore" does not. In this code the flag only steers the analytics
                // events.
                const std::string name = AssetName(b->AssetId);
                if ((StartsWith(name, "Restaurant") || StartsWith(name, "Store")) &&
                    !StartsWith(name, "ConveyorBelt") && !StartsWith(name, "Floor"))
                    unlocksStore = true;
            }
    hiddingCandyLevel = false;
    ItemCountUI* label = countUI.Get();
    // Leaving here keeps candyGameLevelUnlocked unset, so the farewell still plays in the first
    // Init that finds the gate passed.
    if (!ThreeMatchPassed())
    {
        if (label) label->SetThreeMatchLevel(config.ThreeMatchLevel);
        return;
    }
    const PuzzlePort* puzzle = world() ? world()->Puzzle() : nullptr;
    const bool puzzleOn = !puzzle || puzzle->Offered();
    // Nothing to show off: the puzzle is not offered, the floor has no gate, or the farewell was
    // already recorded.
    if (!puzzleOn || config.ThreeMatchLevel < 1 || unlockBuildingData.candyGameLevelUnlocked)
    {
        if (label) label->SetThreeMatchLevel(0);
    }
    else
    {
        // The gate has just been passed: the floor shows it off before it takes cash.
        if (engine::Collider* c = GetComponent<engine::Collider>()) c->SetEnabled(false);
        // Both this flag and the collider are restored by the last callback of
        // ShowUnlockCandyGame.
        hiddingCandyLevel = true;
        if (label) label->SetThreeMatchLevel(config.ThreeMatchLevel);
        StartRoutine(ShowUnlockCandyGame());
    }
    // Recorded at once and not when the animation ends, so a later Init with this record does not
    // play it again.
    unlockBuildingData.candyGameLevelUnlocked = true;
    SaveData();
}

// The level has to be beyond the gate: gate 5 is shut at level 5 and open at 6, and gate 0 is no
// gate. A puzzle that is not offered opens every gate, since it could not be played to pass one.
// With no port the level counts as 1.
bool PriceFloor::ThreeMatchPassed() const
{
    const PuzzlePort* puzzle = world() ? world()->Puzzle() : nullptr;
    if (puzzle && !puzzle->Offered()) return true;
    const int gate = priceFloorPoolTransform.ThreeMatchLevel;
    const int current = puzzle ? puzzle->CurrentLevel() : 1;
    return gate == 0 || gate < current;
}

engine::Routine PriceFloor::ShowUnlockCandyGame()
{
    co_await engine::WaitForSeconds(0.2);
    // Waits for normal play, so that the switch to Guide below does not cut into another game
    // state.
    co_await engine::WaitUntil(
        [this]
        {
            World* gm = world();
            return gm && gm->gameState() == GameState::Playing;
        });
    World* gm = world();
    PriceFloor* target = nullptr;
    // Several floors may run this routine together, but only the one with the lowest gate in the
    // list takes the game state and camera. Gates 5, 3 and 8 pick 3; on a tie the earlier floor in
    // the list wins.
    if (gm)
        for (const auto& ref : gm->PricesFloorList())
            if (PriceFloor* p = ref.Get(); p && p->priceFloorPoolTransform.ThreeMatchLevel > 0)
                if (!target || p->priceFloorPoolTransform.ThreeMatchLevel <
                                   target->priceFloorPoolTransform.ThreeMatchLevel)
                    target = p;
    const bool mine = target == this;
    if (mine && gm)
    {
        gm->SetGameState(GameState::Guide);
        gm->SetTarget(&GetTransform(), E_CameLook::CenterSetting);
    }
    ItemCountUI* label = countUI.Get();
    if (!label) co_return;
    engine::Transform& lt = label->GetTransform();
    // Ends running tweens on the label so that they do not fight the sequence over its scale.
    engine::Tweens::Kill(lt);
    lt.SetLocalScale({1, 1, 1});
    engine::Ref<PriceFloor> self(this);
    engine::Sequence seq = engine::Tweens::Sequence();
    // One second of rest, half a second shrinking, half a second growing: the floor opens after 2
    // seconds. The level mark is removed at scale 0, where the change is not seen.
    seq.AppendInterval(1);
    seq.Append(engine::DOScale(lt, 0, 0.5f));
    seq.AppendCallback(
        [self]
        {
            if (PriceFloor* p = self.Get())
                if (ItemCountUI* l = p->countUI.Get()) l->SetThreeMatchLevel(0);
        });
    seq.Append(engine::DOScale(lt, 1, 0.5f));
    // Undoes what Init and the start of this routine switched off, so it has to stay the last
    // step. Only the floor that took the game state gives it back.
    seq.AppendCallback(
        [self, mine, home = worldRef()]
        {
            PriceFloor* p = self.Get();
            if (!p) return;
            p->hiddingCandyLevel = false;
            if (engine::Collider* c = p->GetComponent<engine::Collider>()) c->SetEnabled(true);
            if (mine)
                if (World* g = home.Get()) g->SetGameState(GameState::Playing);
        });
    seq.SetTarget(lt);
}

void PriceFloor::TriggerEnter(engine::Collider& other)
{
    if (hiddingCandyLevel) return;
    if (ThreeMatchPassed())
    {
        UnlockItemObject::TriggerEnter(other);
        return;
    }
    if (!CharacterOf(other)) return;
    // The gate: the ring fills over a second, then the puzzle starts.
    engine::FillRenderer* fill = RenderFillpercentage.Get();
    if (fill) fill->GetMaterial().SetFloat(engine::FillRenderer::AngleProperty, 0);
    // An earlier tween, such as the shrink from TriggerExit, would otherwise go on changing the
    // label beside the new one.
    gateTween.Kill();
    ItemCountUI* label = countUI.Get();
    engine::Ref<PriceFloor> self(this);
    engine::Sequence seq = engine::Tweens::Sequence();
    // With a label the puzzle starts 1.5 seconds after entry (0.5 growing, then 1 for the ring),
    // without one after 1 second.
    if (label) seq.Append(engine::DOScale(label->GetTransform(), 1, 0.5f));
    seq.Append(engine::Tweens::Float(0, 360, 1,
                                     [self](float v)
                                     {
                                         if (PriceFloor* p = self.Get())
                                             if (engine::FillRenderer* f = p->RenderFillpercentage.Get())
                                                 f->GetMaterial().SetFloat(
                                                     engine::FillRenderer::AngleProperty, v);
                                     })
                   .SetEase(engine::Ease::Linear));
    // Opens the puzzle by pressing the main form's level button slot, so it needs the world and
    // its form but not this floor.
    seq.AppendCallback(
        [home = worldRef()]
        {
            if (World* gm = home.Get())
                if (WorldMainForm* form = gm->mainform) form->PressSlot(WorldMainForm::LevelButtonSlot, 1);
        });
    // Kept so that TriggerExit and OnDeSpawn can stop the countdown before the puzzle opens.
    gateTween = seq;
}

void PriceFloor::TriggerExit(engine::Collider& other)
{
    if (hiddingCandyLevel) return;
    if (ThreeMatchPassed())
    {
        UnlockItemObject::TriggerExit(other);
        return;
    }
    if (!CharacterOf(other)) return;
    // Killed before the ring is reset below; a running tween would write its own angle over the
    // zero.
    gateTween.Kill();
    if (ItemCountUI* label = countUI.Get()) gateTween = engine::DOScale(label->GetTransform(), 0.8f, 0.5f);
    if (engine::FillRenderer* fill = RenderFillpercentage.Get())
        fill->GetMaterial().SetFloat(engine::FillRenderer::AngleProperty, 0);
}

void PriceFloor::TriggerStay(engine::Collider& other)
{
    // With the gate shut, standing here needs no work: the tween from TriggerEnter drives the
    // ring.
    if (hiddingCandyLevel || !ThreeMatchPassed()) return;
    UnlockItemObject::TriggerStay(other);
}

void PriceFloor::CheckEnough()
{
    // The base goes first because the steps below read isEnough after its check.
    UnlockItemObject::CheckEnough();
    const PriceFloorPoolTransform& guide = priceFloorPoolTransform;
    if (isEnough && guide.GuideIndex >= 0 && guide.GuideKind == PriceFloorPoolTransform::GuideOnPaid &&
        WorldLevel() == 1)
        if (engine::Engine* e = engine::Engine::Current())
        {
            // Several checks may each start one; only the first that finds the guide at this step moves it.
            engine::TimerService::Options options;
            options.owner = this;
            // Copied so that the callback does not read the floor, which may be recycled by then.
            const int step = guide.GuideIndex;
            e->Timers().Register(
                GuideStepDelay, [step] { GuideProgress::Instance().NextGuide(step); }, options);
        }
    // The price is capped before the cast so that the negated amount fits an int: 3000000000 is
    // recorded as -2147483647.
    if (isEnough && unlocksStore)
        AnalyticsEvents::RecordCoinTransfer(CoinTransferType::StoreUnlock,
                                            -static_cast<int>(std::min<std::int64_t>(price, INT32_MAX)));
    CheckCanCreateBuilding();
}

void PriceFloor::CheckCanCreateBuilding()
{
    // Saves on each call, before the test for full payment, so part payments reach this point too.
    if (BuildingProxy* proxy = ProxyManager::Get<BuildingProxy>()) proxy->SaveUnlockData();
    if (!isEnough || m_scheduled) return;
    // Set before the offer because its answer may come later; a further check in between would
    // offer or build a second time.
    m_scheduled = true;
    // A new line whose product is still to be settled offers its price bonus first.
    const World* gm = world();
    ProductChoicePort* products = gm ? gm->ProductChoice() : nullptr;
    if (products && products->ShouldOffer(*gm, unlockItemId))
    {
        // A recycled floor still exists in its pool, so a live reference is not enough and the
        // callback tests recyled as well.
        const engine::Ref<PriceFloor> self(this);
        products->Offer(*gm,
                        [self]
                        {
                            if (PriceFloor* floor = self.Get(); floor && !floor->recyled)
                                floor->PriceEnoughAction();
                        });
        return;
    }
    PriceEnoughAction();
}

void PriceFloor::PriceEnoughAction()
{
    HideUnlockBubble();
    // Copied before DoRecycle because the pool may hand this floor out with another record before
    // the timer fires. The timer holds just the copy and the world.
    const UnlockBuildingData record = unlockBuildingData;
    DoRecycle();
    // The buildings come a moment after the floor went, so that the two do not overlap on screen.
    engine::Engine::Current()->Timers().Register(BuildDelaySeconds,
                                                 [record, home = worldRef()]
                                                 {
                                                     if (World* gm = home.Get())
                                                         gm->CreateUnlockBuilding(record);
                                                 });
    if (unlocksStore)
        AnalyticsEvents::RecordStoreLineUnlockPop(
            unlockItemId, priceFloorPoolTransform.AssetId == 21211 ? "video" : "coin");
}

// Puts the paid amount into the floor's record and copies that over the proxy's entry with the
// same id. With no such entry, none is added.
void PriceFloor::SaveData()
{
    unlockBuildingData.paid = paid;
    if (BuildingProxy* proxy = ProxyManager::Get<BuildingProxy>())
    {
        for (UnlockBuildingData& d : proxy->UnlockBuildings)
            if (d.id == unlockBuildingData.id) d = unlockBuildingData;
        proxy->SaveUnlockData();
    }
}

void PriceFloor::ShowUnlockBubble()
{
    World* gm = world();
    if (!gm) return;
    // Marks whose bubble is up: HideUnlockBubble and SetUnlockBubbleScale act only for this floor,
    // so one floor cannot close or resize another's bubble.
    gm->currentPriceFloor = this;
    gm->ShowBuildingUnlockBubble(priceFloorPoolTransform, placePoint ? *placePoint : GetTransform());
    const PriceFloorPoolTransform& guide = priceFloorPoolTransform;
    // This guide kind moves on as soon as the bubble shows, at any level; the paid kind in
    // CheckEnough waits for a timer and needs level 1.
    if (guide.GuideIndex >= 0 && guide.GuideKind == PriceFloorPoolTransform::GuideOnBubble)
        GuideProgress::Instance().NextGuide(guide.GuideIndex);
}

void PriceFloor::HideUnlockBubble()
{
    World* gm = world();
    if (gm && gm->currentPriceFloor.Get() == this) gm->HideBuildingUnlockBubble();
}

void PriceFloor::SetUnlockBubbleScale()
{
    World* gm = world();
    if (!gm || gm->currentPriceFloor.Get() != this) return;
    Boss* boss = gm->boss();
    if (!boss) return;
    const engine::Vector3 a = boss->GetTransform().GetPosition();
    const engine::Vector3 b = GetTransform().GetPosition();
    // Distance is measured on the ground, without height, and then counted in floor widths; the
    // 0.01 minimum prevents division by zero.
    const float d = std::hypot(a.x - b.x, a.z - b.z);
    const float width = std::max(GetTransform().GetLocalScale().x, 0.01f);
    // The size runs from 1 within one floor width down to 0.5 at three or more. With width 2 and
    // distance 4 it is (3 - 2) * 0.25 + 0.5 = 0.75.
    gm->SetBubbleSize(std::clamp((3 - d / width) * 0.25f, 0.0f, 0.5f) + 0.5f);
}

void PriceFloor::OnDeSpawn(PrefabPoolManager& ppm)
{
    // Stops the ring's countdown, so that a floor back in the pool does not open the puzzle.
    gateTween.Kill();
    // The anchor is removed only if it still points at this floor, since another floor may have
    // registered the same step meanwhile.
    if (priceFloorPoolTransform.GuideIndex >= 0)
        if (const GuideTargets::Anchor* a =
                GuideTargets::Find(GuideTargets::StepName(priceFloorPoolTransform.GuideIndex));
            a && a->node.Get() == &GetTransform())
            GuideTargets::Remove(GuideTargets::StepName(priceFloorPoolTransform.GuideIndex));
    UnlockItemObject::OnDeSpawn(ppm);
}

} // namespace Quindle
