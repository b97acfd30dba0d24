// Overrides the layout sizes of an object (min, preferred, flexible), or takes it out of its parent's group.
#pragma once

#include "engine/core/Component.h"
#include "engine/ui/ILayoutElement.h"

namespace engine::ui
{

class LayoutElement : public Component, public ILayoutElement, public ILayoutIgnorer
{
public:
    // -1 leaves a size to the object's other elements (texts, images, groups).
    bool ignoreLayout = false;
    float minWidth = -1;
    float minHeight = -1;
    float preferredWidth = -1;
    float preferredHeight = -1;
    float flexibleWidth = -1;
    float flexibleHeight = -1;
    int layoutPriority = 1;

    float MinWidth() const override { return minWidth; }
    float PreferredWidth() const override { return preferredWidth; }
    float FlexibleWidth() const override { return flexibleWidth; }
    float MinHeight() const override { return minHeight; }
    float PreferredHeight() const override { return preferredHeight; }
    float FlexibleHeight() const override { return flexibleHeight; }
    int LayoutPriority() const override { return layoutPriority; }
    bool IgnoreLayout() const override { return ignoreLayout; }
    std::uint64_t LayoutInputKey() const override;
};

} // namespace engine::ui
