// The game's own server as the game calls it: a request to a path with a JSON body, answered later on the
// main thread with the server's reply (or with the failure that stood in its way).
#pragma once

#include <string>

#include "engine/net/Http.h"

namespace sdk::gameserver
{

class IGameServer
{
public:
    virtual ~IGameServer() = default;
    // `path` is the request path ("/a/qd/open/system/time"); `onDone` runs on a later frame, never inside
    // the call.
    virtual void Post(const std::string& path, const std::string& body, engine::Http::Callback onDone) = 0;
};

} // namespace sdk::gameserver
