// Particles drawn as canvas quads.
#include "engine/ui/UIParticles.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/render/RenderBackend.h"
#include "engine/scene2d/ParticleSystem.h"

namespace engine::ui
{

// Draws the particle system found on its own object as canvas quads. Awake turns off camera
// drawing and copies worldSpace across once, so Draw reads the system's own switch afterwards.
void UIParticles::Awake()
{
    m_particles = GetComponent<ParticleSystem>();
    if (ParticleSystem* p = m_particles.Get())
    {
        p->drawnByCameras = false;
        p->simulateInWorldSpace = worldSpace;
    }
}

void UIParticles::Draw(render::RenderBackend& backend, const DrawContext& context)
{
    const ParticleSystem* p = m_particles.Get();
    if (!p || !p->sprite || !p->sprite->texture) return;
    // Only the vertical scale counts, and its absolute value keeps sizes positive on a mirrored
    // object.
    const float scale = std::fabs(GetTransform().GetLossyScale().y);
    const Color tint = color * TintColor();
    const bool world = p->simulateInWorldSpace;
    const float height = static_cast<float>(context.screenHeight);
    p->ForEachParticle(
        [&](Vector3 at, float size, float rotation, Color c)
        {
            const float px = size * scale;
            // Particles under half a pixel are skipped.
            if (px < 0.5f) return;
            Color drawn = c * tint;
            drawn.a *= context.alpha;
            // World positions are flipped vertically: at height 1920, y = 100 becomes 1820.
            const Vector2 centre = world ? Vector2{at.x, height - at.y} : ToFrame({at.x, at.y}, context);
            backend.DrawTexturedQuad(*p->sprite->texture, p->sprite->rect,
                                     render::Quad::Rotated(centre, {px, px}, rotation), drawn, p->blend);
        });
}

} // namespace engine::ui
