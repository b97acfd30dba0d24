// What the world tells the new-user guide and asks of it: the steps done, the stored flags of the guides
// already shown, the task guides' counts and the overlay's switches. The world reports here and the guides
// answer (start-up joins them, GuideProgress::Join), so neither includes the other; their places are in
// GuideTargets. While no guide has joined (a test of one world part) the calls are only kept for reading.
#pragma once

#include <functional>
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
    // The guides' answers; an empty one is skipped.
    struct Answers
    {
        std::function<void()> init;
        // Shows the step the guide stands at once more (its place was cleared meanwhile), recording nothing.
        std::function<void()> showStepAgain;
        std::function<void(int step)> nextGuide;
        std::function<void()> setTimerTryPriceFloorGuide;
        std::function<void(int buildingId)> onCreateWork;
        std::function<void(engine::Transform* target)> guideAutoCollectCash;
        std::function<void()> checkGuideToLift;
        std::function<void()> cancelGuideToLift;
        std::function<void()> checkFinishPlantGuide;
        std::function<void(int guideType, engine::Vector3 position)> guideToStore;
        std::function<void(int taskGuideType)> tryDoneTaskGuide;
        std::function<bool(int taskId)> checkTaskDone;
        std::function<void(int itemCollectType)> startLineGuide;
        std::function<void()> stopLineGuide;
        std::function<void(bool active)> setUIArrowActive;
    };
    static void Join(Answers answers) { Joined() = std::move(answers); }
    static const Answers& Get() { return Joined(); }

    // The world has entered the idle world and built it.
    void Init()
    {
        m_initialised = true;
        if (Get().init) Get().init();
    }
    bool IsInitialised() const { return m_initialised; }
    // The floor's start after a story cleared the world's guide points: the new-user guide's step shows
    // again.
    static void ShowStepAgain()
    {
        if (Get().showStepAgain) Get().showStepAgain();
    }
    // The player has done what step `step` of the new-user guide asks (the guide moves on only when that is
    // the step it stands at).
    void NextGuide(int step)
    {
        m_doneSteps.push_back(step);
        if (Get().nextGuide) Get().nextGuide(step);
    }
    const std::vector<int>& DoneSteps() const { return m_doneSteps; }
    void SetTimerTryPriceFloorGuide()
    {
        ++m_priceFloorTimerStarts;
        if (Get().setTimerTryPriceFloorGuide) Get().setTimerTryPriceFloorGuide();
    }
    int PriceFloorTimerStarts() const { return m_priceFloorTimerStarts; }
    void OnCreateWork(int buildingId)
    {
        m_createdWork.push_back(buildingId);
        if (Get().onCreateWork) Get().onCreateWork(buildingId);
    }
    void GuideAutoCollectCash(engine::Transform* node)
    {
        if (Get().guideAutoCollectCash) Get().guideAutoCollectCash(node);
    }
    // Points the guide at the lift once it can be paid, or takes that arrow away.
    void CheckGuideToLift()
    {
        m_guideToLift = true;
        if (Get().checkGuideToLift) Get().checkGuideToLift();
    }
    void CancelGuideToLift()
    {
        m_guideToLift = false;
        if (Get().cancelGuideToLift) Get().cancelGuideToLift();
    }
    bool IsGuidingToLift() const { return m_guideToLift; }
    // After a harvest, a hunt or a plant picked up.
    void CheckFinishPlantGuide()
    {
        if (Get().checkFinishPlantGuide) Get().checkFinishPlantGuide();
    }
    void GuideToStore(int guideType, engine::Vector3 position)
    {
        if (Get().guideToStore) Get().guideToStore(guideType, position);
    }
    // Whether the guide has led the player to the recruitment and to the overseer (stored flags).
    static bool IsHadGuidedToRecruitment();
    static void SetIsHadGuidedToRecruitment(bool value);
    static bool IsHadGuidedToOverseer();
    static void SetIsHadGuidedToOverseer(bool value);
    // Slaps counted while a guide step watches them (stored; written only while that count is switched on).
    static int StartCountGuideOverseerSlapNum();
    static void SetStartCountGuideOverseerSlapNum(int value);
    static bool IsStartCountGuideOverseerSlapNum();
    static void AddSlap() { SetStartCountGuideOverseerSlapNum(StartCountGuideOverseerSlapNum() + 1); }

    // Task-guide counts reported by the world (type 211: the next floor unlocked).
    static void TryDoneTaskGuide(int taskGuideType)
    {
        ++TaskCounts()[taskGuideType];
        if (Get().tryDoneTaskGuide) Get().tryDoneTaskGuide(taskGuideType);
    }
    // Finishes a task whose count is reached (the lift finishes the second floor's last task this way).
    static bool CheckTaskDone(int taskId) { return Get().checkTaskDone && Get().checkTaskDone(taskId); }
    static int TaskGuideDoneCount(int taskGuideType)
    {
        const auto it = TaskCounts().find(taskGuideType);
        return it == TaskCounts().end() ? 0 : it->second;
    }

    // The overlay's edge arrow, and its line guide from the character to where carried goods go.
    static void SetUIArrowActive(bool active)
    {
        s_arrow = active;
        if (Get().setUIArrowActive) Get().setUIArrowActive(active);
    }
    static bool UIArrowActive() { return s_arrow; }
    static void StartLineGuide(int itemCollectType)
    {
        if (Get().startLineGuide) Get().startLineGuide(itemCollectType);
    }
    static void StopLineGuide()
    {
        if (Get().stopLineGuide) Get().stopLineGuide();
    }
    // The line guide may start (stored; it runs at most once per level).
    static bool IsCanOpenSettlementClerkGuide();
    static void SetIsCanOpenSettlementClerkGuide(bool value);

private:
    static Answers& Joined()
    {
        static Answers answers;
        return answers;
    }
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
