// The boosts' start-up wiring.
#include "game/startup/BoostsWiring.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/UIFactory.h"
#include "game/core/GameRegistry.h"
#include "game/core/ProxyManager.h"
#include "game/economy/GameOfflineManager.h"
#include "game/economy/UserProxy.h"
#include "game/services/ads/AdHooks.h"
#include "game/world/Joystick.h"
#include "game/world/Treasury.h"
#include "game/world/WorldWiring.h"
#include "game/world/agents/aiporter/AIPorter.h"
#include "game/world/agents/boss/Boss.h"
#include "game/world/agents/overseer/Overseer.h"
#include "game/world/agents/overseer/OverseerLeader.h"
#include "game/world/agents/overseer/OverseerPlatform.h"
#include "game/world/boosts/BoxOfCash.h"
#include "game/world/boosts/BoxOfFloor.h"
#include "game/world/boosts/DoubleRevenueButton.h"
#include "game/world/boosts/DoubleRevenueSlot.h"
#include "game/world/boosts/EarnOfflineNotice.h"
#include "game/world/boosts/Recruitment.h"
#include "game/world/boosts/RewardedPropsManager.h"
#include "game/world/boosts/forms/AutoCollectCashUI.h"
#include "game/world/boosts/forms/EarnOfflineDialog.h"
#include "game/world/kernel/UnitCreator.h"
#include "game/world/kernel/WorldMainForm.h"
#include "game/world/kernel/WorldServices.h"
#include "game/world/level/GameManager.h"
#include "game/world/level/LevelIncomeManager.h"
#include "game/world/lines/GoodsStorage.h"
#include "game/world/lines/LineKinds.h"
#include "game/world/lines/SettlementClerk.h"
#include "game/world/stores/StoreUnits.h"
#include <nlohmann/json.hpp>

namespace Quindle
{

// Plugs the boosts into the rest of the game by registering functions that other code calls later.
// Entry registers the automatic-collecting template and adds the offline components, Report adds a
// "boosts" section to the run report, and Wire fills the unit makers, the WorldWiring slots and
// the advert hooks. Functions that need the level look up GameManager each time they run, and do
// nothing or return null without one, so registering them does not need a level to be loaded.
void BoostsWiring::Entry(engine::GameObject& entry)
{
    // The main screen's automatic-collecting offer, instantiated on the form when it is due.
    engine::ui::RegisterUITemplate(AutoCollectCashUI::TemplatePath,
                                   [](engine::GameObject& root)
                                   {
                                       root.SetLayer(5);
                                       AutoCollectCashUI::BuildLayout(root);
                                   });
    entry.AddComponent<GameOfflineManager>();
    entry.AddComponent<EarnOfflineNotice>();
}

namespace
{
// Places a porter for a limited time. The steps are to take back the former one, create the new
// one at a storage, mark and initialise it, record it as the office's latest, and start the timer
// that returns it.
void GrantRewardBoxPorter(Recruitment& recruitment)
{
    GameManager* gm = GameManager::Instance();
    if (!gm) return;
    // The former porter goes back before the new one is made, so grants do not pile up. If the
    // creation below fails, the former one has still gone.
    recruitment.RecycleLatestRewordAiPorter();
    // Beside the floor's first storage, else at the building.
    const std::vector<GoodsStorage*> storages = gm->Registry().Units<GoodsStorage>();
    // TransformPoint applies the offset in the storage's own space, so the porter stands on the
    // same side of it however the storage is turned.
    const engine::Vector3 at =
        !storages.empty() ? storages.front()->GetTransform().TransformPoint(Recruitment::GrantedOffset)
                          : recruitment.GetTransform().GetPosition();
    auto* porter = UnitCreator::Instance().CreateUnit<AIPorter>(StoreUnits::AIPorter, gm->buildingRoot.Get(),
                                                                at, {}, {1, 1, 1}, false, true);
    if (!porter) return;
    // Set before InitAIPorter, so the flag already holds while the porter is being initialised.
    porter->IsRewardBoxAiPorter = true;
    porter->InitAIPorter(Recruitment::RewardBoxPorterIndex, true);
    recruitment.LatestRewordBoxAIPorter = porter;
    // The timer outlives this call, and office or porter may be destroyed before it fires, so it
    // keeps references it can test rather than raw pointers.
    const engine::Ref<Recruitment> office(&recruitment);
    const engine::Ref<AIPorter> granted(porter);
    engine::TimerService::Options options;
    options.owner = &recruitment;
    // Only the porter this grant placed goes back (a later box may have granted another).
    engine::Engine::Current()->Timers().Register(
        Recruitment::porpCreatMenStayTime,
        [office, granted]
        {
            Recruitment* r = office.Get();
            // The middle test matters when both porters are gone: two null pointers would compare
            // equal and pass for a match. If a later grant has put porter B in the field, the
            // timer of porter A finds B there and leaves it alone.
            if (r && granted.Get() && r->LatestRewordBoxAIPorter.Get() == granted.Get())
                r->RecycleLatestRewordAiPorter();
        },
        options);
}

// The first settlement is whichever clerk LineKinds::Clerks lists first. Null means no level or no
// clerk, and each caller here tests for it.
SettlementClerk* FirstClerk()
{
    GameManager* gm = GameManager::Instance();
    if (!gm) return nullptr;
    const std::vector<SettlementClerk*> clerks = LineKinds::Clerks(*gm);
    return clerks.empty() ? nullptr : clerks.front();
}
} // namespace

// Only stores the function; the figures are gathered when it is called, so they show the state at
// that moment.
void BoostsWiring::Report(GameRegistry& registry)
{
    // The run report's part of the boosts: what runs now, for headless runs and their checks.
    registry.Get<WorldServices>().report["boosts"] = [](const World& world)
    {
        nlohmann::json out;
        RewardedPropsManager* props = RewardedPropsManager::Instance();
        // Without a props manager both flags are reported as false instead of being left out, so
        // their keys are there either way.
        const auto active = [props](RewardedPropsEventType t)
        { return props && props->IsRewardedPropsEventActive(t); };
        out["doubleRevenue"] = active(RewardedPropsEventType::DoubleRevenue);
        out["autoCollect"] = active(RewardedPropsEventType::AutoCollectMoney);
        out["overseersOnPatrol"] = Overseer::OverSeerGoOnPatrolNum;
        const World* gm = &world;
        int boxes = 0;
        if (gm)
            for (BoxOfCash* box : gm->Registry().Units<BoxOfCash>())
                if (!box->IsLeaving()) ++boxes;
        out["boxesOfCash"] = boxes;
        const UserProxy* user = ProxyManager::Get<UserProxy>();
        // With no user data yet, the claim is looked up for level 1.
        out["floorBoxClaimed"] = BoxOfFloor::IsClaimed(user ? user->Level() : 1);
        // What the boosts paid: the first settlement's last sale and its last one under double revenue, the
        // boxes of cash taken with what their amounts came from, the sleepers the overseers woke, and the
        // offline dialog's showings and payments.
        if (SettlementClerk* clerk = FirstClerk())
            if (const Treasury* pile = clerk->treasury.Get())
            {
                // A sale that was not taken becomes null, which a check can tell apart from a sale
                // that paid zero. If there is no clerk or no pile, both sale keys are missing
                // altogether.
                const auto sale = [](const Treasury::Sale& s)
                {
                    return s.taken
                               ? nlohmann::json{{"price", s.price.ToString()}, {"paid", s.paid.ToString()}}
                               : nlohmann::json();
                };
                out["lastSale"] = sale(pile->LastSale());
                out["lastDoubledSale"] = sale(pile->LastDoubledSale());
            }
        // Made an array from the start, so no boxes taken is written as [] and not as null.
        nlohmann::json taken = nlohmann::json::array();
        for (const BoxOfCash::Payout& p : BoxOfCash::Payouts)
            taken.push_back({{"paid", p.paid},
                             {"production", p.production},
                             {"unclaimedBefore", p.unclaimed},
                             {"free", p.free},
                             {"from", p.from}});
        out["cashBoxesTaken"] = taken;
        // This and the payouts and offline figures are static records of their classes, not read
        // from the world passed in.
        out["overseerWokeWorkers"] = Overseer::WorkersWoken;
        const EarnOfflineDialog::Showings& offline = EarnOfflineDialog::Record;
        out["offline"] = {{"opened", offline.opened},
                          {"payments", offline.payments},
                          {"paid", offline.paid},
                          {"reward", offline.reward},
                          {"awaySeconds", offline.awaySeconds},
                          {"earned", offline.earned},
                          {"playedSeconds", offline.playedSeconds}};
        return out;
    };
}

// None of the functions stored here captures anything, so they hold on to neither this wiring nor
// a level, and each finds the current objects when called.
void BoostsWiring::Wire(WorldWiring& wiring)
{
    // Each clerk's overseer platform, at its birth point (the clerk recycles it with itself).
    UnitCreator::Instance().SetMaker(
        MadeUnit::OverseerPlatform,
        [](UnitCreator& creator, World*, engine::Transform* parent, engine::Vector3 position) {
            return creator.CreateUnit(OverseerPlatform::AssetId, parent, position, {}, {1, 1, 1}, true, true);
        });
    // Made like the platform, from the leader's own asset. The World argument goes unused, as
    // parent and position are enough to place the unit.
    UnitCreator::Instance().SetMaker(
        MadeUnit::OverseerLeader,
        [](UnitCreator& creator, World*, engine::Transform* parent, engine::Vector3 position) {
            return creator.CreateUnit(OverseerLeader::AssetId, parent, position, {}, {1, 1, 1}, true, true);
        });
    // The recruitment office's leader-sent mega overseer starts in front of the first settlement's leader.
    wiring.OverseerLeader = []() -> engine::Transform*
    {
        GameManager* gm = GameManager::Instance();
        if (!gm) return nullptr;
        // Takes the first leader found, not strictly the first clerk's: if the first clerk has
        // none and the second has one, the second's is returned. Null means no clerk has a leader.
        for (SettlementClerk* clerk : LineKinds::Clerks(*gm))
            if (TUnit* leader = clerk->GetOverseerLeader()) return &leader->GetTransform();
        return nullptr;
    };
    // Automatic collecting: each clerk's pile shows its helper and is swept once; the sales meanwhile go
    // straight to the wallet.
    wiring.AutoCollect = [](bool on)
    {
        GameManager* gm = GameManager::Instance();
        if (!gm) return;
        for (SettlementClerk* clerk : LineKinds::Clerks(*gm))
        {
            clerk->ShowOrHideAutoCollectCashObj(on);
            // The sweep happens only when switching on; switching off just hides the helper. A
            // clerk without a pile still has its helper switched.
            if (Treasury* pile = clerk->treasury.Get(); pile && on) pile->AutoCollectCash();
        }
    };
    // The recruitment office's reward box waits for a line with workers; its overseer is the office's own
    // mega overseer, and its porter carries goods to the truck for three minutes, then goes back into the
    // office.
    wiring.AnyBeltWorking = &Overseer::AnyBeltToServe;
    // Set along with RewardGrant below, which is what carries out the porter grant; the two belong
    // together.
    wiring.GrantsPorters = true;
    wiring.RewardGrant = [](Recruitment& recruitment, ProductSystemRewardDialog::RewardType type)
    {
        // Other reward types pass through here without effect.
        if (type == ProductSystemRewardDialog::RewardType::AIPorter) GrantRewardBoxPorter(recruitment);
    };
    // Narrowed to float, which keeps about seven significant digits, so a larger total reaches the
    // caller rounded.
    wiring.TotalProductiveEfficiency = []
    { return static_cast<float>(LevelIncomeManager::GetTotalProductiveEffiency()); };
    // Returns null without a level or a clerk, so the caller has to test the result.
    wiring.FirstCashier = []() -> engine::Transform*
    {
        SettlementClerk* clerk = FirstClerk();
        return clerk ? &clerk->GetTransform() : nullptr;
    };
    // Touches the first clerk alone, as does the removal below, whereas AutoCollect goes through
    // every clerk.
    wiring.ResetFirstCashierAutoCash = []
    {
        if (SettlementClerk* clerk = FirstClerk()) clerk->ResetAutoCashAppearTime();
    };
    wiring.RemoveFirstCashierAutoCash = []
    {
        if (SettlementClerk* clerk = FirstClerk()) clerk->RemoveAutoCash();
    };
    // Reads the button's own state, while the report's doubleRevenue asks RewardedPropsManager. A
    // missing slot or button counts as not in use.
    wiring.DoubleRevenueInUse = []
    {
        const DoubleRevenueSlot* slot = DoubleRevenueSlot::Current();
        const DoubleRevenueButton* button = slot ? slot->Button() : nullptr;
        return button && button->State() == DoubleRevenueButtonState::Using;
    };
    wiring.ShowDoubleGoldFloors = [](bool show)
    {
        GameManager* gm = GameManager::Instance();
        if (!gm) return;
        // The same value goes to each clerk, so one call shows or hides all the floors together.
        for (SettlementClerk* clerk : LineKinds::Clerks(*gm))
            clerk->ShowOrHideDoubleGoldFloor(show);
    };
    // The call returns the hook itself by reference, and the assignment puts this function in it.
    // With no joystick there is nothing to stop.
    AdHooks::StopBossMoving() = []
    {
        if (Joystick* joystick = Joystick::Existing()) joystick->StopBossMoving();
    };
    AdHooks::ThrowDiamondsAtBoss() = []
    {
        GameManager* gm = GameManager::Instance();
        // A missing level and a missing boss both end as a null boss, so one test covers them. The
        // target is the position where the boss stands when the hook runs.
        if (Boss* boss = gm ? gm->boss() : nullptr)
            boss->ThrowSomeDiamondsTo(boss->GetTransform().GetPosition());
    };
}

} // namespace Quindle
