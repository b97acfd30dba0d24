// The treasure box's part on its main-screen button: a free award every two minutes. While it counts down
// the button is dimmed under its time left; once ready a golden ring breathes round it and a tap gives the
// free award of the moment (cash or diamonds by turns, shared with the award box). Hiding the button drops
// the countdown; showing it again starts a full one.
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/Text.h"
#include "game/core/TextId.h"
#include "game/meta/treasurebox/TreasureBoxSlot.h"

namespace Quindle
{

class TreasureBoxButton : public engine::Component
{
public:
    static constexpr const char* SlotName = TreasureBoxSlot::SlotName;

    engine::Ref<engine::GameObject> m_CountDownBg, m_CountDownBar, m_UIFrame;
    engine::Ref<engine::ui::Text> m_CountText;

    bool CanUseBox() const { return m_CanUseBox; }
    // A tap: the award when ready; while counting down, a toast of how long it still waits.
    void OnClick();
    // "The next gift is ready in {0}".
    static constexpr TextId WaitText{58705};
    // The time left of the countdown (0 while none runs).
    float SecondsLeft() const { return m_secondsLeft; }
    // Starts a countdown unless one runs.
    void BeginCountDown();
    // The slot's rules were first applied: from now on each showing and hiding counts (the button is built
    // shown and hidden by its rule only afterwards).
    void Arm(bool shown);
    // "{0:00}:{1:00}": whole minutes and the seconds left over.
    static std::string CountDownText(float secondsLeft);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void SetCountingLook(bool counting);
    void Shown();

    bool m_CanUseBox = false;
    bool m_armed = false;
    float m_secondsLeft = 0;
};

} // namespace Quindle
