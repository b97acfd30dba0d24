// Text tables of the game.
#include "game/localization/CsvLocalizationHelper.h"

#include "framework/localization/LocalizationManager.h"
#include "game/localization/ArabicFixer.h"

namespace Quindle
{

// Returns texts unchanged unless the manager's language is Arabic, in which case ArabicFixer joins
// and reorders them before they are returned.
std::string CsvLocalizationHelper::PrepareText(framework::LocalizationManager& localizationManager,
                                               std::string text)
{
    if (localizationManager.GetLanguage() != framework::Language::Arabic) return text;
    return ArabicFixer::Fix(text, true, false);
}

} // namespace Quindle
