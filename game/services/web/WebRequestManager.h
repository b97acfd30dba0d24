// JSON posts to the game server: the body with the device's time zone, the auth cookie, the reply envelope
// read and checked, and one callback per request on the main thread.
#pragma once

#include <cstddef>
#include <functional>
#include <string>

#include "engine/net/Http.h"
#include "game/core/MonoSingleton.h"
#include "game/services/web/ResponseData.h"

namespace sdk::gameserver
{
class IGameServer;
}

namespace Quindle
{

class WebRequestManager : public MonoSingleton<WebRequestManager>
{
public:
    static constexpr float DefaultTimeoutSeconds = 10;
    // How long a request may take in all before it fails as timed out.
    static void SetTimeoutSeconds(float seconds) { Timeout() = seconds; }
    static float GetTimeoutSeconds() { return Timeout(); }
    // A reply larger than this is refused rather than parsed.
    static constexpr std::size_t MaxReplyBytes = 256 * 1024;

    // The game server's base address (an origin; the path follows it directly).
    static void SetBaseAddress(std::string address) { BaseAddress() = std::move(address); }
    static const std::string& GetBaseAddress() { return BaseAddress(); }
    // The desktop build's own game server: while one is set it answers every request in place of the base
    // address (the services set it, and take it away when a script names a real server).
    static void SetLocalServer(sdk::gameserver::IGameServer* server) { LocalServer() = server; }

    template <typename T>
    void AddWebPostRequest(const std::string& webRequestUri, std::function<void(const T&)> successAction,
                           std::function<void(const std::string&)> failAction)
    {
        Post(webRequestUri,
             [successAction, failAction](const engine::HttpResponse& response)
             {
                 std::string reason;
                 std::optional<T> data = Read<T>(response, reason);
                 if (data)
                 {
                     if (successAction) successAction(*data);
                 }
                 else if (!reason.empty() && failAction)
                 {
                     failAction(reason);
                 }
             });
    }

    // The request as it goes out: address, body and headers.
    static engine::HttpRequest BuildRequest(const std::string& webRequestUri);
    // Posts and hands the raw answer back (the server-time helper of the core reads its own reply).
    void Post(const std::string& webRequestUri, std::function<void(const engine::HttpResponse&)> onDone);
    std::size_t Running() const { return m_running; }

    // The payload of a reply, or nothing with the failure reason; an empty reason means the reply could not
    // be read at all (logged, and no callback runs).
    template <typename T>
    static std::optional<T> Read(const engine::HttpResponse& response, std::string& reason)
    {
        reason.clear();
        if (!response.IsSuccess())
        {
            reason = response.errorText.empty() ? "request failed" : response.errorText;
            return std::nullopt;
        }
        nlohmann::json j;
        if (!ParseEnvelope(response.BodyText(), j, reason)) return std::nullopt;
        const auto data = j.find("data");
        if (data == j.end() || data->is_null())
        {
            reason = "data = null";
            return std::nullopt;
        }
        std::optional<T> payload = data->is_object() ? T::From(*data) : std::nullopt;
        if (!payload) LogBad("the reply's data has the wrong shape");
        return payload;
    }

protected:
    void Update() override { engine::Http::Pump(); }

private:
    // False with a reason ("response data is null", an error code) or with an empty reason (unreadable).
    static bool ParseEnvelope(std::string_view body, nlohmann::json& out, std::string& reason);
    static void LogBad(const std::string& what);
    static std::string& BaseAddress()
    {
        static std::string address;
        return address;
    }
    static sdk::gameserver::IGameServer*& LocalServer()
    {
        static sdk::gameserver::IGameServer* server = nullptr;
        return server;
    }
    static float& Timeout()
    {
        static float seconds = DefaultTimeoutSeconds;
        return seconds;
    }

    std::size_t m_running = 0;
};

} // namespace Quindle
