// The back door of the developer panel: five quick taps on the settings' version line (each within 1.5 s
// of the run's first) open a short note that the developer mode is on, which goes by itself a second later.
// Without the debug switch the taps count nothing.
#pragma once

#include "engine/time/TimerService.h"
#include "game/ui/UGuiForm.h"

namespace Quindle
{

class TappetBackDoorUI : public UGuiForm
{
public:
    static constexpr int clickTimes = 5;
    // Milliseconds from the first tap of a run.
    static constexpr double ClickInterval = 1500;
    static constexpr float StaySeconds = 1;
    static inline double FirstClickTime = -1e18;
    static inline int ClickCount = 0;

    static void BuildLayout(engine::GameObject& root);
    // A tap on the hidden area at `nowMs` (the running time in milliseconds); true when it opened the form.
    static bool OnQuickClick(double nowMs);
    static bool OnQuickClick();

protected:
    void OnOpen(const framework::UserData& userData) override;
    void OnClose(bool isShutdown, const framework::UserData& userData) override;

private:
    engine::TimerHandle m_timer;
};

} // namespace Quindle
