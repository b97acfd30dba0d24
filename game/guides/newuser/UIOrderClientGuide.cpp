// The client order's guide overlay.
#include "game/guides/newuser/UIOrderClientGuide.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/guides/newuser/GuideType.h"

namespace Quindle
{

// Both arrows come from the base class's builder. Opening hands the order's place to the base as a
// point under the client order's key, and closing lets the base finish before the world arrow is
// hidden.
void UIOrderClientGuide::BuildLayout(engine::GameObject& root)
{
    BuildArrows(root, root.AddComponent<UIOrderClientGuide>());
}

void UIOrderClientGuide::OnOpen(const framework::UserData& userData)
{
    UINormalGuide::OnOpen(userData);
    const auto* data = std::any_cast<Data>(&userData);
    // The pointer form of any_cast gives null for an empty or differently typed payload instead of
    // throwing.
    if (!data)
    {
        engine::Log::Warning(
            "The client order's guide was opened without the order's place: it shows nothing");
        return;
    }
    ShowSceneArrow();
    AddNewGuidePoint(Key(GuideType::ClientOrder), data->clientOrderPos, true);
}

void UIOrderClientGuide::OnClose(bool isShutdown, const framework::UserData& userData)
{
    UINormalGuide::OnClose(isShutdown, userData);
    HideSceneArrow();
}

} // namespace Quindle
