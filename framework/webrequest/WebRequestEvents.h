// Events of the web-request manager: a request sent, answered, or failed.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/net/Http.h"
#include "framework/core/UserData.h"
#include "framework/event/GameEventArgs.h"

namespace framework
{

// Plain carriers for what happens to a web request: the manager acquires one from the reference
// pool, fills it and passes it to the event manager. The serial id ties a start to the success or
// failure that follows it. Clear puts every field back to its default, so a field added here must
// be reset there too, or a reused instance could show an earlier request's value.
struct WebRequestStartEventArgs : GameEventArgsOf<WebRequestStartEventArgs>
{
    int serialId = 0;
    std::string webRequestUri;
    UserData userData;
    void Clear() override
    {
        serialId = 0;
        webRequestUri.clear();
        userData.reset();
    }
};

struct WebRequestSuccessEventArgs : GameEventArgsOf<WebRequestSuccessEventArgs>
{
    int serialId = 0;
    std::string webRequestUri;
    int statusCode = 0;
    std::vector<std::uint8_t> responseBytes;
    UserData userData;
    // A view into responseBytes, not a copy: it is invalid once Clear runs or the args are
    // destroyed, so a listener that keeps the text must copy it.
    std::string_view ResponseText() const
    {
        return {reinterpret_cast<const char*>(responseBytes.data()), responseBytes.size()};
    }
    void Clear() override
    {
        serialId = 0;
        webRequestUri.clear();
        statusCode = 0;
        responseBytes.clear();
        userData.reset();
    }
};

struct WebRequestFailureEventArgs : GameEventArgsOf<WebRequestFailureEventArgs>
{
    int serialId = 0;
    std::string webRequestUri;
    int statusCode = 0; // 0 when no answer came
    engine::HttpError error = engine::HttpError::None;
    std::string errorMessage;
    UserData userData;
    void Clear() override
    {
        serialId = 0;
        webRequestUri.clear();
        statusCode = 0;
        error = engine::HttpError::None;
        errorMessage.clear();
        userData.reset();
    }
};

} // namespace framework
