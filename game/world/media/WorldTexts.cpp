// Looking texts up.
#include "game/world/media/WorldTexts.h"

#include "framework/localization/LocalizationManager.h"
#include "game/core/GameEntry.h"
#include "game/ui/UIComponentExtend.h"

namespace Quindle
{

// Looks texts up by id through the localization manager and puts them into strings and toasts. Get
// yields an empty string while there is no manager, and Format and Toast both build on it.
std::string WorldTexts::Get(TextId id)
{
    framework::LocalizationManager* texts = GameEntry::Localization();
    return texts ? texts->GetString(id.Key()) : std::string();
}

std::string WorldTexts::Format(TextId id, const std::string& value)
{
    std::string text = Get(id);
    const std::size_t at = text.find("{0}");
    if (at == std::string::npos)
    {
        if (text.empty()) return value;
        text.push_back(' ');
        return text.append(value);
    }
    // Only the first hole is filled, and 3 is the length of "{0}": "Level {0}" with "7" gives
    // "Level 7".
    return text.replace(at, 3, value);
}

void WorldTexts::Toast(TextId id)
{
    UIComponentExtend::OpenIfBuilt(UIFormType::GlobalToast, framework::UserData(Get(id)));
}

} // namespace Quindle
