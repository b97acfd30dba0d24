// What the lives countdown needs of whoever holds the player's life count.
#pragma once

namespace Pombrel::Game::Common
{

// The match-3 user proxy is the keeper in the game; the countdown's rules can be watched through any
// other keeper.
class LiveKeeper
{
public:
    virtual ~LiveKeeper() = default;
    virtual int LiveCount() const = 0;
    virtual bool ReadyToMinusLive() const = 0;
    virtual void AddLive(int count) = 0;
    virtual void SetReadyToMinusLive(bool readyTo) = 0;
};

} // namespace Pombrel::Game::Common
