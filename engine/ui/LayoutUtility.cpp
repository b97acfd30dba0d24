// Layout sizes by priority: the highest-priority element with an opinion wins; equal priorities take the
// largest.
#include "engine/ui/LayoutUtility.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/ComponentKinds.h"
#include "engine/ui/ILayoutElement.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui
{

namespace
{
// Works out the min, preferred and flexible size of an object from the layout elements among its
// own components. The size getters hand Property a small lambda that reads one figure, and
// Property scans the components for the winning value. Nothing is stored between calls, so an
// answer reflects the elements as they are at that moment and costs a scan each time.
template <typename F> float Property(const RectTransform& rect, F&& read, float fallback)
{
    float value = fallback;
    int priority = -2147483647;
    for (const auto& c : rect.GetGameObject().Components())
    {
        const ILayoutElement* e = AsLayoutElement(*c);
        if (!e || !c->IsActiveAndEnabled()) continue;
        const float v = read(*e);
        // A negative value means no opinion and is dropped before its priority is looked at. An
        // element of priority 5 answering -1 therefore does not hide one of priority 1 answering
        // 40: the result is 40.
        if (v < 0) continue;
        const int p = e->LayoutPriority();
        if (p > priority)
        {
            priority = p;
            value = v;
        }
        else if (p == priority && v > value)
            value = v;
    }
    return value;
}
} // namespace

float LayoutUtility::GetMinSize(const RectTransform& rect, int axis)
{
    return axis == 0 ? Property(
                           rect, [](const ILayoutElement& e) { return e.MinWidth(); }, 0)
                     : Property(
                           rect, [](const ILayoutElement& e) { return e.MinHeight(); }, 0);
}

float LayoutUtility::GetPreferredSize(const RectTransform& rect, int axis)
{
    const float preferred = axis == 0
                                ? Property(
                                      rect, [](const ILayoutElement& e) { return e.PreferredWidth(); }, 0)
                                : Property(
                                      rect, [](const ILayoutElement& e) { return e.PreferredHeight(); }, 0);
    // The two figures may come from different elements, so they can contradict each other: min 50
    // with preferred 30 gives 50.
    return std::max(GetMinSize(rect, axis), preferred);
}

float LayoutUtility::GetFlexibleSize(const RectTransform& rect, int axis)
{
    return axis == 0 ? Property(
                           rect, [](const ILayoutElement& e) { return e.FlexibleWidth(); }, 0)
                     : Property(
                           rect, [](const ILayoutElement& e) { return e.FlexibleHeight(); }, 0);
}

bool LayoutUtility::IgnoresLayout(const RectTransform& rect)
{
    // One enabled ignorer that says yes is enough; disabled ones have no say.
    for (const auto& c : rect.GetGameObject().Components())
        if (const ILayoutIgnorer* i = AsLayoutIgnorer(*c); i && c->IsActiveAndEnabled() && i->IgnoreLayout())
            return true;
    return false;
}

} // namespace engine::ui
