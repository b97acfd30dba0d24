// Reads the game's text tables into the localization dictionary, shaping the texts when the language is
// Arabic.
#pragma once

#include "framework/localization/DefaultLocalizationHelper.h"

namespace Quindle
{

// The format is the framework's text-table format: a header line, then "id|text" lines with "\n" escapes.
class CsvLocalizationHelper : public framework::DefaultLocalizationHelper
{
protected:
    // Arabic texts go through the Arabic fixer (marks kept, Western digits) so that a left-to-right renderer
    // shows them joined and in order.
    std::string PrepareText(framework::LocalizationManager& localizationManager, std::string text) override;
};

} // namespace Quindle
