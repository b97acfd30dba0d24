// The process-wide preferences store that game code reaches through static calls.
#pragma once

#include "engine/storage/PreferenceStore.h"

#include <filesystem>
#include <string>
#include <string_view>

namespace engine
{

// Until Open is called the current store lives in memory only (and says so when saved).
// Call Close when the application quits so the last changes reach the disk.
class Preferences
{
public:
    static constexpr const char* kFileName = "preferences.db";

    // Opens "<dataDir>/preferences.db" as the current store (saving and closing the previous one).
    static bool Open(const std::filesystem::path& dataDir);
    static void Close();
    static PreferenceStore& Current();

    static int GetInt(std::string_view key, int defaultValue = 0)
    {
        return Current().GetInt(key, defaultValue);
    }
    static float GetFloat(std::string_view key, float defaultValue = 0.0f)
    {
        return Current().GetFloat(key, defaultValue);
    }
    static std::string GetString(std::string_view key, std::string_view defaultValue = {})
    {
        return Current().GetString(key, defaultValue);
    }
    static std::int64_t GetInt64(std::string_view key, std::int64_t defaultValue = 0)
    {
        return Current().GetInt64(key, defaultValue);
    }
    static void SetInt(std::string_view key, int value) { Current().SetInt(key, value); }
    static void SetInt64(std::string_view key, std::int64_t value) { Current().SetInt64(key, value); }
    static void SetFloat(std::string_view key, float value) { Current().SetFloat(key, value); }
    static void SetString(std::string_view key, std::string_view value) { Current().SetString(key, value); }
    static bool HasKey(std::string_view key) { return Current().HasKey(key); }
    static void DeleteKey(std::string_view key) { Current().DeleteKey(key); }
    static void DeleteAll() { Current().DeleteAll(); }
    static bool Save() { return Current().Save(); }
    // Why this run's preferences live in memory only; empty while they are saved to a file.
    static const std::string& Problem() { return Current().Problem(); }
};

} // namespace engine
