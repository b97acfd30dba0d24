// Endless decorative motion for an object of a template, without code of its own: a pulsing alpha of every
// picture under it, a bobbing anchored or local position, a spin, or a breathing scale. Each runs while the
// component is enabled and starts afresh from its start value every time it is enabled.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/math/Vector.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenTypes.h"

namespace engine
{
class SpriteRenderer;
namespace ui
{
class Image;
}
} // namespace engine

namespace Quindle
{

template <typename V> class LoopTween : public engine::Component
{
public:
    V startValue{};
    V endValue{};
    float duration = 2;
    engine::Ease ease = engine::Ease::Linear;
    engine::LoopType loopType = engine::LoopType::Yoyo;
    int loops = -1; // -1 is endless

protected:
    void OnEnable() override
    {
        KillTweens();
        PlayLoop();
    }
    void OnDisable() override { KillTweens(); }
    void OnDestroy() override { KillTweens(); }

    virtual void PlayLoop() = 0;
    virtual void KillTweens()
    {
        m_tween.Kill(false);
        m_tween = {};
    }
    // The loops and loop type go on the new tween before its ease.
    engine::Tween Looped(engine::Tween tween) const { return tween.SetLoops(loops, loopType).SetEase(ease); }

    engine::Tween m_tween;
};

// The alpha of every UI image and sprite under the object that was active when it was loaded.
class TweenAlpha : public LoopTween<float>
{
protected:
    void Awake() override;
    void PlayLoop() override;
    void KillTweens() override;

private:
    std::vector<engine::Ref<engine::ui::Image>> m_images;
    std::vector<engine::Ref<engine::SpriteRenderer>> m_sprites;
    std::vector<engine::Tween> m_tweens;
};

// The anchored position of the object's rectangle (x and y of the triples).
class TweenAnchorPos : public LoopTween<engine::Vector3>
{
protected:
    void PlayLoop() override;
};

class TweenPosition : public LoopTween<engine::Vector3>
{
protected:
    void PlayLoop() override;
};

// By default a clockwise turn about z every 2 s, restarting each loop.
class TweenRotation : public LoopTween<engine::Vector3>
{
public:
    engine::RotateMode rotateMode = engine::RotateMode::WorldAxisAdd;
    TweenRotation()
    {
        endValue = {0, 0, -360};
        loopType = engine::LoopType::Restart;
    }

protected:
    void PlayLoop() override;
};

// A uniform scale.
class TweenScale : public LoopTween<float>
{
protected:
    void PlayLoop() override;
};

} // namespace Quindle
