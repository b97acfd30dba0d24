// Bursts and streams of small camera-facing sprites (dust, glows, coins). Particles live in a fixed pool
// of maxParticles; emitting past it drops the new ones, and nothing is allocated while it plays.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/math/AnimationCurve.h"
#include "engine/render/RenderTypes.h"
#include "engine/scene2d/SpriteRenderer.h"

namespace engine
{

struct MinMax
{
    float min = 0, max = 0;
    MinMax() = default;
    MinMax(float v) : min(v), max(v) {}
    MinMax(float a, float b) : min(a), max(b) {}
    float Pick() const;
};

enum class ParticleShape : std::uint8_t
{
    Point,
    Sphere,     // directions all round
    Hemisphere, // upwards only
    Cone,       // around the object's up axis, opening by coneAngle
    Circle,     // outwards on the ground
};

struct ParticleBurst
{
    float time = 0;
    int count = 10;
};

class ParticleSystem : public Renderer2D
{
public:
    // Main
    float duration = 1;
    bool loop = false;
    bool playOnEnable = true;
    bool prewarm = false; // a looping system starts as if it had run one whole cycle
    MinMax startLifetime{0.6f, 1.0f};
    MinMax startSpeed{1, 3};
    MinMax startSize{0.2f, 0.4f};
    MinMax startRotation{0, 0}; // degrees on the screen
    MinMax angularVelocity{0, 0};
    Color startColor = Color::white();
    Color endColor = Color::white().WithAlpha(0);
    float gravity = 0; // world units per second squared, downwards
    float drag = 0;    // share of the speed lost per second
    int maxParticles = 64;
    bool simulateInWorldSpace = true;
    bool useRealTime = false;
    // Emission
    float rateOverTime = 0;
    std::vector<ParticleBurst> bursts;
    // Shape
    ParticleShape shape = ParticleShape::Sphere;
    float radius = 0;
    float coneAngle = 25;
    // Over the lifetime (0..1): size factor; empty curve keeps the start size.
    AnimationCurve sizeOverLifetime;
    // Look
    SpritePtr sprite;
    render::BlendMode blend = render::BlendMode::Alpha;
    // Runs once when a system that was playing has nothing left (an effect can then go back to its pool).
    std::function<void()> onStopped;
    // False when something else draws the particles (a UI graphic in a canvas) instead of the cameras.
    bool drawnByCameras = true;
    // Each live particle as drawn: its position (an offset from the object's position when simulated in
    // local space), size, turn in degrees and colour over its life.
    template <typename Visit> void ForEachParticle(Visit&& visit) const
    {
        for (int i = 0; i < m_alive; ++i)
        {
            const Particle& p = m_particles[static_cast<std::size_t>(i)];
            const float life = p.age / p.lifetime;
            const float size =
                sizeOverLifetime.Length() > 0 ? p.size * sizeOverLifetime.Evaluate(life) : p.size;
            visit(p.position, size, p.rotation, Color::Lerp(startColor, endColor, life));
        }
    }

    void Play();
    // Stops emitting; with clear the particles go at once too.
    void Stop(bool clear = false);
    void Clear();
    void Emit(int count);
    bool IsPlaying() const { return m_playing; }
    // Playing or with particles still alive.
    bool IsAlive() const { return m_playing || m_alive > 0; }
    int ParticleCount() const { return m_alive; }
    // Advances by seconds (what each frame does).
    void Simulate(float seconds);

    void DrawView(render::RenderBackend& backend, const CameraView& view) const override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    struct Particle
    {
        Vector3 position, velocity;
        float age = 0, lifetime = 1, size = 0.2f, rotation = 0, spin = 0;
    };
    void Spawn();
    void Step(float seconds);

    std::vector<Particle> m_particles; // the first m_alive are alive
    int m_alive = 0;
    float m_time = 0;
    float m_emitDebt = 0;
    std::size_t m_nextBurst = 0;
    bool m_playing = false;
    bool m_wasAlive = false;
};

} // namespace engine
