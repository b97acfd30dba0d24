// The messages the system shows over the game (the host's toasts: no Internet, a page that could not be
// loaded, a page's own message), drawn as the game's toast, one at a time, over whatever screen stands.
#pragma once

#include <cstddef>
#include <deque>
#include <string>

#include "game/core/MonoSingleton.h"

namespace Quindle
{

class HostToasts : public MonoSingleton<HostToasts>
{
public:
    // A page may send many messages: the few waiting are kept, the rest are dropped (and counted in the log),
    // as a phone's own toasts queue up and fade.
    static constexpr std::size_t MaxWaiting = 3;
    // Characters shown of one message; a longer one ends in an ellipsis.
    static constexpr std::size_t MaxCharacters = 160;

    // Queues a message; the same text as the one waiting last is not queued twice.
    void Tell(const std::string& message);
    std::size_t Waiting() const { return m_waiting.size(); }
    std::size_t Dropped() const { return m_dropped; }

    // The message as it is shown: bad bytes replaced, line breaks kept, cut to MaxCharacters.
    static std::string Shown(const std::string& message);

protected:
    void LateUpdate() override;

private:
    std::deque<std::string> m_waiting;
    std::size_t m_dropped = 0;
};

} // namespace Quindle
