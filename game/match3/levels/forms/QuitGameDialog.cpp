// The level-quit dialog.
#include "game/match3/levels/forms/QuitGameDialog.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

namespace Quindle
{

namespace
{
// Searches depth first and tests an object before its children, so the outermost match wins. An
// inactive object ends the search of its whole branch.
engine::GameObject* FindActive(engine::GameObject& go, const std::string& name)
{
    if (!go.ActiveInHierarchy()) return nullptr;
    if (go.GetName() == name) return &go;
    engine::Transform& t = go.GetTransform();
    for (int i = 0; i < t.GetChildCount(); ++i)
        if (engine::GameObject* found = FindActive(t.GetChild(i)->GetGameObject(), name)) return found;
    return nullptr;
}

// The first active object of that name in any loaded scene.
engine::GameObject* FindActiveObject(const std::string& name)
{
    engine::Engine* e = engine::Engine::Current();
    if (!e) return nullptr;
    std::vector<engine::Scene*> scenes = e->Scenes().AllScenes();
    // The persistent scene is added last, so an object of the same name in an ordinary scene is
    // found first.
    scenes.push_back(&e->Scenes().DontDestroyOnLoadScene());
    for (engine::Scene* scene : scenes)
        for (engine::GameObject* root : scene->GetRootGameObjects())
            if (engine::GameObject* found = FindActive(*root, name)) return found;
    return nullptr;
}
} // namespace

void QuitGameDialog::OnOpen(const framework::UserData& userData)
{
    BaseDialog::OnOpen(userData);
    const auto* d = framework::UserDataAs<QuitGameDialogData>(userData);
    // Other or missing data clears the old value, so a reused dialog cannot run the quit action of
    // an earlier opening.
    data = d ? std::optional<QuitGameDialogData>(*d) : std::nullopt;
}

void QuitGameDialog::OnConfirmBtnClick()
{
    if (data && data->ConfirmBlock) data->ConfirmBlock();
    UGuiForm::Close(true);
}

void QuitGameDialog::CloseAndHideSettings()
{
    UGuiForm::Close(true);
    // The page is found by its name alone. If it is renamed or already hidden, nothing is found
    // and the dialog still closes.
    if (engine::GameObject* settings = FindActiveObject("SettingPage")) settings->SetActive(false);
}

void QuitGameDialog::OnCloseBtnClick()
{
    CloseAndHideSettings();
}
void QuitGameDialog::OnContinueBtnClick()
{
    CloseAndHideSettings();
}

} // namespace Quindle
