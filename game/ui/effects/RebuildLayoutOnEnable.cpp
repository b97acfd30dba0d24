// The end-of-frame rebuild of the fitters under a panel that is shown.
#include "game/ui/effects/RebuildLayoutOnEnable.h"

#include <functional>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"

namespace Quindle
{

void RebuildLayoutOnEnable::OnEnable()
{
    StartRoutine(Rebuild());
}

void RebuildLayoutOnEnable::OnDestroy()
{
    StopAllRoutines();
}

engine::Routine RebuildLayoutOnEnable::Rebuild()
{
    co_await engine::WaitForEndOfFrame{};
    // The object first, then depth first; what is hidden then is laid out when it is shown.
    std::vector<engine::Ref<engine::ui::ContentSizeFitter>> fitters;
    std::function<void(engine::GameObject&)> collect = [&](engine::GameObject& go)
    {
        if (!go.ActiveInHierarchy()) return;
        for (engine::ui::ContentSizeFitter* f : go.GetComponents<engine::ui::ContentSizeFitter>())
            fitters.emplace_back(f);
        engine::Transform& t = go.GetTransform();
        for (int i = 0; i < t.GetChildCount(); ++i)
            collect(t.GetChild(i)->GetGameObject());
    };
    collect(GetGameObject());
    for (const auto& ref : fitters)
        if (engine::ui::ContentSizeFitter* f = ref.Get())
            if (auto* rect = dynamic_cast<engine::ui::RectTransform*>(&f->GetTransform()))
                engine::ui::LayoutRebuilder::ForceRebuildLayoutImmediate(*rect);
    // What the fitters moved lays out the layouts around them too.
    engine::ui::LayoutRebuilder::RebuildDirty();
}

} // namespace Quindle
