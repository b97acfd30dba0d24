// Draws every canvas in order and keeps the draw order that raycasts use.
#pragma once

#include <vector>

#include "engine/math/Color.h"

namespace engine::render
{
class RenderBackend;
}

namespace engine::ui
{

class Graphic;

class UISystem
{
public:
    struct Entry
    {
        Graphic* graphic;
        int sortingOrder;
        int depth;
        bool blocksRaycasts;
        float alpha;
        int clipIndex; // -1: no clip
        // Where the graphic's local space lands on the screen (y up): origin plus axes.
        Vector3 worldOrigin, worldAxisX, worldAxisY;
    };

    // Draws all root and overriding canvases by sorting order, each depth first in hierarchy order. What an
    // opaque graphic over the whole screen hides is not drawn.
    static void Draw(render::RenderBackend& backend);
    // Whether an opaque graphic covers the whole screen this frame, so that the world under the UI cannot
    // be seen (it need not be drawn).
    static bool HidesWorld();
    // The graphics in the order they would be drawn now (also valid without a renderer).
    static const std::vector<Entry>& DrawOrder();
    // The same order as raycasts see it, which is all they read: graphic, sorting order, depth, raycast
    // blocking and clip. The screen placements and alphas are left unset, unless a drawing earlier in the
    // frame made the whole order. Kept from frame to frame while nothing it was built from changes (the
    // objects it read, marked for that, and the fields of canvases, groups and masks); the clips are worked
    // out again each frame.
    static const std::vector<Entry>& HitOrder();
    static void Invalidate();
    // Whether a screen point (origin bottom left) lies inside the clipping that applies to an entry;
    // graphics clipped away by a mask take no pointer events there.
    static bool InsideClip(const Entry& entry, Vector2 screen);
};

} // namespace engine::ui
