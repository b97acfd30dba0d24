// The form layers of the game.
#include "game/ui/UIFormSetup.h"

#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UIFactory.h"
#include "framework/ui/UIGroup.h"
#include "framework/ui/UIManager.h"
#include "game/core/Constant.h"
#include "game/ui/BannerClearance.h"
#include "game/ui/UGuiGroupHelper.h"
#include "game/ui/UIAdapter.h"

namespace Quindle
{

bool UIFormSetup::Install(framework::UIManager& ui)
{
    if (!engine::Engine::Current()) return false;
    for (const Group& g : Groups)
        if (ui.HasUIGroup(std::string(g.name))) return false;
    // The root canvas goes in before the first group, which is made under it.
    if (ui.UIGroupCount() == 0)
    {
        engine::GameObject* root = engine::ui::CreateRootCanvas("UI Form Instances", 0);
        root->SetLayer(Constant::Layer::UILayerId());
        if (auto* scaler = root->GetComponent<engine::ui::CanvasScaler>())
            scaler->referenceResolution = {static_cast<float>(ReferenceWidth),
                                           static_cast<float>(ReferenceHeight)};
        root->AddComponent<UIAdapter>();
        engine::DontDestroyOnLoad(root);
        ui.SetInstanceRoot(&root->GetTransform());
    }
    for (const Group& g : Groups)
        ui.AddUIGroup(std::string(g.name), g.depth,
                      [](engine::GameObject& go) -> framework::UIGroupHelperBase&
                      { return go.AddComponent<UGuiGroupHelper>(); });
    // Screens and dialogs stand above an advert banner; the cover of a scene change hides everything.
    for (const char* name : {"Default-0", "Dialog-0"})
        if (framework::UIGroup* group = ui.GetUIGroup(name))
            if (framework::UIGroupHelperBase* helper = group->Helper())
                helper->GetGameObject().AddComponent<KeepClearOfBanner>();
    return true;
}

} // namespace Quindle
