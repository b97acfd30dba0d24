// Drives the second floor's task guide: counts the tasks from the world's reports, picks the task the panel
// shows (the first of the level not finished, in table order) and, on a tap of the panel, points the player
// at where that task is done. Lives for the whole run; the panel on the main screen reads it.
#pragma once

#include <optional>

#include "engine/core/Object.h"
#include "engine/math/Vector.h"
#include "engine/time/Routine.h"
#include "engine/time/TimerService.h"
#include "game/core/EventArg.h"
#include "game/core/MonoSingleton.h"
#include "game/guides/task/TaskGuideProxy.h"

namespace Quindle
{

class UITaskGuide;

class TaskGuideHelper : public MonoSingleton<TaskGuideHelper>
{
public:
    static constexpr float ShowDelay = 0.5f;
    static constexpr float PointSeconds = 1.4f;
    // The whole guide is on from start-up (the switch has no other value).
    static bool IsShowTaskGuide() { return true; }

    // The world's counts reach the helper (start-up calls it).
    static void Join();

    // The panel slides in half a second after the last call.
    void StartShowUITaskGuide();
    // The first task of the level not finished, or none.
    std::optional<TaskGuideShowData> GetShowData();
    void TryDoneTaskGuide(int taskGuideType);
    void GuideTask(const TaskGuideShowData& shown);
    void GuidePriceFloor();
    bool IsGuiding() const { return isGuiding; }

    void OnBuildingCreated(const EventArgList& args);
    void OnUnlockAnItem(const EventArgList& args);
    void OnLevelChange(const EventArgList& args);

    // The panel of the open main screen (set by the panel while it lives).
    engine::Ref<UITaskGuide> panel;
    TaskGuideShowData taskGuideShowData;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    static int Level();
    // Points the overlay and the camera at `target` for 1.4 s; the floor pointer puts the arrow at the
    // floors' common height, the level pointer at the target's own.
    void Point(engine::Vector3 target, bool onGround);
    engine::Routine PointRoutine(engine::Vector3 target, bool onGround);

    engine::TimerHandle delayShowTimer;
    engine::RoutineHandle m_pointing;
    bool isGuiding = false;
};

} // namespace Quindle
