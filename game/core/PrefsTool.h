// Typed access with defaults to the engine's key-value store; nothing here flushes the store.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/formats/Json.h"
#include "engine/storage/Preferences.h"
#include "game/core/BigInteger.h"

namespace Quindle
{

class PrefsTool
{
public:
    static void SetInt(std::string_view key, int value) { engine::Preferences::SetInt(key, value); }
    static void SetFloat(std::string_view key, float value) { engine::Preferences::SetFloat(key, value); }
    static void SetString(std::string_view key, std::string_view value)
    {
        engine::Preferences::SetString(key, value);
    }
    // Kept as decimal text.
    static void SetLong(std::string_view key, std::int64_t value);
    static bool SetBigInteger(std::string_view key, const BigInteger& value);
    static void DeleteKey(std::string_view key) { engine::Preferences::DeleteKey(key); }
    static bool HasKey(std::string_view key) { return engine::Preferences::HasKey(key); }

    // An absent key first gets the default stored; then the stored value is returned.
    static int GetInt(std::string_view key, int defaultValue);
    static float GetFloat(std::string_view key, float defaultValue);
    static std::string GetString(std::string_view key, std::string_view defaultValue);
    // True when the stored int is 1.
    static bool GetBool(std::string_view key, int defaultValue);
    // An absent key or empty text first gets the default stored as text. Text that is not a whole number
    // gives the default and is reported with the key; the stored text is left as it is.
    static std::int64_t GetLong(std::string_view key, std::int64_t defaultValue);

    // Kept as JSON text.
    template <typename T> static void SetObject(std::string_view key, const T& value)
    {
        engine::Preferences::SetString(key, engine::Json::Dump(nlohmann::json(value)));
    }
    // The object decoded from the stored JSON text; the default argument is not used. Text that is not
    // JSON of a T gives a default-constructed T and is reported with the key.
    template <typename T> static T GetObject(std::string_view key, const T& /*defaultValue*/ = T())
    {
        const std::string text = GetString(key, "");
        std::string error;
        auto json = engine::Json::Parse(text, "preference '" + std::string(key) + "'", &error);
        if (json)
        {
            try
            {
                return json->get<T>();
            }
            catch (const nlohmann::json::exception& e)
            {
                error = "preference '" + std::string(key) + "': " + e.what();
            }
        }
        engine::Log::Error("Can not read object from " + error);
        return T();
    }
};

} // namespace Quindle
