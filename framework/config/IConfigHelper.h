// The parser of a configuration file format, installed by the game into the configuration manager.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "framework/core/UserData.h"
#include "framework/resource/Asset.h"

namespace framework
{

class ConfigManager;

class IConfigHelper
{
public:
    virtual ~IConfigHelper() = default;

    // A configuration file that arrived as an asset; adds its values to the manager. False on any fault.
    virtual bool ReadData(ConfigManager& configManager, const std::string& configAssetName,
                          const Asset& configAsset, const UserData& userData) = 0;
    // The same file read as bytes.
    virtual bool ReadData(ConfigManager& configManager, const std::string& configAssetName,
                          std::span<const std::uint8_t> configBytes, const UserData& userData) = 0;
    virtual bool ParseData(ConfigManager& configManager, std::string_view configString,
                           const UserData& userData) = 0;
    virtual bool ParseData(ConfigManager& configManager, std::span<const std::uint8_t> configBytes,
                           const UserData& userData) = 0;
    // Gives a read asset back to the resource manager.
    virtual void ReleaseDataAsset(ConfigManager& configManager, const Asset& configAsset) = 0;
};

} // namespace framework
