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

std::string WorldTexts::Format(const std::string& key, const std::string& value)
{
    std::string text = Get(key);
    const std::size_t at = text.find("{0}");
    if (at == std::string::npos) return text.empty() ? value : text + " " + value;
    return text.replace(at, 3, value);
}

void WorldTexts::Toast(const std::string& key)
{
    UIComponentExtend::OpenIfBuilt(UIFormType::GlobalToast, framework::UserData(Get(key)));
}

} // namespace Quindle
