// The VIP offer (form 10019): what the VIP pack holds, its price and a buy button that pulses over a slowly
// turning light; while the offer's day runs, its countdown. The purchase goes through the purchase manager,
// which grants it; the dialog closes when a purchase has succeeded.
#pragma once

#include <cstdint>

#include "engine/core/Object.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "game/core/EventArg.h"
#include "game/ui/BaseDialog.h"

namespace Quindle
{

class VipDialogUI : public BaseDialog
{
public:
    static constexpr float LightTurnSeconds = 18;
    static constexpr float PulseSeconds = 1.5f;

    static void BuildLayout(engine::GameObject& root);

    engine::Ref<engine::ui::Button> vipButton;
    engine::Ref<engine::Transform> buyBtn, lightImage;
    engine::Ref<engine::ui::Text> countText, priceText;
    std::int64_t timestamp = 0;

    void OnClickBuy();
    void OnClickClose();
    void Close() override;

protected:
    void OnInit(const framework::UserData& userData) override;
    void OnOpen(const framework::UserData& userData) override;
    void OnUpdate(float elapseSeconds, float realElapseSeconds) override;

private:
    void OnPurchaseSuccess(const EventArgList& args);
    void RefreshCountDown();

    engine::Tween m_turn, m_pulse;
};

} // namespace Quindle
