// The queue of the saved game's messages to the player.
#include "game/core/PlayerNotices.h"

namespace Quindle
{

// Tell records a message's value in the told set and appends it to the queue, which Peek and Pop
// serve oldest first.
std::deque<TextId>& PlayerNotices::Queue()
{
    static std::deque<TextId> queue;
    return queue;
}

std::set<int>& PlayerNotices::Told()
{
    static std::set<int> told;
    return told;
}

void PlayerNotices::Tell(TextId text)
{
    // A told value stays in the set after Pop, so repeating it queues nothing.
    if (!Told().insert(text.value).second) return;
    Queue().push_back(text);
}

std::optional<TextId> PlayerNotices::Peek()
{
    if (Queue().empty()) return std::nullopt;
    return Queue().front();
}

void PlayerNotices::Pop()
{
    if (!Queue().empty()) Queue().pop_front();
}

void PlayerNotices::Reset()
{
    Queue().clear();
    Told().clear();
}

} // namespace Quindle
