// Camera registry and world/screen conversions.
#include "engine/scene2d/Camera.h"

#include <algorithm>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"

namespace engine
{

namespace
{
std::vector<Camera*>& Cameras()
{
    static std::vector<Camera*> cameras;
    return cameras;
}
} // namespace

void Camera::OnEnable() { Cameras().push_back(this); }
void Camera::OnDisable() { std::erase(Cameras(), this); }

Camera* Camera::Main()
{
    for (Camera* c : Cameras())
        if (c->GetGameObject().CompareTag("MainCamera")) return c;
    return Cameras().empty() ? nullptr : Cameras().front();
}

float Camera::UnitsPerPixel() const
{
    return orthographicSize * 2 / static_cast<float>(std::max(1, Screen::Height()));
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const
{
    const Vector3 local = GetTransform().InverseTransformPoint(world);
    const float upp = UnitsPerPixel();
    return {local.x / upp + Screen::Width() * 0.5f, local.y / upp + Screen::Height() * 0.5f, local.z};
}

Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const
{
    const float upp = UnitsPerPixel();
    const Vector3 local{(screen.x - Screen::Width() * 0.5f) * upp, (screen.y - Screen::Height() * 0.5f) * upp, screen.z};
    return GetTransform().TransformPoint(local);
}

Vector2 Camera::ViewportToScreen(Vector2 v) const
{
    return {v.x * Screen::Width(), v.y * Screen::Height()};
}

} // namespace engine
