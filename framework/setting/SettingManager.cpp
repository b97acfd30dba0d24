// Typed settings over the preferences store.
#include "framework/setting/SettingManager.h"

namespace framework
{

bool SettingManager::Save()
{
    return engine::Preferences::Save();
}

bool SettingManager::HasSetting(const std::string& settingName) const
{
    return engine::Preferences::HasKey(settingName);
}

void SettingManager::RemoveSetting(const std::string& settingName)
{
    engine::Preferences::DeleteKey(settingName);
}

void SettingManager::RemoveAllSettings()
{
    engine::Preferences::DeleteAll();
}

bool SettingManager::GetBool(const std::string& settingName, bool defaultValue) const
{
    return engine::Preferences::GetInt(settingName, defaultValue ? 1 : 0) != 0;
}

void SettingManager::SetBool(const std::string& settingName, bool value)
{
    engine::Preferences::SetInt(settingName, value ? 1 : 0);
}

int SettingManager::GetInt(const std::string& settingName, int defaultValue) const
{
    return engine::Preferences::GetInt(settingName, defaultValue);
}

void SettingManager::SetInt(const std::string& settingName, int value)
{
    engine::Preferences::SetInt(settingName, value);
}

float SettingManager::GetFloat(const std::string& settingName, float defaultValue) const
{
    return engine::Preferences::GetFloat(settingName, defaultValue);
}

void SettingManager::SetFloat(const std::string& settingName, float value)
{
    engine::Preferences::SetFloat(settingName, value);
}

std::string SettingManager::GetString(const std::string& settingName, const std::string& defaultValue) const
{
    return engine::Preferences::GetString(settingName, defaultValue);
}

void SettingManager::SetString(const std::string& settingName, const std::string& value)
{
    engine::Preferences::SetString(settingName, value);
}

void SettingManager::Shutdown()
{
    Save();
}

} // namespace framework
