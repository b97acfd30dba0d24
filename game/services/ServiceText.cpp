// Service texts through the localisation manager.
#include "game/services/ServiceText.h"

#include "framework/localization/LocalizationManager.h"
#include "game/core/GameEntry.h"
#include "game/ui/MessageManager.h"

namespace Quindle
{

std::string ServiceText::Get(int id)
{
    const std::string key = std::to_string(id);
    framework::LocalizationManager* localization = GameEntry::Localization();
    if (localization && localization->HasRawString(key)) return localization->GetString(key);
    return "#" + key;
}

void ServiceText::Toast(TextId id)
{
    MessageManager::Instance().Toast(Get(id.value));
}

} // namespace Quindle
