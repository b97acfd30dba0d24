// The leaderboard's button in the main screen's folding list: it shows from level 4 (from level 3 once the
// guide has pointed at it), and the guide's hand points the player through the list to it.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/time/Routine.h"
#include "game/ui/MainFormSlots.h"

namespace engine::ui
{
class RectTransform;
}

namespace Quindle
{

class RankSlot : public engine::Component
{
public:
    static constexpr const char* SlotName = "Rank";
    static constexpr const char* GuidedRankKey = "GMData_IsHadGuidedRank";
    static constexpr int RankForm = 10040;
    static MainFormSlotDesc Desc();
    static bool Wanted();

    // The guide's once-only pointing: at the "more" button, then at the rank button once the list shows it.
    void GuideTo();

    engine::Ref<engine::ui::RectTransform> hand;

private:
    static engine::Routine HandRoutine(engine::Ref<RankSlot> self);
};

} // namespace Quindle
