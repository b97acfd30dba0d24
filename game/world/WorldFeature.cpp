// The idle world's slots on the main screen, the joins of its parts that include each other in neither way
// (the boosts and the lines, the agents and their upgrades), its parts of the run report and its test hooks.
#include "game/world/WorldFeature.h"

#include <cstdlib>
#include <string>
#include <utility>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/time/Time.h"
#include "engine/ui/UIFactory.h"
#include "game/core/GameRegistry.h"
#include "game/core/ProxyManager.h"
#include "game/core/TestHookList.h"
#include "game/datatables/DRItem.h"
#include "game/economy/GameOfflineManager.h"
#include "game/economy/UserProxy.h"
#include "game/services/ads/AdHooks.h"
#include "game/ui/MainFormSlots.h"
#include "game/ui/UIComponentExtend.h"
#include "game/world/PlayingWorld.h"
#include "game/world/WorldJoins.h"
#include "game/world/agents/aiporter/AIPorter.h"
#include "game/world/agents/aiporter/AiPorterLeader.h"
#include "game/world/agents/forms/UICommonUpgradeItem.h"
#include "game/world/agents/megaoverseer/MegaOverseer.h"
#include "game/world/agents/overseer/Overseer.h"
#include "game/world/agents/overseer/OverseerLeader.h"
#include "game/world/agents/overseer/OverseerPlatform.h"
#include "game/world/boosts/AutoCollectSlot.h"
#include "game/world/boosts/BoxOfCash.h"
#include "game/world/boosts/BoxOfFloor.h"
#include "game/world/boosts/DoubleRevenueButton.h"
#include "game/world/boosts/DoubleRevenueSlot.h"
#include "game/world/boosts/EarnOfflineNotice.h"
#include "game/world/boosts/SelectProducManager.h"
#include "game/world/boosts/forms/AutoCollectCashUI.h"
#include "game/world/boosts/forms/EarnOfflineDialog.h"
#include "game/world/kernel/RewardedPropsManager.h"
#include "game/world/kernel/UnitCreator.h"
#include "game/world/kernel/WorldMainForm.h"
#include "game/world/kernel/WorldSeat.h"
#include "game/world/kernel/WorldServices.h"
#include "game/world/level/LevelIncomeManager.h"
#include "game/world/lines/CBeltCManager.h"
#include "game/world/lines/CBeltUpgradeSlot.h"
#include "game/world/lines/ClientOrder.h"
#include "game/world/lines/ConveyorBelt.h"
#include "game/world/lines/GoodsStorage.h"
#include "game/world/lines/LineKinds.h"
#include "game/world/lines/SettlementClerk.h"
#include "game/world/lines/Treasury.h"
#include "game/world/lines/Worker.h"
#include "game/world/media/SoundManager.h"
#include "game/world/pads/PriceFloor.h"
#include "game/world/player/Boss.h"
#include "game/world/player/Joystick.h"
#include "game/world/stores/StoreUnits.h"
#include <nlohmann/json.hpp>

namespace Quindle
{

namespace
{
// The world's three buttons: the belts' upgrade in the right column after the store, then the double revenue
// and the automatic collecting.
constexpr int BeltUpgradeSlotOrder = 100;
constexpr int DoubleRevenueSlotOrder = 110;
constexpr int AutoCollectSlotOrder = 120;

// The components that live for the whole run, on the entry object.
void AddToEntry(engine::GameObject& entry)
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

// The new line's price bonus as a paid price floor asks it: the boosts' chooser.
class ProductChoiceServed final : public ProductChoicePort
{
public:
    bool ShouldOffer(const World& world, int priceFloorId) override
    {
        SelectProducManager* products = SelectProducManager::Instance();
        return products && products->CheckShouldShowProductSecectDialog(world, priceFloorId);
    }
    void Offer(const World& world, std::function<void()> continuation) override
    {
        if (SelectProducManager* products = SelectProducManager::Instance())
            products->ShowSelectProductDialog(world, std::move(continuation));
    }
};

// The main screen's double revenue as the gold floors ask it: its button standing on the screen, and in the
// using state.
class DoubleRevenueServed final : public DoubleRevenuePort
{
public:
    bool InUse(const World& world) const override
    {
        const DoubleRevenueSlot* slot = DoubleRevenueSlot::OfWorld(&world);
        const DoubleRevenueButton* button = slot ? slot->Button() : nullptr;
        return button && button->State() == DoubleRevenueButtonState::Using;
    }
    bool Offered(const World& world) const override
    {
        const DoubleRevenueSlot* slot = DoubleRevenueSlot::OfWorld(&world);
        return slot && slot->GetGameObject().ActiveInHierarchy();
    }
    void Show(const World& world) const override
    {
        if (DoubleRevenueSlot* slot = DoubleRevenueSlot::OfWorld(&world)) slot->Show();
    }
};

// The makers of the overseers' parts, and the hooks that the ads manager's screens call into the world.
void WireBoosts()
{
    // Each clerk's overseer platform, at its birth point (the clerk recycles it with itself).
    UnitCreator::Instance().SetMaker(
        MadeUnit::OverseerPlatform,
        [](UnitCreator& creator, World*, engine::Transform* parent, engine::Vector3 position) {
            return creator.CreateUnit(OverseerPlatform::AssetId, parent, position, {}, {1, 1, 1}, true, true);
        });
    UnitCreator::Instance().SetMaker(
        MadeUnit::OverseerLeader,
        [](UnitCreator& creator, World*, engine::Transform* parent, engine::Vector3 position) {
            return creator.CreateUnit(OverseerLeader::AssetId, parent, position, {}, {1, 1, 1}, true, true);
        });
    AdHooks::StopBossMoving() = []
    {
        if (Joystick* joystick = Joystick::Existing()) joystick->StopBossMoving();
    };
    AdHooks::ThrowDiamondsAtBoss() = []
    {
        World* gm = WorldSeat::Standing();
        if (Boss* boss = gm ? gm->boss() : nullptr)
            boss->ThrowSomeDiamondsTo(boss->GetTransform().GetPosition());
    };
    // After the advert of the paused warning every worker of every line standing in the world gets its
    // advert speed-up (a sleeper is slapped awake); a line not built yet, or hidden, has nobody to speed up.
    AdHooks::SpeedUpWorkers() = []
    {
        World* gm = WorldSeat::Standing();
        if (!gm) return;
        for (ConveyorBelt* belt : gm->Registry().Units<ConveyorBelt>())
        {
            if (!belt->GetGameObject().ActiveInHierarchy()) continue;
            for (const engine::Ref<Worker>& w : belt->Workers())
                if (Worker* worker = w.Get()) worker->ChangeSpeedUpAdExpV512();
        }
    };
}

// The sounds a world object makes only while the player can see it (the helicopter, the slap hands, the
// clerk's truck): the standing world's camera says what is on screen, and with no world standing nothing is.
void WireSounds()
{
    SoundManager::SetOnScreenTest(
        [](const engine::Transform& node)
        {
            const World* gm = WorldSeat::Standing();
            return gm && gm->IsInView(node);
        });
}

// The run report's part of the boosts: what runs now, for headless runs and their checks.
nlohmann::json BoostsReport(const World& world)
{
    nlohmann::json out;
    RewardedPropsManager* props = RewardedPropsManager::Instance();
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
    out["floorBoxClaimed"] = BoxOfFloor::IsClaimed(user ? user->Level() : 1);
    // What the boosts paid: the first settlement's last sale and its last one under double revenue, the
    // boxes of cash taken with what their amounts came from, the sleepers the overseers woke, and the
    // offline dialog's showings and payments.
    if (SettlementClerk* clerk = LineKinds::FirstClerk(&world))
        if (const Treasury* pile = clerk->treasury.Get())
        {
            const auto sale = [](const Treasury::Sale& s)
            {
                return s.taken ? nlohmann::json{{"price", s.price.ToString()}, {"paid", s.paid.ToString()}}
                               : nlohmann::json();
            };
            out["lastSale"] = sale(pile->LastSale());
            out["lastDoubledSale"] = sale(pile->LastDoubledSale());
        }
    nlohmann::json taken = nlohmann::json::array();
    for (const BoxOfCash::Payout& p : BoxOfCash::Payouts)
        taken.push_back({{"paid", p.paid},
                         {"production", p.production},
                         {"unclaimedBefore", p.unclaimed},
                         {"free", p.free},
                         {"from", p.from}});
    out["cashBoxesTaken"] = taken;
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
}

nlohmann::json MegaReport(const World& world)
{
    nlohmann::json out;
    const World* gm = &world;
    const std::vector<MegaOverseer*> megas =
        gm ? gm->Registry().Units<MegaOverseer>() : std::vector<MegaOverseer*>{};
    int slaps = 0;
    for (const MegaOverseer* m : megas)
        slaps += m->slapWorkerCount;
    out["megaOverseers"] = megas.size();
    out["megaOverseerSlaps"] = slaps;
    return out;
}

// The floor's client order: what its visitor is doing, what it wants and what it has.
nlohmann::json ClientOrderReport(const World& world)
{
    nlohmann::json out;
    const World* gm = &world;
    const ClientOrder* order = gm ? gm->Registry().Single<ClientOrder>() : nullptr;
    out["placed"] = order != nullptr;
    if (!order) return out;
    out["phase"] = order->Phase();
    nlohmann::json goods = nlohmann::json::array();
    for (std::size_t i = 0; i < order->orderGoods.size(); ++i)
        goods.push_back({{"item", order->orderGoods[i]->Id()},
                         {"delivered", order->orderCounts[i]},
                         {"wanted", order->orderTotal[i]}});
    out["goods"] = goods;
    out["secondsLeft"] = order->orderTime;
    out["rewardTaken"] = order->RewardTaken();
    return out;
}
// The world's hooks wait this many frames once it plays: the lift brings the character in and the lines come
// in as the world loads.
constexpr int SettleFrames = 300;

// "line-manager": the character steps beside the floor's first line manager once the world plays, as a
// player who walked there would: he cheers and opens his screen after his second.
TestHook LineManagerHook()
{
    TestHook hook;
    hook.name = "line-manager";
    hook.start = [](std::string_view) -> TestHook::Step
    {
        return [waited = 0]() mutable
        {
            World* gm = WorldSeat::Standing();
            if (!gm || gm->gameState() != GameState::Playing || !gm->boss()) return false;
            // The floor is given a few seconds, then the hook gives up when it has no line manager.
            if (++waited < SettleFrames) return false;
            const auto managers = gm->Registry().Units<CBeltCManager>();
            if (managers.empty())
            {
                engine::Log::Warning("Test hook: this floor has no line manager to walk to");
                return true;
            }
            engine::Log::Info("Test hook: the character walks to the line manager");
            const engine::Transform& him = managers.front()->GetTransform();
            gm->boss()->GetTransform().SetPosition(him.GetPosition() - him.Forward() * 0.8f);
            return true;
        };
    };
    return hook;
}

// "unlock-pad:ID": the floor is given its start (the lift, the stories, the treasure box) before the open pad
// ID is paid, as the player who walked onto it with the cash would: its buildings, the pads it opens and its
// guides.
TestHook UnlockPadHook()
{
    TestHook hook;
    hook.name = "unlock-pad:";
    hook.takesArgument = true;
    hook.start = [](std::string_view argument) -> TestHook::Step
    {
        const std::string id(argument);
        char* end = nullptr;
        const long pad = std::strtol(id.c_str(), &end, 10);
        if (id.empty() || !end || *end != 0 || pad <= 0 || pad >= 100000) return {};
        return [pad = static_cast<int>(pad), waited = 0]() mutable
        {
            World* gm = WorldSeat::Standing();
            if (!gm || gm->gameState() != GameState::Playing || !gm->boss()) return false;
            if (++waited < SettleFrames) return false;
            PriceFloor* floor = gm->GetPriceFloorByID(pad);
            if (!floor)
            {
                engine::Log::Warning("Test hook: pad " + std::to_string(pad) + " is not open on this floor");
                return true;
            }
            engine::Log::Info("Test hook: pad " + std::to_string(pad) + " is paid at frame " +
                              std::to_string(engine::Time::FrameCount()));
            floor->PriceEnoughAction();
            return true;
        };
    };
    return hook;
}

// "porter-leader": once the floor has settled, the player stands still beside the porters' leader of the
// recruitment building with the leader's upgrade screen open, as for a player who walked there; after a hire
// the porter who joined is in sight.
TestHook PorterLeaderHook()
{
    TestHook hook;
    hook.name = "porter-leader";
    hook.start = [](std::string_view) -> TestHook::Step
    {
        return [waited = 0]() mutable
        {
            World* gm = PlayingWorld();
            if (!gm || gm->gameState() != GameState::Playing || !gm->boss() || !gm->mainform) return false;
            if (++waited < SettleFrames) return false;
            const std::vector<AiPorterLeader*> leaders = gm->Registry().Units<AiPorterLeader>();
            if (leaders.empty())
            {
                engine::Log::Warning("Test hook: this floor has no porters' leader");
                return true;
            }
            engine::Log::Info("Test hook: the player stands by the porters' leader");
            gm->boss()->SetVelocity({});
            const engine::Transform& leader = leaders.front()->GetTransform();
            gm->boss()->GetTransform().SetPosition(leader.GetPosition() - leader.Forward() * 1.5f);
            UIComponentExtend::OpenIfBuilt(AiPorterLeader::UpgradeFormId);
            return true;
        };
    };
    return hook;
}

void AddTestHooks(TestHookList& hooks)
{
    hooks.Add(LineManagerHook());
    hooks.Add(UnlockPadHook());
    hooks.Add(PorterLeaderHook());
    hooks.Once(
        "auto-collect-offer", TestHookGate::World, [] { return PlayingWorld() != nullptr; },
        []
        {
            engine::Log::Info("Test hook: the automatic collecting's offer drifts down the screen");
            if (AutoCollectSlot* slot = AutoCollectSlot::Of(PlayingWorld()->mainform)) slot->ShowOffer();
        });
}
} // namespace

void WorldFeature::Register(GameRegistry& registry)
{
    registry.AddToEntry(&AddToEntry);
    MainFormSlotList& slots = registry.Get<MainFormSlotList>();
    slots.Add(BeltUpgradeSlotOrder, &CBeltUpgradeSlot::Desc);
    slots.Add(DoubleRevenueSlotOrder, &DoubleRevenueSlot::Desc);
    slots.Add(AutoCollectSlotOrder, &AutoCollectSlot::Desc);
    WorldJoins& joins = registry.Get<WorldJoins>();
    joins.Wire("boosts", &WireBoosts);
    joins.Wire("sounds in view", &WireSounds);
    WorldServices& services = registry.Get<WorldServices>();
    services.doubleRevenue = std::make_shared<DoubleRevenueServed>();
    services.productChoice = std::make_shared<ProductChoiceServed>();
    services.report["boosts"] = &BoostsReport;
    services.report["mega"] = &MegaReport;
    services.report["clientOrder"] = &ClientOrderReport;
    AddTestHooks(registry.Get<TestHookList>());
}

} // namespace Quindle
