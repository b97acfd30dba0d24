// A character that walks a navigation surface by itself: given a destination it finds the way, speeds up,
// turns, brakes and stops there, never stepping onto blocked ground. A destination it cannot reach ends
// its walk at the nearest point it can, with the walk state Unreachable, so nobody waits for ever.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/math/Vector.h"
#include "engine/nav/NavSurface.h"

namespace engine
{

enum class NavWalkState : std::uint8_t
{
    Idle,        // no destination given (or the way was reset, or the agent was warped)
    Walking,     // on its way
    Arrived,     // within the stopping distance of the destination
    Unreachable, // at the end of a partial way, or no way at all: the destination cannot be reached
};

class NavMeshAgent : public Component
{
public:
    float speed = 3.5f;       // world units a second
    float acceleration = 8;   // world units a second, a second
    float angularSpeed = 120; // degrees a second
    float stoppingDistance = 0;
    bool autoBraking = true; // slow down to stop at the end of the way
    bool updateRotation = true;
    // How far a destination off the free ground may be moved onto it (else the way is partial).
    float sampleDistance = 1.5f;
    // Called when a walk ends (Arrived or Unreachable), after the state is set.
    std::function<void(NavWalkState)> onWalkEnded;

    // Finds the way and starts walking; false when there is no way at all (the walk then ends at once,
    // Unreachable). A reachable part of the way is walked even when the destination itself is not.
    bool SetDestination(Vector3 destination);
    Vector3 destination() const { return m_destination; }
    // Puts the agent at a point without walking (onto the free ground nearest to it); the way is dropped.
    bool Warp(Vector3 position);
    // Drops the way; the agent stands.
    void ResetPath();
    // Stopping halts the agent at once and keeps its way; starting again walks on.
    bool isStopped() const { return m_stopped; }
    void SetStopped(bool stopped);

    bool hasPath() const { return m_hasPath; }
    NavPathStatus pathStatus() const { return m_status; }
    NavWalkState walkState() const { return m_walk; }
    // The last corner of the way (the destination, or the nearest reachable point); the agent's own
    // position without a way.
    Vector3 pathEndPosition() const;
    // Along the way; 0 without one.
    float remainingDistance() const;
    Vector3 velocity() const;
    // The corner the agent steers for now (its own position without a way).
    Vector3 steeringTarget() const;
    bool isOnNavMesh() const;
    // The corners still ahead, in world space, the agent's position first.
    std::vector<Vector3> corners() const;
    NavSurface* surface() const { return m_surface.Get(); }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    NavSurface* FindSurface();
    void Repath();
    void EndWalk(NavWalkState state);
    float RemainingLocal(Vector2 from) const;

    Ref<NavSurface> m_surface;
    std::vector<Vector2> m_corners; // in the surface's plane
    std::size_t m_next = 0;
    Vector3 m_destination;
    Vector2 m_velocity; // in the surface's plane, world units a second
    std::uint32_t m_version = 0;
    NavPathStatus m_status = NavPathStatus::Invalid;
    NavWalkState m_walk = NavWalkState::Idle;
    bool m_hasPath = false;
    bool m_stopped = false;
};

} // namespace engine
