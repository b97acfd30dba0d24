// A reward button that a screen switches between five ways of paying for the reward: free, a rewarded
// advert, diamonds, cash or one video ticket. The screen sets the mode on each refresh and the button pays
// and calls back.
#pragma once

#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "game/services/analytics/TransferTypes.h"

namespace Quindle
{

enum class E_ButtonType
{
    Free = 0,
    Ad = 1,
    Diamond = 2,
    Coin = 3,
    VideoTicket = 4,
};

class ButtonAd : public engine::Component
{
public:
    using Action = std::function<void()>;

    engine::Ref<engine::GameObject> m_FreeObj;
    engine::Ref<engine::ui::Text> m_FreeText;
    engine::Ref<engine::GameObject> m_AdObj;
    engine::Ref<engine::ui::Text> m_AdText;
    engine::Ref<engine::GameObject> m_DiamondObj;
    engine::Ref<engine::ui::Text> m_DiamondText;
    engine::Ref<engine::GameObject> m_CoinObj;
    engine::Ref<engine::ui::Text> m_CoinText;
    engine::Ref<engine::GameObject> m_VideoTicketObj;
    engine::Ref<engine::ui::Text> m_VideoTicketText;
    engine::Ref<engine::ui::Button> m_button;

    // Each shows its mode, hides the others and keeps the actions that its mode uses. A text id is a key of
    // the text tables; the click actions are not used.
    void SetFree(Action SuccessAction, int freestrId, Action ClickAction = {});
    void SetAd(const std::string& placement, Action SuccessAction, Action CloseAction, Action FailAction,
               int adstrId, Action ClickAction = {});
    void SetDiamond(int count, DiamondTransferType diamondTransferType, Action SuccessAction,
                    Action FailAction, Action ClickAction = {});
    void SetCoin(int count, CoinTransferType coinTransferType, Action SuccessAction, Action FailAction,
                 Action ClickAction = {});
    void SetTicket(VideoTicketTransferType videoTicketTransferType, Action SuccessAction, Action FailAction,
                   int ticketstrId, Action ClickAction = {});

    void OnClick();
    // Before the first setter the button has no mode and a click does nothing.
    bool HasMode() const { return m_hasMode; }
    E_ButtonType ButtonType() const { return m_ButtonType; }

protected:
    void Awake() override;

private:
    void ShowOnly(E_ButtonType type);
    void ClickAd();
    void ClickDiamond();
    void ClickCoin();
    void ClickVideoTicket();
    static void Run(const Action& action)
    {
        if (action) action();
    }

    E_ButtonType m_ButtonType = E_ButtonType::Free;
    bool m_hasMode = false;
    std::string m_placement;
    int m_DiamondCount = 0;
    DiamondTransferType m_DiamondTransferType = DiamondTransferType::Undefine;
    int m_CoinCount = 0;
    CoinTransferType m_CoinTransferType{};
    VideoTicketTransferType m_VideoTicketTransferType{};
    Action m_SuccessAction;
    Action m_CloseAction;
    Action m_FailAction;
};

} // namespace Quindle
