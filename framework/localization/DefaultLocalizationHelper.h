// Reads the game's text tables: a header line, then "id|text" lines.
#pragma once

#include "framework/localization/ILocalizationHelper.h"

namespace framework
{

class IResourceManager;

// The format, line by line (LF, CR or CR LF): the first line is a header and is skipped; every other
// line is trimmed and split at "|"; the first field is a positive decimal id (the key is the id written
// back in plain decimal, so "007" gives "7"), the second field, trimmed, is the text, in which a
// backslash followed by "n" becomes a line break; further fields are ignored. Blank lines and lines
// starting with "#" are notes. A line without "|", an id that is not a positive number and a key given
// twice (or already in the dictionary) fail the whole file: nothing of it is added, and LastError names
// each bad line by its number.
class DefaultLocalizationHelper : public ILocalizationHelper
{
public:
    bool ReadData(LocalizationManager& localizationManager, const std::string& dictionaryAssetName,
                  const Asset& dictionaryAsset, const UserData& userData) override;
    bool ReadData(LocalizationManager& localizationManager, const std::string& dictionaryAssetName,
                  std::span<const std::uint8_t> dictionaryBytes, const UserData& userData) override;
    bool ParseData(LocalizationManager& localizationManager, std::string_view dictionaryString,
                   const UserData& userData) override;
    void ReleaseDataAsset(LocalizationManager& localizationManager, const Asset& dictionaryAsset) override;
    std::string LastError() const override { return m_lastError; }

protected:
    // Last step before a text is stored; a language that needs its text shaped (joined Arabic) does it here.
    virtual std::string PrepareText(LocalizationManager& localizationManager, std::string text);

private:
    std::string m_lastError;
};

} // namespace framework
