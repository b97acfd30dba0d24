// The price-bonus bar and the price it gives.
#include "game/world/boosts/forms/PriceMultiplierDialog.h"
#include "game/core/StringTool.h"

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/tween/TweenShortcuts.h"
#include "engine/tween/Tweens.h"
#include "game/core/CommonTool.h"
#include "game/core/Constant.h"
#include "game/core/ProxyManager.h"
#include "game/datatables/DRCBeltLevelPriceConfig.h"
#include "game/datatables/DRConveyoProduct.h"
#include "game/economy/MathTool.h"
#include "game/economy/Rewards.h"
#include "game/economy/UserProxy.h"
#include "game/localization/GameText.h"
#include "game/services/ads/CPAdManager.h"
#include "game/services/analytics/AnalyticsEvents.h"
#include "game/ui/UIAtlasSprites.h"
#include "game/ui/UIComponentExtend.h"
#include "game/world/kernel/World.h"
#include "game/world/kernel/WorldMember.h"
#include "game/world/media/WorldArt.h"
#include "game/world/media/WorldTexts.h"

namespace Quindle
{

namespace
{
// Runs the price-bonus bar and the display that follows it. OnOpen looks up the product's base
// price and starts the sweep and the countdown; each step of the sweep rewrites the bonus and the
// price it would give. The plain button ends in ClickConfirmBlock, while an advert or a ticket
// ends in TakeBonus, which hands MultiAction to the second dialog to run when that one closes.
// m_ended marks that a choice was made, so that a later press, advert callback or close does not
// start production again.
int Stage()
{
    const UserProxy* user = ProxyManager::Get<UserProxy>();
    return user ? user->Level() : 1;
}
// Falls back to machine 1 without a world, as Stage falls back to level 1 without a user.
int MachineId(const World* world)
{
    return world ? world->SelectProductMachineId() : 1;
}
std::string Dollars(const engine::Decimal& price)
{
    return StringTool::Prefixed("$", MathTool::TranslateDecimalNum(price));
}
// The price with `percent` added, in decimals.
engine::Decimal WithBonus(const engine::Decimal& price, int percent)
{
    // The percentage is divided as a decimal, since 20 / 100 in whole numbers would be 0. A price
    // of 250 with 20 percent gives 250 * 1.2 = 300.
    return price * (engine::Decimal(1) + engine::Decimal(percent) / engine::Decimal(100));
}
} // namespace

// Wires the buttons once, apart from the resets that OnOpen makes for each showing. The handlers
// hold a Ref and look the dialog up at the press, so one that outlives it does nothing.
void PriceMultiplierDialog::OnInit(const framework::UserData& userData)
{
    BaseDialog::OnInit(userData);
    const engine::Ref<PriceMultiplierDialog> self(this);
    if (engine::ui::Button* b = btnStartProduction.Get())
        b->onClick.AddListener(
            [self]
            {
                // The countdown's lock is tested here and not in OnNorClick, because an advert
                // closed without its reward also calls OnNorClick and must not be held back by it.
                if (PriceMultiplierDialog* d = self.Get(); d && d->m_startEnabled) d->OnNorClick();
            });
    if (engine::ui::Button* b = btnTicket.Get())
        b->onClick.AddListener(
            [self]
            {
                if (PriceMultiplierDialog* d = self.Get()) d->OnTicketClick();
            });
    if (engine::ui::Button* b = btnAd.Get())
        b->onClick.AddListener(
            [self]
            {
                if (PriceMultiplierDialog* d = self.Get()) d->OnAdClick();
            });
}

void PriceMultiplierDialog::OnOpen(const framework::UserData& userData)
{
    BaseDialog::OnOpen(userData);
    // Cleared before the copy, so an opening without data does not keep the callbacks of the last
    // one.
    m_data = {};
    if (const auto* data = framework::UserDataAs<Data>(userData)) m_data = *data;
    m_ended = false;
    m_rewarded = false;
    AddEventListener(Constant::Event::OnAdLoadedEvent,
                     EventManager::EventDelegate::Bind<&PriceMultiplierDialog::FreshAdBtn>(this),
                     "PriceMultiplierDialog");
    // Sets the buttons for the present state at once; the listener covers adverts that load later.
    FreshAdBtn();
    const int stage = Stage();
    const auto* products = ProxyManager::Table<DRConveyoProduct>();
    const int product = m_data.ProductId;
    // The row must match both the product and the player's level, as a product can have a
    // different price link at each level.
    const DRConveyoProduct* row =
        products ? products->GetDataRow([product, stage](const DRConveyoProduct& r)
                                        { return r.TrueProduct() == product && r.Level() == stage; })
                 : nullptr;
    const auto* prices = ProxyManager::Table<DRCBeltLevelPriceConfig>();
    const DRCBeltLevelPriceConfig* price =
        row && prices ? prices->GetDataRow(row->CbeltPriceLinkId()) : nullptr;
    // A missing table or row gives a base price of 0, and any bonus on it stays 0.
    m_Price = engine::Decimal(price ? price->ProductPrice() : 0.0);
    if (engine::ui::Text* t = txtNum.Get()) t->SetText(Dollars(m_Price));
    if (engine::ui::Text* t = BtnPriceTxtNor.Get()) t->SetText(Dollars(m_Price));
    if (engine::ui::Text* t = txtOrigin.Get()) t->SetText(row ? row->From() : std::string());
    iconName = WorldArt::GoodsSprite(product);
    if (engine::ui::Image* icon = iconImg.Get())
        if (engine::SpritePtr s = WorldArt::Get(iconName)) icon->sprite = s;
    // Must follow the setting of m_Price, because StartSweep writes the first bonus price straight
    // away.
    StartSweep();
    // The button is locked, greyed and labelled before the routine starts, since CountDown changes
    // nothing until its first second has passed.
    m_startEnabled = false;
    time = 3;
    if (engine::ui::Text* t = StartTxt.Get()) t->SetText(GameText::Get(TextId{163}) + " 3s");
    if (engine::ui::Graphic* face = startFace.Get()) face->color = engine::Color::FromBytes(150, 150, 150);
    StartRoutine(CountDown());
    if (engine::GameObject* spinner = loadingADObj.Get())
    {
        engine::Transform& t = spinner->GetTransform();
        // Drops the spin of an earlier opening so that two do not run on the same transform. One
        // full linear turn a second then repeats without a visible join.
        engine::Tweens::Kill(t);
        engine::DORotate(t, {0, 0, -360}, 1, engine::RotateMode::LocalAxisAdd)
            .SetEase(engine::Ease::Linear)
            .SetLoops(-1)
            .SetTarget(t);
    }
    AnalyticsEvents::RecordProductPriceSelectShow(product, MachineId(WorldOf(*this)), stage);
}

void PriceMultiplierDialog::OnClose(bool isShutdown, const framework::UserData& userData)
{
    // Both tweens loop without end, so they have to be stopped here.
    signTween.Kill();
    if (engine::GameObject* spinner = loadingADObj.Get()) engine::Tweens::Kill(spinner->GetTransform());
    // Closed another way than its buttons (the back key, a close from elsewhere): the line starts at the base
    // price, as with the plain button, or its paid pad would stay locked.
    const bool open = !m_ended;
    m_ended = true;
    // Taken only if no button has settled the choice and the game is not shutting down. It is
    // copied before the base class closes the form and run after it.
    const std::function<void()> confirm = open && !isShutdown ? m_data.ClickConfirmBlock : nullptr;
    BaseDialog::OnClose(isShutdown, userData);
    if (confirm) confirm();
}

// Counts `time` down once a second: from 3 the label goes to 2s and 1s, and at 0 it loses the
// number, the button turns white and the lock opens.
engine::Routine PriceMultiplierDialog::CountDown()
{
    while (true)
    {
        co_await engine::WaitForSeconds(1);
        --time;
        if (time < 1)
        {
            m_startEnabled = true;
            if (engine::ui::Text* t = StartTxt.Get()) t->SetText(GameText::Get(TextId{163}));
            if (engine::ui::Graphic* face = startFace.Get()) face->color = engine::Color::white();
            co_return;
        }
        if (engine::ui::Text* t = StartTxt.Get())
            t->SetText(GameText::Get(TextId{163}) + " " + std::to_string(time) + "s");
    }
}

// Sends the marker from one end of the line to the other and back, one second each way, until the
// tween is killed. Without a marker or a line there is no sweep, and the bonus texts are left as
// they are.
void PriceMultiplierDialog::StartSweep()
{
    signTween.Kill();
    engine::ui::RectTransform* sign = signRectT.Get();
    engine::ui::RectTransform* line = lineRectT.Get();
    if (!sign || !line) return;
    // The width is read from the layout: a line of 700 gives a sweep from -350 to 350 about its
    // centre.
    const float w = line->GetSizeDelta().x;
    CommonTool::SetAnchoredX(*sign, -w / 2);
    const engine::Ref<PriceMultiplierDialog> self(this);
    const auto move = [self](float x)
    {
        PriceMultiplierDialog* d = self.Get();
        // The tween can call after the dialog or its marker is gone, so both are checked at each
        // step.
        if (!d || !d->signRectT) return;
        CommonTool::SetAnchoredX(*d->signRectT, x);
        d->ShowPercent(d->GetMultiValue());
    };
    signTween = engine::Tweens::Sequence();
    signTween.Append(engine::Tweens::Float(-w / 2, w / 2, 1, move).SetEase(engine::Ease::InOutQuad));
    signTween.Append(engine::Tweens::Float(w / 2, -w / 2, 1, move).SetEase(engine::Ease::InOutQuad));
    signTween.SetLoops(-1, engine::LoopType::Yoyo);
    signTween.SetTarget(*sign);
    // Fills the labels before the tween's first step.
    ShowPercent(GetMultiValue());
}

// Writes the bonus and the resulting price on both pairs of labels. With a base price of 250, 15
// percent shows as +15% and as the price 287.5, formatted by Dollars.
void PriceMultiplierDialog::ShowPercent(int percent)
{
    const std::string bonus = StringTool::Prefixed("+", std::to_string(percent)) + "%";
    if (engine::ui::Text* t = txtMultiValue1.Get()) t->SetText(bonus);
    if (engine::ui::Text* t = txtMultiValue2.Get()) t->SetText(bonus);
    const std::string price = Dollars(WithBonus(m_Price, percent));
    if (engine::ui::Text* t = BtnPriceTxtMul1.Get()) t->SetText(price);
    if (engine::ui::Text* t = BtnPriceTxtMul2.Get()) t->SetText(price);
}

// Compares the marker's position with each zone's centre and half width, which works because both
// are placed under the same line. With centres 100 apart and zones 94 wide, a marker at -120
// misses zones 0 and 1 and falls in zone 2, from -147 to -53, which gives 15. The bar's very end
// at -350 lies in no zone and gives 5.
int PriceMultiplierDialog::GetMultiValue() const
{
    const engine::ui::RectTransform* sign = signRectT.Get();
    if (!sign) return 5;
    const float x = sign->GetAnchoredPosition().x;
    for (int i = 0; i < Zones; ++i)
    {
        const engine::ui::RectTransform* zone = chancesRectT[i].Get();
        if (!zone) continue;
        const float cx = zone->GetAnchoredPosition().x, half = zone->GetSizeDelta().x / 2;
        if (x >= cx - half && x <= cx + half) return multivalues[i];
    }
    return 5;
}

void PriceMultiplierDialog::FreshAdBtn(const EventArgList& args)
{
    // An event whose first argument is not 1 changes nothing; a call without arguments, as from
    // OnOpen, refreshes.
    if (!args.empty() && args[0].AsInt() != 1) return;
    const UserProxy* user = ProxyManager::Get<UserProxy>();
    const bool tickets = user && user->VideoTicket() >= 1;
    if (engine::ui::Button* b = btnTicket.Get()) b->GetGameObject().SetActive(tickets);
    // One of the two bonus buttons shows at a time: a player with a ticket is offered the ticket
    // instead of an advert.
    if (engine::ui::Button* b = btnAd.Get()) b->GetGameObject().SetActive(!tickets);
    const CPAdManager* ads = CPAdManager::HasInstance() ? CPAdManager::Instance() : nullptr;
    const bool cached = ads && ads->hasCachedAds(ADType::Reward);
    // The spinner means that an advert is needed and none is cached yet.
    if (engine::GameObject* spinner = loadingADObj.Get()) spinner->SetActive(!tickets && !cached);
}

// Starts production at the base price, from the plain button or after an advert closed without its
// reward.
void PriceMultiplierDialog::OnNorClick()
{
    if (m_ended) return;
    // Set before Close, or OnClose would take the choice as still open and run the same callback
    // again.
    m_ended = true;
    const std::function<void()> confirm = m_data.ClickConfirmBlock;
    Close();
    if (confirm) confirm();
    AnalyticsEvents::RecordProductPriceSelectDrawClick(m_data.ProductId, MachineId(WorldOf(*this)), Stage(),
                                                       false, 0);
}

void PriceMultiplierDialog::OnTicketClick()
{
    // Tested before the spending, so a second press after the choice does not cost another ticket.
    if (m_ended) return;
    UserProxy* user = ProxyManager::Get<UserProxy>();
    // The bonus is given only once the ticket has been spent; a refused spend leaves the dialog
    // open.
    if (!user || !Rewards::TrySpend(Currency::VideoTickets, 1, VideoTicketTransferType::PriceMultiplier))
        return;
    TakeBonus();
}

void PriceMultiplierDialog::OnAdClick()
{
    if (m_ended) return;
    CPAdManager* ads = CPAdManager::Instance();
    // Asked again at the press, as the button stays pressable while no advert is cached.
    if (!ads || !ads->hasCachedAds(ADType::Reward))
    {
        WorldTexts::Toast(TextId{142});
        return;
    }
    m_rewarded = false;
    const engine::Ref<PriceMultiplierDialog> self(this);
    ads->ShowRewardedAD(
        AdPlacement, {}, {},
        [self](const std::string&)
        {
            // An advert closed without its reward starts production at the base price.
            if (PriceMultiplierDialog* d = self.Get(); d && !d->m_rewarded) d->OnNorClick();
        },
        [self](const std::string&, const sdk::ads::Reward&)
        {
            PriceMultiplierDialog* d = self.Get();
            if (!d || d->m_ended) return;
            // Set before the bonus is taken, so the advert's closing callback does not fall back
            // to the base price.
            d->m_rewarded = true;
            d->TakeBonus();
        },
        {});
}

// Fixes the bonus under the marker and passes it on to the price display. The line's callback is
// not run here but travels as ActionClose, so production waits until the display is over.
void PriceMultiplierDialog::TakeBonus()
{
    if (m_ended) return;
    m_ended = true;
    // The marker must stand still before it is read, so that the percentage and the new price
    // belong to the same position.
    signTween.Kill();
    const int percent = GetMultiValue();
    const engine::Decimal newPrice = WithBonus(m_Price, percent);
    PriceMultiplierShowDialog::Data show;
    show.PriceBefore = m_Price;
    show.PriceCurrent = newPrice;
    show.IconImgName = iconName;
    // Copied into the closure by value, so the action does not need this dialog, which closes
    // while the other one is up.
    const std::function<void(int)> multi = m_data.MultiAction;
    show.ActionClose = [multi, percent]
    {
        if (multi) multi(percent);
    };
    const int product = m_data.ProductId;
    UIComponentExtend::OpenIfBuilt(UIFormType::PriceMultiplierShowDialog, framework::UserData(show));
    Close();
    AnalyticsEvents::RecordProductPriceSelectDrawClick(product, MachineId(WorldOf(*this)), Stage(), true,
                                                       percent);
    // The confirmed price is recorded as a whole number with its fraction dropped: 287.5 is
    // recorded as 287.
    AnalyticsEvents::RecordProductPriceConfirmPopShow(Stage(), MachineId(WorldOf(*this)), product,
                                                      static_cast<int>(std::trunc(newPrice.ToDouble())));
}

// Shows both prices, starts their entrance and sets the timer that closes the form. The timer and
// OnClose share ActionClose, and whichever comes first takes it.
void PriceMultiplierShowDialog::OnOpen(const framework::UserData& userData)
{
    BaseDialog::OnOpen(userData);
    m_data = {};
    if (const auto* data = framework::UserDataAs<Data>(userData)) m_data = *data;
    if (engine::ui::Text* t = txtPriceCurrent.Get()) t->SetText(Dollars(m_data.PriceCurrent));
    if (engine::ui::Text* t = txtPriceBefore.Get()) t->SetText(Dollars(m_data.PriceBefore));
    // Cuts the sprite name at its first bracket, so "crate(2)" becomes "crate". A name without one
    // is kept whole, since find then returns npos and substr runs to the end.
    const std::string icon = m_data.IconImgName.substr(0, m_data.IconImgName.find('('));
    for (engine::ui::Image* image : {iconImg.Get(), iconImgCurrent.Get()})
        if (image)
            if (engine::SpritePtr s = WorldArt::Get(icon)) image->sprite = s;
    StartRoutine(ShowPrices());
    // A timer left from an earlier opening would close this one too early.
    if (m_timer) m_timer->Cancel();
    const engine::Ref<PriceMultiplierShowDialog> self(this);
    engine::TimerService::Options options;
    options.owner = this;
    m_timer = engine::Engine::Current()->Timers().Register(
        StaySeconds,
        [self]
        {
            PriceMultiplierShowDialog* d = self.Get();
            if (!d) return;
            const std::function<void()> action = d->m_data.ActionClose;
            // Emptied before Close, so that OnClose finds nothing to run and the action happens
            // once, after the close.
            d->m_data.ActionClose = {};
            d->Close();
            if (action) action();
        },
        options);
}

void PriceMultiplierShowDialog::OnClose(bool isShutdown, const framework::UserData& userData)
{
    if (m_timer) m_timer->Cancel();
    m_timer.reset();
    // Closed before its timer: the chosen bonus is still the line's.
    const std::function<void()> action = isShutdown ? nullptr : std::move(m_data.ActionClose);
    // A moved-from function has no guaranteed content, so it is emptied explicitly. On a shutdown
    // this drops the action without running it.
    m_data.ActionClose = {};
    BaseDialog::OnClose(isShutdown, userData);
    if (action) action();
}

// Brings the cards in one after the other: the old price grows from 0.4 to 1.1 seconds, the new
// one from 1.1 to 1.8. With StaySeconds at 2.8, both then stand for about a second.
engine::Routine PriceMultiplierShowDialog::ShowPrices()
{
    engine::Transform* before = panelBefore.Get();
    engine::Transform* current = panelCurrent.Get();
    if (before) before->SetLocalScale({0, 0, 0});
    if (current) current->SetLocalScale({0, 0, 0});
    co_await engine::WaitForSeconds(0.4);
    // Read again after the wait, as the card may have gone in the meantime.
    if (engine::Transform* b = panelBefore.Get())
        engine::DOScale(*b, 1, 0.7f).SetEase(engine::Ease::OutBack).SetTarget(*b);
    co_await engine::WaitForSeconds(0.7);
    if (engine::Transform* c = panelCurrent.Get())
        engine::DOScale(*c, 1, 0.7f).SetEase(engine::Ease::OutBack).SetTarget(*c);
    co_await engine::WaitForSeconds(0.7);
}

} // namespace Quindle
