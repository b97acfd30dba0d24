// Sizes its own object to the min or preferred size of its content (a text, a layout group).
#pragma once

#include "engine/core/Component.h"
#include "engine/ui/ILayoutElement.h"

namespace engine::ui
{

class RectTransform;

class ContentSizeFitter : public Component, public ILayoutSelfController
{
public:
    enum class FitMode
    {
        Unconstrained,
        MinSize,
        PreferredSize,
    };

    FitMode horizontalFit = FitMode::Unconstrained;
    FitMode verticalFit = FitMode::Unconstrained;

    void SetLayoutHorizontal() override { Fit(0); }
    void SetLayoutVertical() override { Fit(1); }
    std::uint64_t SettingsKey() const override;
    void SetDirty();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Fit(int axis);
};

} // namespace engine::ui
