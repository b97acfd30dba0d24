// The production lines' place in the world controller's lists and hooks.
#include "game/world/lines/LineKinds.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "game/core/Constant.h"
#include "game/core/EventManager.h"
#include "game/core/GuideProgress.h"
#include "game/core/ProxyManager.h"
#include "game/economy/UserProxy.h"
#include "game/world/kernel/CashBoxOffer.h"
#include "game/world/kernel/PlayerContact.h"
#include "game/world/kernel/UnitRegistry.h"
#include "game/world/kernel/World.h"
#include "game/world/kernel/WorldMainForm.h"
#include "game/world/lines/CBeltCManager.h"
#include "game/world/lines/CBeltManager.h"
#include "game/world/lines/ConveyorBelt.h"
#include "game/world/lines/GearSettlementPart.h"
#include "game/world/lines/GoodsStorage.h"
#include "game/world/lines/LineReport.h"
#include "game/world/lines/SettlementClerk.h"
#include "game/world/lines/Treasury.h"
#include "game/world/lines/Worker.h"

namespace Quindle
{

namespace
{

void OnClerkCreated(World& gm, SettlementClerk&)
{
    if (gm.mainform) gm.mainform->RefreshSlot("TreasureBox");
    // The floor's progress bar shows once the floor has its settlement.
    gm.CheckLevelProgress();
    const UserProxy* user = ProxyManager::Get<UserProxy>();
    const int level = user ? user->Level() : 1;
    const char* key = level == 2   ? Constant::Setting::HasBoxOfFloorLevel2
                      : level == 3 ? Constant::Setting::HasBoxOfFloorLevel3
                                   : nullptr;
    if (!key) return;
    ProxyManager::Settings().SetBool(key, true);
    EventManager::Instance().NotifyEvent(Constant::Event::BoxFloorChange);
}

void OnWorkerCreated(World&, Worker& worker)
{
    engine::Engine* e = engine::Engine::Current();
    if (!e) return;
    engine::Ref<Worker> ref(&worker);
    engine::TimerService::Options options;
    options.owner = &worker;
    e->Timers().Register(
        0.5f,
        [ref]
        {
            if (Worker* w = ref.Get()) GuideProgress::Instance().OnCreateWork(w->buildingId);
        },
        options);
}

} // namespace

void LineKinds::Register()
{
    // A new belt counts towards the floor's progress at once (the bar shows from the first line on).
    // A line that has a manager on this floor gets him beside it.
    UnitKinds::Define<ConveyorBelt>(false,
                                    [](World& gm, ConveyorBelt& belt)
                                    {
                                        gm.CheckStartAutoCollect();
                                        gm.CheckLevelProgress();
                                        CBeltCManager::ComeTo(belt);
                                    });
    UnitKinds::Define<Worker>(false, OnWorkerCreated);
    UnitKinds::Define<GoodsStorage>();
    UnitKinds::Define<SettlementClerk>(false, OnClerkCreated);
    UnitKinds::Define<GearSettlementPart>();
    UnitKinds::Define<CarMakingPart>(true);
    UnitKinds::Define<CBeltManager>();
    UnitKinds::Define<CBeltCManager>();
    // The belts as posts whose workers may doze: the character's sleep music asks them.
    UnitKinds::Define<DozingPost>();
    // The clerks as posts of their own cash gifts: a spot that offers a box of cash holds the first one back.
    UnitKinds::Define<CashGiftPost>();
    UnitKinds::Report("lines", [](const World& world) { return LineReport::Build(world); });
}

std::vector<ConveyorBelt*> LineKinds::Belts(const World& gm)
{
    return gm.Registry().Units<ConveyorBelt>();
}

std::vector<GoodsStorage*> LineKinds::Storages(const World& gm)
{
    return gm.Registry().Units<GoodsStorage>();
}

std::vector<SettlementClerk*> LineKinds::Clerks(const World& gm)
{
    return gm.Registry().Units<SettlementClerk>();
}

std::vector<GearSettlementPart*> LineKinds::MakingParts(const World& gm)
{
    return gm.Registry().Units<GearSettlementPart>();
}

engine::Transform* LineKinds::FirstOverseerLeader(const World& gm)
{
    for (SettlementClerk* clerk : Clerks(gm))
        if (TUnit* leader = clerk->GetOverseerLeader()) return &leader->GetTransform();
    return nullptr;
}

SettlementClerk* LineKinds::FirstClerk(const World* world)
{
    if (!world) return nullptr;
    const std::vector<SettlementClerk*> clerks = Clerks(*world);
    return clerks.empty() ? nullptr : clerks.front();
}

void LineKinds::AutoCollect(const World& world, bool on)
{
    for (SettlementClerk* clerk : Clerks(world))
    {
        clerk->ShowOrHideAutoCollectCashObj(on);
        if (Treasury* pile = clerk->treasury.Get(); pile && on) pile->AutoCollectCash();
    }
}

} // namespace Quindle
