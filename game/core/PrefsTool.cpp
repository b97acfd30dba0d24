// Defaults-on-read access to the engine's key-value store.
#include "game/core/PrefsTool.h"

#include <charconv>

namespace Quindle
{

// The getters also write: each stores its default under an absent key, then reads the store back.
// Long and big integers are kept as text, which GetLong parses strictly.
void PrefsTool::SetLong(std::string_view key, std::int64_t value)
{
    engine::Preferences::SetString(key, std::to_string(value));
}

bool PrefsTool::SetBigInteger(std::string_view key, const BigInteger& value)
{
    engine::Preferences::SetString(key, value.ToString());
    return true;
}

int PrefsTool::GetInt(std::string_view key, int defaultValue)
{
    if (!engine::Preferences::HasKey(key)) engine::Preferences::SetInt(key, defaultValue);
    return engine::Preferences::GetInt(key, defaultValue);
}

float PrefsTool::GetFloat(std::string_view key, float defaultValue)
{
    if (!engine::Preferences::HasKey(key)) engine::Preferences::SetFloat(key, defaultValue);
    return engine::Preferences::GetFloat(key, defaultValue);
}

std::string PrefsTool::GetString(std::string_view key, std::string_view defaultValue)
{
    if (!engine::Preferences::HasKey(key)) engine::Preferences::SetString(key, defaultValue);
    return engine::Preferences::GetString(key, defaultValue);
}

bool PrefsTool::GetBool(std::string_view key, int defaultValue)
{
    // The default is stored as the int it is: a default of 2 is written as 2 and reads as false.
    return GetInt(key, defaultValue) == 1;
}

std::int64_t PrefsTool::GetLong(std::string_view key, std::int64_t defaultValue)
{
    // Empty text counts as absent here, unlike in GetString, so the default replaces it.
    if (!engine::Preferences::HasKey(key) || engine::Preferences::GetString(key).empty())
        engine::Preferences::SetString(key, std::to_string(defaultValue));
    const std::string text = engine::Preferences::GetString(key);
    std::int64_t value = 0;
    const char* first = text.data();
    const char* last = text.data() + text.size();
    // from_chars takes a minus sign but no plus, so "+42" is parsed from the 4.
    if (first != last && *first == '+') ++first;
    const auto [end, ec] = std::from_chars(first, last, value);
    // The whole text must be used: "12x" stops at the x and is refused, a number too big for 64
    // bits sets ec, and a lone "+" leaves nothing to parse.
    if (ec != std::errc() || end != last || first == last)
    {
        engine::Log::Error("Preference '" + std::string(key) + "' holds '" + text + "', not a whole number");
        return defaultValue;
    }
    return value;
}

} // namespace Quindle
