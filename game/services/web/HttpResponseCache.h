// The game server's paths and the auth cookie its requests carry.
#pragma once

#include <string>

namespace Quindle
{

class HttpResponseCache
{
public:
    static constexpr const char* Req_Token = "/a/qd/open/query-token";
    static constexpr const char* Req_Time = "/a/qd/open/system/time";
    static constexpr const char* Req_Debug = "/a/qd/open/whitelist/switch";
    // Set in the settings store by the debug panel's test-timestamp command; sent as "X-TS-Sec".
    static constexpr const char* kTestTimestampKey = "kTEST_TIMESTAMP";

    // "auth_token=" and the maker SDK's current token, read anew on every call.
    static std::string GetToken();
};

} // namespace Quindle
