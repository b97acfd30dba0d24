// Debounced saving per settings key, with a cap on how long a change may stay unwritten.
#include "game/core/DataSavingHelper.h"

#include <utility>
#include <vector>

#include "engine/storage/Preferences.h"
#include "engine/time/Time.h"
#include "game/core/ProxyManager.h"

namespace Quindle
{

void DataSavingHelper::Save(const std::string& key, std::function<void()> operation)
{
    const double now = engine::Time::TimeSinceStart();
    const double real = engine::Time::RealtimeSinceStartup();
    double firstUnsaved = real;
    if (auto it = savingGroup.find(key); it != savingGroup.end())
    {
        firstUnsaved = it->second.firstUnsaved;
        StopRoutine(it->second.routine);
    }
    PendingSave& pending = savingGroup[key];
    pending.operation = std::move(operation);
    pending.firstUnsaved = firstUnsaved;
    const double deadline = firstUnsaved + MaxUnsavedTime;
    if (real >= deadline)
    {
        // Changed without pause for the whole allowance: written now rather than after yet another delay.
        RunPending(key);
        return;
    }
    pending.routine = StartRoutine(SaveOperation(key, now + SaveDelay, deadline));
}

engine::Routine DataSavingHelper::SaveOperation(std::string key, double due, double deadline)
{
    co_await engine::WaitUntil(
        [due, deadline] {
            return engine::Time::TimeSinceStart() >= due || engine::Time::RealtimeSinceStartup() >= deadline;
        });
    // The keys that come due on one frame (a start sets a score of them going together) reach the disk
    // together at the frame's end, in one write of the store rather than one each.
    {
        const bool outer = !s_flushingAll;
        s_flushingAll = true;
        RunPending(key);
        if (outer) s_flushingAll = false;
    }
    m_writeAtFrameEnd = true;
}

void DataSavingHelper::WriteDueSaves()
{
    if (!m_writeAtFrameEnd) return;
    m_writeAtFrameEnd = false;
    ProxyManager::Settings().Save();
}

void DataSavingHelper::RunPending(const std::string& key)
{
    auto it = savingGroup.find(key);
    if (it == savingGroup.end()) return;
    std::function<void()> operation = std::move(it->second.operation);
    savingGroup.erase(it);
    if (operation) operation();
}

void DataSavingHelper::FlushAll()
{
    // Taken out first: an operation may schedule another save, which then waits its turn as usual.
    std::map<std::string, PendingSave> pending = std::exchange(savingGroup, {});
    struct Batch
    {
        bool outer = !s_flushingAll;
        Batch() { s_flushingAll = true; }
        ~Batch()
        {
            if (outer) s_flushingAll = false;
        }
    };
    {
        Batch batch;
        for (auto& [key, save] : pending)
        {
            StopRoutine(save.routine);
            if (save.operation) save.operation();
        }
    }
    // Also writes the single keys changed since the last write, and those that came due this frame.
    m_writeAtFrameEnd = false;
    ProxyManager::Settings().Save();
}

void DataSavingHelper::LateUpdate()
{
    WriteDueSaves();
    engine::PreferenceStore& store = engine::Preferences::Current();
    // A store in memory only has nothing to write to.
    if (!store.IsOpen() || !store.HasUnsavedChanges())
    {
        m_storeDirtyAt = m_storeDirtyAtReal = -1;
        return;
    }
    const double now = engine::Time::TimeSinceStart();
    const double real = engine::Time::RealtimeSinceStartup();
    if (m_storeDirtyAt < 0)
    {
        m_storeDirtyAt = now;
        m_storeDirtyAtReal = real;
        return;
    }
    if (now < m_storeDirtyAt + SaveDelay && real < m_storeDirtyAtReal + MaxUnsavedTime) return;
    // With the proxies' pending writes: whatever was changed together so far reaches the disk together.
    FlushAll();
    // A save that failed (a full disk) has told the player and is tried again, but not every frame.
    m_storeDirtyAt = store.HasUnsavedChanges() ? now + FailedSaveRetry : -1;
    m_storeDirtyAtReal = store.HasUnsavedChanges() ? real + FailedSaveRetry : -1;
}

void DataSavingHelper::OnApplicationPause(bool paused)
{
    if (paused) FlushAll();
}

void DataSavingHelper::OnApplicationFocus(bool focused)
{
    if (!focused) FlushAll();
}

void DataSavingHelper::OnApplicationQuit()
{
    FlushAll();
}

void DataSavingHelper::OnDestroy()
{
    if (!savingGroup.empty())
        FlushAll();
    else
        WriteDueSaves();
}

} // namespace Quindle
