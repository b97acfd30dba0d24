// Finding the scroll views of a dialog.
#include "game/ui/ScrollAxesState.h"

namespace Quindle
{

std::vector<engine::Ref<engine::Component>> ScrollViews::ActiveBelow(engine::GameObject& root)
{
    std::vector<engine::Ref<engine::Component>> out;
    for (engine::Component* c : root.GetComponentsInChildren<engine::Component>())
        if (dynamic_cast<IScrollAxes*>(c) && c->IsEnabled()) out.emplace_back(c);
    return out;
}

IScrollAxes* ScrollViews::AxesOf(const engine::Ref<engine::Component>& view)
{
    return dynamic_cast<IScrollAxes*>(view.Get());
}

} // namespace Quindle
