// The switches the match-3 game reads to pick one branch of a feature; nearly all are fixed in code.
#pragma once

#include "engine/storage/Preferences.h"
#include "game/core/LockedSingleton.h"

namespace Quindle
{

// Group switches are compared with these numbers.
enum class SwitchGroup
{
    Outer = -1,
    Ref = 0,
    Exp1 = 1,
    Exp2 = 2,
    Exp3 = 3,
    Exp4 = 4,
    Exp5 = 5,
    Exp6 = 6,
};

class ExperimentSwitches : public LockedSingleton<ExperimentSwitches>
{
public:
    explicit ExperimentSwitches(Token) {}

    bool UseNewCandyStyle() const { return true; }
    bool UseCandyFlowV2() const { return true; }
    bool KeepClassicExplosion() const { return true; }
    bool EnableSquareMatch() const { return false; }
    bool UseBestSwapFilter() const { return false; }
    bool ShowBoardBooster() const { return true; }
    bool ReplaceTilesOnIdle() const { return false; }
    bool UseClassicCandySet() const { return false; }
    bool ShowAdButtonWithoutCache() const { return true; }
    bool ShowGoBackToLevelButton() const { return false; }
    SwitchGroup MoreMovesOfferGroup() const { return SwitchGroup::Exp5; }
    SwitchGroup ExtraMovesGroup() const { return SwitchGroup::Exp1; }
    SwitchGroup ExtraCoinGroup() const { return SwitchGroup::Exp1; }
    // The level-coin group lives in the settings store; a fresh install is in group 0.
    SwitchGroup PassLevelRewardGroup() const
    {
        const int value = engine::Preferences::GetInt(kPassLevelKey, -1);
        if (value < 0)
        {
            engine::Preferences::SetInt(kPassLevelKey, 0);
            return SwitchGroup::Ref;
        }
        return static_cast<SwitchGroup>(value);
    }
    SwitchGroup LifeRefillGroup() const { return SwitchGroup::Outer; }
    SwitchGroup LifeCountdownGroup2() const { return SwitchGroup::Outer; }
    SwitchGroup LevelGoalGuideGroup() const { return SwitchGroup::Ref; }
    SwitchGroup LevelGoalDialogGroup() const { return SwitchGroup::Ref; }
    SwitchGroup ComboPromotionGroup() const { return SwitchGroup::Ref; }
    SwitchGroup NewGiftGuideGroup() const { return SwitchGroup::Ref; }
    SwitchGroup LevelModeGroup() const { return SwitchGroup::Ref; }
    SwitchGroup MoreMovesDiamondGroup() const { return SwitchGroup::Ref; }
    // Which of the continue dialog's buttons comes first (above Exp4 the diamond one).
    SwitchGroup Match3Group() const { return SwitchGroup::Ref; }
    // The goal showcase's backgrounds by the level's difficulty (off: the background stays as drawn).
    int DifficultyBackgrounds() const { return 0; }
    bool IsRemoteLevelAllowed() const { return engine::Preferences::GetInt("AllowRemoteLevel", 1) > 0; }

    static constexpr const char* kPassLevelKey = "div_pass_level_1017";
};

} // namespace Quindle
