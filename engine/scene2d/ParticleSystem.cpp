// Emission, motion and drawing of pooled particles.
#include "engine/scene2d/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/render/RenderBackend.h"
#include "engine/scene2d/Camera.h"

namespace engine
{

// Runs a pool of particles whose live ones fill the first m_alive slots. Play resets the clock and
// sizes the pool, Update feeds frame time to Simulate, and Step emits, then ages and moves what is
// alive. Spawn takes the slot at m_alive, and a death moves the last live particle into the gap,
// so order in the pool means nothing. DrawView reads the same slots and changes nothing.
float MinMax::Pick() const
{
    return min == max ? min : Random::Range(std::min(min, max), std::max(min, max));
}

void ParticleSystem::OnEnable()
{
    Renderer2D::OnEnable();
    if (playOnEnable) Play();
}

// Particles are dropped without onStopped: clearing m_wasAlive means a later Simulate sees no end
// to report.
void ParticleSystem::OnDisable()
{
    Renderer2D::OnDisable();
    m_playing = false;
    m_alive = 0;
    m_wasAlive = false;
}

void ParticleSystem::Play()
{
    m_particles.resize(static_cast<std::size_t>(std::max(maxParticles, 0)));
    m_playing = true;
    m_time = 0;
    m_emitDebt = 0;
    m_nextBurst = 0;
    // Step walks the bursts with one forward index, so they must be in time order.
    std::sort(bursts.begin(), bursts.end(),
              [](const ParticleBurst& a, const ParticleBurst& b) { return a.time < b.time; });
    if (prewarm && loop && duration > 0)
    {
        // One whole cycle in small steps, so the stream looks as if it had always run.
        const int steps = 30;
        // Calls Step and not Simulate, so onStopped cannot run during the warm-up.
        for (int i = 0; i < steps; ++i)
            Step(duration / steps);
    }
    // Set even if nothing has spawned, so a run that emits nothing still reports its end.
    m_wasAlive = true;
}

// onStopped is not called from here; the next Simulate finds nothing alive and calls it.
void ParticleSystem::Stop(bool clear)
{
    m_playing = false;
    if (clear) Clear();
}

void ParticleSystem::Clear()
{
    m_alive = 0;
}

// Works without Play, which is why the pool is sized here too.
void ParticleSystem::Emit(int count)
{
    if (m_particles.size() != static_cast<std::size_t>(std::max(maxParticles, 0)))
        m_particles.resize(static_cast<std::size_t>(std::max(maxParticles, 0)));
    for (int i = 0; i < count; ++i)
        Spawn();
    if (m_alive > 0) m_wasAlive = true;
}

void ParticleSystem::Spawn()
{
    if (m_alive >= static_cast<int>(m_particles.size())) return;
    Particle& p = m_particles[static_cast<std::size_t>(m_alive++)];
    const Transform& t = GetTransform();
    Vector3 dir;
    Vector3 offset;
    switch (shape)
    {
    case ParticleShape::Point:
        dir = Vector3::up();
        break;
    case ParticleShape::Sphere:
        dir = Random::OnUnitSphere();
        break;
    case ParticleShape::Hemisphere:
        dir = Random::OnUnitSphere();
        dir.y = std::fabs(dir.y);
        break;
    case ParticleShape::Cone:
    {
        // A disc of radius tan(coneAngle) at height 1: at 25 degrees that is about 0.47, so no
        // direction leans further than the angle.
        const Vector2 d = Random::InsideUnitCircle() * std::tan(coneAngle * Mathf::Deg2Rad);
        dir = Vector3{d.x, 1, d.y}.Normalized();
        break;
    }
    case ParticleShape::Circle:
    {
        const float a = Random::Range(0.0f, 360.0f) * Mathf::Deg2Rad;
        dir = {std::cos(a), 0, std::sin(a)};
        break;
    }
    }
    if (shape != ParticleShape::Point) offset = dir * radius;
    dir = t.TransformDirection(dir);
    offset = t.TransformDirection(offset);
    // In local space the offset is already turned by the object, so drawing adds only the object's
    // position.
    p.position = simulateInWorldSpace ? t.GetPosition() + offset : offset;
    p.velocity = dir * startSpeed.Pick();
    p.age = 0;
    // The floor keeps age / lifetime from dividing by zero.
    p.lifetime = std::max(startLifetime.Pick(), 0.01f);
    p.size = startSize.Pick();
    p.rotation = startRotation.Pick();
    p.spin = angularVelocity.Pick();
}

void ParticleSystem::Step(float seconds)
{
    if (seconds <= 0) return;
    if (m_playing)
    {
        const float before = m_time;
        m_time += seconds;
        while (m_nextBurst < bursts.size() && bursts[m_nextBurst].time <= m_time)
        {
            if (bursts[m_nextBurst].time >= before || before == 0) Emit(bursts[m_nextBurst].count);
            ++m_nextBurst;
        }
        if (rateOverTime > 0)
        {
            // The fraction carries over: a rate of 10 with steps of 0.25 s gives 2.5, so 2 spawn
            // and 0.5 stays; the next step reaches 3 and spawns 3.
            m_emitDebt += rateOverTime * seconds;
            const int n = static_cast<int>(m_emitDebt);
            m_emitDebt -= static_cast<float>(n);
            for (int i = 0; i < n; ++i)
                Spawn();
        }
        if (m_time >= duration)
        {
            if (loop)
            {
                // Keeps the overshoot, so the cycle does not drift: 1.05 with a duration of 1 goes
                // on from 0.05. The floor avoids a remainder by zero.
                m_time = std::fmod(m_time, std::max(duration, 1e-3f));
                m_nextBurst = 0;
            }
            else
                m_playing = false;
        }
    }
    // Clamped at 0 so that strong drag or a long step stops a particle instead of reversing it:
    // drag 2 over 0.1 s keeps 0.8 of the speed.
    const float keep = std::max(0.0f, 1.0f - drag * seconds);
    for (int i = 0; i < m_alive;)
    {
        Particle& p = m_particles[static_cast<std::size_t>(i)];
        p.age += seconds;
        if (p.age >= p.lifetime)
        {
            // The index stays put, because the particle moved in here has not been stepped yet.
            p = m_particles[static_cast<std::size_t>(--m_alive)];
            continue;
        }
        p.velocity.y -= gravity * seconds;
        p.velocity *= keep;
        p.position += p.velocity * seconds;
        p.rotation += p.spin * seconds;
        ++i;
    }
}

void ParticleSystem::Simulate(float seconds)
{
    Step(seconds);
    if (m_wasAlive && !IsAlive())
    {
        // Cleared before the call, so a callback that starts the system again has its new flag
        // kept.
        m_wasAlive = false;
        if (onStopped) onStopped();
    }
}

void ParticleSystem::Update()
{
    const TimeState& time = Engine::Current()->GetTime();
    Simulate(useRealTime ? time.unscaledDeltaTime : time.deltaTime);
}

void ParticleSystem::DrawView(render::RenderBackend& backend, const CameraView& view) const
{
    if (!drawnByCameras || !sprite || !sprite->texture || m_alive == 0) return;
    const Transform& t = GetTransform();
    const Color tint = MaterialColor();
    for (int i = 0; i < m_alive; ++i)
    {
        const Particle& p = m_particles[static_cast<std::size_t>(i)];
        const float life = p.age / p.lifetime;
        float size = p.size;
        if (sizeOverLifetime.Length() > 0) size *= sizeOverLifetime.Evaluate(life);
        const float px = size / view.unitsPerPixel;
        // Less than half a pixel is not worth a quad.
        if (px < 0.5f) continue;
        const Vector3 world = simulateInWorldSpace ? p.position : t.GetPosition() + p.position;
        const Vector2 at = view.ToFrame(world);
        // The margin of px keeps particles whose centre is just outside the screen but whose edge
        // may still show.
        if (at.x + px < 0 || at.y + px < 0 || at.x - px > view.screenWidth || at.y - px > view.screenHeight)
            continue;
        const Color c = Color::Lerp(startColor, endColor, life) * tint;
        backend.DrawTexturedQuad(*sprite->texture, sprite->rect,
                                 render::Quad::Rotated(at, {px, px}, p.rotation), c, blend);
    }
}

} // namespace engine
