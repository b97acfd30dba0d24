// Packs the renderers of an effect around the form canvas: those meant to be behind just below it, the rest
// above.
#pragma once

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine
{
class Renderer2D;
}

namespace Quindle
{

class UIEffectDepth : public engine::Component
{
public:
    int m_ManualDepth = 0;
    std::vector<engine::Ref<engine::Renderer2D>> renderers;
    int baseDepth = 0;

    // Collects every active renderer below the object, takes the nearest parent canvas's order as the
    // base (when there is one) and sorts.
    void Refresh();
    // Renderers whose authored order less the manual depth is negative end on consecutive orders just
    // under the base, the others on consecutive orders from base + 1 up, keeping their relative order;
    // equal orders stay equal. Every run starts again from the orders the renderers had when this component
    // first saw them, so a form that refreshes its effect (on every move, and when the effect starts)
    // keeps the effect's back parts behind the UI.
    void AutoSorting();
    void ManualDepth(int manualDepth);

protected:
    void Start() override { Refresh(); }

private:
    std::unordered_map<std::int64_t, int> m_authoredOrders; // by renderer instance id
};

// Shifts the renderers below it by a fixed amount from their authored orders: a refresh sets the shift
// again, it never adds it once more.
class EffectDepth : public engine::Component
{
public:
    int m_ManualDepth = 0;
    std::vector<engine::Ref<engine::Renderer2D>> renderers;

    void Refresh() { AutoSorting(); }
    void AutoSorting();
    void ManualDepth(int manualDepth);

protected:
    void Start() override;

private:
    std::unordered_map<std::int64_t, int> m_authoredOrders; // by renderer instance id
};

} // namespace Quindle
