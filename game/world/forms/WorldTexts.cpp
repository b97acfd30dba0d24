// Looking texts up.
#include "game/world/forms/WorldTexts.h"

#include "framework/localization/LocalizationManager.h"
#include "game/core/GameEntry.h"
#include "game/ui/UIComponentExtend.h"

namespace Quindle
{

// Looks a text up by its id's key, for callers and for Toast; without a localization manager the
// text is empty, and Toast opens its form with that.
std::string WorldTexts::Get(TextId id)
{
    framework::LocalizationManager* texts = GameEntry::Localization();
    return texts ? texts->GetString(id.Key()) : std::string();
}

void WorldTexts::Toast(TextId id)
{
    UIComponentExtend::OpenIfBuilt(UIFormType::GlobalToast, framework::UserData(Get(id)));
}

} // namespace Quindle
