// The player-facing texts of the services by their text-table ids, and the global toast with one of them.
#pragma once

#include <string>

#include "framework/localization/LocalizationManager.h"
#include "game/core/TextId.h"

namespace Quindle
{

class ServiceText
{
public:
    // The current language's text of the id; the bare id while no text table is loaded.
    static std::string Get(int id);
    // The text with "{0}"... filled from the arguments.
    template <typename... Args> static std::string Format(int id, const Args&... args)
    {
        const std::string key = std::to_string(id);
        const framework::LocalizationManager* localization = Manager();
        if (localization && localization->HasRawString(key)) return localization->GetString(key, args...);
        return "#" + key;
    }
    static void Toast(int id);
    static void Toast(TextId id) { Toast(id.value); }

private:
    static const framework::LocalizationManager* Manager();
};

} // namespace Quindle
