// Whether a scroll view may scroll vertically and horizontally, and the scroll views of a hierarchy.
#pragma once

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

namespace Quindle
{

struct ScrollAxesState
{
    ScrollAxesState(bool vertical_, bool horizontal_) : vertical(vertical_), horizontal(horizontal_) {}
    bool vertical;
    bool horizontal;
};

// A scroll view as the dialogs see it: its two scrolling flags.
class IScrollAxes
{
public:
    virtual ~IScrollAxes() = default;
    virtual bool GetVertical() const = 0;
    virtual void SetVertical(bool vertical) = 0;
    virtual bool GetHorizontal() const = 0;
    virtual void SetHorizontal(bool horizontal) = 0;
};

class ScrollViews
{
public:
    // The active scroll views below `root`, in hierarchy order: every enabled component that offers its
    // scrolling flags. The toolkit's scroll views join here once the widgets have them.
    static std::vector<engine::Ref<engine::Component>> ActiveBelow(engine::GameObject& root);
    static IScrollAxes* AxesOf(const engine::Ref<engine::Component>& view);
};

} // namespace Quindle
