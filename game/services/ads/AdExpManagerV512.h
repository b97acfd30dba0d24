// The timed interstitial: in the experiment's groups, an 85-second cycle of game time that warns the player
// with a form and then shows an interstitial under the one placement that skips the interval rules.
#pragma once

#include "game/core/MonoSingleton.h"
#include <functional>

namespace Quindle
{

class AdExpManagerV512 : public MonoSingleton<AdExpManagerV512>
{
public:
    static constexpr float CycleSeconds = 85;

    // Starts a cycle unless one waits or the experiment is off.
    void StartInterstitialExpV512();
    // Cancels the wait and starts a fresh cycle (every closed rewarded advert).
    void ResetStartInterstitialExpV512();
    bool Waiting() const { return m_waiting; }

protected:
    void Update() override;

private:
    void OnCycleEnd();
    void OnAdvertDone(bool exp2);

    bool m_waiting = false;
    float m_left = 0;
};

} // namespace Quindle
