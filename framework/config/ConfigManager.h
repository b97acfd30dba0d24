// Named configuration values, each kept as text with its bool, int and float readings.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>

#include "framework/config/IConfigHelper.h"
#include "framework/resource/DataAssetReader.h"

namespace framework
{

class EventManager;
class IResourceManager;

class ConfigManager
{
public:
    explicit ConfigManager(EventManager* eventManager = nullptr);
    ~ConfigManager();
    ConfigManager(const ConfigManager&) = delete;
    ConfigManager& operator=(const ConfigManager&) = delete;

    void SetResourceManager(IResourceManager* resourceManager) { m_resourceManager = resourceManager; }
    IResourceManager* ResourceManager() const { return m_resourceManager; }
    void SetConfigHelper(std::unique_ptr<IConfigHelper> helper) { m_helper = std::move(helper); }
    IConfigHelper* ConfigHelper() const { return m_helper.get(); }

    // Loads the file through the resource manager and hands it to the helper. The outcome is fired as
    // LoadConfigSuccessEventArgs or LoadConfigFailureEventArgs on the next event update, even when the
    // file was read inside this call, so subscribing right after the call loses nothing.
    void ReadData(const std::string& configAssetName, int priority = 0, UserData userData = {});
    // Parses text or bytes with the helper at once.
    bool ParseData(std::string_view configString, const UserData& userData = {});
    bool ParseData(std::span<const std::uint8_t> configBytes, const UserData& userData = {});

    bool HasConfig(const std::string& configName) const;
    // Adds a value from its text; the readings that do not parse are false, 0 and 0. False (nothing
    // changes) when the name is held already.
    bool AddConfig(const std::string& configName, std::string_view value);
    bool AddConfig(const std::string& configName, bool boolValue, int intValue, float floatValue,
                   std::string stringValue);
    bool RemoveConfig(const std::string& configName);
    void RemoveAllConfigs();
    int Count() const { return static_cast<int>(m_values.size()); }

    // These raise FrameworkException naming the value when it is not held.
    bool GetBool(const std::string& configName) const;
    int GetInt(const std::string& configName) const;
    float GetFloat(const std::string& configName) const;
    const std::string& GetString(const std::string& configName) const;
    // These give the default instead.
    bool GetBool(const std::string& configName, bool defaultValue) const;
    int GetInt(const std::string& configName, int defaultValue) const;
    float GetFloat(const std::string& configName, float defaultValue) const;
    std::string GetString(const std::string& configName, const std::string& defaultValue) const;

    void Shutdown();

private:
    struct ConfigData
    {
        bool boolValue = false;
        int intValue = 0;
        float floatValue = 0;
        std::string stringValue;
    };
    const ConfigData& Get(const std::string& configName) const;
    const ConfigData* Find(const std::string& configName) const;

    EventManager* m_eventManager;
    IResourceManager* m_resourceManager = nullptr;
    std::unique_ptr<IConfigHelper> m_helper;
    DataAssetReader m_reader;
    std::unordered_map<std::string, ConfigData> m_values;
};

} // namespace framework
