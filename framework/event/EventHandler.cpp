// Tokens of the handlers made from plain callables.
#include "framework/event/EventHandler.h"

#include <atomic>

namespace framework
{

EventHandler::EventHandler(Function function) : m_function(std::move(function))
{
    static std::atomic<std::uint64_t> next{1};
    const std::uint64_t token = next++;
    std::memcpy(m_key.data(), &token, sizeof(token));
}

} // namespace framework
