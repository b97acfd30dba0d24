// The reader of a dictionary file format, installed into the localization manager.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "framework/core/UserData.h"
#include "framework/resource/Asset.h"

namespace framework
{

class LocalizationManager;

class ILocalizationHelper
{
public:
    virtual ~ILocalizationHelper() = default;

    virtual bool ReadData(LocalizationManager& localizationManager, const std::string& dictionaryAssetName,
                          const Asset& dictionaryAsset, const UserData& userData) = 0;
    virtual bool ReadData(LocalizationManager& localizationManager, const std::string& dictionaryAssetName,
                          std::span<const std::uint8_t> dictionaryBytes, const UserData& userData) = 0;
    // Adds every entry of the text through AddRawString; false when the text is faulty or an entry is
    // refused (entries before the fault stay).
    virtual bool ParseData(LocalizationManager& localizationManager, std::string_view dictionaryString,
                           const UserData& userData) = 0;
    virtual void ReleaseDataAsset(LocalizationManager& localizationManager, const Asset& dictionaryAsset) = 0;
};

} // namespace framework
