// Fitting along each axis with the current anchors, so a stretched axis keeps stretching.
#include "engine/ui/ContentSizeFitter.h"

#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/LayoutUtility.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui
{

// Resizes an object to fit its content, one axis at a time. Enabling registers the fitter with
// LayoutRebuilder and marks its rect for a rebuild. The horizontal and vertical layout calls both
// end in Fit, which measures through LayoutUtility and writes the size to the RectTransform. The
// settings key mixes both fit modes in a fixed order.
std::uint64_t ContentSizeFitter::SettingsKey() const
{
    return HashCombine(HashCombine(0x4353ull, static_cast<std::uint64_t>(horizontalFit)),
                       static_cast<std::uint64_t>(verticalFit));
}

void ContentSizeFitter::OnEnable()
{
    LayoutRebuilder::Register(*this);
    SetDirty();
}

void ContentSizeFitter::OnDisable()
{
    LayoutRebuilder::Unregister(*this);
}

void ContentSizeFitter::SetDirty()
{
    if (auto* rt = dynamic_cast<RectTransform*>(&GetTransform())) LayoutRebuilder::MarkLayoutForRebuild(*rt);
}

void ContentSizeFitter::Fit(int axis)
{
    auto* rt = dynamic_cast<RectTransform*>(&GetTransform());
    // Without a RectTransform there is no rect to size, so the call does nothing.
    if (!rt) return;
    const FitMode mode = axis == 0 ? horizontalFit : verticalFit;
    if (mode == FitMode::Unconstrained) return;
    const float size = mode == FitMode::MinSize ? LayoutUtility::GetMinSize(*rt, axis)
                                                : LayoutUtility::GetPreferredSize(*rt, axis);
    rt->SetSizeWithCurrentAnchors(axis, size);
}

} // namespace engine::ui
