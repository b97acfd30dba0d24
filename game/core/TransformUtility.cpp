// Camera and rectangle conversions.
#include "game/core/TransformUtility.h"

#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/scene2d/Camera.h"
#include "engine/ui/RectTransform.h"

namespace Quindle
{

// Converts points between world, screen and UI-rectangle space and turns vectors about an axis.
// The short world-to-screen form takes the shared scene camera and hands over to the form with an
// explicit camera. The rectangle conversions build on one another: screen to local first, then
// local to world, and the forms with a camera argument forward to those without.
engine::Vector2 TransformUtility::WorldToScreenPoint(engine::Vector3 worldPoint)
{
    const engine::Camera* cam = ScenceCamera.Get();
    // With no scene camera the result is (0, 0), which a caller cannot tell from a real point at
    // the bottom left corner.
    return cam ? WorldToScreenPoint(*cam, worldPoint) : engine::Vector2{};
}

engine::Vector2 TransformUtility::WorldToScreenPoint(const engine::Camera& cam, engine::Vector3 worldPoint)
{
    // The z of the projected point is dropped here.
    const engine::Vector3 s = cam.WorldToScreenPoint(worldPoint);
    return {s.x, s.y};
}

// The result is true for every point, so it cannot serve as a test of whether the point lies
// inside the rectangle.
bool TransformUtility::ScreenPointToLocalPointInRectangle(const engine::ui::RectTransform& rect,
                                                          engine::Vector2 screenPoint,
                                                          engine::Vector2& localPoint)
{
    localPoint = rect.ScreenToLocal(screenPoint);
    return true;
}

bool TransformUtility::ScreenPointToLocalPointInRectangle(const engine::ui::RectTransform& rect,
                                                          engine::Vector2 screenPoint, const engine::Camera*,
                                                          engine::Vector2& localPoint)
{
    return ScreenPointToLocalPointInRectangle(rect, screenPoint, localPoint);
}

bool TransformUtility::ScreenPointToWorldPointInRectangle(const engine::ui::RectTransform& rect,
                                                          engine::Vector2 screenPoint,
                                                          engine::Vector3& worldPoint)
{
    engine::Vector2 local;
    ScreenPointToLocalPointInRectangle(rect, screenPoint, local);
    // A local z of 0 keeps the point on the rectangle's own plane before it is carried into the
    // world.
    worldPoint = rect.TransformPoint({local.x, local.y, 0});
    return true;
}

bool TransformUtility::ScreenPointToWorldPointInRectangle(const engine::ui::RectTransform& rect,
                                                          engine::Vector2 screenPoint, const engine::Camera*,
                                                          engine::Vector3& worldPoint)
{
    return ScreenPointToWorldPointInRectangle(rect, screenPoint, worldPoint);
}

engine::Vector3 TransformUtility::GetRotateVector3(engine::Vector3 source, float angle, engine::Vector3 axis)
{
    return engine::Quaternion::AngleAxis(angle, axis) * source;
}

void LookAtCamera::Refresh()
{
    // All three angles are replaced, so any turn about y or z is reset to 0.
    GetTransform().SetEulerAngles({Tilt, 0, 0});
}

} // namespace Quindle
