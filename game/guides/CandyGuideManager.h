// Runs the scripted tutorials of match-3 levels. A level's file names its guide by id; a guide's steps each
// show a tip overlay and wait for a tap, a time, or the one swap or booster use the step asks for. While a
// guide runs the scene lets only the guided tiles be swapped and shows no hints. A normal level's guide is
// shown once per level number, the bonus level's once in all; the settings store keeps which were shown.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/time/Routine.h"
#include "game/core/MonoSingleton.h"
#include "game/match3/model/CandyBoosterType.h"
#include "game/match3/model/GuideData.h"

namespace Pombrel::Game::Common
{

class CandyGuideTips;

class CandyGuideManager : public Quindle::MonoSingleton<CandyGuideManager>
{
public:
    static constexpr const char* SAVE_GUIDE_PARAM = "Candy_Game_Guide_Param_";
    static constexpr const char* SAVE_GUIDE_FLAG_BONUS = "bonus";
    // The built-in guide table (a resources path).
    static constexpr const char* GuideTablePath = "CandyGuides/Guides";

    using CloseAction = std::function<void(bool hasShowOneGuide)>;

    // Chooses the level's guide and starts it; false (with the callback called) when there is none to show.
    bool Try2ShowGuide(LevelType levelType, int level, int guideID, CloseAction onClose);
    // Starts a guide whatever the stored keys say, its first step uncovering `highlight`.
    bool TryShowGuideByHolidayGift(LevelType levelType, int virtualLevel, int realIndex, int guideID,
                                   CloseAction onClose, std::vector<int> highlight);
    // The next step, after the step's wait.
    void NextGuide();
    // Whether `idx` is one of the current step's swap tiles (never when either index is 0).
    bool IsGuidingTile(int idx) const;
    // Marks the level's guide shown, removes the overlay and hands `hasShowOneGuide` to the caller.
    void EndGuide(bool hasShowOneGuide);
    // The board the guide ran on is gone (a restart, another level): the guide stops where it is, its
    // overlay goes, and neither the stored key nor the caller hear of it.
    void Abandon();
    // The booster a booster guide teaches (kinds 1 to 4 the buttons 1 to 4, the wand its own).
    static CandyBoosterType BoosterOf(ItemGuideKind kind);

    const std::vector<GuideData>& realGuideDatas() const { return guideDatasNew; }
    // Replaces the table (read from the built-in file when the manager is made).
    void SetGuideTable(std::vector<GuideData> table) { guideDatasNew = std::move(table); }
    // Whether the table holds a guide of that id for normal levels (tutorial levels keep their moves).
    static bool HasNormalGuide(int guideId);

    // Offers the guides to the levels' play (LevelTutorial), which sits below the guides; start-up calls it.
    static void JoinLevels();

    // The stored key of a request.
    static std::string GuideKey(LevelType levelType, int level);

    bool inGuide = false;
    const GuideData* currentGuideData = nullptr;
    const GuideStepData* currentStepData = nullptr;
    int stepIndex = 0;
    LevelType guideLevelType = LevelType::Normal;
    int guideLevel = 0;
    engine::Ref<CandyGuideTips> currentTips;
    // For a booster guide: presses the matching booster button of the level.
    std::function<void()> boosterPressAction;

protected:
    void Awake() override;

private:
    void StartGuide();
    void RunStep(float waitTime);
    engine::Routine StepRoutine(float waitTime);
    void DestroyTips();

    std::vector<GuideData> guideDatasNew;
    CloseAction onGuideClose;
    engine::RoutineHandle m_step;
};

} // namespace Pombrel::Game::Common
