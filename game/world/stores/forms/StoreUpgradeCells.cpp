// Buying store levels and waiter levels, and what the cells show of them.
#include "game/world/stores/forms/StoreUpgradeCells.h"

#include <algorithm>
#include <cstdio>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/TweenShortcuts.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "framework/setting/SettingManager.h"
#include "framework/ui/UIManager.h"
#include "game/core/Constant.h"
#include "game/core/EventManager.h"
#include "game/core/GuideProgress.h"
#include "game/core/ProxyManager.h"
#include "game/core/TextId.h"
#include "game/core/UIServices.h"
#include "game/datatables/DRStoreLevelConfig.h"
#include "game/datatables/DRStorePorterConfig.h"
#include "game/economy/ItemProxy.h"
#include "game/economy/MathTool.h"
#include "game/economy/Rewards.h"
#include "game/economy/StoreProxy.h"
#include "game/economy/UserProxy.h"
#include "game/localization/GameText.h"
#include "game/services/ads/CPAdManager.h"
#include "game/services/analytics/AnalyticsEvents.h"
#include "game/ui/MessageManager.h"
#include "game/ui/UIAtlasSprites.h"
#include "game/ui/UIComponentExtend.h"
#include "game/world/kernel/UnitCreator.h"
#include "game/world/kernel/World.h"
#include "game/world/kernel/WorldMember.h"
#include "game/world/media/WorldArt.h"
#include "game/world/media/WorldEffect.h"
#include "game/world/media/WorldSound.h"
#include "game/world/stores/BaseStore.h"
#include "game/world/stores/Restaurant.h"
#include "game/world/stores/StoreAgents.h"
#include "game/world/stores/StoreRows.h"
#include "game/world/stores/forms/StoreLevelUpPoint.h"

namespace Quindle
{

namespace
{
// Shows and sells store levels and waiter levels. Refresh reads the level from StoreProxy and the
// matching table rows and sets texts, bar and buttons from them. A click on cash, advert or ticket
// pays first and then ends in the cell's AddLevel, which saves the new level, starts the bar
// animation or refreshes the cell, tells the world's store, and then handles guide, sound,
// milestone and analytics. When the bar animation ends, Refresh runs again, so IsMovingProgress
// decides who may set the bar. Cells reach each other through callbacks given to Init.
constexpr const char* StoreAdPlacement = "store_upgrade_R";
constexpr const char* WaiterAdPlacement = "worker_upgrade_R";

// Without an item proxy the cash reads as zero, so a level with a price above zero counts as not
// affordable.
engine::Decimal Cash()
{
    const ItemProxy* items = ProxyManager::Get<ItemProxy>();
    return items ? items->ItemDecimalCount(ItemProxy::CashId) : engine::Decimal(0);
}

// Zero without a user proxy, which makes the cells offer the advert instead of the ticket.
int Tickets()
{
    const UserProxy* user = ProxyManager::Get<UserProxy>();
    return user ? user->VideoTicket() : 0;
}

// An unset reference is skipped, so a cell works even if its layout has left out a part.
void Show(const engine::Ref<engine::GameObject>& go, bool on)
{
    if (engine::GameObject* g = go.Get()) g->SetActive(on);
}

void SetText(const engine::Ref<engine::ui::Text>& t, const std::string& s)
{
    if (engine::ui::Text* text = t.Get()) text->text = s;
}

// Looks for the smallest level instead of trusting the order of the rows. An empty tier gives 1.
int StoreTierFirst(const std::vector<const DRStoreLevelConfig*>& tier)
{
    int first = tier.empty() ? 1 : tier.front()->StoreLevel();
    for (const auto* r : tier)
        first = std::min(first, r->StoreLevel());
    return first;
}

// The same search for waiter rows: the lowest level of the tier is where its bar stands at zero.
int PorterTierFirst(const std::vector<const DRStorePorterConfig*>& tier)
{
    int first = tier.empty() ? 1 : tier.front()->PorterLevel();
    for (const auto* r : tier)
        first = std::min(first, r->PorterLevel());
    return first;
}

// A rewarded advert for a placement; the reward runs `done`, a failure says so in a toast.
template <typename Cell> void AdvertThen(Cell& cell, const char* placement, std::function<void(Cell&)> done)
{
    CPAdManager* ads = CPAdManager::Instance();
    if (!ads) return;
    // The reward arrives after the advert, when the screen may have been closed. The cell is
    // therefore looked up again through the reference, and the reward callback does nothing if it
    // is gone.
    engine::Ref<Cell> self(&cell);
    ads->ShowRewardedAD(
        placement, {}, {}, {},
        [self, done](const std::string&, const sdk::ads::Reward&)
        {
            if (Cell* c = self.Get()) done(*c);
        },
        [](const std::string&, int) { MessageManager::Instance().Toast(GameText::Get(TextId{271})); });
}

// Runs the bar from one share to another in half a second with the sparkle on, then calls refresh.
// A call made during a running animation is ignored: the refresh at the end of the first one reads
// the saved level, so it also catches up with the later purchase.
void Bar(engine::Component& cell, const engine::Ref<CustomProgress>& progress,
         const engine::Ref<engine::GameObject>& sparkle, bool& moving, float from, float to,
         std::function<void()> refresh)
{
    CustomProgress* bar = progress.Get();
    if (moving || !bar) return;
    Show(sparkle, true);
    // Both ends are shares of a tier and may fall slightly outside 0 to 1 through rounding or an
    // empty tier, hence the clamp here and in each step.
    bar->SetProgress(std::clamp<float>(from, 0, 1));
    moving = true;
    // The flag is captured by reference and lives in the cell, so the end handler must check that
    // the cell still exists before it touches the flag.
    engine::Ref<engine::Component> self(&cell);
    engine::Tweens::Float(from, to, 0.5f, [bar](float v) { bar->SetProgress(std::clamp<float>(v, 0, 1)); })
        .SetTarget(*bar)
        .OnComplete(
            [self, refresh, &moving, sparkle]
            {
                if (!self) return;
                // The flag has to fall before refresh runs, because Refresh leaves the bar alone
                // while it is set. The other way round, the bar would stay at the end of the old
                // tier.
                moving = false;
                Show(sparkle, false);
                if (refresh) refresh();
            });
}
} // namespace

namespace StoreUpgradeText
{
std::string Level(int level)
{
    return "Lv." + std::to_string(level);
}

// Fifteen significant digits hide the rounding noise of the multiplication and drop trailing
// zeros: 1.1 * 100 is 110.00000000000001 as a double but prints as "+110%", and 1.255 prints as
// "+125.5%".
std::string Bonus(double priceMul)
{
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.15g", priceMul * 100);
    std::string text = "+";
    text += buffer;
    text += '%';
    return text;
}

engine::SpritePtr StoreIcon(const DRStoreLevelConfig& row)
{
    const std::string name = std::to_string(row.Level()) + "-" + std::to_string(row.Model());
    // The name is built from two numbers of the row, for example "store_2-3" for level 2 and model
    // 3. A picture missing from the atlas falls back to the desk.
    if (engine::SpritePtr s = UIAtlasSprites::Get("store_" + name)) return s;
    return WorldArt::Get("store_desk");
}

std::vector<engine::SpritePtr> WorkerLooks(const World* world)
{
    // A null store fails the cast as well, so the porter looks are the default. The order of the
    // two pictures matters: a row's Model 1 picks the first, Model 2 the second.
    const bool restaurant = dynamic_cast<Restaurant*>(BaseStore::Of(world)) != nullptr;
    const std::string look = restaurant ? "boss_head_Waiter" : "boss_head_Porter";
    return {WorldArt::Get(look + "1"), WorldArt::Get(look + "2")};
}
} // namespace StoreUpgradeText

// ---- The store's level

void StoreLevelUpgradeCell::Init(std::function<void()> actionFreshOtherCell)
{
    // The sparkle belongs to the running bar, so it starts hidden and Bar turns it on and off.
    Show(ProgressParticleAni, false);
    ActionFreshOtherCell = std::move(actionFreshOtherCell);
    Refresh();
}

void StoreLevelUpgradeCell::RefreshStoreName()
{
    SetText(StoreNameTxt, GameText::Get(TextId{343}));
}

// Puts the cell into one of three states: no row for the current level (only the max sign), a next
// row to buy, or the top level. Of the cash, advert and ticket buttons, one is shown at most.
void StoreLevelUpgradeCell::Refresh()
{
    StoreProxy* proxy = ProxyManager::Get<StoreProxy>();
    const int s = proxy ? proxy->GetStoreLevel() : 1;
    SetText(LevelText, StoreUpgradeText::Level(s));
    RefreshStoreName();
    const DRStoreLevelConfig* current = StoreRows::Store(s);
    const DRStoreLevelConfig* next = StoreRows::Store(s + 1);
    if (current)
        if (engine::ui::Image* icon = IconImg.Get()) icon->sprite = StoreUpgradeText::StoreIcon(*current);
    if (!current)
    {
        // No store row for this floor: nothing can be bought here.
        for (const auto* button : {&CashButton, &AdButton, &TicketButton, &Arrow})
            Show(*button, false);
        Show(MaxButton, true);
        return;
    }
    if (next)
    {
        const auto tier = StoreRows::StoreTier(*current);
        SetText(CurrentValue, StoreUpgradeText::Bonus(current->PriceMul()));
        SetText(NextValue, StoreUpgradeText::Bonus(next->PriceMul()));
        Show(Arrow, true);
        if (NextValue) NextValue->GetGameObject().SetActive(true);
        // While the animation runs, it owns the bar. Otherwise the bar shows the levels done
        // within the tier: level 14 in a tier of levels 11 to 20 gives (14 - 11) / 10 = 0.3, and
        // level 20 gives 0.9.
        if (CustomProgress* bar = Progress.Get(); bar && !IsMovingProgress)
            bar->SetProgress(std::clamp<float>(
                tier.empty() ? 1.0f
                             : static_cast<float>(current->StoreLevel() - StoreTierFirst(tier)) /
                                   static_cast<float>(tier.size()),
                0, 1));
        Show(MaxButton, false);
        const engine::Decimal cost(next->CostValue());
        SetText(CashText, MathTool::TranslateDecimalNum(cost));
        // Exactly enough cash is enough. With a cost of 500, holding 500 shows the cash button;
        // holding 300 shows the ticket button if there are tickets, and the advert button if there
        // are none.
        const bool affordable = cost <= Cash();
        Show(CashButton, affordable);
        Show(AdButton, !affordable && Tickets() == 0);
        Show(TicketButton, !affordable && Tickets() > 0);
    }
    else
    {
        // At the top there is no further step to measure, so the bar is simply full.
        if (CustomProgress* bar = Progress.Get()) bar->SetProgress(1);
        Show(MaxButton, true);
        Show(CashButton, false);
        Show(AdButton, false);
        Show(TicketButton, false);
        Show(Arrow, false);
        if (NextValue) NextValue->GetGameObject().SetActive(false);
        SetText(CurrentValue, StoreUpgradeText::Bonus(current->PriceMul()));
    }
}

// Refresh is left to the end of the animation, reached through a reference because the cell may be
// destroyed within that half second.
void StoreLevelUpgradeCell::MovingProgress(float fromValue, float targetValue)
{
    engine::Ref<StoreLevelUpgradeCell> self(this);
    Bar(*this, Progress, ProgressParticleAni, IsMovingProgress, fromValue, targetValue,
        [self]
        {
            if (StoreLevelUpgradeCell* c = self.Get()) c->Refresh();
        });
}

// Takes the price from the table at the moment of the click, not from the text shown, and leaves
// before spending when there is no next row. AddLevel is handed to TrySpend as the step to run
// with the payment.
void StoreLevelUpgradeCell::ClickCashButton()
{
    StoreProxy* proxy = ProxyManager::Get<StoreProxy>();
    const DRStoreLevelConfig* next = proxy ? StoreRows::Store(proxy->GetStoreLevel() + 1) : nullptr;
    if (!next) return;
    const engine::Decimal cost(next->CostValue());
    Rewards::TrySpend(Currency::Cash, cost, CoinTransferType::StoreUpgrade,
                      [this, cost] { AddLevel("coin", cost); });
}

// A level won by advert is recorded with a cost of zero under the type "video", the same as one
// bought with a ticket.
void StoreLevelUpgradeCell::ClickAdButton()
{
    AdvertThen<StoreLevelUpgradeCell>(
        *this, StoreAdPlacement, [](StoreLevelUpgradeCell& c) { c.AddLevel("video", engine::Decimal(0)); });
}

void StoreLevelUpgradeCell::ClickTicketButton()
{
    StoreProxy* proxy = ProxyManager::Get<StoreProxy>();
    // A ticket buys a level only while there is one to buy.
    if (!proxy || !StoreRows::Store(proxy->GetStoreLevel() + 1)) return;
    UserProxy* user = ProxyManager::Get<UserProxy>();
    // The level is saved with the ticket that buys it.
    if (user && user->VideoTicket() > 0)
        Rewards::TrySpend(Currency::VideoTickets, 1, VideoTicketTransferType::StoreUpgrade,
                          [this] { AddLevel("video", engine::Decimal(0)); });
}

// The common end of the three ways to pay. It takes no payment itself; upgradeType and cost only
// go to the analytics.
void StoreLevelUpgradeCell::AddLevel(const std::string& upgradeType, const engine::Decimal& cost)
{
    StoreProxy* proxy = ProxyManager::Get<StoreProxy>();
    if (!proxy) return;
    const int s = proxy->GetStoreLevel();
    if (const DRStoreLevelConfig* current = StoreRows::Store(s); current && StoreRows::Store(s + 1))
    {
        // The old level stays in s while the new one is saved, so the bar can still be measured
        // from where it stood. The level must be saved before the store is told and before the
        // refresh at the end of the animation reads it.
        proxy->SetStoreLevel(s + 1);
        const auto tier = StoreRows::StoreTier(*current);
        const float size = tier.empty() ? 1.0f : static_cast<float>(tier.size());
        // The tier is that of the old row, so the last step fills the bar: from level 20 of levels
        // 11 to 20 it runs from 0.9 to 1.0. Refresh then measures against the new tier, where
        // level 21 starts at 0.
        const float from = static_cast<float>(s - StoreTierFirst(tier)) / size;
        MovingProgress(from, from + 1.0f / size);
        if (BaseStore* store = BaseStore::Of(WorldOf(*this))) store->OnStoreLevelUp(s + 1);
    }
    // The payment changed the cash or tickets that the buttons of other cells depend on, so the
    // owner gets the chance to refresh them.
    if (ActionFreshOtherCell) ActionFreshOtherCell();
    TryShowStoreLevelUpPointUI(s + 1);
    if (StoreRows::WorldLevel() == 2) GuideProgress::TryDoneTaskGuide(RestaurantUpgradeTaskGuide);
    WorldSound::Play(UpgradeSoundId);
    // The first number tells the upgrade lines apart: 1 is the store itself, and waiter slots
    // count on from 2.
    AnalyticsEvents::RecordStoreLineUpgradeSuccess(1, s + 1, upgradeType, cost);
    EventManager::Instance().NotifyEvent(Constant::Event::StoreUpgraded);
}

// Opens the pop-up just for levels the proxy names as milestones; the true asks for the store's
// list, where the waiter cell passes false. The goods sprite is left null, which makes the pop-up
// hide its goods picture.
void StoreLevelUpgradeCell::TryShowStoreLevelUpPointUI(int level)
{
    StoreProxy* proxy = ProxyManager::Get<StoreProxy>();
    const DRStoreLevelConfig* row = StoreRows::Store(level);
    framework::UIManager* ui = UIServices::UI();
    if (!proxy || !row || !ui || !proxy->IsShowStoreLevelUpPointUI(level, true)) return;
    StoreLevelUpPointData data;
    data.IsStoreOrWaiterLevelUp = true;
    data.IconSprite = StoreUpgradeText::StoreIcon(*row);
    data.ShowStr = StoreUpgradeText::Bonus(row->PriceMul());
    UIComponentExtend::OpenUIForm(*ui, LevelUpPointFormId, framework::UserData(data), true);
}

// ---- A waiter slot

void StorePorterUpgradeCell::Init(int id, StorePorterUpgradeClickCell* clickCell,
                                  std::function<void()> freshStoreCell,
                                  std::function<void(bool)> setMaskObjActive,
                                  std::function<void()> onChosenHireCell)
{
    // The slot number has to be set first, since the level, the price and the tab's refresh are
    // all looked up by it.
    porterId = id;
    BaseStore* store = BaseStore::Of(WorldOf(*this));
    const engine::SpritePtr goods = store ? store->GetPorterGoodsImage(id) : nullptr;
    for (const auto& ref : GoodsIcons)
        if (engine::ui::Image* icon = ref.Get()) icon->sprite = goods;
    Show(ProgressParticleAni, false);
    // The looks and the tab are set before Refresh, which picks the waiter's picture from the
    // first and passes the refresh on to the second.
    PorterImages = StoreUpgradeText::WorkerLooks(WorldOf(*this));
    ClickCell = clickCell;
    Refresh();
    FreshStoreCell = std::move(freshStoreCell);
    SetMaskObjActive = std::move(setMaskObjActive);
    OnChosenHireCell = std::move(onChosenHireCell);
}

// The check made before paying and again in AddLevel. A slot not yet hired, at level 0, goes
// through the same test, so hiring counts as a next level.
bool StorePorterUpgradeCell::HasNextLevel() const
{
    StoreProxy* proxy = ProxyManager::Get<StoreProxy>();
    if (!proxy) return false;
    // Grouped upgrades answer the top level again at the top: that is no next level.
    const int p = proxy->GetPorterLevel(porterId);
    const int n = proxy->GetNextPorterLevelUpNum(p);
    return n > p && StoreRows::Porter(n) != nullptr;
}

// Shows the slot as a hire offer at level 0, as an upgrade with old and new load above that, or as
// finished when there is no following row.
void StorePorterUpgradeCell::Refresh()
{
    StoreProxy* proxy = ProxyManager::Get<StoreProxy>();
    if (!proxy) return;
    const int p = proxy->GetPorterLevel(porterId);
    const int n = proxy->GetNextPorterLevelUpNum(p);
    const engine::Decimal cost(proxy->GetNextPorterLevelUpCostNum(p));
    const bool affordable = cost <= Cash();
    Show(PorterInit, p <= 0);
    Show(PorterUnlocked, p > 0);
    if (p > 0)
    {
        SetText(LevelText, StoreUpgradeText::Level(p));
        const DRStorePorterConfig* current = StoreRows::Porter(p);
        // Model counts from 1 and the pictures from 0, so Model 2 takes index 1. A value outside
        // the list leaves the picture as it was.
        if (current && current->Model() >= 1 && current->Model() <= static_cast<int>(PorterImages.size()))
            if (engine::ui::Image* icon = PorterIcon.Get())
                icon->sprite = PorterImages[static_cast<std::size_t>(current->Model() - 1)];
        const DRStorePorterConfig* next = StoreRows::Porter(p + 1);
        const DRStorePorterConfig* target = StoreRows::Porter(n);
        if (current && next)
        {
            const auto tier = StoreRows::PorterTier(*current);
            SetText(CurrentValue, std::to_string(current->Capacity()));
            // One purchase may climb several levels, so the new load comes from the level the
            // proxy will set. From level 3 with a step to 8 it is the load of row 8; the row right
            // after the current one serves if that row is missing.
            SetText(NextValue, std::to_string(target ? target->Capacity() : next->Capacity()));
            Show(Arrow, true);
            if (NextValue) NextValue->GetGameObject().SetActive(true);
            if (CustomProgress* bar = Progress.Get(); bar && !IsMovingProgress)
                bar->SetProgress(std::clamp<float>(
                    tier.empty() ? 1.0f
                                 : static_cast<float>(current->PorterLevel() - PorterTierFirst(tier)) /
                                       static_cast<float>(tier.size()),
                    0, 1));
            Show(MaxButton, false);
            SetText(CashText, MathTool::TranslateDecimalNum(cost));
            // Unlike the store's cell, the cash button stays in view when the cash is short and
            // only turns gray, with an advert or ticket button shown beside it.
            Show(CashButton, true);
            SetCashBtnGray(!affordable);
            Show(AdButton, Tickets() == 0);
            Show(TicketButton, Tickets() > 0);
        }
        else
        {
            if (CustomProgress* bar = Progress.Get()) bar->SetProgress(1);
            if (current) SetText(CurrentValue, std::to_string(current->Capacity()));
            Show(Arrow, false);
            if (NextValue) NextValue->GetGameObject().SetActive(false);
            Show(MaxButton, true);
            Show(CashButton, false);
            Show(AdButton, false);
            Show(TicketButton, false);
        }
    }
    else
    {
        // A slot without a waiter has no row to take a look from, so it shows the first one.
        if (!PorterImages.empty())
            if (engine::ui::Image* icon = PorterIcon.Get()) icon->sprite = PorterImages.front();
        Show(CashButton, true);
        SetCashBtnGray(!affordable);
        Show(AdButton, Tickets() == 0);
        Show(TicketButton, Tickets() > 0);
        Show(MaxButton, false);
        // A price of zero is shown as a text instead of the number.
        SetText(CashText, cost > engine::Decimal(0) ? MathTool::TranslateDecimalNum(cost)
                                                    : GameText::Get(TextId{54005}));
    }
    // The tab shows the same level as this panel, so it is refreshed with it in both the hired and
    // the unhired state.
    if (StorePorterUpgradeClickCell* tab = ClickCell.Get()) tab->Refresh();
}

void StorePorterUpgradeCell::MovingProgress(float fromValue, float targetValue)
{
    engine::Ref<StorePorterUpgradeCell> self(this);
    Bar(*this, Progress, ProgressParticleAni, IsMovingProgress, fromValue, targetValue,
        [self]
        {
            if (StorePorterUpgradeCell* c = self.Get()) c->Refresh();
        });
}

// Changes the look and keeps the state in CashGray. It does not block the purchase:
// ClickCashButton ignores the flag and leaves the decision to TrySpend. A sprite missing from the
// atlas keeps the old picture, while the tint still changes.
void StorePorterUpgradeCell::SetCashBtnGray(bool isGray)
{
    CashGray = isGray;
    if (engine::ui::Image* button = CashButtonImage.Get())
        if (engine::SpritePtr s = UIAtlasSprites::Get(isGray ? "but_h@2x" : "but_g@2x")) button->sprite = s;
    if (engine::ui::Image* icon = CashIcon.Get())
        if (engine::SpritePtr s = UIAtlasSprites::Get(isGray ? "qbg@2x" : "cash_s@2x")) icon->sprite = s;
    if (engine::ui::Image* button = CashButtonImage.Get())
        button->color = isGray ? engine::Color(0.6f, 0.6f, 0.6f, 1) : engine::Color::white();
}

void StorePorterUpgradeCell::ClickCashButton()
{
    StoreProxy* proxy = ProxyManager::Get<StoreProxy>();
    if (!proxy || !HasNextLevel()) return;
    // The price belongs to the whole step from the current level, which may span several levels,
    // so it is asked from the proxy and not read from the next row.
    const engine::Decimal cost(proxy->GetNextPorterLevelUpCostNum(proxy->GetPorterLevel(porterId)));
    Rewards::TrySpend(Currency::Cash, cost, CoinTransferType::WaitorUpgrade,
                      [this, cost] { AddLevel("coin", cost); });
}

void StorePorterUpgradeCell::ClickAdButton()
{
    // Nothing is offered for a slot at its top level: the advert would be watched for nothing.
    if (!HasNextLevel()) return;
    AdvertThen<StorePorterUpgradeCell>(
        *this, WaiterAdPlacement, [](StorePorterUpgradeCell& c) { c.AddLevel("video", engine::Decimal(0)); });
}

void StorePorterUpgradeCell::ClickTicketButton()
{
    // The next row is checked before the ticket is spent.
    if (!HasNextLevel()) return;
    UserProxy* user = ProxyManager::Get<UserProxy>();
    // The level is saved with the ticket that buys it.
    if (user && user->VideoTicket() > 0)
        Rewards::TrySpend(Currency::VideoTickets, 1, VideoTicketTransferType::StorePorter,
                          [this] { AddLevel("video", engine::Decimal(0)); });
}

// Saves the paid level and lets the rest follow from it. An upgrade animates the bar and refreshes
// at its end; a hire has no bar to move and refreshes at once.
void StorePorterUpgradeCell::AddLevel(const std::string& upgradeType, const engine::Decimal& cost)
{
    StoreProxy* proxy = ProxyManager::Get<StoreProxy>();
    if (!proxy) return;
    const int p = proxy->GetPorterLevel(porterId);
    const int n = proxy->GetNextPorterLevelUpNum(p);
    // The level is read and checked anew, because an advert can end long after the click that
    // started it.
    if (!HasNextLevel()) return;
    BaseStore* store = BaseStore::Of(WorldOf(*this));
    if (p > 0)
    {
        proxy->SetPorterLevel(porterId, n);
        if (const DRStorePorterConfig* current = StoreRows::Porter(p))
        {
            // As with the store, the bar is measured in the old level's tier and moves by one
            // share of it.
            const auto tier = StoreRows::PorterTier(*current);
            const float size = tier.empty() ? 1.0f : static_cast<float>(tier.size());
            const float from = static_cast<float>(p - PorterTierFirst(tier)) / size;
            MovingProgress(from, from + 1.0f / size);
        }
        if (store) store->OnPorterLevelUp(porterId, n);
    }
    else
    {
        // The level is saved before Refresh, which thereby switches the panel from the hire offer
        // to the hired view.
        proxy->SetPorterLevel(porterId, n);
        Refresh();
        if (store) store->OnPorterLevelUp(porterId, n);
        framework::SettingManager& prefs = ProxyManager::Settings();
        // The saved flag makes this a one-time record: the first hire in any slot sends it, later
        // hires find 1 and skip it.
        if (prefs.GetInt("first_store_porter_upgrade", 0) == 0)
        {
            AnalyticsEvents::RecordRestaurantGuide(6);
            prefs.SetInt("first_store_porter_upgrade", 1);
        }
    }
    if (FreshStoreCell) FreshStoreCell();
    // The level is read again after saving: 1 means the waiter was just hired, a higher one means
    // an upgrade, and each completes its own guide task.
    if (StoreRows::WorldLevel() == 2)
        GuideProgress::TryDoneTaskGuide(proxy->GetPorterLevel(porterId) == 1 ? HireWaitersTaskGuide
                                                                             : UpgradeWaitersTaskGuide);
    WorldSound::Play(UpgradeSoundId);
    TryShowStoreLevelUpCameraFollow(n);
    AnalyticsEvents::RecordStoreLineUpgradeSuccess(porterId + 2, n, upgradeType, cost);
}

// At a waiter milestone, plays the sound and then shows the waiter in the world instead of opening
// the pop-up. Without a unit for this slot it ends after the sound.
void StorePorterUpgradeCell::TryShowStoreLevelUpCameraFollow(int level)
{
    StoreProxy* proxy = ProxyManager::Get<StoreProxy>();
    if (!proxy || !proxy->IsShowStoreLevelUpPointUI(level, false)) return;
    WorldSound::Play(MilestoneSoundId);
    BaseStore* store = BaseStore::Of(WorldOf(*this));
    if (!store) return;
    // The units are indexed by slot number. AddLevel has already told the store about the new
    // level when this list is read.
    const std::vector<StoreHand*> workers = store->PorterUnits();
    if (porterId < 0 || porterId >= static_cast<int>(workers.size()) ||
        !workers[static_cast<std::size_t>(porterId)])
        return;
    ShowCameraFollowAndTryChosenNextHire(level,
                                         workers[static_cast<std::size_t>(porterId)]->Unit().GetTransform());
}

// Points the camera at the waiter, plays the effect on him and, after 2.8 seconds, takes the mask
// away, returns the camera and may move on to another slot.
void StorePorterUpgradeCell::ShowCameraFollowAndTryChosenNextHire(int level, engine::Transform& target)
{
    World* gm = WorldOf(*this);
    if (gm) gm->cameraTarget = &target;
    if (EffectBase* fx = UnitCreator::Instance().CreateEffect(LevelUpEffectAssetId, &target)) fx->Play();
    if (engine::Engine* e = engine::Engine::Current())
    {
        // A second milestone within the 2.8 seconds replaces the first timer; otherwise the
        // earlier one would end the new camera shot too soon.
        if (m_cameraFollow) m_cameraFollow->Cancel();
        engine::TimerService::Options options;
        options.owner = this;
        engine::Ref<StorePorterUpgradeCell> self(this);
        m_cameraFollow = e->Timers().Register(
            CameraFollowSeconds,
            [self, level]
            {
                StorePorterUpgradeCell* c = self.Get();
                if (!c) return;
                if (c->SetMaskObjActive) c->SetMaskObjActive(false);
                // With the screen hidden by then, the camera is left as it is, while the mask and
                // the choice of the next slot are still handled.
                if (c->GetGameObject().ActiveInHierarchy())
                    if (World* g = WorldOf(*c)) g->SetBoss();
                c->TryChoenNextHireCell(level);
            },
            options);
    }
}

// Asks the owner to choose another slot only when this one has reached its last row: with rows up
// to 50, level 50 triggers it and level 49 does not.
void StorePorterUpgradeCell::TryChoenNextHireCell(int level)
{
    if (!StoreRows::Porter(level + 1) && OnChosenHireCell) OnChosenHireCell();
}

// Stops the pending camera return, so it does not run for a destroyed cell.
void StorePorterUpgradeCell::OnDestroy()
{
    if (m_cameraFollow) m_cameraFollow->Cancel();
}

// ---- A waiter tab

void StorePorterUpgradeClickCell::Init(int id, std::function<void()> clickAction)
{
    porterId = id;
    BaseStore* store = BaseStore::Of(WorldOf(*this));
    if (engine::ui::Image* icon = GoodsIcon.Get())
        icon->sprite = store ? store->GetPorterGoodsImage(id) : nullptr;
    PorterImages = StoreUpgradeText::WorkerLooks(WorldOf(*this));
    Refresh();
    if (engine::ui::Button* button = ClickBtn.Get())
    {
        // Old listeners go first, so that calling Init again does not make one tap run two
        // actions.
        button->onClick.RemoveAllListeners();
        button->onClick.AddListener(
            [clickAction = std::move(clickAction)]
            {
                if (clickAction) clickAction();
            });
    }
}

// Shows the slot's level and look, or a fixed text and the first look in a dark tint when nobody
// is hired. A missing proxy counts as level 0.
void StorePorterUpgradeClickCell::Refresh()
{
    StoreProxy* proxy = ProxyManager::Get<StoreProxy>();
    const int level = proxy ? proxy->GetPorterLevel(porterId) : 0;
    const engine::Color tint = level > 0 ? engine::Color::white() : engine::Color(0.55f, 0.55f, 0.55f, 1);
    if (level > 0)
    {
        SetText(LevelText, StoreUpgradeText::Level(level));
        const DRStorePorterConfig* row = StoreRows::Porter(level);
        if (row && row->Model() >= 1 && row->Model() <= static_cast<int>(PorterImages.size()))
            if (engine::ui::Image* icon = PorterIcon.Get())
                icon->sprite = PorterImages[static_cast<std::size_t>(row->Model() - 1)];
    }
    else
    {
        SetText(LevelText, GameText::Get(TextId{232}));
        if (!PorterImages.empty())
            if (engine::ui::Image* icon = PorterIcon.Get()) icon->sprite = PorterImages.front();
    }
    // Goods and waiter share one tint, and setting it on each refresh brings the full colour back
    // after a hire.
    for (const auto& ref : {GoodsIcon, PorterIcon})
        if (engine::ui::Image* icon = ref.Get()) icon->color = tint;
}

// Switches this tab's background alone. The other tabs are not touched, so the caller has to turn
// off the one chosen before.
void StorePorterUpgradeClickCell::FreshClickBg(bool isClick)
{
    Show(ClickBgObj, isClick);
}

} // namespace Quindle
