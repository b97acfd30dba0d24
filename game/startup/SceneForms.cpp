// The scene procedures' forms through the game's form helper.
#include "game/startup/SceneForms.h"

#include "game/ui/UIComponentExtend.h"

namespace Quindle
{

bool SceneForms::IsBuilt(UIFormType formId)
{
    return UIComponentExtend::IsBuilt(ToInt(formId));
}

void SceneForms::Open(UIFormType formId, framework::UserData userData)
{
    UIComponentExtend::OpenIfBuilt(formId, std::move(userData));
}

void SceneForms::Close(UIFormType formId)
{
    UIComponentExtend::CloseIfOpen(ToInt(formId));
}

} // namespace Quindle
