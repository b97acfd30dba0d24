// Draws the particles of the particle system on its own object in the canvas, in the object's local space
// (canvas units, scaled with the object), instead of through the world's cameras.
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
    void Draw(render::RenderBackend& backend, const DrawContext& context) override;

protected:
    void Awake() override;

private:
    Ref<ParticleSystem> m_particles;
};

} // namespace engine::ui
