// Keeps a nested canvas (or the renderers below it) at a fixed offset above the nearest parent canvas.
#pragma once

#include "engine/core/Component.h"

namespace engine::ui
{
class Canvas;
}

namespace Quindle
{

class UIDepth : public engine::Component
{
public:
    int sortingOrder = 0;
    bool isUI = true;

    int SortingOrderId() const { return sortingOrder; }
    // A different offset is stored and applied at once.
    void SetSortingOrderId(int value);
    bool IsRefreshed() const { return m_refreshed; }

    // order = the nearest parent canvas's order + offset (the offset alone without one); a UI depth puts
    // it on its own overriding canvas, any other sets every active renderer below it.
    void Refresh();

    // The first canvas walking up from the parent (the object's own canvas does not count).
    static engine::ui::Canvas* NearestParentCanvas(const engine::Component& component);

protected:
    void Start() override { Refresh(); }

private:
    bool m_refreshed = false;
};

} // namespace Quindle
