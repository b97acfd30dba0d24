// The desktop build's game server.
#include "sdk/gameserver/LocalGameServer.h"

#include <random>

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

LocalGameServer::LocalGameServer()
{
    // 128 bits from the system, as hex: a token nobody can guess from the machine or the time.
    std::random_device device;
    constexpr char digits[] = "0123456789abcdef";
    for (int i = 0; i < 8; ++i)
    {
        const unsigned word = device();
        for (int shift = 0; shift < 16; shift += 4)
            m_queryToken += digits[(word >> shift) & 0xf];
    }
}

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
        engine::HttpResponse response;
        if (call.path == TimePath)
            response = Reply(200, {{"data", {{"timestamp", engine::Calendar::NowUnixSeconds()}}},
                                   {"error_code", 0},
                                   {"msg", "ok"}});
        else if (call.path == QueryTokenPath)
            response = Reply(200, {{"data", {{"token", m_queryToken}}}, {"error_code", 0}, {"msg", "ok"}});
        else
            response =
                Reply(404, {{"data", nullptr}, {"error_code", 404}, {"msg", "no such call: " + call.path}});
        if (call.onDone) call.onDone(response);
    }
}

} // namespace sdk::gameserver
