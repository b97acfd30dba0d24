// Elements that appear: ScaleAndFade grows and fades a bubble in when its owner asks; VineBounce makes a
// picture spring into place each time its object is shown.
#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/math/AnimationCurve.h"
#include "engine/tween/Sequence.h"

namespace engine::ui
{
class CanvasGroup;
class Graphic;
class RectTransform;
} // namespace engine::ui

namespace Quindle
{

class ScaleAndFade : public engine::Component
{
public:
    float delayTime = 0;
    float scaleTime = 0.3f;
    float fadeTime = 0.2f;
    // The grow's shape; without one the grow eases out with a little overshoot.
    std::shared_ptr<const engine::AnimationCurve> scaleCurve;

    // Plays the appearance from the start: invisible at a hundredth of its size for the delay, then grown
    // and faded in. A second call while one plays starts another beside it.
    void Show();

protected:
    void Awake() override;

private:
    engine::Ref<engine::ui::CanvasGroup> m_group;
};

class VineBounce : public engine::Component
{
public:
    // The picture it fades in; taken from its own object the first time it shows when not set.
    engine::Ref<engine::ui::Graphic> image;

protected:
    void OnEnable() override;
};

} // namespace Quindle
