// The reward button's five ways of paying.
#include "game/services/ads/ButtonAd.h"

#include "engine/core/GameObject.h"
#include "game/core/ProxyManager.h"
#include "game/services/PlayerAccount.h"
#include "game/services/ServiceText.h"
#include "game/services/ServiceTextIds.h"
#include "game/services/ads/CPAdManager.h"

namespace Quindle
{

// Drives a button whose click pays for a reward in the way the screen chose last. Each setter
// calls ShowOnly(), which shows that mode's object, hides the others and records the mode, and
// then stores the price and actions. OnClick() follows the recorded mode to one payment, which
// runs the success action once it goes through. Values of an earlier mode stay stored, but a click
// reads only what the current mode's setter has filled.
void ButtonAd::Awake()
{
    if (!m_button) m_button = GetGameObject().GetComponent<engine::ui::Button>();
    if (m_button)
    {
        const engine::Ref<ButtonAd> self(this);
        // m_button may be set to a button on another object, which can outlive this component, so
        // the listener goes through a Ref.
        m_button->onClick.AddListener(
            [self]
            {
                if (self) self->OnClick();
            });
    }
    // All five start hidden, so a setter has to come after Awake(): a mode set earlier would stay
    // recorded but lose its visible object.
    for (const auto& obj : {m_FreeObj, m_AdObj, m_DiamondObj, m_CoinObj, m_VideoTicketObj})
        if (obj) obj->SetActive(false);
}

// Objects that are not assigned are skipped, so a button may leave out the modes it does not use.
// The mode is recorded even when its object is missing, and a click then still pays that way.
void ButtonAd::ShowOnly(E_ButtonType type)
{
    const std::pair<E_ButtonType, engine::Ref<engine::GameObject>> objs[] = {
        {E_ButtonType::Free, m_FreeObj},
        {E_ButtonType::Ad, m_AdObj},
        {E_ButtonType::Diamond, m_DiamondObj},
        {E_ButtonType::Coin, m_CoinObj},
        {E_ButtonType::VideoTicket, m_VideoTicketObj}};
    for (const auto& [t, obj] : objs)
        if (obj) obj->SetActive(t == type);
    m_ButtonType = type;
    m_hasMode = true;
}

void ButtonAd::SetFree(Action SuccessAction, int freestrId, Action)
{
    ShowOnly(E_ButtonType::Free);
    if (m_FreeText) m_FreeText->text = ServiceText::Get(freestrId);
    m_SuccessAction = std::move(SuccessAction);
}

void ButtonAd::SetAd(const std::string& placement, Action SuccessAction, Action CloseAction,
                     Action FailAction, int adstrId, Action)
{
    ShowOnly(E_ButtonType::Ad);
    if (m_AdText) m_AdText->text = ServiceText::Get(adstrId);
    m_placement = placement;
    m_SuccessAction = std::move(SuccessAction);
    m_CloseAction = std::move(CloseAction);
    m_FailAction = std::move(FailAction);
}

void ButtonAd::SetDiamond(int count, DiamondTransferType diamondTransferType, Action SuccessAction,
                          Action FailAction, Action)
{
    ShowOnly(E_ButtonType::Diamond);
    if (m_DiamondText) m_DiamondText->text = std::to_string(count);
    m_DiamondCount = count;
    m_DiamondTransferType = diamondTransferType;
    m_SuccessAction = std::move(SuccessAction);
    m_FailAction = std::move(FailAction);
}

void ButtonAd::SetCoin(int count, CoinTransferType coinTransferType, Action SuccessAction, Action FailAction,
                       Action)
{
    ShowOnly(E_ButtonType::Coin);
    if (m_CoinText) m_CoinText->text = std::to_string(count);
    m_CoinCount = count;
    m_CoinTransferType = coinTransferType;
    m_SuccessAction = std::move(SuccessAction);
    m_FailAction = std::move(FailAction);
}

void ButtonAd::SetTicket(VideoTicketTransferType videoTicketTransferType, Action SuccessAction,
                         Action FailAction, int ticketstrId, Action)
{
    ShowOnly(E_ButtonType::VideoTicket);
    if (m_VideoTicketText) m_VideoTicketText->text = ServiceText::Get(ticketstrId);
    m_VideoTicketTransferType = videoTicketTransferType;
    m_SuccessAction = std::move(SuccessAction);
    m_FailAction = std::move(FailAction);
}

void ButtonAd::OnClick()
{
    if (!m_hasMode) return;
    switch (m_ButtonType)
    {
    case E_ButtonType::Free:
        Run(m_SuccessAction);
        break;
    case E_ButtonType::Ad:
        ClickAd();
        break;
    case E_ButtonType::Diamond:
        ClickDiamond();
        break;
    case E_ButtonType::Coin:
        ClickCoin();
        break;
    case E_ButtonType::VideoTicket:
        ClickVideoTicket();
        break;
    }
}

void ButtonAd::ClickAd()
{
    // The callbacks may come after this button is gone (a screen closed under the advert).
    const engine::Ref<ButtonAd> self(this);
    CPAdManager::Instance()->ShowRewardedAD(
        m_placement, nullptr, nullptr,
        [self](const std::string&)
        {
            // Runs for every closed advert, rewarded or not: the manager calls it from its hidden
            // handler without looking at the reward.
            if (self) Run(self->m_CloseAction);
        },
        [self](const std::string&, const sdk::ads::Reward&)
        {
            if (self) Run(self->m_SuccessAction);
        },
        [self](const std::string&, int code)
        {
            // Covers both an advert that failed to display and an empty cache, which the manager
            // reports as -1.
            if (self) Run(self->m_FailAction);
            // With nothing loaded (-1) the manager has already told the player there is no video; a second
            // toast would only cover the first.
            if (code != -1) ServiceText::Toast(ServiceTextIds::AdvertFailed);
        });
}

// What a price buys runs inside its spend, so that both are saved together; a copy, since the action may
// close the screen that holds this button.
void ButtonAd::ClickDiamond()
{
    // Too few diamonds: the proxy opens the store, and nothing else happens.
    const Action success = m_SuccessAction;
    PlayerAccount::Get().SpendDiamonds(m_DiamondCount, m_DiamondTransferType, StoreSourceType::None,
                                       [success] { Run(success); });
}

void ButtonAd::ClickCoin()
{
    PlayerAccount& account = PlayerAccount::Get();
    const engine::Decimal price(m_CoinCount);
    // A shortage is caught here because the result of SpendCash() is not looked at. With a price
    // of 500 and 300 in hand nothing is spent: the fail action runs first and the toast follows.
    if (account.HasCash(price))
    {
        const Action success = m_SuccessAction;
        account.SpendCash(m_CoinCount, m_CoinTransferType, price, [success] { Run(success); });
        return;
    }
    Run(m_FailAction);
    ServiceText::Toast(ServiceTextIds::NotEnoughCash);
}

// The price is one ticket, whatever the reward. When SpendTickets() returns false the fail action
// runs, and unlike the cash mode no toast follows here, so telling the player is left to that
// action.
void ButtonAd::ClickVideoTicket()
{
    const Action success = m_SuccessAction;
    if (!PlayerAccount::Get().SpendTickets(1, m_VideoTicketTransferType, [success] { Run(success); }))
        Run(m_FailAction);
}

} // namespace Quindle
