// The home land's production and claims. Each item makes diamonds at its row's rate an hour, up to its cap:
// from the first opening of the home land on, a real-time step every five seconds adds five seconds' worth,
// and each start adds what the time away made, in whole diamonds, and moves the stamp on past that time in
// the same save, so that the next start pays only what came after. A claim takes the item's whole diamonds
// and pays them to the player, credited and saved before the icons fly.
#pragma once

#include <cstdint>
#include <functional>

#include "engine/time/TimerService.h"
#include "game/core/MonoSingleton.h"
#include "game/meta/homeland/HomeLandProxy.h"

namespace engine
{
class Transform;
}

namespace Quindle
{

class HomeLandManager : public MonoSingleton<HomeLandManager>
{
public:
    static constexpr int StepSeconds = 5;

    static HomeLandProxy* Proxy();

    // At start: the time away's diamonds, then the production steps (both only once the home land runs).
    void Init();
    // The home land opens: the first opening starts production.
    void StartActivity();
    bool HasDiamondReward() const;
    // One level up; the caller has checked the cost and the cap.
    void UpgradeLevel(HomeLandItemType type);
    // Pays the item's whole diamonds (the fraction stays); the icons fly from `from` when given. Returns what
    // was paid.
    int ClaimDiamond(HomeLandItemType type, engine::Transform* from = nullptr);

    // One production step of five seconds (the timer's; tests call it).
    void Step();
    bool Running() const { return static_cast<bool>(m_timer); }

private:
    void AddOfflineDiamonds();
    void AddTimer();

    engine::TimerHandle m_timer;
};

} // namespace Quindle
