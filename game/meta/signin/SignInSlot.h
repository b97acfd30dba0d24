// The daily sign-in's button on the main screen, under the right column's buttons; it steps aside while the
// folding list is open. It shows while the program runs (today's day exists and fewer than seven
// are signed) and opens the sign-in dialog; while the sign-in's overseer trial runs it turns red and counts
// the trial down. When the main form opens it lets the dialog open by itself (once a day).
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/time/TimerService.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/EventManager.h"
#include "game/ui/MainFormSlots.h"

namespace Quindle
{

class RoundedBox;

class SignInSlot : public engine::Component
{
public:
    static constexpr const char* SlotName = "SignIn";
    static constexpr float ListOffset = 60;
    static constexpr float TickSeconds = 0.5f;
    static MainFormSlotDesc Desc();
    // Whether the dialog opened by itself at the main form's last opening (the VIP offer then waits).
    static bool OpenedByItself();

    engine::Ref<engine::ui::Image> Icon;
    engine::Ref<RoundedBox> Bg;
    engine::Ref<engine::GameObject> CountDownBar;
    engine::Ref<engine::ui::Text> CountDownText;
    bool isMainSign = true;

    void RefreshState(const EventArgList& args = {});
    void OnClick();
    bool ShowsTrial() const { return m_showsTrial; }

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void Tick();

    engine::TimerHandle CountDownTimer;
    EventManager::EventDelegate m_listener;
    bool m_listening = false;
    bool m_showsTrial = false;
};

} // namespace Quindle
