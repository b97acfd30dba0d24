// Removes a short-lived world object after a delay (optionally fading it out), or at once on a level change.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Color.h"

namespace Quindle
{

class PoolPrefabBase;

// A pooled object goes back to its pool; any other object is destroyed.
class AutoDestroy : public engine::Component
{
public:
    float delayTime = 0;
    bool fadout = false;
    bool changelevdestroy = true;
    float time = 0;

    void _Destroy();
    bool IsFading() const { return m_FadeStarted; }

protected:
    void Start() override;
    void Update() override;

    // The object's own copy of its mesh colours (white for a mesh without colours); false without a mesh.
    // The engine's meshes are to be read here; until then no object has one and a fade removes at once.
    virtual bool TakeMeshColors(std::vector<engine::Color>& colors);
    virtual void WriteMeshColors(const std::vector<engine::Color>& colors);

private:
    engine::Routine FadoutAndDestroy();

    std::vector<engine::Color> mVertexColors;
    bool mHasMesh = false;
    engine::Ref<PoolPrefabBase> prefabPool;
    int level = 0;
    bool m_FadeStarted = false;
};

} // namespace Quindle
