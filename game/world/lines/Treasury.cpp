// Cash piles: sales, the coins shown, collecting and automatic collecting; the making parts' trigger.
#include "game/world/lines/Treasury.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/scene2d/FaceCamera.h"
#include "engine/scene2d/SpriteRenderer.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TweenShortcuts.h"
#include "engine/tween/Tweens.h"
#include "game/core/GuideProgress.h"
#include "game/core/ProxyManager.h"
#include "game/datatables/DRItem.h"
#include "game/economy/BuildingProxy.h"
#include "game/economy/EconomyMath.h"
#include "game/economy/FactoryImprovementProxy.h"
#include "game/economy/LevelPassTimerHelper.h"
#include "game/economy/MathTool.h"
#include "game/economy/Rewards.h"
#include "game/economy/UserProxy.h"
#include "game/resources/EffectBase.h"
#include "game/resources/PrefabPoolManager.h"
#include "game/services/analytics/AnalyticsEvents.h"
#include "game/world/kernel/Building.h"
#include "game/world/kernel/LevelIncome.h"
#include "game/world/kernel/RewardedPropsManager.h"
#include "game/world/kernel/UnitCreator.h"
#include "game/world/kernel/World.h"
#include "game/world/kernel/WorldClock.h"
#include "game/world/kernel/WorldMainForm.h"
#include "game/world/kernel/WorldMember.h"
#include "game/world/lines/GearSettlementPart.h"
#include "game/world/media/WorldSound.h"
#include "game/world/player/Boss.h"
#include "game/world/player/PlayerBuffHelper.h"
#include "game/world/player/ReceiveItem.h"
#include "game/world/widgets/AutoCollectCash.h"

namespace Quindle
{

namespace
{
bool DoubleRevenue()
{
    RewardedPropsManager* props = RewardedPropsManager::Instance();
    return props && props->IsRewardedPropsEventActive(RewardedPropsEventType::DoubleRevenue);
}

const DRItem* CashRow()
{
    const ItemProxy* items = ProxyManager::Get<ItemProxy>();
    return items && items->ItemTables ? items->ItemTables->GetDataRow(ItemProxy::CashId) : nullptr;
}

// Without user data the level counts as 1, which keeps the offer in OnTriggerEnter closed, as that
// needs level 2.
int UserLevel()
{
    const UserProxy* user = ProxyManager::Get<UserProxy>();
    return user ? user->Level() : 1;
}

// The character of the world the pile's building stands in.
Boss* WorldBoss(const Building* owner)
{
    World* gm = owner ? owner->world() : nullptr;
    return gm ? gm->boss() : nullptr;
}

void SaveBuildings()
{
    if (BuildingProxy* proxy = ProxyManager::Get<BuildingProxy>()) proxy->SaveBuildingData();
}
} // namespace

BuildingData* Treasury::Record() const
{
    Building* owner = m_owner.Get();
    return owner ? &owner->buildingData() : nullptr;
}

// Reads the saved slot, not floatCoin. A pile without an owner, or whose slot doesn't exist yet,
// counts as zero.
engine::Decimal Treasury::Amount() const
{
    const BuildingData* record = Record();
    if (!record || index >= static_cast<int>(record->resourceDecimalCount.size())) return engine::Decimal(0);
    return record->resourceDecimalCount[static_cast<std::size_t>(index)];
}

// Fills a row along x, then rows along z, then layers along y. With the default area of 3 by 5 a
// layer holds 15 coins: coin 22 is in layer 1 at place 7, which is column 1 of row 2, so it lies
// at (0.85, 0.33, 1.1). The lower bounds of 1 keep the divisions from dividing by zero.
engine::Vector3 Treasury::GetCoinPosition(int i) const
{
    const int a = std::max(1, static_cast<int>(restoreArea.x));
    const int L = std::max(1, a * static_cast<int>(restoreArea.y));
    const int layer = i / L;
    const int r = i % L;
    return {static_cast<float>(r % a) * 0.85f, static_cast<float>(layer) * 0.33f,
            static_cast<float>(r / a) * 0.55f};
}

// Gives the zero-based top layer for a number of coins. A full layer doesn't open the next one: 15
// coins give 0, 16 give 1 and 30 still give 1. No coins give -1, which the clamp in PlaceLabel
// absorbs.
int Treasury::HeightIndex(int count, int layerSize)
{
    double layers = static_cast<double>(count) / static_cast<double>(layerSize);
    if (count % layerSize == 0) layers -= 1;
    return static_cast<int>(layers);
}

void Treasury::PlaceLabel()
{
    engine::Transform* label = bubbleImage.Get();
    if (!label) return;
    const float h =
        std::clamp(static_cast<float>(HeightIndex(static_cast<int>(coins.size()))) * 0.3f + 3.0f, 3.0f, 7.0f);
    label->SetPosition(GetTransform().GetPosition() + engine::Vector3{0, h, -2.5f});
}

// Shows zero while the player stands in the pile after collecting, because the coins of new sales
// then fly to the player instead of piling up.
void Treasury::SetCashText()
{
    engine::TextRenderer2D* text = cashText.Get();
    if (!text) return;
    const BuildingData* record = Record();
    if (!isBossInsideTreasury && record && !record->resourceDecimalCount.empty())
        text->text = MathTool::TranslateDecimalNum(Amount());
    else
    {
        // Set piece by piece: g++ 12 misreports a literal assignment here under -Wrestrict.
        text->text.clear();
        text->text.push_back('0');
    }
}

// Can be called again for another building or slot: the coins shown before go back to their pool
// first, then the pile is rebuilt from the saved record.
void Treasury::Init(Building& owner, int slot)
{
    m_owner = &owner;
    index = slot;
    for (const auto& ref : coins)
        if (Coin* c = ref.Get()) c->DoRecycle();
    coins.clear();
    BuildingData& record = owner.buildingData();
    // A record may have fewer slots than the building has piles. The lists are lengthened up to
    // this slot without touching entries already there, and this must come before the slot is read
    // below.
    while (static_cast<int>(record.resourceCount.size()) < index + 1)
    {
        record.resourceCount.push_back(0);
        record.resourceType.push_back(1);
    }
    while (static_cast<int>(record.resourceDecimalCount.size()) < index + 1)
        record.resourceDecimalCount.push_back(engine::Decimal(0));
    const engine::Decimal stored = record.resourceDecimalCount[static_cast<std::size_t>(index)];
    const DRItem* row = CashRow();
    // Shows one coin for each whole unit of cash, up to MaxShownCashes: 12.7 shows 12 coins, 0.6
    // shows none and 9000 shows 450. The cap affects only the picture, as the stored amount keeps
    // its full value.
    const std::int64_t whole =
        std::min<std::int64_t>(engine::Decimal::Truncate(stored).ToInt64(), MaxShownCashes);
    if (row && storagePoint)
        for (std::int64_t i = 0; i < whole; ++i)
        {
            auto* coin = UnitCreator::Instance().CreateUnit<Coin>(row->ItemAssetId(), storagePoint.Get(),
                                                                  GetCoinPosition(static_cast<int>(i)), {},
                                                                  {1, 1, 1}, true);
            // A coin that couldn't be made isn't listed, so ShownCoins can be lower than the
            // number asked for.
            if (!coin) continue;
            coin->Init(row);
            coins.emplace_back(coin);
        }
    floatCoin = stored;
    PlaceLabel();
    SetCashText();
    if (engine::FaceCamera* face = lookAtCamera.Get()) face->Refresh();
}

void Treasury::StopDelayedCreation()
{
    if (m_delayedCreation) StopRoutine(m_delayedCreation);
}

// Takes one sale. The stored amount grows only if no marker stands here and the player isn't
// inside; otherwise amount stays zero and this method leaves the slot alone. The level income gets
// the plain price in every case, not the raised sale value.
void Treasury::AddCoin(const engine::Decimal& coin)
{
    if (Quindle::AutoCollectCash* marker = m_AutoCollectCash.Get()) marker->PlayCollectEfect();
    engine::Decimal amount(0);
    BuildingData* record = Record();
    if (!isBossInsideTreasury && !m_AutoCollectCash && record)
    {
        bool second = false;
        // Every 72nd sale taken by the pile sends a pair of events, one before the amount changes
        // and one after it. Sales that skip this block don't count towards the 72.
        if (++AddCoinCounter >= SalesPerAnalyticsPair)
        {
            AnalyticsEvents::RecordTreasuryAdd1();
            AddCoinCounter = 0;
            second = true;
        }
        const bool doubled = DoubleRevenue();
        amount = PlayerBuffHelper::SaleValue(WorldOf(*this), coin);
        m_lastSale = {coin, amount, true};
        if (doubled) m_lastDoubledSale = m_lastSale;
        // The pile grows from what it holds now: a sale never loses one that came in the same save window.
        while (static_cast<int>(record->resourceDecimalCount.size()) < index + 1)
            record->resourceDecimalCount.push_back(engine::Decimal(0));
        floatCoin = record->resourceDecimalCount[static_cast<std::size_t>(index)] + amount;
        record->resourceDecimalCount[static_cast<std::size_t>(index)] = floatCoin;
        if (second) AnalyticsEvents::RecordTreasuryAdd2();
    }
    // With a zero amount this still asks for one coin. That is the coin that flies to the player
    // who stands inside, while with a marker CreateACoin turns it away.
    CreatCoinShow(amount);
    SaveBuildings();
    PlaceLabel();
    SetCashText();
    if (World* gm = WorldOf(*this))
        if (LevelIncome* income = gm->Income()) income->AddLevelCoin(*gm, coin);
}

// Turns a sale into a number of coins to show, fewer the fuller the pile is. A sale of 5000 gives
// 50 coins up to 150 shown, 5 coins from 151 to 300, and the minimum of one coin above 300. Up to
// CoinsPerRound coins appear at once; more are spread over rounds.
void Treasury::CreatCoinShow(const engine::Decimal& amount)
{
    const std::int64_t k = engine::Decimal::Truncate(amount).ToInt64() + 1;
    const std::size_t n = coins.size();
    const double f = n > 300 ? 0.0001 : n > 150 ? 0.001 : 0.01;
    const int count = static_cast<int>(std::max<double>(1, std::floor(static_cast<double>(k) * f)));
    if (count <= CoinsPerRound)
    {
        for (int i = 0; i < count; ++i)
            CreateACoin();
        return;
    }
    // Only one delayed series runs at a time, so a new large sale ends the rest of the previous
    // one. This loses only coins on show, since the cash is already in the record.
    StopDelayedCreation();
    m_delayedCreation = StartRoutine(CreateCoinsDelay(count));
}

// Works in full rounds, so the count is rounded up to a multiple of 25: 50 makes two rounds, and
// 30 also makes two. CreateACoin applies the cap to each coin, so a long series can't overfill the
// pile.
engine::Routine Treasury::CreateCoinsDelay(int count)
{
    for (int j = 0; static_cast<double>(j) < static_cast<double>(count) / CoinsPerRound; ++j)
    {
        for (int i = 0; i < CoinsPerRound; ++i)
            CreateACoin();
        co_await engine::WaitForSeconds(0.1);
    }
}

void Treasury::CreateACoin()
{
    // Both limits are tested for each coin, because a marker may appear or the pile may fill up
    // between two rounds of a delayed series.
    if (static_cast<int>(coins.size()) >= MaxShownCashes || m_AutoCollectCash) return;
    const DRItem* row = CashRow();
    engine::Transform* pile = storagePoint.Get();
    if (!row || !pile) return;
    // Double revenue changes only the look of the coin; it is still set up from the ordinary cash
    // row below.
    const int asset = DoubleRevenue() ? GoldCoinAssetId : row->ItemAssetId();
    const engine::Vector3 from = clerkPoint ? clerkPoint->GetPosition() : GetTransform().GetPosition();
    auto* coin = UnitCreator::Instance().CreateUnit<Coin>(asset, pile, from, {});
    if (!coin) return;
    coin->Init(row);
    engine::Ref<Treasury> self(this);
    // With the player inside, the coin flies off and is never added to coins, so it takes no place
    // in the pile.
    if (isBossInsideTreasury)
    {
        coin->FlyToPlayer(
            [self]
            {
                if (Treasury* t = self.Get()) t->CollectEffect();
            });
        return;
    }
    engine::Transform& t = coin->GetTransform();
    t.SetLocalScale({0, 0, 0});
    engine::Sequence seq = engine::Tweens::Sequence();
    // The number of coins before this one is added is also its place, so the position has to be
    // worked out before the emplace_back below. The coin jumps and grows for 0.3 seconds, then is
    // squashed and restored in 0.05 seconds each.
    seq.Append(engine::DOLocalJump(t, GetCoinPosition(static_cast<int>(coins.size())), 2, 1, 0.3f));
    seq.Join(engine::DOScale(t, 1, 0.3f).SetEase(engine::Ease::OutBack));
    seq.Append(engine::DOScale(t, engine::Vector3{1, 0.7f, 1}, 0.05f).SetEase(engine::Ease::Linear));
    seq.Append(engine::DOScale(t, 1, 0.05f).SetEase(engine::Ease::Linear));
    seq.SetTarget(t);
    coins.emplace_back(coin);
}

// Each arriving coin calls this, so the effect is limited to one in CDms: coins landing 100 ms
// apart show it on the first and again on the sixth.
void Treasury::CollectEffect()
{
    const std::int64_t now = WorldClock::NowMs();
    if (now - startTimeStamp < CDms) return;
    startTimeStamp = now;
    Boss* boss = WorldBoss(m_owner.Get());
    if (boss && boss->collectPoint)
        UnitCreator::Instance().CreateEffect(CollectEffectAssetId, boss->collectPoint.Get());
}

// Works on its own copy of the list, because the callers empty coins right after starting it and
// new sales may fill the list while the old coins are still leaving.
engine::Routine Treasury::CollectCoins(std::vector<engine::Ref<Coin>> snapshot)
{
    // Ends any delayed series first, so leftover coins of earlier sales don't drop onto the
    // emptied pile.
    StopDelayedCreation();
    const int count = static_cast<int>(snapshot.size());
    // The larger the pile, the more coins leave in a frame: 50 coins use an interval of 10, 200
    // use 20 and 450 use 30. The wait also comes after coin 0, so the first coin leaves by itself.
    const int interval = std::clamp(count / 10, 10, 30);
    engine::Ref<Treasury> self(this);
    for (int i = 0; i < count; ++i)
    {
        // Frames pass between the groups, so a coin may have been recycled since the copy was
        // taken. Such a coin must not be sent flying.
        if (Coin* coin = snapshot[static_cast<std::size_t>(i)].Get(); coin && !coin->recyled)
            coin->FlyToPlayer(
                [self]
                {
                    if (Treasury* t = self.Get()) t->CollectEffect();
                });
        if (i % interval == 0) co_await engine::WaitForEndOfFrame{};
    }
    // By now coins holds only what came in after the collection, so the label settles to the
    // height of the new pile.
    PlaceLabel();
    SetCashText();
}

bool Treasury::IsBoss(engine::Collider& other) const
{
    return Boss::Of(other) != nullptr;
}

// Empties the pile for the player. The amount is read before the slot is cleared, since the total,
// the analytics event and the reward all need it.
void Treasury::collectCash()
{
    BuildingData* record = Record();
    StartRoutine(CollectCoins(coins));
    coins.clear();
    const engine::Decimal amount = Amount();
    collectedTotal = collectedTotal + amount;
    const UserProxy* user = ProxyManager::Get<UserProxy>();
    AnalyticsEvents::RecordGetMoney(amount, LevelPassTimerHelper::GetPlayerLifeTime(),
                                    user ? user->userModel().UsingTransport : 0);
    if (record && index < static_cast<int>(record->resourceDecimalCount.size()))
        record->resourceDecimalCount[static_cast<std::size_t>(index)] = engine::Decimal(0);
    floatCoin = engine::Decimal(0);
    SaveBuildings();
    // From here until OnTriggerExit, new sales send their coins straight to the player and the
    // label reads zero. An entry that collects nothing returns earlier and leaves the flag unset.
    isBossInsideTreasury = true;
    // The emptied pile and the cash in the wallet reach the disk together.
    if (record && amount > engine::Decimal(0)) Rewards::Give(Rewards::CashRow, amount, coinTransferType);
}

void Treasury::OnTriggerEnter(engine::Collider& other)
{
    if (!IsBoss(other)) return;
    // A pile below one coin shows nothing but still holds cash: it is collected all the same.
    if (coins.empty() && Amount() <= engine::Decimal(0)) return;
    WorldSound::Play(CollectSoundId);
    collectCash();
    // The double revenue offer follows a collection only, from user level 2 on, and only in a
    // world that provides one.
    if (UserLevel() >= 2)
        if (const World* world = WorldOf(*this))
            if (const DoubleRevenuePort* offer = world->DoubleRevenue()) offer->Show(*world);
}

void Treasury::OnTriggerExit(engine::Collider& other)
{
    if (!IsBoss(other)) return;
    isBossInsideTreasury = false;
    SetCashText();
}

// Collects without the player: unlike collectCash it sends no analytics event and leaves the
// inside flag alone, but it also clears resourceCount. Without a usable slot it still takes the
// coins off show and gives no cash.
void Treasury::AutoCollectCash()
{
    StartRoutine(CollectCoins(coins));
    coins.clear();
    BuildingData* record = Record();
    if (record && index < static_cast<int>(record->resourceDecimalCount.size()) &&
        index < static_cast<int>(record->resourceCount.size()))
    {
        const engine::Decimal amount = record->resourceDecimalCount[static_cast<std::size_t>(index)];
        collectedTotal = collectedTotal + amount;
        record->resourceCount[static_cast<std::size_t>(index)] = 0;
        record->resourceDecimalCount[static_cast<std::size_t>(index)] = engine::Decimal(0);
        floatCoin = engine::Decimal(0);
        SaveBuildings();
        if (amount > engine::Decimal(0)) Rewards::Give(Rewards::CashRow, amount, coinTransferType);
        return;
    }
    floatCoin = engine::Decimal(0);
    SaveBuildings();
}

// Does nothing on an inactive pile. OnEnable compares the wanted state with the marker again, so a
// change missed in the meantime is made up for there.
void Treasury::ShowOrHideAutoCollectCashObj(bool isshow)
{
    if (!GetGameObject().ActiveInHierarchy()) return;
    if (isshow)
    {
        // Showing twice doesn't place a second marker, but the pile is collected each time.
        if (!m_AutoCollectCash)
        {
            auto* marker = UnitCreator::Instance().CreateUnit<Quindle::AutoCollectCash>(
                AutoCollectMarkerAssetId, &GetTransform(), {}, {}, {1, 1, 1}, true);
            m_AutoCollectCash = marker;
            if (marker)
                if (EffectBase* fx = UnitCreator::Instance().CreateEffect(MarkerEffectAssetId, nullptr))
                {
                    fx->GetTransform().SetPosition(marker->GetTransform().GetPosition());
                    fx->GetTransform().SetLocalScale({2, 2, 2});
                }
        }
        if (engine::Transform* label = bubbleImage.Get()) label->GetGameObject().SetActive(false);
        // Runs after the marker is stored, so the cash already lying here is paid out while
        // CreateACoin refuses new coins.
        AutoCollectCash();
        return;
    }
    if (Quindle::AutoCollectCash* marker = m_AutoCollectCash.Get())
    {
        // The position is taken before the marker is recycled, as the effect is placed only after
        // the marker has been given back.
        const engine::Vector3 at = marker->GetTransform().GetPosition();
        marker->DoRecycle();
        marker->GetGameObject().SetActive(false);
        if (EffectBase* fx = UnitCreator::Instance().CreateEffect(MarkerEffectAssetId, nullptr))
        {
            fx->GetTransform().SetPosition(at);
            fx->GetTransform().SetLocalScale({2, 2, 2});
        }
    }
    // Clearing the reference is what makes AddCoin store sales in the pile again and lets new
    // coins appear.
    m_AutoCollectCash.Reset();
    if (engine::Transform* label = bubbleImage.Get()) label->GetGameObject().SetActive(true);
}

// Display only: it shows the price rising from the marker and moves no cash. Without a marker
// there is nowhere to show it.
void Treasury::PlayLineAutoCollectEffect(int priceValue)
{
    Quindle::AutoCollectCash* marker = m_AutoCollectCash.Get();
    if (!marker) return;
    marker->PlayCollectEfect();
    auto* label = UnitCreator::Instance().CreateUnit<AniCoin>(
        FloatingCashAssetId, &GetTransform(),
        marker->GetTransform().GetPosition() + engine::Vector3{0, 2.5f, 0}, {});
    if (!label) return;
    label->SetCashText(engine::Decimal(priceValue), DoubleRevenue());
    engine::Transform& t = label->GetTransform();
    // The label may be gone before its 0.3 second rise ends, so it is looked up again before it is
    // recycled.
    engine::Ref<AniCoin> ref(label);
    engine::DOMoveY(t, t.GetPosition().y + 1.5f, 0.3f)
        .SetTarget(t)
        .OnComplete(
            [ref]
            {
                if (AniCoin* a = ref.Get()) a->DoRecycle();
            });
}

// Brings the marker in line with the running automatic collecting event, which may have started or
// ended while the pile was disabled. A pile inside a store never gets a marker from here.
void Treasury::OnEnable()
{
    RewardedPropsManager* props =
        RewardedPropsManager::HasInstance() ? RewardedPropsManager::Instance() : nullptr;
    const bool on =
        props && props->IsRewardedPropsEventActive(RewardedPropsEventType::AutoCollectMoney) && !insideStore;
    if (on != HasMarker()) ShowOrHideAutoCollectCashObj(on);
}

// The rounds of a delayed series use this pile's members, so they must end with it.
void Treasury::OnDestroy()
{
    StopDelayedCreation();
}

// ---- The making parts' trigger

void TreasuryTrigger::OnTriggerStay(engine::Collider& other)
{
    GearSettlementPart* part = gearSettlementPart.Get();
    if (!part) return;
    // A porter is looked for first and the player's character only if there is none, so one
    // contact is reported to the part once.
    if (Porter* porter = other.GetGameObject().GetComponent<Porter>())
        part->PorterStay(*porter);
    else if (Boss* boss = Boss::Of(other))
        part->PorterStay(*boss);
}

// Only the player's character counts here; porters reach the part through OnTriggerStay. The
// trigger passes itself along, so the part learns which delivery point was entered.
void TreasuryTrigger::OnTriggerEnter(engine::Collider& other)
{
    Boss* boss = Boss::Of(other);
    if (!boss) return;
    if (engine::Transform* marker = PieceMoneyTrasf.Get()) marker->SetLocalScale({1.1f, 1.1f, 1.1f});
    GuideProgress::Instance().NextGuide(11);
    if (GearSettlementPart* part = gearSettlementPart.Get()) part->PorterEnter(*boss, *this);
}

// Sets a fixed scale rather than multiplying the current one, so repeated visits just switch the
// marker between 1.1 and 0.9 and never add up.
void TreasuryTrigger::OnTriggerExit(engine::Collider& other)
{
    if (!Boss::Of(other)) return;
    if (engine::Transform* marker = PieceMoneyTrasf.Get()) marker->SetLocalScale({0.9f, 0.9f, 0.9f});
}

} // namespace Quindle
