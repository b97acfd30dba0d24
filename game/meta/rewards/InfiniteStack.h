// The infinite stack's pickup (world unit 401): put beside a producer whose goods the player's full stack
// cannot take, it glows for ten seconds (for as long as it takes on floor 1); walking into it opens the
// offer, and once the offer is paid it pops with confetti and the player carries without limit for a while.
#pragma once

#include <vector>

#include "engine/core/Object.h"
#include "engine/time/Routine.h"
#include "game/world/boosts/RewardPropsItem.h"

namespace Quindle
{

struct WorldUnitEntry;

class InfiniteStack : public RewardPropsItem
{
public:
    static constexpr int AssetId = 401;
    static constexpr int Level3GuidePoint = 304;

    static void AddUnit(std::vector<WorldUnitEntry>& out);

    engine::Ref<engine::GameObject> stackEffect;
    engine::Ref<engine::GameObject> confetti;

    void OnSpawn(PrefabPoolManager& ppm) override;
    void TriggerEnter(engine::Collider& other) override;
    // The offer was paid: the mode starts at once and the pickup pops (the pop is only its look: a pickup
    // taken back by its timer meanwhile loses the player nothing).
    void RewardStep();
    // The main screen's button sold the mode: the pickup goes without a pop, and opens nothing more.
    void TakenElsewhere();
    bool Opened() const { return m_opened; }

private:
    engine::Routine Vanish();

    bool m_opened = false;
    bool m_rewarded = false;
};

// What entering the mode does (the player's character carries without limit, its timer runs).
void EnterInfiniteStackMode();
// The times the mode was entered in this run, for the run report.
inline int InfiniteStackModesEntered = 0;

} // namespace Quindle
