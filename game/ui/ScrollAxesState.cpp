// Finding the scroll views of a dialog.
#include "game/ui/ScrollAxesState.h"

namespace Quindle
{

std::vector<engine::Ref<engine::ui::ScrollRect>> ScrollViews::ActiveBelow(engine::GameObject& root)
{
    std::vector<engine::Ref<engine::ui::ScrollRect>> out;
    for (engine::ui::ScrollRect* s : root.GetComponentsInChildren<engine::ui::ScrollRect>())
        if (s->IsEnabled()) out.emplace_back(s);
    return out;
}

} // namespace Quindle
