// What the player must hear about the saved game (it cannot be written, it was damaged, a part of it was
// set aside): each message is told once a run, as soon as a screen can show it.
#pragma once

#include <deque>
#include <optional>
#include <set>

#include "game/core/TextId.h"

namespace Quindle
{

class PlayerNotices
{
public:
    // Queues `text` unless it was queued already in this run: a player hears each thing once.
    static void Tell(TextId text);
    // The oldest message not shown yet, without taking it.
    static std::optional<TextId> Peek();
    // Takes the oldest message: it is being shown.
    static void Pop();
    static bool Pending() { return !Queue().empty(); }
    // Forgets what was told: a new run of the game starts from nothing.
    static void Reset();

private:
    static std::deque<TextId>& Queue();
    static std::set<int>& Told();
};

} // namespace Quindle
