// Draws the particles of the particle system on its own object in the canvas, instead of through the world's
// cameras: in the object's local space (canvas units, scaled with the object), or, with `worldSpace`, where
// each particle was let out on a screen-space canvas (a tail left behind a moving object).
#pragma once

#include "engine/core/Object.h"
#include "engine/ui/Graphic.h"

namespace engine
{
class ParticleSystem;
}

namespace engine::ui
{

class UIParticles : public Graphic
{
public:
    UIParticles() { raycastTarget = false; }
    // Set before the object wakes (in a template's build), or set the system's own switch later.
    bool worldSpace = false;
    void Draw(render::RenderBackend& backend, const DrawContext& context) override;

protected:
    void Awake() override;

private:
    Ref<ParticleSystem> m_particles;
};

} // namespace engine::ui
