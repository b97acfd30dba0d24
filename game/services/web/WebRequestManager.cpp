// Game-server requests.
#include "game/services/web/WebRequestManager.h"

#include <ctime>

#include "engine/core/Log.h"
#include "engine/formats/Json.h"
#include "engine/storage/Preferences.h"
#include "game/core/TimeTool.h"
#include "game/services/sdk/Ivrel.h"
#include "game/services/web/HttpResponseCache.h"
#include "sdk/gameserver/GameServerSdk.h"

namespace Quindle
{

// Builds the game server's POST requests, sends them and checks the envelope of the replies. Post
// counts a request as running, has BuildRequest fill it, and gives it to the local server if there
// is one, else to HTTP. ParseEnvelope is a separate step that takes the reply's body and lets
// through only an object without a non-zero error_code.
std::string HttpResponseCache::GetToken()
{
    return "auth_token=" + Ivrel::Instance().GetUsage().getToken();
}

engine::HttpRequest WebRequestManager::BuildRequest(const std::string& webRequestUri)
{
    // Fills the C library's global `timezone`, read below. At UTC+8 that is -28800, so the negated
    // value passed on is 28800.
    tzset();
    engine::HttpRequest request;
    request.method = engine::HttpMethod::Post;
    request.url = BaseAddress() + webRequestUri;
    request.headers.emplace_back("Content-Type", "application/json;charset=utf-8");
    request.headers.emplace_back("cookie", HttpResponseCache::GetToken());
    // No request carries a test time stamp: a stored one would let whatever wrote the save move the server's
    // clock for the player.
    request.timeoutSeconds = Timeout();
    // `timezone` is seconds west of UTC, the standard offset all year.
    request.SetBody(engine::Json::Dump(
        nlohmann::json{{"time_zone", TimeTool::TimeZoneText(static_cast<int>(-timezone))}}));
    return request;
}

void WebRequestManager::Post(const std::string& webRequestUri,
                             std::function<void(const engine::HttpResponse&)> onDone)
{
    // Raised before either way of sending, so the callback has a count to lower however soon it
    // runs.
    ++m_running;
    engine::Ref<WebRequestManager> self = this;
    auto done = [self, onDone = std::move(onDone)](const engine::HttpResponse& response)
    {
        // If the manager is gone only the count is skipped; the caller's onDone still runs.
        if (WebRequestManager* m = self.Get()) --m->m_running;
        if (onDone) onDone(response);
    };
    engine::HttpRequest request = BuildRequest(webRequestUri);
    if (sdk::gameserver::IGameServer* local = LocalServer())
    {
        // The local server gets only the path and the body; the address, headers and timeout go
        // unused on this way.
        local->Post(webRequestUri, std::string(request.body.begin(), request.body.end()), std::move(done));
        return;
    }
    engine::Http::Send(std::move(request), std::move(done));
}

void WebRequestManager::LogBad(const std::string& what)
{
    engine::Log::Error("game server reply: " + what);
}

// `reason` is filled only for a null reply or a non-zero error_code. Other failures are logged and
// leave it untouched, so a caller can meet false with no reason.
bool WebRequestManager::ParseEnvelope(std::string_view body, nlohmann::json& out, std::string& reason)
{
    // Tested before parsing, so an oversized body costs no parse.
    if (body.size() > MaxReplyBytes)
    {
        LogBad("the reply of " + std::to_string(body.size()) + " bytes is over the limit");
        return false;
    }
    std::string error;
    const auto json = engine::Json::Parse(body, "game server reply", &error);
    if (!json)
    {
        LogBad(error);
        return false;
    }
    if (json->is_null())
    {
        reason = "response data is null";
        return false;
    }
    if (!json->is_object())
    {
        LogBad("the reply is not an object");
        return false;
    }
    // A reply without error_code passes as a success.
    const auto code = json->find("error_code");
    if (code != json->end())
    {
        if (!code->is_number_integer())
        {
            LogBad("error_code is not a whole number");
            return false;
        }
        if (code->get<std::int64_t>() != 0)
        {
            // The code itself is the reason: {"error_code":7} gives "7".
            reason = std::to_string(code->get<std::int64_t>());
            return false;
        }
    }
    // The whole envelope is copied, error_code included, and `out` is written only on success.
    out = *json;
    return true;
}

} // namespace Quindle
