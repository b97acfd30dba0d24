// Looking texts up.
#include "game/world/forms/WorldTexts.h"

#include "framework/localization/LocalizationManager.h"
#include "game/core/GameEntry.h"
#include "game/ui/UIComponentExtend.h"

namespace Quindle
{

std::string WorldTexts::Get(const std::string& key)
{
    framework::LocalizationManager* texts = GameEntry::Localization();
    return texts ? texts->GetString(key) : std::string();
}

void WorldTexts::Toast(const std::string& key)
{
    UIComponentExtend::OpenIfBuilt(UIFormType::GlobalToast, framework::UserData(Get(key)));
}

} // namespace Quindle
