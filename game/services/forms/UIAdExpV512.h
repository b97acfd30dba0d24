// The warning before a timed interstitial: a five-second countdown that closes itself, or a pause that the
// player ends with one of three close buttons; both offer the no-ads purchase.
#pragma once

#include <optional>
#include <vector>

#include "engine/core/Object.h"
#include "engine/time/Routine.h"
#include "engine/time/TimerService.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "game/services/ads/AdFormsData.h"
#include "game/ui/UGuiForm.h"

namespace Quindle
{

// Form 10048, opened by the timed-interstitial cycle with a UIAdExpV512Data.
class UIAdExpV512 : public UGuiForm
{
public:
    using AdExpV512Type = UIAdExpV512Data::AdExpV512Type;
    static constexpr float CloseButtonsDelay = 0.6f;
    static constexpr float OfferRepeatSeconds = 9;

    static void BuildLayout(engine::GameObject& root);

    engine::Ref<engine::GameObject> ExpObj1;
    engine::Ref<engine::GameObject> ExpObj2;
    engine::Ref<engine::ui::Text> TxtCD;
    engine::Ref<engine::ui::Button> BtnClose;
    engine::Ref<engine::ui::Button> BtnClose1;
    engine::Ref<engine::ui::Button> BtnClose2;
    engine::Ref<engine::ui::RectTransform> rectTransf;
    engine::Ref<engine::Transform> shakeIcon;
    engine::Vector2 hideVect2{-56, 200};
    engine::Vector2 showVect2{60, 200};

    void OnIAPGuideBtnClick();
    const std::optional<UIAdExpV512Data>& UserData() const { return m_data; }

protected:
    void OnOpen(const framework::UserData& userData) override;
    void OnClose(bool isShutdown, const framework::UserData& userData) override;

private:
    engine::Routine CountDown();
    void ArmCloseButtons();
    void ShowOffer();
    std::vector<engine::ui::Button*> CloseButtons() const;

    std::optional<UIAdExpV512Data> m_data;
    engine::TimerHandle DelayShowTimer;
    engine::TimerHandle m_armTimer;
};

} // namespace Quindle
