// A pointing finger beside the button that opens cash withdrawal, shown every 10 s until the player first
// presses that button; after the first press it never shows again on this install.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/time/Routine.h"

namespace engine
{
class GameObject;
}

namespace Quindle
{

class GameWithdrawFingerAction : public engine::Component
{
public:
    static constexpr const char* DoneKey = "has_show_withdraw_guide";
    static constexpr double WaitSeconds = 10;
    static constexpr float WiggleSeconds = 0.4f;
    static constexpr int WiggleTimes = 10;
    static constexpr float WiggleDegrees = -13;

    // The finger's picture, a child placed over the button.
    engine::Ref<engine::GameObject> finger;

    void PressIt();
    bool FingerShown() const;
    // Whether the component listens to the button's presses.
    bool Listening() const { return m_listener >= 0; }

protected:
    void OnEnable() override;
    void OnDestroy() override;

private:
    engine::Routine HintLoop();
    void Wiggle();
    void HideFinger();

    engine::RoutineHandle m_loop;
    int m_listener = -1;
};

} // namespace Quindle
