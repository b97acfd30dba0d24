// Small screen-shape helpers: a top bar that grows on wide screens, a width setter, corners of a rectangle,
// and the platform variant of a home image.
#pragma once

#include <array>

#include "engine/core/Object.h"
#include "engine/math/Vector.h"
#include "engine/scene2d/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace Quindle
{

// Enlarges a top bar on screens wider than 1:2.
class TopbarScale : public engine::Component
{
public:
    float BaseScale() const { return m_baseScale; }

protected:
    void Awake() override;
    // f = min(h / w x 0.5, 1); the scale becomes base / f on every axis.
    void OnEnable() override;

private:
    float m_baseScale = 1;
};

// Stretches an element to a given width.
class ScreenWidthUI : public engine::Component
{
public:
    // The layout element's preferred width and the rectangle's width (its height kept).
    void UpdateWidth(float width);
};

class ScreenUtil
{
public:
    // The four corners of the rectangle (bottom-left, top-left, top-right, bottom-right) in world space; our
    // canvases draw straight onto the screen, so these are screen pixels as well.
    static std::array<engine::Vector3, 4> GetCorners(const engine::ui::RectTransform& rectTransform,
                                                     bool isScreenSpaceCamera);
};

// Puts the Android variant of a home image's sprite in place.
class UIHomeSetting : public engine::Component
{
public:
    engine::Ref<engine::ui::Image> homeImg;
    engine::SpritePtr ios_sprite;
    engine::SpritePtr android_sprite;

protected:
    void Start() override;
};

} // namespace Quindle
