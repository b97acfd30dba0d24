// The starting coin pile.
#include "game/world/level/InitCoinPlace.h"

#include <algorithm>

#include "engine/core/Transform.h"
#include "game/core/Constant.h"
#include "game/core/GuideProgress.h"
#include "game/core/GuideTargets.h"
#include "game/core/ProxyManager.h"
#include "game/datatables/DRItem.h"
#include "game/economy/BuildingProxy.h"
#include "game/economy/ItemProxy.h"
#include "game/economy/MathTool.h"
#include "game/economy/Rewards.h"
#include "game/economy/UserProxy.h"
#include "game/resources/EffectBase.h"
#include "game/services/analytics/AnalyticsEvents.h"
#include "game/ui/UIComponentExtend.h"
#include "game/world/boosts/BoxOfDiamond.h"
#include "game/world/kernel/UnitCreator.h"
#include "game/world/kernel/World.h"
#include "game/world/kernel/WorldClock.h"
#include "game/world/media/WorldSound.h"
#include "game/world/player/Boss.h"
#include "game/world/player/ReceiveItem.h"

namespace Quindle
{

// Lays the pile out in layers: L coins fill one layer of X columns, and the pile is centred on the
// origin in x and z. With restoreArea 4 by 3, L is 12, so index 17 gives r = 5: column 1, row 1,
// second layer, which is (-0.85, 0.33, -0.275).
engine::Vector3 InitCoinPlace::GetCoinPosition(int index) const
{
    const int X = static_cast<int>(restoreArea.x);
    const int Y = static_cast<int>(restoreArea.y);
    const int L = std::max(X * Y, 1);
    const int r = index % L;
    return {static_cast<float>(r % X) * 0.85f - restoreArea.x * 0.85f / 2,
            static_cast<float>(index / L) * 0.33f,
            static_cast<float>(r / X) * 0.55f - restoreArea.y * 0.55f / 2};
}

// The index from only picks the first slot in the layout. An item without a table row draws
// nothing, but coinCount is left as it was.
void InitCoinPlace::MakeCoins(int itemId, int from, int count)
{
    ItemProxy* items = ProxyManager::Get<ItemProxy>();
    const DRItem* row = items && items->ItemTables ? items->ItemTables->GetDataRow(itemId) : nullptr;
    if (!row) return;
    for (int i = from; i < from + count; ++i)
    {
        auto* coin = UnitCreator::Instance().CreateUnit<Coin>(row->ItemAssetId(), &GetTransform(),
                                                              GetCoinPosition(i), {}, {1, 1, 1}, true);
        // A coin that could not be made leaves its slot empty. The payout is unaffected, since it
        // is taken from coinCount and not from the number of coins drawn.
        if (!coin) continue;
        coin->Init(row);
        coins.emplace_back(coin);
    }
}

void InitCoinPlace::Init(const BuildingData& data, const BuildingPoolTransform& placement)
{
    Building::Init(data, placement);
    coins.clear();
    BuildingData& record = buildingData();
    const UserProxy* user = ProxyManager::Get<UserProxy>();
    const int level = user ? user->Level() : 1;
    coinCount = 0;
    if (!record.resourceCount.empty())
    {
        // coinCount is the full, level-scaled amount that will be paid; only the drawing is
        // capped. An amount of 5000 shows 300 coins and still pays 5000.
        coinCount = MathTool::GetPrice(static_cast<std::int64_t>(record.resourceCount[0]), level);
        // A pile draws at most a few hundred coins: big amounts show as a full pile.
        MakeCoins(record.resourceType.empty() ? ItemProxy::CashId : record.resourceType[0], 0,
                  static_cast<int>(std::min<std::int64_t>(coinCount, 300)));
    }
    World* gm = world();
    const LevelConfig* config = gm ? gm->currentLevelConfig() : nullptr;
    if (config && config->InitDiamond > 0 &&
        ProxyManager::Settings().GetBool(Constant::Setting::HasBoxOfDiamondsInNewFloor))
        if (auto* box = UnitCreator::Instance().CreateUnit<BoxOfDiamond>(
                BoxOfDiamond::GivenAssetId, gm->buildingRoot.Get(),
                GetTransform().GetPosition() + GetTransform().Forward() * 3, {}))
            box->diamondCount = config->InitDiamond;
    ticketGuide = false;
    // The ticket guide's extra pile: granted once, when the pile's record has never held cash (a pile that
    // was collected keeps its zero and is not refilled on a later start).
    if (user && user->Level() == 1 && user->MaxLevel() == 1 && config &&
        buildingId != config->InitCoinPlaceId &&
        ProxyManager::Settings().GetBool(Constant::Setting::IsFirstGuideTicket, true) &&
        record.resourceCount.empty())
    {
        coinCount = MathTool::GetPrice(static_cast<std::int64_t>(TicketAmount), level);
        // From here on the record is no longer empty, which is what the condition above tests, so
        // the save below keeps the grant from happening again.
        record.resourceCount.push_back(static_cast<int>(coinCount));
        if (record.resourceType.empty()) record.resourceType.push_back(ItemProxy::CashId);
        MakeCoins(ItemProxy::CashId, 0, TicketAmount);
        ticketGuide = true;
        if (BuildingProxy* proxy = ProxyManager::Get<BuildingProxy>()) proxy->SaveBuildingData();
    }
    // The first floor's pile of notes is where the new-user guide's first arrow stands.
    if (level == 1 && coinCount > 0 && config && buildingId == config->InitCoinPlaceId)
        GuideTargets::Put(GuideTargets::StepName(0),
                          {GuideTargets::Kind::Pad, GetTransform().GetPosition(), false, &GetTransform()});
    AnalyticsEvents::RecordDiamondTransfer(DiamondTransferType::LevelInit, config ? config->InitDiamond : 0);
}

void InitCoinPlace::TriggerEnter(engine::Collider& other)
{
    World* gm = world();
    Boss* boss = gm ? gm->boss() : nullptr;
    // coinCount is the guard against paying twice: it is zeroed during the first collection, so
    // later colliders of the same player stop here.
    if (!boss || coinCount <= 0) return;
    engine::Transform& t = other.GetTransform();
    // The collider may sit on the player's own node, below it or above it in the hierarchy;
    // anything else is ignored.
    if (&t != &boss->GetTransform() && !t.IsChildOf(&boss->GetTransform()) &&
        !boss->GetTransform().IsChildOf(&t))
        return;
    WorldSound::Play(CollectSoundId);
    // Collect takes the list by value, so clearing coins right after does not disturb the flight.
    // It also means OnDeSpawn no longer recycles coins that have been handed over.
    StartRoutine(Collect(coins));
    coins.clear();
    // The amount is copied out before the reset, because the reward is given only after the record
    // has been emptied and saved.
    const std::int64_t cash = coinCount;
    coinCount = 0;
    ForgetGuideStep();
    BuildingData& record = buildingData();
    if (!record.resourceCount.empty()) record.resourceCount[0] = 0;
    if (BuildingProxy* proxy = ProxyManager::Get<BuildingProxy>()) proxy->SaveBuildingData();
    // The emptied pile and the cash reach the disk together.
    Rewards::Give(Rewards::CashRow, cash, CoinTransferType::LevelInit);
    const UserProxy* user = ProxyManager::Get<UserProxy>();
    if (user && user->Level() == 1)
    {
        GuideProgress::Instance().NextGuide(0);
        if (ticketGuide && ProxyManager::Settings().GetBool(Constant::Setting::IsFirstGuideTicket, true))
            UIComponentExtend::OpenIfBuilt(TicketFormId);
    }
}

engine::Routine InitCoinPlace::Collect(std::vector<engine::Ref<Coin>> snapshot)
{
    const int count = static_cast<int>(snapshot.size());
    // Coins leave in batches over several frames, with 10 to 30 per batch. As i = 0 also waits,
    // the first goes alone: 300 coins give an interval of 30 and go as 1, nine times 30, then 29.
    const int interval = std::clamp(count / 10, 10, 30);
    // The callbacks run when coins arrive, which may be after this place is gone, so they hold a
    // Ref and check it instead of using this.
    engine::Ref<InitCoinPlace> self(this);
    for (int i = 0; i < count; ++i)
    {
        // The routine spans frames, so a coin may have disappeared since the snapshot was taken;
        // it is skipped.
        if (Coin* coin = snapshot[static_cast<std::size_t>(i)].Get())
            coin->FlyToPlayer(
                [self]
                {
                    if (InitCoinPlace* place = self.Get()) place->CollectEffect();
                });
        if (i % interval == 0) co_await engine::WaitForEndOfFrame{};
    }
}

void InitCoinPlace::CollectEffect()
{
    const std::int64_t now = WorldClock::NowMs();
    // Every arriving coin calls this, so arrivals within CDms of the last accepted one are
    // dropped, and a burst of coins does not spawn an effect each.
    if (now - startTimeStamp < CDms) return;
    startTimeStamp = now;
    World* gm = world();
    Boss* boss = gm ? gm->boss() : nullptr;
    if (boss && boss->collectPoint)
        UnitCreator::Instance().CreateEffect(CollectEffectAssetId, boss->collectPoint.Get());
}

void InitCoinPlace::OnDeSpawn(PrefabPoolManager& ppm)
{
    // Only coins still lying in the pile are in the list here. They are recycled before the base
    // class despawns the building.
    for (const auto& ref : coins)
        if (Coin* coin = ref.Get()) coin->DoRecycle();
    coins.clear();
    ForgetGuideStep();
    Building::OnDeSpawn(ppm);
}

void InitCoinPlace::ForgetGuideStep()
{
    const GuideTargets::Anchor* anchor = GuideTargets::Find(GuideTargets::StepName(0));
    // The step name is shared, so the anchor is removed only if it points at this pile's node.
    // Collecting or despawning another pile leaves the arrow's target in place.
    if (anchor && anchor->node.Get() == &GetTransform()) GuideTargets::Remove(GuideTargets::StepName(0));
}

} // namespace Quindle
