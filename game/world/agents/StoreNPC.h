// The base of every character that works in or visits a store (store porters and customers, waiters and
// diners): a carrier that walks the navigation surface to a point, watches for getting stuck, and glides the
// last stretch so that it ends exactly on the point.
#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "engine/core/Object.h"
#include "engine/math/Vector.h"
#include "engine/time/Routine.h"
#include "game/world/player/CarryItemHelper.h"
#include "game/world/player/Porter.h"

namespace engine
{
class Animator;
class NavMeshAgent;
} // namespace engine

namespace Quindle
{

// A store character's goods: in the hands, never in the player's inventory.
class StoreCarryItemHelper : public CarryItemHelper
{
public:
    void AddItemInProxy(ResourceItem&) override {}
    void TakeItemFromProxy(ResourceItem&) override {}
    bool KeepsInventory() const override { return false; }
};

class StoreNPC : public Porter
{
public:
    static constexpr float BaseSpeed = 3;
    static constexpr float BaseAcceleration = 8;
    static constexpr float BaseAngularSpeed = 260;
    // Standing still this long on the way counts as stuck: the character is put on its point.
    static constexpr float StuckSeconds = 3;
    static constexpr float GlideDistance = 0.5f;

    engine::Ref<engine::NavMeshAgent> navMeshAgent;
    std::vector<int> GoodsList;

    // Walks to `point`; `done` runs on arrival. The first form also stops every tween on the character; the
    // second ends facing `facing` (Euler angles) and leaves the tweens running.
    void SetNavMeshAgentMove(engine::Vector3 point, std::function<void()> done);
    void SetNavMeshAgentMove(engine::Vector3 point, engine::Vector3 facing, std::function<void()> done);
    // Walks to `point` with no watch and no arrival.
    void SetNavMeshAgentMove(engine::Vector3 point);
    // True when the character was walking.
    bool StopNavMeshAgentMove();
    void ForceNPCPosition(engine::Vector3 point, bool alignAngle, engine::Vector3 facing, float duration,
                          std::function<void()> done);
    bool IsNavigating() const;

    // Plays `name` on the animator's base layer unless its current clip already has that name.
    static void PlayAnimaNormal(engine::Animator& animator, const char* name);

    void OnInit(PrefabPoolManager& ppm) override;
    void OnSpawn(PrefabPoolManager& ppm) override;
    void OnDeSpawn(PrefabPoolManager& ppm) override;

    // Walks that ended at the nearest reachable point because their point could not be reached.
    static int UnreachableWalks() { return s_unreachable; }

private:
    void StartWatch(engine::Vector3 point, std::optional<engine::Vector3> facing, std::function<void()> done);
    engine::Routine Watch(engine::Vector3 point, std::optional<engine::Vector3> facing,
                          std::function<void()> done);

    engine::RoutineHandle m_watch;
    static inline int s_unreachable = 0;
};

} // namespace Quindle
