// Orthographic camera of the world: what part of the world the frame shows, and conversions.
#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/math/Affine.h"
#include "engine/math/Color.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector.h"

namespace engine
{

// A camera's projection taken once (per frame of drawing): the orthographic camera looks along its own +z,
// its x to the right of the screen and its y up, whatever way it is turned.
struct CameraView
{
    Vector3 position;
    Quaternion inverseRotation;
    Vector3 right{1, 0, 0}, up{0, 1, 0}, forward{0, 0, 1};
    float unitsPerPixel = 0.01f;
    float screenWidth = 0, screenHeight = 0;
    // World -> frame pixels in x and y, frame depth in z (made by Camera::View).
    Affine toFrame;

    Vector3 ToView(Vector3 world) const { return inverseRotation * (world - position); }
    // Frame pixels (origin at the top left, as the backends draw).
    Vector2 ToFrame(Vector3 world) const
    {
        const float(&m)[3][4] = toFrame.m;
        return {m[0][0] * world.x + m[0][1] * world.y + m[0][2] * world.z + m[0][3],
                m[1][0] * world.x + m[1][1] * world.y + m[1][2] * world.z + m[1][3]};
    }
    // Distance in front of the camera; larger is farther away.
    float Depth(Vector3 world) const { return Vector3::Dot(world - position, forward); }
};

struct Ray
{
    Vector3 origin;
    Vector3 direction{0, 0, 1};
    Vector3 GetPoint(float distance) const { return origin + direction * distance; }
};

class FloorLayer;

class Camera : public Component
{
public:
    Camera();
    ~Camera() override;
    // Half the height of the view in world units.
    float orthographicSize = 5;
    Color backgroundColor = Color::FromBytes(30, 34, 48);
    int depth = 0;

    // The enabled camera tagged "MainCamera", else the first enabled one.
    static Camera* Main();

    // Screen points are pixels with the origin at the bottom left (as input reports them).
    Vector3 WorldToScreenPoint(Vector3 world) const;
    Vector3 ScreenToWorldPoint(Vector3 screen) const;
    Vector2 ViewportToScreen(Vector2 viewport) const;
    // World units per screen pixel.
    float UnitsPerPixel() const;
    CameraView View() const;
    // The line of sight through a screen point (pixels, origin at the bottom left).
    Ray ScreenPointToRay(Vector2 screen) const;
    // Where that line meets the level ground at height y; false when it runs along it.
    bool ScreenPointToGround(Vector2 screen, float groundY, Vector3& out) const;
    // The tiles of the floor this camera shows, kept while it lives and shows the same floor.
    FloorLayer& Floor() { return *m_floor; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    std::unique_ptr<FloorLayer> m_floor;
};

} // namespace engine
