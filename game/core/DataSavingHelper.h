// Debounced saving: a burst of changes to one settings key is written once, shortly after it settles.
#pragma once

#include <functional>
#include <map>
#include <string>

#include "engine/time/Routine.h"
#include "game/core/MonoSingleton.h"

namespace Quindle
{

// For each key only the last operation given runs, once SaveDelay seconds of game time have passed
// without a further save of that key. A key that keeps changing is still written once MaxUnsavedTime
// seconds of real time have passed since its first unwritten change, and every pending write runs at once
// when the game goes to the background, loses focus or quits (or the helper is destroyed): a killed
// process loses at most the last MaxUnsavedTime seconds, also while the game speed is 0. The keys that come
// due on one frame are written into the store together at the frame's end. A value written into
// the store straight (a flag, a counter) is held to the same rule: once the store has had changes nobody
// saved for SaveDelay seconds of game time, or MaxUnsavedTime of real time, every pending write runs.
class DataSavingHelper : public MonoSingleton<DataSavingHelper>
{
public:
    static constexpr double SaveDelay = 0.5;
    static constexpr double MaxUnsavedTime = 2.0;
    // After a save that failed, the store's own changes wait this long before the next try.
    static constexpr double FailedSaveRetry = 10.0;

    // Schedules `operation` for `key`, dropping the one still pending for it. An empty operation waits
    // like any other and then does nothing.
    void Save(const std::string& key, std::function<void()> operation);

    // Runs every pending operation now, then flushes the settings store.
    void FlushAll();

    bool IsPending(const std::string& key) const { return savingGroup.count(key) != 0; }
    // True while FlushAll runs its operations, or a key that came due runs its own: their writes then reach
    // the disk together, in one flush at the end (so a one-time migration lands whole with its marker, or not
    // at all; the keys due on one frame are written at its end).
    static bool IsFlushingAll() { return s_flushingAll; }
    std::size_t PendingCount() const { return savingGroup.size(); }

protected:
    void OnApplicationPause(bool paused) override;
    void OnApplicationFocus(bool focused) override;
    void OnApplicationQuit() override;
    void OnDestroy() override;
    void LateUpdate() override;

private:
    struct PendingSave
    {
        std::function<void()> operation;
        double firstUnsaved = 0; // real time of the first change not written yet
        engine::RoutineHandle routine;
    };

    engine::Routine SaveOperation(std::string key, double due, double deadline);
    void RunPending(const std::string& key);
    // Writes the store when keys came due this frame.
    void WriteDueSaves();

    std::map<std::string, PendingSave> savingGroup;
    // When the store was first seen with changes nobody has saved (game and real time); below 0 while none.
    double m_storeDirtyAt = -1;
    double m_storeDirtyAtReal = -1;
    // Keys came due this frame and wrote into the store: it goes to the disk at the frame's end.
    bool m_writeAtFrameEnd = false;
    static inline bool s_flushingAll = false;
};

} // namespace Quindle
