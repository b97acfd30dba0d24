// The texts of the text tables in the current language, for the texts that code puts on labels.
#pragma once

#include <string>

#include "framework/localization/LocalizationManager.h"
#include "game/core/TextId.h"

namespace Quindle
{

class GameText
{
public:
    // The text of `id`; "<NoKey>" followed by the id when the table lacks it or no table is loaded.
    static std::string Get(TextId id);
    // The text with "{0}", "{1:N1}"... filled from the arguments in the device's culture.
    template <typename... Args> static std::string Format(TextId id, const Args&... args)
    {
        const framework::LocalizationManager* localization = Manager();
        return localization ? localization->GetString(id.Key(), args...) : "<NoKey>" + id.Key();
    }
    // Whether the loaded table has a text for `id`.
    static bool Has(TextId id);
    // Whether a text table is loaded at all (it holds at least one text).
    static bool Loaded();

private:
    static const framework::LocalizationManager* Manager();
};

} // namespace Quindle
