// The double-revenue offer of the world's pickup (form 10020): the boost for a rewarded advert, or free the
// first time.
#pragma once

#include <functional>

#include "engine/core/Object.h"
#include "engine/ui/Text.h"
#include "game/world/boosts/forms/PlatformBoxNotice.h"
#include "game/world/boosts/forms/UIRewardPropDialog.h"

namespace Quindle
{

class ButtonAd;

class UIDoubleRevenue : public UIRewardPropDialog
{
public:
    static constexpr const char* AdPlacement = "success_double_revenue_R";

    static void BuildLayout(engine::GameObject& root);

    engine::Ref<ButtonAd> adButton;
    std::function<void()> rewardBlock;

    void OnRewardClick() override;
    void OnAdRewarded();
    void OnClickClose();

protected:
    void OnOpen(const framework::UserData& userData) override;

private:
    bool m_done = false;
};

// The notice of a started double revenue (form 10093): two minutes of doubled sales.
class DoubleRevenueDialog : public PlatformBoxNotice
{
public:
    DoubleRevenueDialog() : PlatformBoxNotice("double") {}
    static void BuildLayout(engine::GameObject& root);

protected:
    void OnOpen(const framework::UserData& userData) override;
};

} // namespace Quindle
