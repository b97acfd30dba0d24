// The text-table reader.
#include "framework/localization/DefaultLocalizationHelper.h"

#include "framework/core/TextParse.h"
#include "framework/localization/LocalizationManager.h"
#include "framework/resource/IResourceManager.h"

namespace framework
{

bool DefaultLocalizationHelper::ReadData(LocalizationManager& localizationManager, const std::string&,
                                         const Asset& dictionaryAsset, const UserData& userData)
{
    const TextAsset* text = dictionaryAsset.Text();
    return text && ParseData(localizationManager, text->text, userData);
}

bool DefaultLocalizationHelper::ReadData(LocalizationManager& localizationManager, const std::string&,
                                         std::span<const std::uint8_t> dictionaryBytes, const UserData& userData)
{
    return ParseData(localizationManager,
                     std::string_view(reinterpret_cast<const char*>(dictionaryBytes.data()), dictionaryBytes.size()),
                     userData);
}

bool DefaultLocalizationHelper::ParseData(LocalizationManager& localizationManager, std::string_view text,
                                          const UserData&)
{
    std::size_t pos = 0;
    bool header = true;
    while (pos < text.size())
    {
        // One line; CR LF counts as one line end.
        const std::size_t end = text.find_first_of("\r\n", pos);
        std::string_view line = text.substr(pos, end == std::string_view::npos ? std::string_view::npos : end - pos);
        if (end == std::string_view::npos)
            pos = text.size();
        else
            pos = end + (text[end] == '\r' && end + 1 < text.size() && text[end + 1] == '\n' ? 2 : 1);
        if (header)
        {
            header = false;
            continue;
        }
        line = TrimSpace(line);
        const std::size_t bar = line.find('|');
        if (bar == std::string_view::npos) continue;
        const int id = ParseInt(line.substr(0, bar)).value_or(0);
        if (id <= 0) continue;
        std::string_view field = line.substr(bar + 1);
        field = field.substr(0, field.find('|'));
        field = TrimSpace(field);
        std::string value;
        value.reserve(field.size());
        for (std::size_t i = 0; i < field.size(); ++i)
        {
            if (field[i] == '\\' && i + 1 < field.size() && field[i + 1] == 'n')
            {
                value += '\n';
                ++i;
            }
            else
                value += field[i];
        }
        if (!localizationManager.AddRawString(std::to_string(id), PrepareText(localizationManager, std::move(value))))
            return false;
    }
    return true;
}

void DefaultLocalizationHelper::ReleaseDataAsset(LocalizationManager& localizationManager, const Asset& dictionaryAsset)
{
    if (IResourceManager* resources = localizationManager.ResourceManager()) resources->UnloadAsset(dictionaryAsset);
}

std::string DefaultLocalizationHelper::PrepareText(LocalizationManager&, std::string text)
{
    return text;
}

} // namespace framework
