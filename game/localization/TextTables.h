// The built text tables, one per language, read at once from the asset root.
#pragma once

#include <string>

#include "framework/localization/Language.h"

namespace framework
{
class LocalizationManager;
}

namespace Quindle
{

class TextTables
{
public:
    // "GameMain/Resources/Localization/uiText_English.csv": the table's path under the asset root.
    static std::string RelativePath(framework::Language language);
    // Reads the table of `language` into the manager, which takes that language (the start-up chain reads
    // it through the resource manager instead; this serves a level opened straight from the runner, and
    // tests). False, with `error` naming the file, when it is missing or refused.
    static bool Load(framework::LocalizationManager& localization, framework::Language language,
                     std::string& error);
};

} // namespace Quindle
