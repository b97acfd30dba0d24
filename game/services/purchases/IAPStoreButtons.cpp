// The store's buttons and the store button's badge.
#include "game/services/purchases/IAPStoreButtons.h"

#include <charconv>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/text/Format.h"
#include "engine/time/Time.h"
#include "framework/setting/SettingManager.h"
#include "game/core/Constant.h"
#include "game/core/DataSavingHelper.h"
#include "game/core/GameEntry.h"
#include "game/core/ProxyManager.h"
#include "game/core/TimeTool.h"
#include "game/core/UIServices.h"
#include "game/services/PlayerAccount.h"
#include "game/services/ServiceText.h"
#include "game/services/ServiceTextIds.h"
#include "game/services/ads/CPAdManager.h"
#include "game/services/analytics/AnalyticsEvents.h"
#include "game/services/purchases/IAPManager.h"
#include "game/ui/effects/CurrencyFlyEffect.h"

namespace Quindle
{

namespace
{
// The UI layer's settings are preferred, with the game entry's as fallback. Both may be absent, so
// callers test the result before using it.
framework::SettingManager* Settings()
{
    if (framework::SettingManager* s = UIServices::Setting()) return s;
    return GameEntry::Setting();
}

// References left unassigned in a template are skipped, so the callers below can show or hide
// optional parts without testing each one.
void Show(const engine::Ref<engine::GameObject>& go, bool shown)
{
    if (go) go->SetActive(shown);
}

bool HasVideoTicket()
{
    return PlayerAccount::Get().VideoTicket() > 0;
}
} // namespace

std::optional<std::int64_t> FreeDiamondsClock::StoredClaim()
{
    framework::SettingManager* s = Settings();
    // With no settings manager the text is "0", a claim at the start of Unix time, which makes the
    // diamonds free straight away.
    const std::string text = s ? s->GetString(Constant::Setting::IAPDiamondAdButtonTimeStamp, "0") : "0";
    std::int64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be a number in range: "1200" gives 1200, while "1200x", an empty text or
    // an overflowing one gives nothing, and the callers then reset the claim to 0.
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

void FreeDiamondsClock::StoreClaim(std::int64_t unixSeconds)
{
    if (framework::SettingManager* s = Settings())
        s->SetString(Constant::Setting::IAPDiamondAdButtonTimeStamp, std::to_string(unixSeconds));
}

// --- packs
// --------------------------------------------------------------------------------------------------

std::string IAPPackButton::StoreProductId(std::string templateId)
{
    // "success.gem.pack.a.2" becomes "factory.gem.pack.a.2". Both words have seven letters, so the
    // search resumes seven characters on, just past the replacement; an id without "success" comes
    // back unchanged.
    for (std::size_t at = templateId.find("success"); at != std::string::npos;
         at = templateId.find("success", at))
    {
        templateId.replace(at, 7, "factory");
        at += 7;
    }
    return templateId;
}

void IAPPackButton::Start()
{
    if (!btn) btn = GetGameObject().GetComponent<engine::ui::Button>();
    if (btn)
    {
        // The listener tests its Ref at click time, so a click that finds the button gone does
        // nothing.
        const engine::Ref<IAPPackButton> self(this);
        btn->onClick.AddListener(
            [self]
            {
                if (self) self->OnClick();
            });
    }
    Refresh();
}

void IAPPackButton::Refresh()
{
    if (countText) countText->text = engine::Format("+{0}", count);
    if (priceText) priceText->text = engine::Format("{0:$0.00}", price);
}

void IAPPackButton::OnClick()
{
    // Analytics gets the template's id, while the purchase gets the store's id. The click is
    // recorded even when there is no purchase manager to buy from.
    AnalyticsEvents::RecordIapStoreClick(productId);
    if (IAPManager* iap = IAPManager::Instance()) iap->BuyProductID(StoreProductId(productId));
}

// --- free diamonds
// ------------------------------------------------------------------------------------------

void IAPDiamondAdButton::Awake()
{
    init = false;
    if (!btn) btn = GetGameObject().GetComponent<engine::ui::Button>();
    if (btn)
    {
        const engine::Ref<IAPDiamondAdButton> self(this);
        btn->onClick.AddListener(
            [self]
            {
                if (self) self->OnClick();
            });
    }
    // Bound once and kept, so that OnDisable removes the same delegate that OnEnable adds.
    m_ticketChange = EventManager::EventDelegate::Bind<&IAPDiamondAdButton::RefreshTicket>(this);
    if (diamondText) diamondText->text = engine::Format("+{0}", diamondCount);
}

void IAPDiamondAdButton::OnEnable()
{
    Show(ticketTrans, HasVideoTicket());
    EventManager::Instance().AddEventListener(Constant::Event::VideoTicketChange, m_ticketChange);
    // Each enabling asks for the server time again, which corrects the clock that Update has been
    // advancing locally.
    RequestTime();
}

void IAPDiamondAdButton::RequestTime()
{
    const std::optional<std::int64_t> stored = FreeDiamondsClock::StoredClaim();
    // An unreadable claim is replaced by 0 and the diamonds are offered. This path does not set
    // init, so if it was false a click goes back through RequestTime, which can now read the
    // stored 0.
    if (!stored)
    {
        FreeDiamondsClock::StoreClaim(0);
        timestamp = 0;
        ShowFree();
        return;
    }
    timestamp = *stored;
    const engine::Ref<IAPDiamondAdButton> self(this);
    TimeTool::GetTimeStampServer(
        [self](std::int64_t serverTime)
        {
            IAPDiamondAdButton* b = self.Get();
            if (!b) return;
            b->init = true;
            b->currentTimestamp = static_cast<double>(serverTime);
            // With a claim at 1000, a server time of 15400 shows the diamonds as free, and 15399
            // shows them waiting with one second left.
            if (serverTime - b->timestamp >= FreeDiamondsClock::canReceiveInterval)
                b->ShowFree();
            else
                b->ShowWaiting();
        },
        nullptr);
}

void IAPDiamondAdButton::OnDisable()
{
    EventManager::Instance().RemoveEventListener(Constant::Event::VideoTicketChange, m_ticketChange);
}

void IAPDiamondAdButton::ShowFree()
{
    // Update calls this every frame once the wait is over. The early return keeps it from
    // notifying OnPurchaseFreeDiamond, and so making the badge ask for server time, on each of
    // those frames.
    if (free) return;
    free = true;
    const bool ticket = HasVideoTicket();
    Show(ticketTrans, ticket);
    Show(freeText, !ticket);
    Show(adText, false);
    Show(exclamationMark, true);
    if (diamondText)
    {
        diamondText->text = engine::Format("+{0}", diamondCount);
        diamondText->GetGameObject().SetActive(true);
    }
    if (countText) countText->GetGameObject().SetActive(false);
    EventManager::Instance().NotifyEvent(Constant::Event::OnPurchaseFreeDiamond);
}

void IAPDiamondAdButton::ShowWaiting()
{
    // Clearing the flag lets the next ShowFree pass its early return and redraw the button.
    free = false;
    Show(freeText, false);
    Show(ticketTrans, false);
    Show(exclamationMark, false);
    if (diamondText) diamondText->GetGameObject().SetActive(false);
    Show(adText, true);
    if (countText) countText->GetGameObject().SetActive(true);
}

void IAPDiamondAdButton::RefreshTicket(const EventArgList&)
{
    // While waiting, the ticket and free marks stay hidden, so a change in tickets must not bring
    // them back.
    if (!free) return;
    const bool ticket = HasVideoTicket();
    Show(ticketTrans, ticket);
    Show(freeText, !ticket);
}

void IAPDiamondAdButton::Update()
{
    if (!init) return;
    // Unscaled time keeps the countdown running when the game's time scale is slowed or zero.
    currentTimestamp += engine::Time::UnscaledDeltaTime();
    // With a claim at 1000 and a clock of 8199.5, the remainder is 1000 + 14400 - 8199 = 7201,
    // shown as 02:00:01. Zero still shows 00:00:00; the button turns free at -1.
    const std::int64_t remaining = timestamp + FreeDiamondsClock::canReceiveInterval -
                                   static_cast<std::int64_t>(std::floor(currentTimestamp));
    if (countText && remaining >= 0)
        countText->text =
            engine::Format("{0:00}:{1:00}:{2:00}", remaining / 3600, remaining % 3600 / 60, remaining % 60);
    if (remaining < 0) ShowFree();
}

void IAPDiamondAdButton::OnClick()
{
    // Without a server time the cooldown can't be judged, so the click retries the request and
    // tells the player, and spends nothing.
    if (!init)
    {
        RequestTime();
        ServiceText::Toast(ServiceTextIds::NoServerTime);
        return;
    }
    if (!free)
    {
        ShowWaiting();
        return;
    }
    // Without a ticket the claim hangs on the advert's reward callback. With one, the advert is
    // skipped and the claim follows only if the ticket was really spent.
    if (!HasVideoTicket())
    {
        const engine::Ref<IAPDiamondAdButton> self(this);
        CPAdManager::Instance()->ShowRewardedAD(
            AdPlacements::JewelsShop, nullptr, nullptr, [](const std::string&) {},
            [self](const std::string&, const sdk::ads::Reward&)
            {
                if (self) self->Claim();
            },
            nullptr);
        return;
    }
    if (PlayerAccount::Get().SpendTickets(1, VideoTicketTransferType::StoreFreeDiamond)) Claim();
}

void IAPDiamondAdButton::Claim()
{
    // Credited and saved now (the row gives one diamond a time); the diamonds fly from the button to the
    // counter, and a game killed during their flight keeps them.
    const int count = diamondCount;
    // The grant captures the count and not the button, so it can still credit the diamonds if the
    // button is gone by the time it runs.
    auto grant = [count]
    {
        PlayerAccount::Get().Grant("reward.store_free_diamonds", count);
        if (DataSavingHelper::HasInstance()) DataSavingHelper::Instance()->FlushAll();
    };
    if (CurrencyFlyEffect* fly = CurrencyFlyEffect::Instance())
        fly->FlyReward(&GetTransform(), FlyType::Daimond, engine::Decimal(count), grant);
    else
        grant();
    // The cooldown starts at once, without waiting for the server: both times are equal, so the
    // remainder is 14400 and the text starts at 04:00:00.
    timestamp = TimeTool::GetTimeStamp(true);
    currentTimestamp = static_cast<double>(timestamp);
    const engine::Ref<IAPDiamondAdButton> self(this);
    TimeTool::GetTimeStampServer(
        [](std::int64_t serverTime)
        {
            // The claim is stored before the event goes out, because the badge answers the event
            // by reading the stored claim. Nothing here needs the button, so the claim is saved
            // even if the store has closed.
            FreeDiamondsClock::StoreClaim(serverTime);
            EventManager::Instance().NotifyEvent(Constant::Event::OnPurchaseFreeDiamond);
        },
        [self]
        {
            // With no server answer, clearing init stops the countdown and makes the next click
            // ask for the time again. The claim is still stored, with the time tool's own stamp.
            if (IAPDiamondAdButton* b = self.Get()) b->init = false;
            FreeDiamondsClock::StoreClaim(TimeTool::GetTimeStamp(true));
            EventManager::Instance().NotifyEvent(Constant::Event::OnPurchaseFreeDiamond);
        });
    ShowWaiting();
}

// --- the store button's badge
// -------------------------------------------------------------------------------

void IapStoreButton::Start()
{
    m_freeDiamond = EventManager::EventDelegate::Bind<&IapStoreButton::Evaluate>(this);
    EventManager::Instance().AddEventListener(Constant::Event::OnPurchaseFreeDiamond, m_freeDiamond);
    m_started = true;
    Evaluate();
}

void IapStoreButton::OnEnable()
{
    // An enabling that comes before Start is skipped, since Start evaluates the badge itself.
    if (m_started) Evaluate();
}

void IapStoreButton::OnDestroy()
{
    // The delegate is still empty if Start did not run, and then there is nothing to remove.
    if (m_freeDiamond)
        EventManager::Instance().RemoveEventListener(Constant::Event::OnPurchaseFreeDiamond, m_freeDiamond);
}

// Runs at the start, on later enablings and whenever a claim or the end of a wait is announced. If
// the server gives no time, the badge falls back to "sale".
void IapStoreButton::Evaluate(const EventArgList&)
{
    const std::optional<std::int64_t> stored = FreeDiamondsClock::StoredClaim();
    if (!stored)
    {
        FreeDiamondsClock::StoreClaim(0);
        SetFree(true);
        return;
    }
    timestamp = *stored;
    const engine::Ref<IapStoreButton> self(this);
    TimeTool::GetTimeStampServer(
        [self](std::int64_t serverTime)
        {
            IapStoreButton* b = self.Get();
            if (!b) return;
            b->currentTimestamp = static_cast<double>(serverTime);
            b->SetFree(serverTime - b->timestamp >= FreeDiamondsClock::canReceiveInterval);
        },
        [self]
        {
            if (IapStoreButton* b = self.Get()) b->SetFree(false);
        });
}

void IapStoreButton::Update()
{
    currentTimestamp += engine::Time::UnscaledDeltaTime();
    // Turns the badge on without a new server request. With a claim at 1000 it flips when the
    // clock reaches 15401, as 1000 - 15401 + 14400 is -1; Evaluate already accepts 15400.
    if (currentTimestamp > 0 && timestamp - static_cast<std::int64_t>(std::floor(currentTimestamp)) +
                                        FreeDiamondsClock::canReceiveInterval <
                                    0)
        SetFree(true);
}

void IapStoreButton::SetFree(bool free)
{
    m_free = free;
    Show(exclamationImage, free);
    Show(saleImage, !free);
    Show(redDot, free);
}

} // namespace Quindle
