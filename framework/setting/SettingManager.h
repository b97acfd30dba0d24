// The settings store: named bool, int, float, string and JSON object values over the preferences store.
#pragma once

#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/formats/Json.h"
#include "engine/storage/Preferences.h"

namespace framework
{

// Values live in the engine's preferences store, in memory until Save writes them (in one transaction).
// Booleans are kept as the ints 1 and 0; objects as their JSON text.
class SettingManager
{
public:
    // Writes every change since the last save; false when the store could not be written.
    bool Save();

    bool HasSetting(const std::string& settingName) const;
    void RemoveSetting(const std::string& settingName);
    void RemoveAllSettings();

    bool GetBool(const std::string& settingName, bool defaultValue = false) const;
    void SetBool(const std::string& settingName, bool value);
    int GetInt(const std::string& settingName, int defaultValue = 0) const;
    void SetInt(const std::string& settingName, int value);
    float GetFloat(const std::string& settingName, float defaultValue = 0.0f) const;
    void SetFloat(const std::string& settingName, float value);
    std::string GetString(const std::string& settingName, const std::string& defaultValue = {}) const;
    void SetString(const std::string& settingName, const std::string& value);

    // The object stored under the name (through its from_json), or nothing when the name is absent. A
    // stored text that is not valid JSON, or does not fit T, also gives nothing, and is reported with the
    // name and the fault (in `error` when given, and in the log): a damaged value is never taken for a
    // missing one silently.
    template <typename T>
    std::optional<T> GetObject(const std::string& settingName, std::string* error = nullptr) const
    {
        if (error) error->clear();
        if (!HasSetting(settingName)) return std::nullopt;
        const std::string text = GetString(settingName);
        std::string problem;
        auto json = engine::Json::Parse(text, "setting '" + settingName + "'", &problem);
        if (json)
        {
            try
            {
                return json->get<T>();
            }
            catch (const nlohmann::json::exception& e)
            {
                problem = "setting '" + settingName + "': " + e.what();
            }
        }
        engine::Log::Error("Can not read object from " + problem);
        if (error) *error = problem;
        return std::nullopt;
    }
    // Stores the object's JSON text (through its to_json).
    template <typename T> void SetObject(const std::string& settingName, const T& value)
    {
        SetString(settingName, engine::Json::Dump(nlohmann::json(value)));
    }

    // Saves what is left.
    void Shutdown();
};

} // namespace framework
