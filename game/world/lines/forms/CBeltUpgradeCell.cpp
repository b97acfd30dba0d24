// A row of the line upgrade screen: what it shows, and its payments.
#include "game/world/lines/forms/CBeltUpgradeCell.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "game/core/GuideProgress.h"
#include "game/core/ProxyManager.h"
#include "game/datatables/DRCBeltAiPorterAndOverseer.h"
#include "game/datatables/DRConveyoProduct.h"
#include "game/datatables/DRItem.h"
#include "game/economy/BuildingProxy.h"
#include "game/economy/CBeltLevelProxy.h"
#include "game/economy/ItemProxy.h"
#include "game/economy/MathTool.h"
#include "game/economy/Rewards.h"
#include "game/services/ads/CPAdManager.h"
#include "game/services/analytics/AnalyticsEvents.h"
#include "game/ui/UIAtlasSprites.h"
#include "game/world/lines/ConveyorBelt.h"
#include "game/world/media/WorldArt.h"
#include "game/world/media/WorldTexts.h"

namespace Quindle
{

namespace
{
// The porter's or overseer's picture of a level; one the atlas does not hold shows the figure of its kind,
// never an empty white card.
engine::SpritePtr AgentPicture(UpgradeCellType type, const std::string& name)
{
    if (engine::SpritePtr sprite = UIAtlasSprites::Get(name)) return sprite;
    return UIAtlasSprites::Get(type == UpgradeCellType::AIPorter ? "figure_porter" : "figure_overseer");
}

// This and the next two helpers fall back to level 1, no cash and no tickets when a proxy is
// missing, so a row can still be drawn.
int WorldLevel()
{
    const UserProxy* user = ProxyManager::Get<UserProxy>();
    return user ? user->Level() : 1;
}

engine::Decimal Cash()
{
    const ItemProxy* items = ProxyManager::Get<ItemProxy>();
    return items ? items->ItemDecimalCount(ItemProxy::CashId) : engine::Decimal(0);
}

int Tickets()
{
    const UserProxy* user = ProxyManager::Get<UserProxy>();
    return user ? user->VideoTicket() : 0;
}

// Parts are optional: a row whose layout leaves one out is simply not changed.
void Show(const engine::Ref<engine::Transform>& t, bool on)
{
    if (engine::Transform* x = t.Get()) x->GetGameObject().SetActive(on);
}

template <typename C> void ShowC(const engine::Ref<C>& c, bool on)
{
    if (C* x = c.Get()) x->GetGameObject().SetActive(on);
}

void SetText(const engine::Ref<engine::ui::Text>& t, const std::string& s)
{
    if (engine::ui::Text* x = t.Get()) x->text = s;
}

std::string Money(const engine::Decimal& d)
{
    // Appended: g++ 12 misreports a chained operator+ here under -Wrestrict.
    std::string text(1, '$');
    text.append(MathTool::TranslateDecimalNum(d));
    return text;
}

// The agent's value shown on its row: the porter's load, the overseer's pause between slaps.
std::string AgentValue(UpgradeCellType type, const DRCBeltAiPorterAndOverseer* row)
{
    // A level without a table row shows a dash instead of a number.
    if (!row) return "-";
    if (type == UpgradeCellType::AIPorter) return std::to_string(row->AiporterCapacity());
    std::string text = std::to_string(row->OverseerHitCd());
    text.push_back('s');
    return text;
}

// Old listeners go first, so repeated refreshes do not stack actions and one press never pays
// twice through an earlier binding. An empty action leaves the button without any effect.
void Rebind(const engine::Ref<engine::ui::Button>& button, std::function<void()> action)
{
    engine::ui::Button* b = button.Get();
    if (!b) return;
    b->onClick.RemoveAllListeners();
    if (action) b->onClick.AddListener(std::move(action));
}
} // namespace

// Binds the big buttons once; m_bound keeps a second call from adding the listeners again. Their
// handlers look up the price when pressed, while the agents' small buttons are bound anew on each
// refresh because their actions carry the price.
void CBeltUpgradeCell::Start()
{
    if (m_bound) return;
    m_bound = true;
    const engine::Ref<CBeltUpgradeCell> self(this);
    const auto bind = [&](const engine::Ref<engine::ui::Button>& button, void (CBeltUpgradeCell::*click)())
    {
        if (engine::ui::Button* b = button.Get())
            b->onClick.AddListener(
                [self, click]
                {
                    if (CBeltUpgradeCell* c = self.Get()) (c->*click)();
                });
    };
    bind(BigAdBtn, &CBeltUpgradeCell::ClickBigAdBtn);
    bind(BigCashBtn, &CBeltUpgradeCell::ClickBigCashBtn);
    bind(MaxBtn, &CBeltUpgradeCell::ClickMaxBtn);
    bind(BigTicketBtn, &CBeltUpgradeCell::ClickBigTicketBtn);
}

void CBeltUpgradeCell::OnDestroy()
{
    for (const auto* b : {&BigAdBtn, &BigCashBtn, &MaxBtn, &BigTicketBtn})
        if (engine::ui::Button* button = b->Get()) button->onClick.RemoveAllListeners();
}

// Gives every refresh the same starting point, so the code after it mostly has to show parts and
// need not know what the last refresh left visible.
void CBeltUpgradeCell::HideAll()
{
    ShowC(BigAdBtn, false);
    ShowC(BigTicketBtn, false);
    ShowC(BigCashBtn, false);
    ShowC(AdBtnPorterAndOverseer, false);
    ShowC(TicketBtnPorterAndOverseer, false);
    ShowC(CashBtnPorterAndOverseer, false);
    ShowC(MaxBtn, false);
    Show(PorterAndOverseerInitConObj, false);
    Show(PorterInitConObj, false);
    Show(OverseerInitConObj, false);
    Show(ProgressParticleAni, false);
    Show(UpgradeAnimationText, false);
}

// Level 0 means the agent has not been recruited yet, and is also the answer without a belt or the
// proxy. Any type other than the porter is read as the overseer.
int CBeltUpgradeCell::AgentLevel() const
{
    CBeltLevelProxy* levels = ProxyManager::Get<CBeltLevelProxy>();
    ConveyorBelt* belt = m_belt.Get();
    if (!levels || !belt) return 0;
    return Type == UpgradeCellType::AIPorter ? levels->GetCurrentCBeltAIPorterLevel(belt->buildingId)
                                             : levels->GetCurrentCBeltOverseerLevel(belt->buildingId);
}

// Works the price out from the present level at each call, so a press on the big cash button uses
// today's price and not the one last drawn.
engine::Decimal CBeltUpgradeCell::CurrentCashPrice() const
{
    ConveyorBelt* belt = m_belt.Get();
    if (!belt) return engine::Decimal(0);
    if (Type == UpgradeCellType::CBelt)
        return CBeltUpgradeHelper::Instance().UpgradePrice(belt->buildingId, cellCreateItem);
    CBeltLevelProxy* levels = ProxyManager::Get<CBeltLevelProxy>();
    return levels ? engine::Decimal(levels->GetNextPorterLevelUpCostNum(AgentLevel(), belt->buildingId))
                  : engine::Decimal(0);
}

// Lines are not priced in diamonds, so their rows answer 0; for an agent, 0 means that the next
// step costs no diamonds.
int CBeltUpgradeCell::CurrentDiamondPrice() const
{
    ConveyorBelt* belt = m_belt.Get();
    CBeltLevelProxy* levels = ProxyManager::Get<CBeltLevelProxy>();
    if (!belt || !levels || Type == UpgradeCellType::CBelt) return 0;
    return levels->GetNextPorterLevelUpDiamondNum(AgentLevel(), belt->buildingId);
}

// The way in for drawing a row: it hides everything, stores what the payments and records need
// later, then draws either a line or an agent. Without a belt the row stays with its buttons
// hidden, and both draw methods rely on that check for a belt that is not null.
void CBeltUpgradeCell::RefreshUI(ConveyorBelt* belt, const DRItem* createItem,
                                 const DRConveyoProduct* product, ProductLineUpgradeFromType fromType)
{
    HideAll();
    m_belt = belt;
    cellCreateItem = createItem;
    cellProduct = product;
    productLineUpgradeFromType = fromType;
    // Lifts the block that a progress animation puts on the pay buttons.
    isMovingProgress = false;
    if (!belt) return;
    if (Type == UpgradeCellType::CBelt)
        RefreshLine();
    else
        RefreshAgent();
}

void CBeltUpgradeCell::RefreshLine()
{
    ConveyorBelt* belt = m_belt.Get();
    CBeltLevelProxy* levels = ProxyManager::Get<CBeltLevelProxy>();
    const CBeltUpgradeHelper& rules = CBeltUpgradeHelper::Instance();
    const int L = belt->GetLevel();
    const engine::Decimal price = rules.UpgradePrice(belt->buildingId, cellCreateItem);
    SetText(LvText, WorldTexts::Format(TextId{54021}, std::to_string(L)));
    // The multiplier stays 1 without the proxy or an item. It applies to both prices below, so
    // they compare evenly: 10 and 12 with a multiplier of 2 are shown as 20 and 24.
    engine::Decimal m(1);
    if (const BuildingProxy* proxy = ProxyManager::Get<BuildingProxy>(); proxy && cellCreateItem)
        m = proxy->GetProductMultiValue(WorldLevel(), cellCreateItem->Id());
    SetText(UpgradeBeforeValueText, Money(rules.ProductPrice(belt->buildingId, -1) * m));
    SetText(UpgradeAfterValueText, Money(rules.ProductPrice(belt->buildingId, L + 1) * m));
    if (CustomProgress* bar = Progress.Get())
        bar->SetProgress(std::clamp<float>(rules.GetSliderValue(UpgradeCellType::CBelt, L, belt), 0, 1));
    const int max = levels ? levels->GetCbeltLevelMax() : 20;
    if (L < max)
    {
        // Below the top level exactly one big button is shown: cash if it covers the price,
        // otherwise an ad when there is no ticket, otherwise the ticket.
        if (Cash() >= price)
        {
            ShowC(BigCashBtn, true);
            // A price of zero or less shows the word for free and hides the coin icon.
            const bool free = price <= engine::Decimal(0);
            SetText(BigCashBtnText,
                    free ? WorldTexts::Get(TextId{54005}) : MathTool::TranslateDecimalNum(price));
            Show(BigCashIconObj, !free);
        }
        else if (Tickets() < 1)
            ShowC(BigAdBtn, true);
        else
            ShowC(BigTicketBtn, true);
        Show(Arrow, true);
        ShowC(UpgradeAfterValueText, true);
    }
    else
    {
        ShowC(MaxBtn, true);
        Show(Arrow, false);
        ShowC(UpgradeAfterValueText, false);
        // At the top level the bar is full, whatever the slider rule gave above.
        if (CustomProgress* bar = Progress.Get()) bar->SetProgress(1);
    }
    if (engine::ui::Image* icon = ProductIcon.Get())
        icon->sprite = WorldArt::Get(rules.GetLevelPicName(UpgradeCellType::CBelt, L, belt));
}

// Draws a porter's or overseer's row in one of three forms: not yet recruited at level 0, at the
// top level, or in between with a price for the next step. The buttons bound here capture the
// price that was worked out for this drawing, so what is shown and what is charged agree until the
// next refresh.
void CBeltUpgradeCell::RefreshAgent()
{
    ConveyorBelt* belt = m_belt.Get();
    CBeltLevelProxy* levels = ProxyManager::Get<CBeltLevelProxy>();
    if (!levels) return;
    const CBeltUpgradeHelper& rules = CBeltUpgradeHelper::Instance();
    const bool porter = Type == UpgradeCellType::AIPorter;
    const VideoTicketTransferType ticket =
        porter ? VideoTicketTransferType::GetAiPorter : VideoTicketTransferType::LevUpOverseer;
    const std::string placement = porter ? PorterAdPlacement : OverseerAdPlacement;
    const int N = AgentLevel();
    // C is the row of the present level and X that of the next, so the two value texts show the
    // agent before and after the step.
    const DRCBeltAiPorterAndOverseer* C = levels->GetPorterOrOverseerData(N, belt->buildingId);
    const DRCBeltAiPorterAndOverseer* X =
        levels->GetPorterOrOverseerData(levels->GetAiPorterAndOverseerNextLevelNum(N), belt->buildingId);
    const engine::Decimal cost(levels->GetNextPorterLevelUpCostNum(N, belt->buildingId));
    const int diamonds = levels->GetNextPorterLevelUpDiamondNum(N, belt->buildingId);
    const UserProxy* user = ProxyManager::Get<UserProxy>();
    // A step priced in diamonds is paid in diamonds: the row shows and charges the same price.
    const bool enough = Cash() >= cost && (!user || user->Diamond() >= diamonds);
    const engine::Ref<CBeltUpgradeCell> self(this);
    if (N == 0)
    {
        const bool free = cost <= engine::Decimal(0) && diamonds == 0;
        Show(InitBtnNorObj, !free);
        Show(InitBtnFreeObj, free);
        Show(PorterAndOverseerInitConObj, true);
        Show(porter ? PorterInitConObj : OverseerInitConObj, true);
        // A price in diamonds takes the place of the cash price on the button; the cash cost is
        // shown only when no diamonds are asked.
        SetText(PorterAndOverseerInitPriceTxt,
                diamonds > 0 ? std::to_string(diamonds) : MathTool::TranslateDecimalNum(cost));
        // An agent at level 0 has no value of its own yet, so the first text shows what recruiting
        // it will bring.
        SetText(UpgradeBeforeValueText, AgentValue(Type, X));
        // The picture is that of level 1, the agent about to be recruited.
        if (engine::ui::Image* icon = ProductIcon.Get())
            icon->sprite = AgentPicture(Type, rules.GetLevelPicName(Type, 1, belt));
        SetText(LvText, WorldTexts::Format(TextId{54021}, "0"));
        if (CustomProgress* bar = Progress.Get()) bar->SetProgress(0);
        // Clearing the old action before the checks below means that leaving early, or not having
        // enough, leaves a button that does nothing.
        Rebind(AiporterAndOverseerInitbtn, {});
        // The overseer is offered once the guide has shown the recruitment.
        if (!porter && !GuideProgress::IsHadGuidedToRecruitment()) return;
        if (enough)
            Rebind(AiporterAndOverseerInitbtn,
                   [self, cost, diamonds, free]
                   {
                       CBeltUpgradeCell* c = self.Get();
                       if (!c) return;
                       const std::string word = free ? "free" : "coin";
                       // A step with a diamond price goes through the method that takes both
                       // currencies; the other one takes cash alone.
                       if (diamonds > 0)
                           c->UpgradeAgentWithCash(cost, diamonds);
                       else
                           c->ClickInitBtn(cost);
                       c->RecordPopClick(word, cost, c->AgentKind(), Cash() >= cost);
                       c->RecordSuccess(word, cost, c->AgentKind());
                   });
        else
            ShowSmallFreeBtn(ticket, false, placement);
        return;
    }
    SetText(LvText, WorldTexts::Format(TextId{54021}, std::to_string(N)));
    if (CustomProgress* bar = Progress.Get())
        bar->SetProgress(std::clamp<float>(rules.GetSliderValue(Type, N, belt), 0, 1));
    if (engine::ui::Image* icon = ProductIcon.Get())
        icon->sprite = AgentPicture(Type, rules.GetLevelPicName(Type, N, belt));
    // At the top level there is no next step, so the button for the maximum replaces the payments,
    // and the arrow and second value are hidden.
    if (N >= CBeltUpgradeHelper::AgentMaxLevel)
    {
        SetText(UpgradeBeforeValueText, AgentValue(Type, C));
        SetText(UpgradeAfterValueText, AgentValue(Type, C));
        ShowC(MaxBtn, true);
        Show(Arrow, false);
        ShowC(UpgradeAfterValueText, false);
        return;
    }
    ShowC(CashBtnPorterAndOverseer, true);
    Show(Arrow, true);
    ShowC(UpgradeAfterValueText, true);
    SetText(CashBtnTextPorterAndOverseer,
            diamonds > 0 ? std::to_string(diamonds) : MathTool::TranslateDecimalNum(cost));
    SetText(UpgradeBeforeValueText, AgentValue(Type, C));
    SetText(UpgradeAfterValueText, AgentValue(Type, X));
    // Removes the action with the previous price before a new one is chosen.
    Rebind(CashBtnPorterAndOverseer, {});
    if (enough)
    {
        // With enough to pay, the ad and ticket buttons are hidden and unbound, leaving the cash
        // button as the way to upgrade.
        ShowSmallFreeBtn(ticket, true, placement);
        if (porter)
        {
            // The porter's button gets its own art, but only if the atlas holds the sprite;
            // otherwise the earlier picture stays.
            if (engine::ui::Image* b =
                    CashBtnPorterAndOverseer
                        ? CashBtnPorterAndOverseer->GetGameObject().GetComponent<engine::ui::Image>()
                        : nullptr)
                if (engine::SpritePtr s = UIAtlasSprites::Get("but_g@2x")) b->sprite = s;
            if (engine::ui::Image* s2 = smallCashImg2.Get())
                if (engine::SpritePtr s = UIAtlasSprites::Get("cash_s@2x")) s2->sprite = s;
        }
        Rebind(CashBtnPorterAndOverseer,
               [self, cost, diamonds]
               {
                   if (CBeltUpgradeCell* c = self.Get()) c->UpgradeAgentWithCash(cost, diamonds);
               });
    }
    else
    {
        ShowSmallFreeBtn(ticket, false, placement);
        // The price stays visible when it can't be paid, and a press only tells the player so.
        Rebind(CashBtnPorterAndOverseer, [] { WorldTexts::Toast(NotEnoughCashText); });
    }
}

// Offers one way to upgrade without cash: an ad when the player has no ticket, or a ticket when
// there is at least one. If the price can be paid, both are taken away. The type goes along so
// that the spend or the reward is recorded for the right agent.
void CBeltUpgradeCell::ShowSmallFreeBtn(VideoTicketTransferType type, bool isEnoughCash,
                                        const std::string& adsTuKey)
{
    if (isEnoughCash)
    {
        Rebind(AdBtnPorterAndOverseer, {});
        Rebind(TicketBtnPorterAndOverseer, {});
        ShowC(AdBtnPorterAndOverseer, false);
        ShowC(TicketBtnPorterAndOverseer, false);
        return;
    }
    const engine::Ref<CBeltUpgradeCell> self(this);
    if (Tickets() < 1)
    {
        ShowC(AdBtnPorterAndOverseer, true);
        Rebind(AdBtnPorterAndOverseer,
               [self, adsTuKey, type]
               {
                   // The row is looked up again at the press, as the listener holds only a
                   // reference to it.
                   CBeltUpgradeCell* c = self.Get();
                   if (!c) return;
                   c->ClickSmallAdBtn(adsTuKey, type);
                   c->RecordPopClick("video", engine::Decimal(0),
                                     type == VideoTicketTransferType::GetAiPorter ? "porter" : "overseer",
                                     false);
               });
    }
    else
    {
        ShowC(TicketBtnPorterAndOverseer, true);
        Rebind(TicketBtnPorterAndOverseer,
               [self, type]
               {
                   if (CBeltUpgradeCell* c = self.Get()) c->ClickSmallTicketBtn(type);
               });
    }
}

// ---- Payments

void CBeltUpgradeCell::ClickBigCashBtn()
{
    // While the bar is moving the last upgrade is still being shown, so further presses are
    // ignored.
    if (isMovingProgress || !m_belt) return;
    // The price is kept before SuccessBlock runs, because the level it raises also changes what
    // CurrentCashPrice returns.
    const engine::Decimal price = CurrentCashPrice();
    // Bought, then paid: the price is taken and saved with the level it bought.
    if (Rewards::CanPay(Currency::Cash, price))
    {
        if (SuccessBlock) SuccessBlock();
        Rewards::TrySpend(Currency::Cash, price, CoinTransferType::UIFactoryImprovementItem);
        RecordSuccess("coin", engine::Decimal(0), "line");
    }
    // The press is recorded whether or not the payment went through, while success is recorded
    // only inside the branch above.
    RecordPopClick(price <= engine::Decimal(0) ? "free" : "coin", engine::Decimal(0), "line", false);
}

void CBeltUpgradeCell::ClickBigAdBtn()
{
    if (isMovingProgress) return;
    // The reward arrives after the ad, when the row may be gone, so the callback checks this
    // reference first.
    const engine::Ref<CBeltUpgradeCell> self(this);
    if (CPAdManager* ads = CPAdManager::Instance())
        ads->ShowRewardedAD(LineAdPlacement, {}, {}, {},
                            [self](const std::string&, const sdk::ads::Reward&)
                            {
                                // The level is given only from the reward callback; starting an ad
                                // is not enough.
                                CBeltUpgradeCell* c = self.Get();
                                if (!c) return;
                                if (c->SuccessBlock) c->SuccessBlock();
                                c->RecordSuccess("video", engine::Decimal(0), "line");
                            },
                            {});
    // Recorded as soon as the button is pressed, without waiting for the ad's result.
    RecordPopClick("video", engine::Decimal(0), "line", false);
}

void CBeltUpgradeCell::ClickBigTicketBtn()
{
    if (isMovingProgress) return;
    UserProxy* user = ProxyManager::Get<UserProxy>();
    // The level is saved with the ticket that buys it.
    if (user)
        Rewards::TrySpend(Currency::VideoTickets, 1, VideoTicketTransferType::CBeltUpgrade,
                          [this]
                          {
                              if (SuccessBlock) SuccessBlock();
                          });
}

// Pays an agent's step that may cost cash, diamonds or both. The order matters: cash is only
// checked at first, then the diamonds are taken, then the level is given, and the cash is taken
// last.
void CBeltUpgradeCell::UpgradeAgentWithCash(const engine::Decimal& cost, int diamonds)
{
    if (isMovingProgress) return;
    // Checked before any diamonds are taken, so a player short of cash does not lose them.
    if (!Rewards::CanPay(Currency::Cash, cost)) return;
    // The diamonds first: a refused diamond payment (too few) leaves the cash untouched.
    if (diamonds > 0 && !Rewards::TrySpend(Currency::Diamonds, diamonds, DiamondTransferType::Undefine))
        return;
    // One record of the spend, as the porter's or the overseer's upgrade.
    const CoinTransferType source = Type == UpgradeCellType::AIPorter ? CoinTransferType::PorterUpgrade
                                                                      : CoinTransferType::OverseerUpgrade;
    // By now the diamonds are paid and the cash is known to suffice, so the level can be given
    // before the cash is taken.
    if (SuccessBlock) SuccessBlock();
    RecordSuccess("coin", cost, AgentKind());
    RecordPopClick("coin", cost, AgentKind(), true);
    Rewards::TrySpend(Currency::Cash, cost, source);
}

// Recruits an agent for cash alone; a cost of 0 passes the check as well. SuccessBlock is handed
// to the spend as its action instead of being called afterwards, and the source tells the spend's
// record which kind of row it came from.
void CBeltUpgradeCell::ClickInitBtn(const engine::Decimal& cashCostValue)
{
    if (isMovingProgress || Cash() < cashCostValue) return;
    const CoinTransferType source = Type == UpgradeCellType::Overseer ? CoinTransferType::OverseerUpgrade
                                    : Type == UpgradeCellType::AIPorter
                                        ? CoinTransferType::PorterUpgrade
                                        : CoinTransferType::UIFactoryImprovementItem;
    Rewards::TrySpend(Currency::Cash, cashCostValue, source,
                      [this]
                      {
                          if (SuccessBlock) SuccessBlock();
                      });
}

// The small ad button's path: nothing is given at the press, and the level comes with the reward.
// The placement key and the type are chosen by RefreshAgent, so one method serves both agents.
void CBeltUpgradeCell::ClickSmallAdBtn(const std::string& adsTuKey, VideoTicketTransferType transferType)
{
    if (isMovingProgress) return;
    const engine::Ref<CBeltUpgradeCell> self(this);
    if (CPAdManager* ads = CPAdManager::Instance())
        ads->ShowRewardedAD(adsTuKey, {}, {}, {},
                            [self, transferType](const std::string&, const sdk::ads::Reward&)
                            {
                                CBeltUpgradeCell* c = self.Get();
                                if (!c) return;
                                if (c->SuccessBlock) c->SuccessBlock();
                                c->RecordSuccess("video", engine::Decimal(0),
                                                 transferType == VideoTicketTransferType::GetAiPorter
                                                     ? "porter"
                                                     : "overseer");
                            },
                            {});
}

void CBeltUpgradeCell::ClickSmallTicketBtn(VideoTicketTransferType type)
{
    if (isMovingProgress) return;
    UserProxy* user = ProxyManager::Get<UserProxy>();
    // The conditions run from left to right, so SuccessBlock is called only after the ticket has
    // really been taken.
    if (user && Rewards::TrySpend(Currency::VideoTickets, 1, type) && SuccessBlock) SuccessBlock();
}

// Moves the bar between two values and blocks the pay buttons meanwhile. A call during a running
// move is dropped, and its finish is not called.
void CBeltUpgradeCell::MovingProgress(float fromValue, float targetValue, std::function<void()> finish)
{
    if (isMovingProgress) return;
    CustomProgress* bar = Progress.Get();
    Show(ProgressParticleAni, true);
    isMovingProgress = true;
    const engine::Ref<CBeltUpgradeCell> self(this);
    const auto done = [self, finish]
    {
        // The caller's finish runs even if the row is gone by then. It also runs before the block
        // is lifted, so whatever it does to the row happens while presses are still ignored.
        if (finish) finish();
        CBeltUpgradeCell* c = self.Get();
        if (!c) return;
        c->isMovingProgress = false;
        Show(c->ProgressParticleAni, false);
    };
    // Without a bar there is nothing to wait for, so the end step runs at once and the caller
    // still gets its finish.
    if (!bar)
    {
        done();
        return;
    }
    // Values are held between 0 and 1 here and on each step: a move from 0.8 to 1.2 stops visibly
    // at a full bar while the tween runs on to its end.
    bar->SetProgress(std::clamp<float>(fromValue, 0, 1));
    // The tween has its own reference to the bar, which can disappear before the move is over.
    const engine::Ref<CustomProgress> ref(bar);
    engine::Tweens::Float(fromValue, targetValue, BarSeconds,
                          [ref](float v)
                          {
                              if (ref) ref->SetProgress(std::clamp<float>(v, 0, 1));
                          })
        .SetTarget(*bar)
        .OnComplete(done);
}

// ---- Analytics

std::string CBeltUpgradeCell::RecordWord(bool overseer) const
{
    // Names how the agent's present level is priced in the table, not the next one. An agent at
    // level 0, or a level without a row, gives none.
    ConveyorBelt* belt = m_belt.Get();
    CBeltLevelProxy* levels = ProxyManager::Get<CBeltLevelProxy>();
    if (!belt || !levels) return "none";
    const int level = overseer ? levels->GetCurrentCBeltOverseerLevel(belt->buildingId)
                               : levels->GetCurrentCBeltAIPorterLevel(belt->buildingId);
    if (level == 0) return "none";
    const DRCBeltAiPorterAndOverseer* row = levels->GetPorterOrOverseerData(level, belt->buildingId);
    if (!row) return "none";
    const double v = overseer ? row->OverseerCostValue() : row->AiPorterCostValue();
    // The sign of the table's cost value carries the currency: above zero is cash, below zero is
    // diamonds and zero is free. A value of -30 is therefore reported as diamond.
    return v > 0 ? "cash" : v < 0 ? "diamond" : "free";
}

std::string CBeltUpgradeCell::PorterBtnRecordStr() const
{
    return RecordWord(false);
}

std::string CBeltUpgradeCell::OverSeerBtnRecordStr() const
{
    return RecordWord(true);
}

// Tells which way of paying the line's row stands for right now: coin if the cash covers the
// price, otherwise video. A ticket is not told apart from an ad here.
std::string CBeltUpgradeCell::LineRecordModeStr() const
{
    ConveyorBelt* belt = m_belt.Get();
    if (!belt) return "video";
    return Cash() >= CBeltUpgradeHelper::Instance().UpgradePrice(belt->buildingId, cellCreateItem) ? "coin"
                                                                                                   : "video";
}

// Adds the line's present state to the press: its level, workers and both agents' levels. These
// are read at the time of the call, so calling it before or after SuccessBlock can give different
// levels. Without a belt or the proxy nothing is sent, and a missing product is sent with an empty
// name.
void CBeltUpgradeCell::RecordPopClick(const std::string& click, const engine::Decimal& num,
                                      const std::string& kind, bool enoughDiamond) const
{
    ConveyorBelt* belt = m_belt.Get();
    CBeltLevelProxy* levels = ProxyManager::Get<CBeltLevelProxy>();
    if (!belt || !levels) return;
    AnalyticsEvents::RecordProductLineUpgradePopClick(
        cellProduct ? cellProduct->ProductName() : std::string(), belt->GetLevel(), 1, enoughDiamond,
        belt->WorkerCount(), click, num, levels->GetCurrentCBeltAIPorterLevel(belt->buildingId),
        levels->GetCurrentCBeltOverseerLevel(belt->buildingId), kind,
        ProductLineUpgradeFromName(productLineUpgradeFromType));
}

// The counterpart for an upgrade that went through, with the same conditions for sending. The
// levels are again those at the time of the call, so the callers that run SuccessBlock first
// report the line as it is after the upgrade.
void CBeltUpgradeCell::RecordSuccess(const std::string& from, const engine::Decimal& num,
                                     const std::string& kind) const
{
    ConveyorBelt* belt = m_belt.Get();
    CBeltLevelProxy* levels = ProxyManager::Get<CBeltLevelProxy>();
    if (!belt || !levels) return;
    AnalyticsEvents::RecordProductLineUpgradeSuccess(
        cellProduct ? cellProduct->ProductName() : std::string(), belt->GetLevel(), belt->WorkerCount(), from,
        num, levels->GetCurrentCBeltAIPorterLevel(belt->buildingId),
        levels->GetCurrentCBeltOverseerLevel(belt->buildingId), kind,
        ProductLineUpgradeFromName(productLineUpgradeFromType));
}

} // namespace Quindle
