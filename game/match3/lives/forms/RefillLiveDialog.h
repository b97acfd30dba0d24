// The dialog that shows the lives and their countdown, and refills them for diamonds or one for an advert.
#pragma once

#include <functional>
#include <optional>

#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/EventArg.h"
#include "game/match3/model/LivesPort.h"
#include "game/ui/BaseDialog.h"

namespace Pombrel::Game::Common
{

// Form 10314.
class RefillLiveDialog : public Quindle::BaseDialog
{
public:
    using Data = RefillLiveDialogData;
    static constexpr int RefillPrice = 900;
    static constexpr float CountdownRefreshSeconds = 0.3f;
    // The life an advert earns flies into the dialog's heart in this long.
    static constexpr float LifeFlightSeconds = 0.7f;

    static void BuildLayout(engine::GameObject& root);

    void UpdateContent();
    void OnCloseClick();
    void OnPlayClick();
    void OnRefillClick();
    void OnAdClick();

    std::optional<Data> data;
    bool ShowingAnimation = false;
    float updateCDTime = 0;
    int DiamondNeedAmount = RefillPrice;

    engine::Ref<engine::Transform> panelRect;
    engine::Ref<engine::ui::Image> liveImg;
    engine::Ref<engine::ui::Text> liveText;
    engine::Ref<engine::GameObject> cdObj;
    engine::Ref<engine::ui::Text> cdText;
    engine::Ref<engine::ui::Text> descText;
    engine::Ref<engine::GameObject> refillButton;
    engine::Ref<engine::GameObject> adButton;
    engine::Ref<engine::GameObject> playButton;
    engine::Ref<engine::Transform> DiamondIcon;
    engine::Ref<engine::Transform> DiamondCurrentCell;
    engine::Ref<engine::ui::Text> DiamondText;
    engine::Ref<engine::ui::Text> DiamondBalance;

protected:
    void OnOpen(const framework::UserData& userData) override;
    void OnClose(bool isShutdown, const framework::UserData& userData) override;
    void OnUpdate(float elapseSeconds, float realElapseSeconds) override;

private:
    // While a flight shows a change, the dialog keeps what it flies to and shows the change as it lands.
    void OnLivesChanged(const Quindle::EventArgList&)
    {
        if (!ShowingAnimation) UpdateContent();
    }
    void showDiamondAnimation(std::function<void()> completion);
};

} // namespace Pombrel::Game::Common
