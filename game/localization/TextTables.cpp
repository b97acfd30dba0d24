// Reading a text table from the asset root.
#include "game/localization/TextTables.h"

#include <fstream>
#include <iterator>
#include <memory>

#include "framework/localization/LocalizationManager.h"
#include "game/core/AssetRoot.h"
#include "game/localization/CsvLocalizationHelper.h"

namespace Quindle
{

// Builds a table's path from the language's name and loads that file into the manager. Load
// touches the manager only after the file is read, so a failed resolve or read leaves its language
// and texts as they were; a refused parse comes after the old texts are removed.
std::string TextTables::RelativePath(framework::Language language)
{
    const char* name = framework::ToString(language);
    return std::string("GameMain/Resources/Localization/uiText_") + (name ? name : "") + ".csv";
}

bool TextTables::Load(framework::LocalizationManager& localization, framework::Language language,
                      std::string& error)
{
    const std::string relative = RelativePath(language);
    std::string reason;
    const auto path = AssetRoot::Resolve(relative, &reason);
    if (!path)
    {
        error = "text table '" + relative + "' " +
                (reason.empty() ? "is not under the asset root '" + AssetRoot::Get().string() + "'" : reason);
        return false;
    }
    std::ifstream in(*path, std::ios::binary);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // The buffer iterators leave the stream's state flags alone, so a file that failed to open
    // shows here as neither good nor at its end.
    if (!in.good() && !in.eof())
    {
        error = "text table '" + path->string() + "' could not be read";
        return false;
    }
    if (!localization.LocalizationHelper())
        localization.SetLocalizationHelper(std::make_unique<CsvLocalizationHelper>());
    // Set before parsing, because PrepareText asks the manager for its language to decide on
    // Arabic shaping.
    localization.SetLanguage(language);
    localization.RemoveAllRawStrings();
    if (!localization.ParseData(text))
    {
        error = "text table '" + path->string() + "' has a line the reader refused";
        return false;
    }
    return true;
}

} // namespace Quindle
