// Storage and reading of the configuration values.
#include "framework/config/ConfigManager.h"

#include "engine/core/Log.h"
#include "framework/config/ConfigEvents.h"
#include "framework/core/FrameworkException.h"
#include "framework/core/TextParse.h"
#include "framework/event/EventManager.h"
#include "framework/resource/HelperDataHandlers.h"
#include "framework/resource/IResourceManager.h"

namespace framework
{

ConfigManager::ConfigManager(EventManager* eventManager)
    : m_eventManager(eventManager),
      m_reader("config", MakeHelperDataHandlers<LoadConfigSuccessEventArgs, LoadConfigFailureEventArgs>(
                             *this, m_helper, m_eventManager))
{
}

ConfigManager::~ConfigManager() = default;

void ConfigManager::ReadData(const std::string& configAssetName, int priority, UserData userData)
{
    if (!m_helper)
    {
        const std::string error = "You must set config helper first (config '" + configAssetName + "').";
        engine::Log::Error(error);
        if (m_eventManager)
            m_eventManager->Fire(
                this, LoadConfigFailureEventArgs::Create(configAssetName, error, std::move(userData)));
        return;
    }
    m_reader.Read(m_resourceManager, configAssetName, priority, std::move(userData));
}

bool ConfigManager::ParseData(std::string_view configString, const UserData& userData)
{
    return m_helper && m_helper->ParseData(*this, configString, userData);
}

bool ConfigManager::ParseData(std::span<const std::uint8_t> configBytes, const UserData& userData)
{
    return m_helper && m_helper->ParseData(*this, configBytes, userData);
}

bool ConfigManager::HasConfig(const std::string& configName) const
{
    return m_values.count(configName) != 0;
}

bool ConfigManager::AddConfig(const std::string& configName, std::string_view value)
{
    return AddConfig(configName, ParseBool(value).value_or(false), ParseInt(value).value_or(0),
                     ParseFloat(value).value_or(0.0f), std::string(value));
}

bool ConfigManager::AddConfig(const std::string& configName, bool boolValue, int intValue, float floatValue,
                              std::string stringValue)
{
    if (HasConfig(configName)) return false;
    m_values.emplace(configName, ConfigData{boolValue, intValue, floatValue, std::move(stringValue)});
    return true;
}

bool ConfigManager::RemoveConfig(const std::string& configName)
{
    return m_values.erase(configName) != 0;
}

void ConfigManager::RemoveAllConfigs()
{
    m_values.clear();
}

const ConfigManager::ConfigData* ConfigManager::Find(const std::string& configName) const
{
    auto it = m_values.find(configName);
    return it == m_values.end() ? nullptr : &it->second;
}

const ConfigManager::ConfigData& ConfigManager::Get(const std::string& configName) const
{
    if (const ConfigData* d = Find(configName)) return *d;
    throw FrameworkException("Config '" + configName + "' is not exist.");
}

bool ConfigManager::GetBool(const std::string& configName) const
{
    return Get(configName).boolValue;
}
int ConfigManager::GetInt(const std::string& configName) const
{
    return Get(configName).intValue;
}
float ConfigManager::GetFloat(const std::string& configName) const
{
    return Get(configName).floatValue;
}
const std::string& ConfigManager::GetString(const std::string& configName) const
{
    return Get(configName).stringValue;
}

bool ConfigManager::GetBool(const std::string& configName, bool defaultValue) const
{
    const ConfigData* d = Find(configName);
    return d ? d->boolValue : defaultValue;
}
int ConfigManager::GetInt(const std::string& configName, int defaultValue) const
{
    const ConfigData* d = Find(configName);
    return d ? d->intValue : defaultValue;
}
float ConfigManager::GetFloat(const std::string& configName, float defaultValue) const
{
    const ConfigData* d = Find(configName);
    return d ? d->floatValue : defaultValue;
}
std::string ConfigManager::GetString(const std::string& configName, const std::string& defaultValue) const
{
    const ConfigData* d = Find(configName);
    return d ? d->stringValue : defaultValue;
}

void ConfigManager::Shutdown()
{
    RemoveAllConfigs();
}

} // namespace framework
