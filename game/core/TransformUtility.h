// Conversions between world, screen and UI-rectangle points with the two shared cameras, which the idle
// world sets when it opens.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/math/Vector.h"

namespace engine
{
class Camera;
namespace ui
{
class RectTransform;
}
} // namespace engine

namespace Quindle
{

class TransformUtility
{
public:
    static inline engine::Ref<engine::Camera> ScenceCamera;
    static inline engine::Ref<engine::Camera> UGUICamera;

    // Screen pixels, origin at the bottom left; zero without a camera.
    static engine::Vector2 WorldToScreenPoint(engine::Vector3 worldPoint);
    static engine::Vector2 WorldToScreenPoint(const engine::Camera& cam, engine::Vector3 worldPoint);
    // The point of the rectangle's own space, or of its plane in the world, under a screen point. The UI is
    // drawn over the screen, so the UI camera (none, as with the toolkit's overlay canvases) changes nothing;
    // the forms with a camera take the same path.
    static bool ScreenPointToLocalPointInRectangle(const engine::ui::RectTransform& rect,
                                                   engine::Vector2 screenPoint, engine::Vector2& localPoint);
    static bool ScreenPointToLocalPointInRectangle(const engine::ui::RectTransform& rect,
                                                   engine::Vector2 screenPoint, const engine::Camera* cam,
                                                   engine::Vector2& localPoint);
    static bool ScreenPointToWorldPointInRectangle(const engine::ui::RectTransform& rect,
                                                   engine::Vector2 screenPoint, engine::Vector3& worldPoint);
    static bool ScreenPointToWorldPointInRectangle(const engine::ui::RectTransform& rect,
                                                   engine::Vector2 screenPoint, const engine::Camera* cam,
                                                   engine::Vector3& worldPoint);
    static engine::Vector3 GetRotateVector3(engine::Vector3 source, float angle, engine::Vector3 axis);
};

// Turns a bubble or label to the fixed tilt that faces the world camera.
class LookAtCamera : public engine::Component
{
public:
    static constexpr float Tilt = 38.8f;
    void Refresh();

protected:
    void Start() override { Refresh(); }
};

} // namespace Quindle
