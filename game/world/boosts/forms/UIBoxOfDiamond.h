// The diamond box's dialog (form 10013): 30 diamonds for a video ticket, free the first time, or for a
// rewarded advert; it reports the claim and its close back to the box.
#pragma once

#include <functional>

#include "engine/core/Object.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "game/ui/BaseDialog.h"

namespace Quindle
{

class ButtonAd;

struct UIBoxOfDiamondData
{
    std::function<void(int diamonds)> OnReward;
    std::function<void()> OnClose;

    static UIBoxOfDiamondData Create(std::function<void(int)> onReward, std::function<void()> onClose)
    {
        return {std::move(onReward), std::move(onClose)};
    }
};

class UIBoxOfDiamond : public BaseDialog
{
public:
    static constexpr int Diamonds = 30;
    static constexpr const char* AdPlacement = "success_jewels_case_R";
    static constexpr const char* ClosePlacement = "success_diamond_box_F";

    static void BuildLayout(engine::GameObject& root);

    engine::Ref<engine::ui::Text> cashText;
    engine::Ref<ButtonAd> m_ButtonAd;
    engine::Ref<engine::ui::Button> closeButton;
    UIBoxOfDiamondData boxOfDiamondData;
    int cashToGet = 0;

    void ReFreshAdButton();
    void OnRewardClick();
    void OnRewarded();
    void CloseDialog();
    void OnClickClose();

protected:
    void OnOpen(const framework::UserData& userData) override;

private:
    bool m_done = false;
};

} // namespace Quindle
