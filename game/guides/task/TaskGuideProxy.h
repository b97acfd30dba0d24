// The task guide's state: the second floor's chain of tasks, and per world level how often each task has been
// counted and whether it is finished. One model per level is stored ("TaskGuideProxy_<level>"); the proxy
// holds the current level's. The tasks come from the TaskGuideConfig table, offered in its order.
#pragma once

#include <string>
#include <vector>

#include "game/core/BaseProxy.h"

namespace Quindle
{

class DRTaskGuideConfig;

// The kinds of task that the world counts.
enum class TaskGuideType : int
{
    Level2_Unlock_workers = 201,
    Level2_Hire_AiPorter = 202,
    Level2_Upgrade_the_production_line = 203,
    Level2_Unlock_the_production_line = 204,
    Level2_Upgrade_AiPorter = 205,
    Level2_Hire_Overseer = 206,
    Level2_Upgrade_Overseer = 207,
    Level2_Make_Car = 208,
    Level2_Buy_Transport = 209,
    Level2_Buy_Skin = 210,
    Level2_Unlock_the_next_level = 211,
    Level2_Unlock_Restaurant = 212,
    Level2_Ulock_Chairs = 213,
    Level2_Hire_Waiters = 214,
    Level2_Upgrade_Restaurant = 215,
    Level2_Serve_Customers = 216,
    Level2_Upgrade_Waiters = 217,
    Level2_Use_TreasureBox = 218,
    Level2_Upgrade_Skin = 219,
};

// One task's saved entry.
struct TaskGuideData
{
    int TaskId = 0;
    int DoneNum = 0;
    bool IsDone = false;

    void InitTaskGuideData(int taskId)
    {
        TaskId = taskId;
        DoneNum = 0;
        IsDone = false;
    }
    void AddDoneNum() { ++DoneNum; }

    template <typename Self, typename Visit> static void VisitFields(Self& s, Visit& visit)
    {
        visit("TaskId", s.TaskId);
        visit("DoneNum", s.DoneNum);
        visit("IsDone", s.IsDone);
    }
};

struct TaskGuideModel
{
    std::vector<TaskGuideData> TaskGuideDataList;

    template <typename Self, typename Visit> static void VisitFields(Self& s, Visit& visit)
    {
        visit("TaskGuideDataList", s.TaskGuideDataList);
    }
};

// What the panel shows of one task; a TaskId of 0 is no task.
struct TaskGuideShowData
{
    int TaskId = 0;
    int TaskType = 0;
    int ShowNeedNum = 0;
    int ShowDoneNum = 0;
    int RewardNum = 0;
    int ShowStrId = 0;
    std::string ShowStr;
    std::string IconNameStr;

    static TaskGuideShowData Create(int taskId, int taskType, int showNeedNum, int showDoneNum, int rewardNum,
                                    std::string showStr, std::string iconNameStr, int showStrId)
    {
        return {taskId,    taskType,  showNeedNum,        showDoneNum,
                rewardNum, showStrId, std::move(showStr), std::move(iconNameStr)};
    }
};

class TaskGuideProxy final : public BaseProxy
{
public:
    static constexpr const char* RegistryName = "TaskGuideProxy";
    // The task the lift finishes when it leaves the second floor.
    static constexpr int NextLevelTaskId = 2025;
    static constexpr int UnknownNeed = 999;

    // Clears what old versions left of the second floor's tasks, then loads the current level's model (a new
    // one is saved at once).
    explicit TaskGuideProxy(std::string proxyName = RegistryName);

    // The proxy registered at start-up, or null.
    static TaskGuideProxy* Get();
    static std::string Key(int level) { return std::string(RegistryName) + "_" + std::to_string(level); }

    void OnRegister() override;
    const TaskGuideModel& taskGuideModel() const { return m_model; }
    // The rows of the current level, in table order (looked up again while there are none).
    const std::vector<const DRTaskGuideConfig*>& CurrentTaskGuideConfigs();
    void SetCurrentLevelTaskGuideConfigs();
    // The entry of a task; a task not yet looked up gets a new entry (saved with the next save).
    TaskGuideData& GetTaskGuideData(int taskId);
    int GetTaskGuideConfigNeedNum(int taskId) const;
    void AddTaskDoneNum(int taskId);
    // Finishes the task when its count reached its need; true when it is finished.
    bool CheckTaskDone(int taskId);
    // The level changed: its model is read (none: a new one, not saved yet) and its rows taken.
    void ClearTaskGuideProxyData();
    // Every level passed gets a model with its tasks finished, unless one is stored.
    void CheckAndCreateOldSave() override;
    void CheckAndCreateOldSave(int level);
    // A debounced write of the model as it is now: the entries are copied, so a later change is written
    // only by a later save.
    void Save() override;

    // The version the game was first started with, dots taken out ("5.0.6" is 506); 0 when unknown.
    static int ActivateVersion();

private:
    static int CurrentLevel();
    void CleanOldSaves();

    TaskGuideModel m_model;
    std::vector<const DRTaskGuideConfig*> TaskGuideConfigArray;
    std::vector<const DRTaskGuideConfig*> currentTaskGuideConfigs;
};

} // namespace Quindle
