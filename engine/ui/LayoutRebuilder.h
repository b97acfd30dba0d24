// Runs layouts: on demand for one subtree, and before each draw for every layout whose inputs changed.
#pragma once

#include <cstdint>

namespace engine
{
class Component;
}

namespace engine::ui
{

class RectTransform;

class LayoutRebuilder
{
public:
    // Computes sizes bottom-up and applies them top-down under `layoutRoot`, horizontal first, now.
    static void ForceRebuildLayoutImmediate(RectTransform& layoutRoot);
    // Rebuilds the layout that `rect` belongs to before the next draw, even if nothing seems changed.
    static void MarkLayoutForRebuild(RectTransform& rect);
    // Rebuilds every layout whose inputs (boxes, children, sizes of texts and images, settings) changed
    // since its last rebuild. An unchanged frame costs one key per layout controller and no measuring.
    static void RebuildDirty();

    // Layout controllers (groups, fitters) register while enabled.
    static void Register(Component& controller);
    static void Unregister(Component& controller);
    // How many subtrees were rebuilt since start (tests and benchmarks watch that nothing is redone).
    static std::uint64_t RebuildCount();

    // The key the rebuilder compares for a controller: its settings, its own box and elements, and its
    // direct children's activity, boxes and layout keys.
    static std::uint64_t StateKey(const Component& controller);
    // The children part of that key, which a group also reports as its own layout key.
    static std::uint64_t ChildrenKey(const RectTransform& rect);
};

} // namespace engine::ui
