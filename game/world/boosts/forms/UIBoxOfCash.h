// The cash box's dialog (form 10011): the cash of a box for a rewarded advert, or free the first time.
#pragma once

#include <functional>
#include <string>

#include "engine/core/Object.h"
#include "engine/ui/Text.h"
#include "game/world/boosts/forms/UIRewardPropDialog.h"

namespace Quindle
{

class ButtonAd;

struct BoxOfCashUIData
{
    std::function<void(int cash, const std::string& from)> OnRewarded;
    int cash = 0;
    std::string from;
};

class UIBoxOfCash : public UIRewardPropDialog
{
public:
    static constexpr const char* AdPlacement = "success_tool_gift_R";

    static void BuildLayout(engine::GameObject& root);

    engine::Ref<engine::ui::Text> cashText;
    engine::Ref<ButtonAd> adButton;
    std::function<void(int, const std::string&)> rewardBlock;
    int cashToGet = 0;
    std::string _from = "no_coin";

    void OnRewardClick() override;
    void OnAdRewarded();
    void OnClickClose();

protected:
    void OnOpen(const framework::UserData& userData) override;

private:
    bool m_done = false;
};

} // namespace Quindle
