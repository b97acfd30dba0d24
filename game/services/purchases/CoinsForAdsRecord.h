// How many adverts the player watched for coins in the current half-hour period, and when that period ends;
// kept as one JSON record in the engine's settings store.
#pragma once

#include <optional>
#include <string>

#include "game/core/LocalDateTime.h"
#include "game/core/LockedSingleton.h"

namespace Quindle
{

struct BuyCoinSaveData
{
    int watchADCount = 0;
    // The period's end as a local date-time text of the device's general form.
    std::string nextUpdateTime;

    std::optional<LocalDateTime> NextUpdateTime() const { return LocalDateTime::TryParse(nextUpdateTime); }
    void SetNextUpdateTime(const LocalDateTime& when) { nextUpdateTime = when.ToString(); }
};

class CoinsForAdsRecord : public LockedSingleton<CoinsForAdsRecord>
{
public:
    static constexpr const char* kSaveKey = "BUYCOIN_SAVE_DATA_KEYS";
    static constexpr int ResetMinutes = 30;

    explicit CoinsForAdsRecord(Token) { Load(); }

    // Reads the record once (a first start stores a new one), then moves a period that has ended on.
    void Load();
    // Moves the period's end on by whole periods until it lies ahead, so the ends stay on the grid the first
    // record set, and starts the count again.
    void ApplyReset();
    void Save() const;

    int WatchCount() const { return m_record ? m_record->watchADCount : 0; }
    void CountWatch();
    // Whole minutes until the period ends, never below 0.
    int MinutesToReset() const;

    const std::optional<BuyCoinSaveData>& Record() const { return m_record; }
    // Forgets what was read, so that the next Load reads the store again.
    void ResetForTests();

private:
    std::optional<BuyCoinSaveData> m_record;
    bool m_loaded = false;
};

} // namespace Quindle
