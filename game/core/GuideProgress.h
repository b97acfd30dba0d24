// What the world tells the new-user guide and asks of it: the steps done, the stored flags of the guides
// already shown, the task guides' counts and the overlay's switches. The world reports here and the guides
// read it (their places are in GuideTargets), so neither includes the other; the guide screens build on it.
#pragma once

#include <map>
#include <vector>

#include "engine/math/Vector.h"
#include "game/core/Singleton.h"

namespace engine
{
class Transform;
}

namespace Quindle
{

class GuideProgress : public Singleton<GuideProgress>
{
public:
    void Init() { m_initialised = true; }
    bool IsInitialised() const { return m_initialised; }
    // Marks a step of the new-user guide done.
    void NextGuide(int step) { m_doneSteps.push_back(step); }
    const std::vector<int>& DoneSteps() const { return m_doneSteps; }
    void SetTimerTryPriceFloorGuide() { ++m_priceFloorTimerStarts; }
    int PriceFloorTimerStarts() const { return m_priceFloorTimerStarts; }
    void OnCreateWork(int buildingId) { m_createdWork.push_back(buildingId); }
    void GuideAutoCollectCash(engine::Transform* node) { (void)node; }
    // Points the guide at the lift once it can be paid; the lift's own hint does the showing meanwhile.
    void CheckGuideToLift() { m_guideToLift = true; }
    void CancelGuideToLift() { m_guideToLift = false; }
    bool IsGuidingToLift() const { return m_guideToLift; }
    void GuideToStore(int guideType, engine::Vector3 position) { (void)guideType, (void)position; }
    // Whether the guide has led the player to the recruitment and to the overseer (stored flags).
    static bool IsHadGuidedToRecruitment();
    static void SetIsHadGuidedToRecruitment(bool value);
    static bool IsHadGuidedToOverseer();
    static void SetIsHadGuidedToOverseer(bool value);
    // Slaps counted while a guide step watches them.
    int StartCountGuideOverseerSlapNum = 0;

    // Task-guide counts reported by the world (type 211: the next floor unlocked).
    static void TryDoneTaskGuide(int taskGuideType) { ++TaskCounts()[taskGuideType]; }
    static int TaskGuideDoneCount(int taskGuideType)
    {
        const auto it = TaskCounts().find(taskGuideType);
        return it == TaskCounts().end() ? 0 : it->second;
    }

    // The overlay's arrow, and its line guide that a step stops.
    static void SetUIArrowActive(bool active) { s_arrow = active; }
    static bool UIArrowActive() { return s_arrow; }
    static void StopLineGuide() {}
    static inline bool IsCanOpenSettlementClerkGuide = false;

private:
    static std::map<int, int>& TaskCounts()
    {
        static std::map<int, int> counts;
        return counts;
    }

    static inline bool s_arrow = true;
    bool m_initialised = false;
    bool m_guideToLift = false;
    int m_priceFloorTimerStarts = 0;
    std::vector<int> m_doneSteps;
    std::vector<int> m_createdWork;
};

} // namespace Quindle
