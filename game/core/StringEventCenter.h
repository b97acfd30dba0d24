// The one shared bus of events named by text, reached from anywhere through its singleton.
#pragma once

#include <string>
#include <string_view>

#include "engine/core/Object.h"
#include "game/core/LockedSingleton.h"
#include "game/core/StringEventBus.h"
#include "game/core/StringEventNames.h"

namespace Quindle
{

class StringEventCenter : public LockedSingleton<StringEventCenter>
{
public:
    using Bus = StringEventBus<engine::Object*>;
    using Handler = Bus::Handler;

    explicit StringEventCenter(Token) {}

    void Subscribe(const std::string& eventID, Handler func) { m_bus.Subscribe(eventID, std::move(func)); }
    void Unsubscribe(std::string_view eventID, const Handler& func) { m_bus.Unsubscribe(eventID, func); }
    // Synchronous: every handler has run when it returns. Sender and arguments may be absent.
    void Dispatch(std::string_view eventID, engine::Object* dispatcher, const StringEventArgs* param)
    {
        m_bus.Dispatch(eventID, dispatcher, param);
    }
    void Dispose() { m_bus.Dispose(); }

    bool HasEvent(std::string_view eventID) const { return m_bus.HasEvent(eventID); }

private:
    Bus m_bus;
};

} // namespace Quindle
