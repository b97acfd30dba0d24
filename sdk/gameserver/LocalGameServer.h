// The game server of a desktop build: it answers the server's calls from this machine, as the local adverts
// and store answer theirs. The server time is the machine's clock; the player's query token is one it makes
// when it starts (a real server keeps one per player); a path it does not serve gets the server's "not found"
// envelope, so the caller fails as it would against a server without that call.
#pragma once

#include <deque>
#include <string>

#include "sdk/gameserver/GameServerSdk.h"

namespace sdk::gameserver
{

class LocalGameServer final : public IGameServer
{
public:
    static constexpr const char* TimePath = "/a/qd/open/system/time";
    static constexpr const char* QueryTokenPath = "/a/qd/open/query-token";

    LocalGameServer();

    void Post(const std::string& path, const std::string& body, engine::Http::Callback onDone) override;
    // Answers the calls made before this frame.
    void Update();
    int Answered() const { return m_answered; }
    const std::string& QueryToken() const { return m_queryToken; }

private:
    struct Call
    {
        std::string path;
        engine::Http::Callback onDone;
    };
    std::deque<Call> m_calls;
    int m_answered = 0;
    std::string m_queryToken;
};

} // namespace sdk::gameserver
