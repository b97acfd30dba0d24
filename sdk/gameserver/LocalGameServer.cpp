// The desktop build's game server.
#include "sdk/gameserver/LocalGameServer.h"

#include <nlohmann/json.hpp>

#include "engine/time/Calendar.h"

namespace sdk::gameserver
{

namespace
{
engine::HttpResponse Reply(int status, const nlohmann::json& envelope)
{
    engine::HttpResponse response;
    response.statusCode = status;
    const std::string text = envelope.dump();
    response.body.assign(text.begin(), text.end());
    response.headers.emplace_back("Content-Type", "application/json;charset=utf-8");
    return response;
}
} // namespace

void LocalGameServer::Post(const std::string& path, const std::string&, engine::Http::Callback onDone)
{
    m_calls.push_back({path, std::move(onDone)});
}

void LocalGameServer::Update()
{
    // A callback may call again; that call waits for the next frame, as a network reply would.
    std::deque<Call> calls;
    calls.swap(m_calls);
    for (Call& call : calls)
    {
        ++m_answered;
        const engine::HttpResponse response =
            call.path == TimePath
                ? Reply(200, {{"data", {{"timestamp", engine::Calendar::NowUnixSeconds()}}},
                              {"error_code", 0},
                              {"msg", "ok"}})
                : Reply(404, {{"data", nullptr}, {"error_code", 404}, {"msg", "no such call: " + call.path}});
        if (call.onDone) call.onDone(response);
    }
}

} // namespace sdk::gameserver
