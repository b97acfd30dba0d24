// The game server's reply envelope and the payloads the game reads from it.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

namespace Quindle
{

// Reads payloads out of parsed JSON; each From returns a filled struct, or nothing when a field
// does not fit. An absent token gives an empty one, while an absent timestamp fails the read.
// ResponseData is the envelope around such a payload.
struct TokenResponseData
{
    std::string token;
    // Null when a declared field has the wrong type.
    static std::optional<TokenResponseData> From(const nlohmann::json& j)
    {
        TokenResponseData d;
        if (const auto t = j.find("token"); t != j.end())
        {
            if (!t->is_string()) return std::nullopt;
            d.token = t->get<std::string>();
        }
        return d;
    }
};

struct SystemTimeResponseData
{
    bool enable = false;
    std::int32_t timestamp = 0;
    static std::optional<SystemTimeResponseData> From(const nlohmann::json& j)
    {
        SystemTimeResponseData d;
        if (const auto e = j.find("enable"); e != j.end())
        {
            if (!e->is_boolean()) return std::nullopt;
            d.enable = e->get<bool>();
        }
        const auto t = j.find("timestamp");
        // Required, unlike enable: {"enable":true} alone gives nothing.
        if (t == j.end() || !t->is_number_integer()) return std::nullopt;
        const std::int64_t value = t->get<std::int64_t>();
        // Checked at 64 bits before narrowing: 2147483647 is the largest value taken, and
        // 2147483648 gives nothing.
        if (value < INT32_MIN || value > INT32_MAX) return std::nullopt;
        d.timestamp = static_cast<std::int32_t>(value);
        return d;
    }
};

template <typename T> struct ResponseData
{
    // Optional, so a reply can carry an error_code and msg without a payload.
    std::optional<T> data;
    std::int32_t error_code = 0;
    std::string msg;
};

} // namespace Quindle
