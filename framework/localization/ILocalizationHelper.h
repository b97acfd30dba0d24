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
    // Adds every entry of the text through AddRawString; false when the text is faulty, and then it adds
    // nothing.
    virtual bool ParseData(LocalizationManager& localizationManager, std::string_view dictionaryString,
                           const UserData& userData) = 0;
    // What the last read or parse found wrong, where; empty when it went well or the helper cannot say.
    virtual std::string LastError() const { return {}; }
    virtual void ReleaseDataAsset(LocalizationManager& localizationManager, const Asset& dictionaryAsset) = 0;
};

} // namespace framework
