// Steering along the corners of the way: speed up to the agent's speed, brake for the end, slide along
// blocked ground instead of entering it, turn toward the way at the turning speed.
#include "engine/nav/NavMeshAgent.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/nav/NavWorld.h"
#include "engine/time/Time.h"

namespace engine
{

namespace
{
// Carries an object along a list of corners in the surface's own plane. SetDestination picks the
// surface and has Repath fill m_corners; Update then aims at m_corners[m_next], sets the speed,
// moves and turns the object, and searches again when the surface's version differs from
// m_version. A walk that arrives or fails goes through EndWalk, which tells onWalkEnded; ResetPath
// and OnDisable drop it without a call. While m_hasPath is true, m_next must index a corner. World
// lengths are divided by WorldScale before use in the plane.
constexpr float ArriveEpsilon = 0.005f;
// A destination re-issued within this distance of the last is the same walk.
constexpr float SameDestination = 1e-3f;

float YawOf(Vector3 direction)
{
    return std::atan2(direction.x, direction.z) * Mathf::Rad2Deg;
}
} // namespace

void NavMeshAgent::OnEnable()
{
    m_surface = FindSurface();
}

void NavMeshAgent::OnDisable()
{
    m_velocity = {};
    m_hasPath = false;
    m_corners.clear();
    m_walk = NavWalkState::Idle;
}

NavSurface* NavMeshAgent::FindSurface()
{
    const Vector3 p = GetTransform().GetPosition();
    // The current surface is kept while it is active and still holds the position; otherwise a new
    // one is looked up, which may be none.
    if (NavSurface* s = m_surface.Get(); s && s->IsActiveAndEnabled() && s->Contains(p)) return s;
    Engine* e = Engine::Current();
    m_surface = e ? NavWorld::Current().SurfaceAt(p) : nullptr;
    return m_surface.Get();
}

bool NavMeshAgent::SetDestination(Vector3 destination)
{
    NavSurface* s = FindSurface();
    // Callers may send the same target every frame: the walk goes on undisturbed unless the ground
    // has changed.
    if (s && m_hasPath && (destination - m_destination).SqrMagnitude() < SameDestination * SameDestination &&
        m_version == s->Version())
        return true;
    m_destination = destination;
    if (!s)
    {
        m_status = NavPathStatus::Invalid;
        EndWalk(NavWalkState::Unreachable);
        return false;
    }
    // Set before Repath, which may end the walk at once; set after, it would overwrite
    // Unreachable.
    m_walk = NavWalkState::Walking;
    Repath();
    return m_status != NavPathStatus::Invalid;
}

// m_velocity is left alone when a way is found, so a new search in mid-walk does not cost the
// agent its speed.
void NavMeshAgent::Repath()
{
    NavSurface* s = m_surface.Get();
    if (!s) return;
    m_status = s->CalculatePath(GetTransform().GetPosition(), m_destination, sampleDistance, m_corners);
    m_version = s->Version();
    m_next = 0;
    if (m_status == NavPathStatus::Invalid)
    {
        EndWalk(NavWalkState::Unreachable);
        return;
    }
    m_hasPath = true;
}

void NavMeshAgent::EndWalk(NavWalkState state)
{
    m_hasPath = false;
    m_velocity = {};
    // The last corner stays, for pathEndPosition.
    if (!m_corners.empty()) m_corners.erase(m_corners.begin(), m_corners.end() - 1);
    m_next = 0;
    m_walk = state;
    // Called last, with the state settled, so the callback may itself give a new destination.
    if (onWalkEnded) onWalkEnded(state);
}

bool NavMeshAgent::Warp(Vector3 position)
{
    Transform& t = GetTransform();
    // The position goes first, since FindSurface looks under the object.
    t.SetPosition(position);
    NavSurface* s = FindSurface();
    ResetPath();
    if (!s) return false;
    Vector3 free;
    if (s->SamplePosition(position, 3, free)) t.SetPosition(free);
    return true;
}

void NavMeshAgent::ResetPath()
{
    m_hasPath = false;
    m_corners.clear();
    m_velocity = {};
    m_walk = NavWalkState::Idle;
}

void NavMeshAgent::SetStopped(bool stopped)
{
    m_stopped = stopped;
    if (stopped) m_velocity = {};
}

// From (0, 0) with corners (3, 4) and (3, 10) ahead this gives 5 + 6 = 11.
float NavMeshAgent::RemainingLocal(Vector2 from) const
{
    if (m_corners.empty()) return 0;
    float d = (m_corners[m_next] - from).Magnitude();
    for (std::size_t i = m_next + 1; i < m_corners.size(); ++i)
        d += (m_corners[i] - m_corners[i - 1]).Magnitude();
    return d;
}

Vector3 NavMeshAgent::pathEndPosition() const
{
    const Vector3 here = GetTransform().GetPosition();
    const NavSurface* s = m_surface.Get();
    // Asks for corners, not m_hasPath, so the end stays known after EndWalk.
    if (!s || m_corners.empty()) return here;
    return s->ToWorld(m_corners.back(), s->LocalHeight(here));
}

float NavMeshAgent::remainingDistance() const
{
    const NavSurface* s = m_surface.Get();
    if (!s || !m_hasPath) return 0;
    return RemainingLocal(s->ToLocal(GetTransform().GetPosition())) * s->WorldScale();
}

Vector3 NavMeshAgent::velocity() const
{
    const NavSurface* s = m_surface.Get();
    if (!s) return {};
    return s->GetTransform().TransformDirection(Vector3{m_velocity.x, 0, m_velocity.y} * s->WorldScale());
}

Vector3 NavMeshAgent::steeringTarget() const
{
    const Vector3 here = GetTransform().GetPosition();
    const NavSurface* s = m_surface.Get();
    if (!s || !m_hasPath) return here;
    return s->ToWorld(m_corners[m_next], s->LocalHeight(here));
}

bool NavMeshAgent::isOnNavMesh() const
{
    const NavSurface* s = m_surface.Get();
    return s && s->Contains(GetTransform().GetPosition());
}

std::vector<Vector3> NavMeshAgent::corners() const
{
    std::vector<Vector3> out;
    const Vector3 here = GetTransform().GetPosition();
    out.push_back(here);
    const NavSurface* s = m_surface.Get();
    if (!s || !m_hasPath) return out;
    const float h = s->LocalHeight(here);
    for (std::size_t i = m_next; i < m_corners.size(); ++i)
        out.push_back(s->ToWorld(m_corners[i], h));
    return out;
}

void NavMeshAgent::Update()
{
    if (!m_hasPath) return;
    NavSurface* s = m_surface.Get();
    if (!s)
    {
        // The surface went away under the agent.
        m_status = NavPathStatus::Invalid;
        EndWalk(NavWalkState::Unreachable);
        return;
    }
    s->EnsureBaked();
    // The ground changed (a door closed, a shelf was placed): find the way again from here.
    if (m_version != s->Version())
    {
        Repath();
        if (!m_hasPath) return;
    }
    // Tested after the new search, so a stopped agent's way stays up to date.
    if (m_stopped) return;
    const float dt = Time::DeltaTime();
    if (dt <= 0) return;

    Transform& t = GetTransform();
    const Vector3 world = t.GetPosition();
    const Vector2 p = s->ToLocal(world);
    const float scale = s->WorldScale();
    const float maxSpeed = std::max(speed, 0.0f) / scale;
    const float stopAt = std::max(stoppingDistance, 0.0f) / scale;
    // A corner counts as passed within one frame's travel, at least 0.05; the last corner is never
    // skipped.
    const float stride = std::max(m_velocity.Magnitude() * dt, 0.05f);
    while (m_next + 1 < m_corners.size() && (m_corners[m_next] - p).Magnitude() <= stride)
        ++m_next;
    const float remaining = RemainingLocal(p);
    if (remaining <= std::max(stopAt, ArriveEpsilon))
    {
        EndWalk(m_status == NavPathStatus::Complete ? NavWalkState::Arrived : NavWalkState::Unreachable);
        return;
    }
    const Vector2 toCorner = m_corners[m_next] - p;
    const float toCornerLength = toCorner.Magnitude();
    const Vector2 dir = toCornerLength > 1e-6f ? toCorner * (1 / toCornerLength) : Vector2{};
    float target = maxSpeed;
    // Braking so that the speed reaches 0 just at the stopping distance.
    if (autoBraking)
        target =
            std::min(target, std::sqrt(2 * std::max(acceleration, 0.01f) / scale * (remaining - stopAt)));
    const float current =
        Mathf::MoveTowards(m_velocity.Magnitude(), target, std::max(acceleration, 0.0f) / scale * dt);
    // Only the size of the velocity ramps; its direction follows the corner at once.
    m_velocity = dir * current;

    Vector2 step = m_velocity * dt;
    // Never past the end of the way (less the stopping distance) in one frame.
    const float room = remaining - stopAt;
    if (m_next + 1 == m_corners.size() && step.Magnitude() > room) step = dir * room;
    Vector2 q = p + step;
    const NavGrid& grid = s->Grid();
    // An agent already on blocked ground is not held, so it can walk off it.
    if (!grid.WalkableAt(q) && grid.WalkableAt(p))
    {
        // Slide along the blocked ground rather than entering it.
        if (grid.WalkableAt({q.x, p.y}))
            q = {q.x, p.y};
        else if (grid.WalkableAt({p.x, q.y}))
            q = {p.x, q.y};
        else
            q = p;
    }
    t.SetPosition(s->ToWorld(q, s->LocalHeight(world)));

    // Near standstill the velocity gives no usable heading, so the facing is kept.
    if (updateRotation && current > 1e-4f)
    {
        const float want = YawOf(velocity());
        const float have = YawOf(t.Forward());
        const float turn = Mathf::DeltaAngle(have, want);
        const float maxTurn = std::max(angularSpeed, 0.0f) * dt;
        // DeltaAngle goes the short way round: from 350 to 10 is 20, of which 120 degrees a second
        // at 0.02 s allows 2.4. Pitch and roll become 0.
        t.SetRotation(Quaternion::Euler(0, have + std::clamp(turn, -maxTurn, maxTurn), 0));
    }
}

} // namespace engine
