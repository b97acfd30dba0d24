// A box that blocks the navigation surface under it while its object is active: placed, moved or taken
// away at any time (the surface's agents then find their ways again).
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/math/Vector.h"

namespace engine
{

class NavSurface;

class NavObstacle : public Component
{
public:
    Vector3 center{0, 0, 0}; // in the object's local space
    Vector3 size{1, 1, 1};

    // Blocks the ground where the object stands now (done by itself each frame the object has moved).
    void Refresh();

protected:
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

private:
    void Release();

    Ref<NavSurface> m_surface;
    int m_id = 0;
    Vector3 m_placedCenter;
    Vector3 m_placedAxis;
    Vector3 m_placedSize;
};

} // namespace engine
