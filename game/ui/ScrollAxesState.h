// Whether a scroll view may scroll vertically and horizontally, and the scroll views of a hierarchy.
#pragma once

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/ScrollRect.h"

namespace Quindle
{

struct ScrollAxesState
{
    ScrollAxesState(bool vertical_, bool horizontal_) : vertical(vertical_), horizontal(horizontal_) {}
    bool vertical;
    bool horizontal;
};

class ScrollViews
{
public:
    // The active scroll views below `root`, in hierarchy order.
    static std::vector<engine::Ref<engine::ui::ScrollRect>> ActiveBelow(engine::GameObject& root);
};

} // namespace Quindle
