// What the puzzle below the lives asks of them: the booster stock the seconds of the timed board boosters
// (which the lives' countdown counts), and the levels' screens the life set aside for a level and whether
// lives are unlimited now; with what the refill dialog those screens open is handed.
#pragma once

#include <functional>

#include "game/match3/model/CandyBoosterType.h"

namespace Pombrel::Game::Common
{

// What the refill dialog is opened with.
struct RefillLiveDialogData
{
    int source_type = 3;
    bool playAfterWatchAd = true;
    std::function<void()> CloseAction;
    std::function<void()> PlayAction;
};

class LivesPort
{
public:
    virtual ~LivesPort() = default;

    // Seconds left of a counted board booster (5, 7, 8, 9); 0 for any other kind.
    virtual float BoardBoosterLeftTime(CandyBoosterType type) const = 0;
    // Unlimited lives run: playing takes no life.
    virtual bool IsInNoConsumeStatus() const = 0;
    // A level failed or quit takes the life that was set aside for it.
    virtual void CheckThreeMatchGameFail() = 0;

    // The lives, or null while no one serves them. The lives' manager is made on first use and charges the
    // time spent away as it is made, so it cannot be handed down to the stock and the screens below it
    // without being made earlier than today: what is served is the way to reach it, and asking here makes it
    // at the very moment asking the manager itself did.
    static LivesPort* Get() { return s_lives ? s_lives() : nullptr; }
    // The lives' manager serves itself as the program starts (game/match3/lives/LiveCDManager.cpp).
    static void Serve(LivesPort* (*lives)()) { s_lives = lives; }

private:
    static inline LivesPort* (*s_lives)() = nullptr;
};

} // namespace Pombrel::Game::Common
