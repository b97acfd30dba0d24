// A line manager's improvement rows: their levels, payments and what a level-up does to the line.
#include "game/world/lines/forms/UICBetUpgradeItem.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/text/Decimal.h"
#include "game/core/ProxyManager.h"
#include "game/core/TextId.h"
#include "game/economy/ItemProxy.h"
#include "game/economy/Rewards.h"
#include "game/economy/UserProxy.h"
#include "game/services/analytics/AnalyticsEvents.h"
#include "game/ui/FormBuilder.h"
#include "game/world/kernel/World.h"
#include "game/world/kernel/WorldMember.h"
#include "game/world/lines/ConveyorBelt.h"
#include "game/world/lines/GoodsStorage.h"
#include "game/world/lines/LineKinds.h"
#include "game/world/lines/Worker.h"
#include "game/world/lines/forms/UICBeltUpgrade.h"
#include "game/world/media/WorldSound.h"

namespace Quindle
{

namespace
{
// Turns a level into an index that stays inside a table: with 4 entries, level -1 gives 0 and
// level 7 gives 3. The table must hold at least one entry, because std::clamp requires its lower
// bound not to exceed the upper one.
int ClampedLevel(int level, std::size_t size)
{
    return std::clamp(level, 0, static_cast<int>(size) - 1);
}
} // namespace

std::string UICBetUpgradeItem::AdPlacement(CBCUpgradeType type)
{
    switch (type)
    {
    case CBCUpgradeType::WorkerSpeed:
        return "success_factory_new_speed_W_R";
    case CBCUpgradeType::LessSleep:
        return "success_factory_new_sleep_S_R";
    case CBCUpgradeType::GoodsStorageCapacity:
        return "success_factory_new_load_C_R";
    }
    return "success_TEstetstetetetetete";
}

std::string UICBetUpgradeItem::EffectText(CBCUpgradeType type, int level)
{
    // The speed and sleep tables hold fractions, so 0.25 becomes 25 for a percentage; the storage
    // table already holds whole places. Rounding with lround keeps a product that lands just under
    // a whole number from being cut down by the cast.
    switch (type)
    {
    case CBCUpgradeType::WorkerSpeed:
        return UpgradeRow::EffectText(
            static_cast<int>(std::lround(Worker::WorkerSpeedUpgradeRate[static_cast<std::size_t>(
                                             ClampedLevel(level, Worker::WorkerSpeedUpgradeRate.size()))] *
                                         100)),
            true);
    case CBCUpgradeType::LessSleep:
        return UpgradeRow::EffectText(
            static_cast<int>(std::lround(
                CBeltCManagerProxy::WorkingIncreaseDurationArry[static_cast<std::size_t>(
                    ClampedLevel(level, CBeltCManagerProxy::WorkingIncreaseDurationArry.size()))] *
                100)),
            true);
    case CBCUpgradeType::GoodsStorageCapacity:
        return UpgradeRow::EffectText(GoodsStorage::CapacityUpgradeBonus[static_cast<std::size_t>(
                                          ClampedLevel(level, GoodsStorage::CapacityUpgradeBonus.size()))],
                                      false);
    }
    return "";
}

UICBetUpgradeItem& UICBetUpgradeItem::BuildRow(engine::GameObject& parent, CBCUpgradeType type, float y)
{
    struct Look
    {
        const char* name;
        TextId title;
        const char* icon;
    };
    static const Look looks[] = {{"WorkerSpeedRow", TextId{54028}, "arrow_up"},
                                 {"LessSleepRow", TextId{54029}, "clock"},
                                 {"StorageRow", TextId{54030}, "chest"}};
    // The table is ordered by the enum's value less one: value 1 takes the first entry and value 3
    // the last, and anything outside takes the nearest end. A new kind needs an entry here and a
    // higher upper bound.
    const Look& look = looks[std::clamp(static_cast<int>(type) - 1, 0, 2)];
    // The cast down to this class holds only because the factory lambda adds a UICBetUpgradeItem.
    auto& row = static_cast<UICBetUpgradeItem&>(UpgradeRow::BuildRow(
        parent, look.name, y, look.title, look.icon,
        [](engine::GameObject& go) -> UpgradeRow& { return go.AddComponent<UICBetUpgradeItem>(); }));
    row._CBCUpgradeType = type;
    return row;
}

// Yields 0 as long as no screen is set or once it is gone, so callers must expect a line id of 0.
int UICBetUpgradeItem::LineId() const
{
    const UICBeltUpgrade* screen = uIFlowLineImprovement.Get();
    return screen ? screen->CBBulidingId : 0;
}

// Read from the proxy on every call and not cached, so a level-up shows at the next read.
int UICBetUpgradeItem::Level() const
{
    CBeltCManagerProxy* proxy = ProxyManager::Get<CBeltCManagerProxy>();
    return proxy ? proxy->GetCurrentUpgradeLevel(LineId(), _CBCUpgradeType) : 0;
}

// Level() is virtual and depends on both the kind and the screen, so both are stored before the
// base row is filled.
void UICBetUpgradeItem::SetItem(CBCUpgradeType type, int price, int diamonds, UICBeltUpgrade& screen,
                                bool isShowAd, const std::string& upgradeShowStr)
{
    _CBCUpgradeType = type;
    uIFlowLineImprovement = &screen;
    Fill(price, diamonds, isShowAd, upgradeShowStr);
}

void UICBetUpgradeItem::FreshDiamondPay(CBCUpgradeType type, int diamonds)
{
    _CBCUpgradeType = type;
    FreshDiamondPrice(diamonds);
}

void UICBetUpgradeItem::RefreshScreen()
{
    if (UICBeltUpgrade* screen = uIFlowLineImprovement.Get()) screen->FreshManagerItems();
}

// The affordability test has to come first, because MakeDeal raises the level before TrySpend
// takes the price.
void UICBetUpgradeItem::BuyWithCash()
{
    // Bought, then paid: the price is taken and saved with the level it bought.
    if (!Rewards::CanPay(Currency::Cash, priceNum)) return;
    MakeDeal(_CBCUpgradeType, 0);
    Rewards::TrySpend(Currency::Cash, priceNum, CoinTransferType::UIFactoryImprovementItem);
    RefreshScreen();
}

// The level-up is handed to TrySpend as a callback, and the rows are refreshed only if the spend
// succeeds.
void UICBetUpgradeItem::BuyWithDiamonds()
{
    // Too few diamonds: the store opens by itself and nothing is bought.
    if (!Rewards::TrySpend(
            Currency::Diamonds, diamondPrice,
            TransferSource(DiamondTransferType::UIFactoryImprovementItem, StoreSourceType::CbcManager),
            [this] { MakeDeal(_CBCUpgradeType, 2); }))
        return;
    RefreshScreen();
}

// The watched advert is the payment, so no cash or diamonds are touched here.
void UICBetUpgradeItem::AdRewarded()
{
    MakeDeal(_CBCUpgradeType, 1);
    RefreshScreen();
    FreshAdBtn();
    FreshLevelMaxAndAD(true);
}

// Shared by all three ways to buy. It raises the level first, then reports it, then pushes it to
// live objects. The caller settles the payment; lockType only tells analytics how it was made: 0
// cash, 1 advert, 2 diamonds.
void UICBetUpgradeItem::MakeDeal(CBCUpgradeType type, int lockType)
{
    CBeltCManagerProxy* proxy = ProxyManager::Get<CBeltCManagerProxy>();
    const int line = LineId();
    if (proxy) proxy->SetDataLevelUp(line, type);
    HideGuide();
    WorldSound::Play(UpgradeSoundId);
    // The level is read again after the level-up, so the event carries the level reached, or 0
    // without a proxy.
    AnalyticsEvents::RecordFactoryNewUpClick(static_cast<int>(type),
                                             proxy ? proxy->GetCurrentUpgradeLevel(line, type) : 0, lockType);
    // Without a world only the update of live objects is skipped; the level has already been
    // raised.
    World* gm = WorldOf(*this);
    if (!gm) return;
    // Storages and workers are told of the change here, while less sleep has no branch and pushes
    // nothing. Neither loop filters by line: every active storage or belt in the world is visited.
    if (type == CBCUpgradeType::GoodsStorageCapacity)
    {
        for (GoodsStorage* storage : LineKinds::Storages(*gm))
            if (storage->GetGameObject().ActiveInHierarchy()) storage->CheckFullPublic();
    }
    else if (type == CBCUpgradeType::WorkerSpeed)
    {
        for (ConveyorBelt* belt : LineKinds::Belts(*gm))
            if (belt->GetGameObject().ActiveInHierarchy())
                for (const auto& ref : belt->Workers())
                    if (Worker* w = ref.Get()) w->FreshSpeed(false);
    }
}

} // namespace Quindle
