// Service texts through the localisation manager.
#include "game/services/ServiceText.h"

#include "game/core/GameEntry.h"
#include "game/core/UIServices.h"
#include "game/ui/MessageManager.h"

namespace Quindle
{

const framework::LocalizationManager* ServiceText::Manager()
{
    // The manager from UIServices wins whenever there is one. The fallback can be null, so the
    // callers test the result.
    if (const framework::LocalizationManager* forms = UIServices::Localization()) return forms;
    return GameEntry::Localization();
}

std::string ServiceText::Get(int id)
{
    const std::string key = std::to_string(id);
    const framework::LocalizationManager* localization = Manager();
    if (localization && localization->HasRawString(key)) return localization->GetString(key);
    // Also reached when a table is loaded but lacks the id: 142 then shows as "#142".
    return "#" + key;
}

void ServiceText::Toast(int id)
{
    MessageManager::Instance().Toast(Get(id));
}

} // namespace Quindle
