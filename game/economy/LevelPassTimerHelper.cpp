// Play time records.
#include "game/economy/LevelPassTimerHelper.h"

#include "engine/core/Random.h"
#include "engine/time/Time.h"
#include "game/core/ProxyManager.h"
#include "game/economy/EconomyMath.h"

namespace Quindle
{

int LevelPassTimerHelper::LevelPassTimeRecord()
{
    return ProxyManager::Settings().GetInt(LevelPassTimeRecordKey, 0);
}

void LevelPassTimerHelper::SetLevelPassTimeRecord(int seconds)
{
    ProxyManager::Settings().SetInt(LevelPassTimeRecordKey, seconds);
}

int LevelPassTimerHelper::LifeTimeRecord()
{
    return ProxyManager::Settings().GetInt(LifeTimeRecordKey, 0);
}

void LevelPassTimerHelper::SetLifeTimeRecord(int seconds)
{
    ProxyManager::Settings().SetInt(LifeTimeRecordKey, seconds);
}

void LevelPassTimerHelper::Start()
{
    timeUpdateRecord = static_cast<float>(LevelPassTimeRecord());
    m_written = LevelPassTimeRecord();
}

void LevelPassTimerHelper::FixedUpdate()
{
    // Another writer moved the record since this helper last wrote it (the lift starts the next floor from
    // 0): the running count goes on from the stored value at once, or the old floor's time would come back.
    if (const int stored = LevelPassTimeRecord(); m_written && stored != *m_written)
    {
        timeUpdateRecord = static_cast<float>(stored);
        m_written = stored;
    }
    const float dt = engine::Time::FixedDeltaTime();
    timeUpdateRecord += dt;
    recordFireTime += dt;
    if (recordFireTime < recordInterTime) return;
    SetLifeTimeRecord(EconomyMath::AddClamped(LifeTimeRecord(), EconomyMath::FloatWhole(recordFireTime)));
    recordFireTime = 0;
    recordInterTime = static_cast<float>(engine::Random::Range(4, 8));
    RecordTime();
}

void LevelPassTimerHelper::RecordTime()
{
    const int seconds = EconomyMath::FloatWhole(timeUpdateRecord);
    SetLevelPassTimeRecord(seconds);
    m_written = seconds;
}

int LevelPassTimerHelper::GetLevelPassTimeAndReset()
{
    const int seconds = LevelPassTimeRecord();
    SetLevelPassTimeRecord(0);
    timeUpdateRecord = 0;
    m_written = 0;
    return seconds;
}

} // namespace Quindle
