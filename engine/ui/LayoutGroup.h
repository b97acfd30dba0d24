// Base of the layout groups: padding, child alignment, the children it places and the sizes it reports.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Vector.h"
#include "engine/ui/ILayoutElement.h"
#include "engine/ui/Text.h"

namespace engine::ui
{

class RectTransform;

class LayoutGroup : public Component, public ILayoutElement, public ILayoutController
{
public:
    RectOffset padding;
    TextAnchor childAlignment = TextAnchor::UpperLeft;

    // Collects the children it places: active, with a rect transform, not ignoring layout.
    void CalculateLayoutInputHorizontal() override;
    float MinWidth() const override { return m_totalMin.x; }
    float PreferredWidth() const override { return m_totalPreferred.x; }
    float FlexibleWidth() const override { return m_totalFlexible.x; }
    float MinHeight() const override { return m_totalMin.y; }
    float PreferredHeight() const override { return m_totalPreferred.y; }
    float FlexibleHeight() const override { return m_totalFlexible.y; }
    std::uint64_t LayoutInputKey() const override;
    std::uint64_t SettingsKey() const override;

    // Lays out again before the next draw (changes are also noticed by themselves).
    void SetDirty();
    RectTransform& GetRectTransform() const;
    const std::vector<RectTransform*>& RectChildren() const { return m_rectChildren; }

protected:
    void OnEnable() override;
    void OnDisable() override;

    // The group's own settings for SettingsKey.
    virtual std::uint64_t GroupSettingsKey() const = 0;
    void SetLayoutInputForAxis(float totalMin, float totalPreferred, float totalFlexible, int axis);
    float GetTotalMinSize(int axis) const { return axis == 0 ? m_totalMin.x : m_totalMin.y; }
    float GetTotalPreferredSize(int axis) const
    {
        return axis == 0 ? m_totalPreferred.x : m_totalPreferred.y;
    }
    float GetTotalFlexibleSize(int axis) const { return axis == 0 ? m_totalFlexible.x : m_totalFlexible.y; }
    // Offset from the start edge (left, top) for content of this size along an axis, after alignment.
    float GetStartOffset(int axis, float requiredSpaceWithoutPadding) const;
    // 0, 0.5 or 1 along an axis: left/centre/right, upper/middle/lower.
    float GetAlignmentOnAxis(int axis) const;
    // Places a child at pos from the start edge (left or top) along an axis; with a size, sets it too.
    static void SetChildAlongAxis(RectTransform& child, int axis, float pos);
    static void SetChildAlongAxis(RectTransform& child, int axis, float pos, float size);

    std::vector<RectTransform*> m_rectChildren;

private:
    Vector2 m_totalMin, m_totalPreferred, m_totalFlexible;
};

} // namespace engine::ui
