// The free cash gift's timing, its place and its payment.
#include "game/meta/freecash/FreeCashGiftManager.h"

#include <algorithm>
#include <typeinfo>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/text/Decimal.h"
#include "game/core/Constant.h"
#include "game/core/DataSavingHelper.h"
#include "game/core/GameClock.h"
#include "game/core/ProxyManager.h"
#include "game/economy/ItemProxy.h"
#include "game/economy/Rewards.h"
#include "game/economy/UserProxy.h"
#include "game/meta/freecash/FreeCashGiftProxy.h"
#include "game/meta/freecash/FreeCashPriceFloorGift.h"
#include "game/services/ABTestManager.h"
#include "game/services/analytics/AnalyticsEvents.h"
#include "game/world/kernel/UnitCreator.h"
#include "game/world/kernel/World.h"
#include "game/world/kernel/WorldSeat.h"
#include "game/world/level/GameManager.h"
#include "game/world/pads/PriceFloor.h"
#include "game/world/pads/VectorTool.h"

namespace Quindle
{

namespace
{
// Turns two world events into gifts on the floor: the world's start puts back the saved gift or
// tries for a new one, and an unlock restarts a timer that leads to a single spawn attempt once
// the wait is over. What may happen is decided from the state saved in FreeCashGiftProxy, while
// m_gift merely refers to the unit placed in the scene. A spawn picks a floor, places the unit and
// saves its record; the unit later calls back to clear that record, with payment if it was taken
// and without if its floor was unlocked.
bool InGroup()
{
    return ABTestManager::HasFreeCashGiftV350();
}
// Analytics take an int while amounts are 64-bit: 3,000,000,000 is reported as 2,147,483,647 and a
// negative amount as 0. The cash actually paid does not pass through here.
int Clamped(std::int64_t v)
{
    return static_cast<int>(std::clamp<std::int64_t>(v, 0, INT32_MAX));
}
} // namespace

FreeCashGiftProxy* FreeCashGiftManager::Proxy()
{
    return ProxyManager::HasInstance()
               ? ProxyManager::Instance().RetrieveProxy<FreeCashGiftProxy>(FreeCashGiftProxy::RegistryName)
               : nullptr;
}

void FreeCashGiftManager::Awake()
{
    // The delegates are kept as members because OnDestroy has to hand the same ones back to remove
    // the listeners.
    m_started = EventManager::EventDelegate::Bind<&FreeCashGiftManager::OnWorldStarted>(this);
    m_unlocked = EventManager::EventDelegate::Bind<&FreeCashGiftManager::OnUnlock>(this);
    EventManager::Instance().AddEventListener(Constant::Event::GameManagerInitiated, m_started);
    EventManager::Instance().AddEventListener(Constant::Event::OnUnlockAnItem, m_unlocked);
}

void FreeCashGiftManager::OnDestroy()
{
    StopTimer();
    // At shutdown the event manager may already be gone, and then there is nothing to unregister
    // from.
    if (EventManager::HasInstance())
    {
        EventManager::Instance().RemoveEventListener(Constant::Event::GameManagerInitiated, m_started);
        EventManager::Instance().RemoveEventListener(Constant::Event::OnUnlockAnItem, m_unlocked);
    }
}

void FreeCashGiftManager::OnWorldStarted(const EventArgList&)
{
    Init();
}

void FreeCashGiftManager::OnUnlock(const EventArgList&)
{
    StartCountDown();
}

void FreeCashGiftManager::Init()
{
    if (!InGroup()) return;
    FreeCashGiftProxy* proxy = Proxy();
    if (!proxy) return;
    // A saved gift is placed again without touching the spawn count, since it was counted when it
    // first appeared. Returning here also keeps a second gift from being tried for beside it.
    if (const FreeCashGiftItem* saved = proxy->Model().Gift())
    {
        const engine::Vector3 at{static_cast<float>(saved->x), static_cast<float>(saved->y),
                                 static_cast<float>(saved->z)};
        Place(at, saved->Cash.ToInt64(), saved->RelatePriceFloorId);
        return;
    }
    TryCreateFreeCash();
}

void FreeCashGiftManager::StartCountDown()
{
    if (!InGroup()) return;
    FreeCashGiftProxy* proxy = Proxy();
    if (!proxy) return;
    // The old timer goes first, so two unlocks in quick succession leave one timer running. The
    // wait starts over as well: an unlock 100 seconds into the wait means another full 120
    // seconds.
    StopTimer();
    proxy->SetLastUnlockPriceFloorTs(GameClock::NowSeconds());
    engine::TimerService::Options options;
    options.looped = true;
    options.owner = this;
    // The tick holds a Ref and checks it, so a tick that comes after the manager is gone does
    // nothing.
    const engine::Ref<FreeCashGiftManager> self(this);
    CountDown = engine::Engine::Current()->Timers().Register(
        TickSeconds,
        [self]
        {
            if (FreeCashGiftManager* m = self.Get()) m->TryCreateFreeCash();
        },
        options);
}

void FreeCashGiftManager::TryCreateFreeCash()
{
    FreeCashGiftProxy* proxy = Proxy();
    if (!proxy) return;
    const std::int64_t last = proxy->Model().LastUnlockTs(), start = GameClock::WaitStart(last);
    // When the clock gives another start for the wait than the stored one, that start is saved and
    // this try ends; the next try measures from it.
    if (start != last)
    {
        proxy->SetLastUnlockPriceFloorTs(start);
        return;
    }
    // With 119 seconds owed the timer keeps ticking; with 120 the attempt is made.
    if (GameClock::OwedSince(start) < SpawnDelay) return;
    SpawnFreeCash();
    // Stops even when SpawnFreeCash declined, for instance because the player had enough cash. The
    // next countdown then begins with the next unlock.
    StopTimer();
}

PriceFloor* FreeCashGiftManager::ChooseFloor()
{
    World* gm = WorldSeat::Standing();
    if (!gm) return nullptr;
    PriceFloor* best = nullptr;
    for (const auto& ref : gm->PricesFloorList())
    {
        // The exact typeid comparison shuts out classes derived from PriceFloor, which a
        // dynamic_cast would let through. A price below 1 is skipped too, as a gift of no cash
        // would not count as a record.
        PriceFloor* floor = ref.Get();
        // Plain floors only: the guide floors and the other special kinds are left alone.
        if (!floor || typeid(*floor) != typeid(PriceFloor) || !floor->GetGameObject().ActiveInHierarchy() ||
            floor->InitPrice() < 1)
            continue;
        // The <= lets a later floor replace an equal one: of prices 500, 300 and 300 the third
        // floor is chosen.
        if (!best || floor->InitPrice() <= best->InitPrice()) best = floor;
    }
    return best;
}

// Runs through every condition before changing any state, so a declined attempt costs none of the
// level's spawns and leaves the saved record as it was.
void FreeCashGiftManager::SpawnFreeCash()
{
    FreeCashGiftProxy* proxy = Proxy();
    const UserProxy* user = ProxyManager::Get<UserProxy>();
    const ItemProxy* items = ProxyManager::Get<ItemProxy>();
    if (!InGroup() || !proxy || !user || !items) return;
    if (proxy->Model().CurrenLevelHasSpawnCount >= MaxSpawnsPerLevel) return;
    if (user->Level() != 2 && user->Level() != 3) return;
    // One gift at a time: a second one would overwrite the only record there is, and the first
    // could not come back after a restart.
    if (proxy->Model().Gift()) return;
    PriceFloor* floor = ChooseFloor();
    if (!floor) return;
    const engine::Decimal cash = items->ItemDecimalCount(ItemProxy::CashId);
    const std::int64_t price = floor->InitPrice();
    engine::Log::Info("SpawnFreeCash" + cash.ToString() + "===" + std::to_string(price) +
                      "==SpawnFreeCash:" + std::to_string(floor->unlockItemId));
    // Strictly less: with 300 cash and a price of 300 the player can already pay, and no gift
    // comes.
    if (!(cash < engine::Decimal(price))) return;
    // Counted before Place, which reports the count to analytics, so the first gift of a level is
    // reported as number 1.
    proxy->AddCurrentLevelSpawnCount(1);
    BoxCash = price;
    // The free side is found along the building's own axes, and the gift goes there: on a turned building a
    // world axis would put it on a spot nobody tested, behind a wall or off the floor.
    const World* gm = WorldSeat::Standing();
    // The offset d is in the building's axes and is turned into world axes before it is scaled by
    // 3. Without a building root it is used as it stands: {1, 0, 0} puts the gift three units
    // along x from the floor.
    const engine::Vector3 d = VectorTool::GetEmptyPlaceNearBy(gm, floor->GetTransform(), 3);
    const engine::Transform* root = gm ? gm->buildingRoot.Get() : nullptr;
    const engine::Vector3 at =
        floor->GetTransform().GetPosition() + (root ? root->TransformDirection(d) : d) * 3.0f;
    FreeCashPriceFloorGift* gift = Place(at, BoxCash, floor->unlockItemId);
    // The record takes the position the unit really has, so Init puts it back on the same spot. If
    // no unit was made, the intended spot is saved instead.
    const engine::Vector3 placed = gift ? gift->GetTransform().GetPosition() : at;
    proxy->SetCurrenShowGift(
        FreeCashGiftItem{floor->unlockItemId, placed.x, placed.y, placed.z, engine::Decimal(BoxCash)});
    StopTimer();
}

FreeCashPriceFloorGift* FreeCashGiftManager::Place(engine::Vector3 position, std::int64_t cash,
                                                   int priceFloorId)
{
    World* gm = WorldSeat::Standing();
    FreeCashPriceFloorGift* gift = UnitCreator::Instance().CreateUnit<FreeCashPriceFloorGift>(
        FreeCashPriceFloorGift::AssetId, gm ? gm->buildingRoot.Get() : nullptr, position, {}, {1, 1, 1},
        false, true);
    // Assigned before the null check, so a failed creation does not leave m_gift pointing at an
    // earlier gift.
    m_gift = gift;
    if (!gift) return nullptr;
    gift->onInit(cash, priceFloorId);
    // A gift brought back by Init passes here too, so it is reported as shown again, with the
    // count it already had.
    if (const FreeCashGiftProxy* proxy = Proxy())
        AnalyticsEvents::RecordFreeCashShow(proxy->Model().CurrenLevelHasSpawnCount, Clamped(cash));
    return gift;
}

void FreeCashGiftManager::StopTimer()
{
    if (CountDown) CountDown->Cancel();
    // Dropping the handle is what makes Counting() false; without a timer the whole call does
    // nothing.
    CountDown.reset();
}

// Shared by both ways a gift ends. It leaves the claim count alone, so a gift lost to its floor's
// unlock is not counted as claimed; PayGift adds that itself.
void FreeCashGiftManager::ClaimFreeCash()
{
    m_gift = nullptr;
    if (FreeCashGiftProxy* proxy = Proxy()) proxy->SetCurrenShowGift(std::nullopt);
}

void FreeCashGiftManager::PayGift(std::int64_t cash)
{
    FreeCashGiftProxy* proxy = Proxy();
    // Both counts are read before the claim is added, so the final report carries the claims made
    // before this one: 0 for the first gift of a level.
    const int spawned = proxy ? proxy->Model().CurrenLevelHasSpawnCount : 0;
    const int claimed = proxy ? proxy->Model().CurrentLevelClaimCount : 0;
    AnalyticsEvents::RecordCoinAddPopClickSuccess(FreeCashPriceFloorGift::Source, Clamped(cash));
    // The gift's record cleared and its claim counted before the cash is credited and saved, in one write.
    ClaimFreeCash();
    if (proxy) proxy->AddCurrentLevelClaimCount(1);
    // The run's total grows only when Give reports success.
    if (cash > 0 && Rewards::Give(Rewards::CashRow, cash, CoinTransferType::BoxOfCash)) m_paid += cash;
    AnalyticsEvents::RecordFreeCashGet(spawned, Clamped(cash), claimed);
    // The proxy's saves are debounced, so without this flush the cleared record and the new cash
    // could still be unwritten when the game is killed.
    if (DataSavingHelper::HasInstance()) DataSavingHelper::Instance()->FlushAll();
}

void FreeCashGiftManager::EnterNewLevel()
{
    // The countdown belongs to the level being left; a timer left running would go on trying in
    // the new one.
    StopTimer();
    m_gift = nullptr;
    if (FreeCashGiftProxy* proxy = Proxy()) proxy->ResetData();
}

} // namespace Quindle
