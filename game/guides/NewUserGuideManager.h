// What the world needs of the tutorials: the guide's step, its pointers at world places and its hooks.
// This keeps the guide's state so that the world's calls land somewhere; the guide screens build on it.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/math/Vector.h"
#include "game/core/Singleton.h"

namespace engine
{
class Transform;
}

namespace Quindle
{

class NewUserGuideManager : public Singleton<NewUserGuideManager>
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

private:
    bool m_initialised = false;
    bool m_guideToLift = false;
    int m_priceFloorTimerStarts = 0;
    std::vector<int> m_doneSteps;
    std::vector<int> m_createdWork;
};

// The guide overlay's pointers at world places, by id (669 is the up-down lift's).
class UINormalGuide
{
public:
    static void SetGuidePointS(int id, engine::Vector3 position, bool flag = false);
    static void RemoveGuidePointS(int id);
    static void RemoveAllGuidePointS();
    static bool HasGuidePoint(int id);
    static void SetUIArrowActive(bool active) { s_arrow = active; }
    static void StopLineGuideS() {}
    // The hint at a sleeping worker, by the worker's object name.
    static void SetWorkerSleepGuidePoint(engine::Vector3 position, const std::string& name)
    {
        s_sleepers[name] = position;
    }
    static void StopWorkerSleepGuidePoint(const std::string& name) { s_sleepers.erase(name); }
    static bool HasWorkerSleepGuidePoint(const std::string& name) { return s_sleepers.count(name) > 0; }
    static inline bool IsCanOpenSettlementClerkGuide = false;

private:
    static inline std::map<int, engine::Vector3> s_points;
    static inline std::map<std::string, engine::Vector3> s_sleepers;
    static inline bool s_arrow = true;
};

// Task-guide counts reported by the world (type 211: the next floor unlocked).
class TaskGuideHelper
{
public:
    static void TryDoneTaskGuide(int taskGuideType) { ++Counts()[taskGuideType]; }
    static int DoneCount(int taskGuideType)
    {
        const auto it = Counts().find(taskGuideType);
        return it == Counts().end() ? 0 : it->second;
    }

private:
    static std::map<int, int>& Counts()
    {
        static std::map<int, int> counts;
        return counts;
    }
};

} // namespace Quindle
