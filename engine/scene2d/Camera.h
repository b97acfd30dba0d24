// Orthographic camera of the world: what part of the world the frame shows, and conversions.
#pragma once

#include "engine/core/Component.h"
#include "engine/math/Color.h"

namespace engine
{

class Camera : public Component
{
public:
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

protected:
    void OnEnable() override;
    void OnDisable() override;
};

} // namespace engine
