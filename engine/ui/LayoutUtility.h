// Reads the layout sizes of an object from its layout elements, by priority.
#pragma once

namespace engine::ui
{

class RectTransform;

class LayoutUtility
{
public:
    // axis 0 is horizontal, 1 vertical.
    static float GetMinSize(const RectTransform& rect, int axis);
    // Never below the min size.
    static float GetPreferredSize(const RectTransform& rect, int axis);
    static float GetFlexibleSize(const RectTransform& rect, int axis);

    static float GetMinWidth(const RectTransform& rect) { return GetMinSize(rect, 0); }
    static float GetPreferredWidth(const RectTransform& rect) { return GetPreferredSize(rect, 0); }
    static float GetFlexibleWidth(const RectTransform& rect) { return GetFlexibleSize(rect, 0); }
    static float GetMinHeight(const RectTransform& rect) { return GetMinSize(rect, 1); }
    static float GetPreferredHeight(const RectTransform& rect) { return GetPreferredSize(rect, 1); }
    static float GetFlexibleHeight(const RectTransform& rect) { return GetFlexibleSize(rect, 1); }

    // Whether the object is left out of its parent's layout group.
    static bool IgnoresLayout(const RectTransform& rect);
};

} // namespace engine::ui
