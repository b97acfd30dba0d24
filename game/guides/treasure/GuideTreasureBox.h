// The tutorial's treasure box: it drops into the world, the guide overlay points at it after a moment, and
// the player's character touching it opens it into a free card draw and ends the task of using a treasure
// box. Which levels place one is level data.
#pragma once

#include <functional>
#include <vector>

#include "engine/core/Object.h"
#include "engine/time/TimerService.h"
#include "game/world/kernel/TUnit.h"

namespace engine
{
class Transform;
}

namespace Quindle
{

struct WorldUnitEntry;

class GuideTreasureBox : public TUnit
{
public:
    static constexpr int AssetId = 21240;
    static constexpr const char* PlayerTag = "Player";
    static constexpr float DropHeight = 20;
    static constexpr float DropSeconds = 1;
    static constexpr float SpinSeconds = 9;
    static constexpr float BobSeconds = 1;
    static constexpr float GuideDelaySeconds = 1.5f;
    static constexpr float TurnSeconds = 0.2f;
    static constexpr float OpenSeconds = 0.8f;
    static constexpr int UseTreasureBoxTask = 218;

    // The props the box's free draw gives, which the props screen then guides the player to wear.
    static constexpr int DrawnProps[] = {1, 12};

    static void AddUnit(std::vector<WorldUnitEntry>& out);

    // The box model, which drops, spins, bobs and opens.
    engine::Ref<engine::Transform> item;

    void OnInit(PrefabPoolManager& ppm) override;
    void OnSpawn(PrefabPoolManager& ppm) override;
    void OnDeSpawn(PrefabPoolManager& ppm) override;
    void TriggerEnter(engine::Collider& other) override;
    // The opening, which ends by sending the box back to its pool.
    void DoRecycle() override;

    bool Opening() const { return m_opening; }
    bool GuidePending() const { return static_cast<bool>(delayGuideTimer); }

private:
    void StartIdle();
    void PlayOpen();
    void Opened();
    void KillTweens();

    engine::TimerHandle delayGuideTimer;
    bool m_opening = false;
};

} // namespace Quindle
