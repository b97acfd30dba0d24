// Texts by id from the localization manager the forms reach.
#include "game/localization/GameText.h"

#include "game/core/UIServices.h"

namespace Quindle
{

// Looks texts up through the manager that UIServices gives, asked for anew on each call and not
// kept here. Without a manager, Get returns the marked id, while Has and Loaded return false.
const framework::LocalizationManager* GameText::Manager()
{
    return UIServices::Localization();
}

std::string GameText::Get(TextId id)
{
    const framework::LocalizationManager* localization = Manager();
    return localization ? localization->GetString(id.Key()) : "<NoKey>" + id.Key();
}

bool GameText::Has(TextId id)
{
    const framework::LocalizationManager* localization = Manager();
    return localization && localization->HasRawString(id.Key());
}

bool GameText::Loaded()
{
    const framework::LocalizationManager* localization = Manager();
    return localization && localization->DictionaryCount() > 0;
}

} // namespace Quindle
