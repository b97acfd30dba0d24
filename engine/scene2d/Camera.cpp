// Camera registry and world/screen conversions.
#include "engine/scene2d/Camera.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/scene2d/FloorLayer.h"

namespace engine
{

namespace
{
// Keeps the enabled cameras in the order they were enabled and converts between world, screen and
// frame coordinates. OnEnable and OnDisable maintain the list that Main searches. The point
// conversions share UnitsPerPixel and count y from the bottom, while View packs the same
// projection into a matrix whose y counts from the top, for drawing.
std::vector<Camera*>& Cameras()
{
    static std::vector<Camera*> cameras;
    return cameras;
}
} // namespace

Camera::Camera() : m_floor(std::make_unique<FloorLayer>()) {}
Camera::~Camera() = default;

void Camera::OnEnable()
{
    Cameras().push_back(this);
}
void Camera::OnDisable()
{
    std::erase(Cameras(), this);
    // A camera switched off shows no floor: its tiles go.
    m_floor->Release();
}

Camera* Camera::Main()
{
    for (Camera* c : Cameras())
        if (c->GetGameObject().CompareTag("MainCamera")) return c;
    // With no camera enabled the result is null, so callers have to check it.
    return Cameras().empty() ? nullptr : Cameras().front();
}

float Camera::UnitsPerPixel() const
{
    // Size 5 on a screen 1000 pixels high gives 0.01; the floor of 1 avoids dividing by a zero
    // height.
    return orthographicSize * 2 / static_cast<float>(std::max(1, Screen::Height()));
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const
{
    const Vector3 local = GetTransform().InverseTransformPoint(world);
    const float upp = UnitsPerPixel();
    // z stays the camera-local depth in world units, which ScreenToWorldPoint needs to get back to
    // the same point.
    return {local.x / upp + Screen::Width() * 0.5f, local.y / upp + Screen::Height() * 0.5f, local.z};
}

Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const
{
    const float upp = UnitsPerPixel();
    const Vector3 local{(screen.x - Screen::Width() * 0.5f) * upp, (screen.y - Screen::Height() * 0.5f) * upp,
                        screen.z};
    return GetTransform().TransformPoint(local);
}

CameraView Camera::View() const
{
    const Transform& t = GetTransform();
    CameraView v;
    v.position = t.GetPosition();
    const Quaternion rotation = t.GetRotation();
    v.inverseRotation = rotation.Inverse();
    v.right = rotation * Vector3::right();
    v.up = rotation * Vector3::up();
    v.forward = rotation * Vector3::forward();
    v.unitsPerPixel = UnitsPerPixel();
    v.screenWidth = static_cast<float>(Screen::Width());
    v.screenHeight = static_cast<float>(Screen::Height());
    // frame = (view.x / upp + w / 2, h / 2 - view.y / upp), view = R^-1 (world - position).
    const Affine toView = Affine::FromTRS({}, v.inverseRotation, Vector3::one()) *
                          Affine::FromTRS(Vector3{} - v.position, Quaternion::identity(), Vector3::one());
    Affine screen;
    screen.m[0][0] = 1.0f / v.unitsPerPixel;
    screen.m[0][3] = v.screenWidth * 0.5f;
    // The minus turns y downwards: at 0.01 units per pixel and height 1000, a view y of 2 lands at
    // 300 from the top.
    screen.m[1][1] = -1.0f / v.unitsPerPixel;
    screen.m[1][3] = v.screenHeight * 0.5f;
    // The right-hand factor applies first: world to view, then view to pixels.
    v.toFrame = screen * toView;
    return v;
}

Ray Camera::ScreenPointToRay(Vector2 screen) const
{
    const Vector3 origin = ScreenToWorldPoint({screen.x, screen.y, 0});
    // In an orthographic view each pixel shares the same direction; only the origin moves.
    return {origin, GetTransform().Forward()};
}

bool Camera::ScreenPointToGround(Vector2 screen, float groundY, Vector3& out) const
{
    const Ray ray = ScreenPointToRay(screen);
    // A nearly level ray would divide by almost zero; out is left untouched then.
    if (std::fabs(ray.direction.y) < 1e-6f) return false;
    // From height 10 with direction y -0.5, ground 0 is reached at t = 20. A negative t, ground
    // behind the origin, is accepted too.
    const float t = (groundY - ray.origin.y) / ray.direction.y;
    out = ray.GetPoint(t);
    return true;
}

Vector2 Camera::ViewportToScreen(Vector2 v) const
{
    return {v.x * Screen::Width(), v.y * Screen::Height()};
}

} // namespace engine
