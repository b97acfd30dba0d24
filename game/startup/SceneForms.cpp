// The scene procedures' forms through the game's form helper.
#include "game/startup/SceneForms.h"

#include "engine/core/Template.h"
#include "game/core/GameEntry.h"
#include "game/resources/BuiltinResources.h"
#include "game/ui/UIAssets.h"
#include "game/ui/UIComponentExtend.h"

namespace Quindle
{

bool SceneForms::IsBuilt(UIFormType formId)
{
    const auto asset = UIAssets::AssetNameOf(ToInt(formId));
    return asset && (engine::Templates::Exists(*asset) || engine::Templates::Exists(BuiltinResources::ResourcePathOf(*asset)));
}

void SceneForms::Open(UIFormType formId, framework::UserData userData)
{
    framework::UIManager* ui = GameEntry::UI();
    if (!ui || !IsBuilt(formId)) return;
    UIComponentExtend::OpenUIForm(*ui, formId, std::move(userData), true);
}

void SceneForms::Close(UIFormType formId)
{
    if (framework::UIManager* ui = GameEntry::UI()) UIComponentExtend::CloseUIForm(*ui, formId);
}

} // namespace Quindle
