// The task guide's saved counts, per world level.
#include "game/guides/task/TaskGuideProxy.h"

#include <algorithm>
#include <charconv>

#include "engine/storage/Preferences.h"
#include "game/core/ProxyManager.h"
#include "game/datatables/DRTaskGuideConfig.h"
#include "game/economy/UserProxy.h"

namespace Quindle
{

namespace
{
// Keeps one level's task entries in memory and writes them under that level's key. The constructor
// drops outdated saves before it reads the model, and OnRegister then takes the table's rows, from
// which the current level's are picked on first use. Counting and finishing are separate steps:
// AddTaskDoneNum only raises a number, while CheckTaskDone compares it with the row's need and
// sets the flag. These two keys mark which clean-ups have been made.
const std::string FirstCleanKey = std::string(TaskGuideProxy::RegistryName) + "_old_save_cleared_v506";
const std::string SecondCleanKey = std::string(TaskGuideProxy::RegistryName) + "_old_save_cleared_v508";
} // namespace

TaskGuideProxy::TaskGuideProxy(std::string proxyName) : BaseProxy(std::move(proxyName))
{
    CleanOldSaves();
    if (auto stored = ReadModel<TaskGuideModel>(Key(CurrentLevel())))
        m_model = std::move(*stored);
    else
        Save();
}

TaskGuideProxy* TaskGuideProxy::Get()
{
    return ProxyManager::HasInstance() ? ProxyManager::Instance().RetrieveProxy<TaskGuideProxy>(RegistryName)
                                       : nullptr;
}

int TaskGuideProxy::CurrentLevel()
{
    const UserProxy* user = ProxyManager::Get<UserProxy>();
    return user ? user->Level() : 1;
}

int TaskGuideProxy::ActivateVersion()
{
    std::string text = engine::Preferences::GetString("ActivateVersion", "");
    std::erase(text, '.');
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be digits once the dots are out: "5.0.10" gives 5010, while "5.0.6b"
    // stops at the letter and gives 0.
    return error == std::errc() && end == text.data() + text.size() && !text.empty() ? value : 0;
}

void TaskGuideProxy::CleanOldSaves()
{
    // Early versions kept the second floor's tasks under other rules: their counts are dropped, once per
    // rule, before the current model is read.
    const int version = ActivateVersion();
    if (version >= 500 && version <= 506 && engine::Preferences::GetInt(FirstCleanKey, 0) == 0)
    {
        RemoveStoredModel(Key(2));
        engine::Preferences::SetInt(FirstCleanKey, 1);
        return;
    }
    // An unknown version is 0 and so falls under this rule as well.
    if (version <= 508 && engine::Preferences::GetInt(SecondCleanKey, 0) == 0)
    {
        RemoveStoredModel(Key(2));
        engine::Preferences::SetInt(SecondCleanKey, 1);
    }
}

void TaskGuideProxy::OnRegister()
{
    // Cleared first so that a missing table leaves no rows instead of earlier ones. The pointers
    // belong to the table, which must outlive their use here.
    TaskGuideConfigArray.clear();
    if (const auto* table = ProxyManager::Table<DRTaskGuideConfig>())
        TaskGuideConfigArray = table->GetAllDataRows();
}

const std::vector<const DRTaskGuideConfig*>& TaskGuideProxy::CurrentTaskGuideConfigs()
{
    if (currentTaskGuideConfigs.empty()) SetCurrentLevelTaskGuideConfigs();
    return currentTaskGuideConfigs;
}

void TaskGuideProxy::SetCurrentLevelTaskGuideConfigs()
{
    currentTaskGuideConfigs.clear();
    const int level = CurrentLevel();
    for (const DRTaskGuideConfig* row : TaskGuideConfigArray)
        if (row && row->LevelId() == level) currentTaskGuideConfigs.push_back(row);
}

// The reference points into a vector: a later lookup that adds an entry, or a change of level, can
// make it invalid, so it should not be kept.
TaskGuideData& TaskGuideProxy::GetTaskGuideData(int taskId)
{
    auto& list = m_model.TaskGuideDataList;
    const auto it = std::find_if(list.begin(), list.end(),
                                 [taskId](const TaskGuideData& d) { return d.TaskId == taskId; });
    if (it != list.end()) return *it;
    TaskGuideData data;
    data.InitTaskGuideData(taskId);
    list.push_back(data);
    return list.back();
}

int TaskGuideProxy::GetTaskGuideConfigNeedNum(int taskId) const
{
    for (const DRTaskGuideConfig* row : TaskGuideConfigArray)
        if (row && row->TaskId() == taskId) return row->NeedNum();
    // A task without a row gets a need of 999, which keeps it from being finished by a few stray
    // counts.
    return UnknownNeed;
}

void TaskGuideProxy::AddTaskDoneNum(int taskId)
{
    GetTaskGuideData(taskId).AddDoneNum();
    Save();
}

bool TaskGuideProxy::CheckTaskDone(int taskId)
{
    TaskGuideData& data = GetTaskGuideData(taskId);
    if (data.IsDone) return true;
    // With a need of 3, a count of 2 returns here; a count of 3 sets the flag and saves once, and
    // later calls return at the check above.
    if (data.DoneNum < GetTaskGuideConfigNeedNum(taskId)) return false;
    data.IsDone = true;
    Save();
    return true;
}

void TaskGuideProxy::ClearTaskGuideProxyData()
{
    // The model being replaced is not saved here: the level has already changed, so Save would
    // write the old floor's entries under the new floor's key.
    if (auto stored = ReadModel<TaskGuideModel>(Key(CurrentLevel())))
        m_model = std::move(*stored);
    else
        m_model = TaskGuideModel{};
    SetCurrentLevelTaskGuideConfigs();
}

void TaskGuideProxy::CheckAndCreateOldSave()
{
    const UserProxy* user = ProxyManager::Get<UserProxy>();
    const int maxLevel = user ? user->MaxLevel() : 1;
    // The highest level itself is left out, as it is not passed yet: a MaxLevel of 3 fills in
    // levels 1 and 2.
    for (int level = 1; level < maxLevel; ++level)
        CheckAndCreateOldSave(level);
}

void TaskGuideProxy::CheckAndCreateOldSave(int level)
{
    if (ReadModel<TaskGuideModel>(Key(level))) return;
    TaskGuideModel passed;
    for (const DRTaskGuideConfig* row : TaskGuideConfigArray)
        if (row && row->LevelId() == level)
        {
            TaskGuideData data;
            data.InitTaskGuideData(row->TaskId());
            // The count stays 0, which does no harm because CheckTaskDone looks at the flag first.
            data.IsDone = true;
            passed.TaskGuideDataList.push_back(data);
        }
    SaveSnapshot(Key(level), std::move(passed));
}

void TaskGuideProxy::Save()
{
    // The entries as they are now: a count raised after this save waits for the next one.
    SaveSnapshot(Key(CurrentLevel()), m_model);
}

} // namespace Quindle
