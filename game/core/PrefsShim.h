// TEMPORARY: an in-memory stand-in for engine::Preferences until engine/storage/Preferences.h lands.
// It has exactly the static API the store will offer; once the real header is in, delete this file and
// include "engine/storage/Preferences.h" where this one is included (DailyCounter.cpp, TimeTool.cpp and
// the tests of those two). Nothing here is saved to disk.
#pragma once

#include <map>
#include <string>
#include <variant>

namespace engine
{

class Preferences
{
public:
    // A key that holds another type reads as the default, as in the real store.
    static int GetInt(const std::string& key, int defaultValue = 0) { return Get<int>(key, defaultValue); }
    static void SetInt(const std::string& key, int value) { Values()[key] = value; }
    static float GetFloat(const std::string& key, float defaultValue = 0)
    {
        return Get<float>(key, defaultValue);
    }
    static void SetFloat(const std::string& key, float value) { Values()[key] = value; }
    static std::string GetString(const std::string& key, const std::string& defaultValue = "")
    {
        return Get<std::string>(key, defaultValue);
    }
    static void SetString(const std::string& key, const std::string& value) { Values()[key] = value; }
    static bool HasKey(const std::string& key) { return Values().count(key) != 0; }
    static void DeleteKey(const std::string& key) { Values().erase(key); }
    static void Save() {}

private:
    using Value = std::variant<int, float, std::string>;
    static std::map<std::string, Value>& Values()
    {
        static std::map<std::string, Value> values;
        return values;
    }
    template <typename T> static T Get(const std::string& key, const T& defaultValue)
    {
        auto it = Values().find(key);
        if (it == Values().end()) return defaultValue;
        const T* v = std::get_if<T>(&it->second);
        return v ? *v : defaultValue;
    }
};

} // namespace engine
