// Play time records: the time spent on the current world stage and the player's total play time, kept in the
// settings store.
#pragma once

#include <optional>

#include "engine/core/Component.h"

namespace Quindle
{

// A component of the world manager that counts on every fixed step while it is active, writing both
// records every few seconds.
class LevelPassTimerHelper : public engine::Component
{
public:
    static constexpr const char* LevelPassTimeRecordKey = "GMData_LevelPassTimeRecord";
    static constexpr const char* LifeTimeRecordKey = "GMData_LifeTimeRecord";

    // Seconds on the current stage, as last written.
    static int LevelPassTimeRecord();
    static void SetLevelPassTimeRecord(int seconds);
    // Total seconds of play.
    static int LifeTimeRecord();
    static void SetLifeTimeRecord(int seconds);
    static int GetPlayerLifeTime() { return LifeTimeRecord(); }

    // The stored stage time, then counts the stage from 0 again (the lift, when the player leaves).
    int GetLevelPassTimeAndReset();
    // Writes the running stage time.
    void RecordTime();

    float timeUpdateRecord = 0;
    float recordFireTime = 0;
    float recordInterTime = 5;

protected:
    void Start() override;
    void FixedUpdate() override;

private:
    std::optional<int> m_written; // the record as this helper last wrote or read it
};

} // namespace Quindle
