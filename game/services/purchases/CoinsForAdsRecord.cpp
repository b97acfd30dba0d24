// The coins-for-ads record and its storage.
#include "game/services/purchases/CoinsForAdsRecord.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/formats/Json.h"
#include "engine/storage/Preferences.h"

namespace Quindle
{

namespace
{
constexpr std::int64_t PeriodTicks = CoinsForAdsRecord::ResetMinutes * LocalDateTime::TicksPerMinute;

BuyCoinSaveData NewRecord()
{
    BuyCoinSaveData record;
    record.SetNextUpdateTime(LocalDateTime::Now().AddTicks(PeriodTicks));
    return record;
}
} // namespace

void CoinsForAdsRecord::Load()
{
    if (m_loaded) return;
    const std::string text = engine::Preferences::GetString(kSaveKey, "");
    if (text.empty())
    {
        m_record = NewRecord();
        Save();
    }
    else
    {
        const nlohmann::json j = engine::Json::Parse(text, "the coins-for-adverts record")
                                     .value_or(nlohmann::json::value_t::discarded);
        BuyCoinSaveData record;
        const bool ok = j.is_object() && j.value("watchADCount", nlohmann::json()).is_number_integer() &&
                        j.value("nextUpdateTime", nlohmann::json()).is_string();
        if (ok)
        {
            record.watchADCount = j["watchADCount"].get<int>();
            record.nextUpdateTime = j["nextUpdateTime"].get<std::string>();
        }
        if (!ok || !record.NextUpdateTime())
        {
            // A damaged record starts a fresh period rather than block the offer for good.
            engine::Log::Error(std::string("The coins-for-ads record under '") + kSaveKey +
                               "' cannot be read; a new period starts: " + text);
            record = NewRecord();
            m_record = record;
            Save();
        }
        m_record = record;
    }
    ApplyReset();
    m_loaded = true;
}

void CoinsForAdsRecord::ApplyReset()
{
    if (!m_record) return;
    const std::optional<LocalDateTime> end = m_record->NextUpdateTime();
    const LocalDateTime now = LocalDateTime::Now();
    if (end && *end > now) return;
    LocalDateTime next = end ? *end : now;
    // Whole periods in one step, so that a record from long ago does not loop per period.
    const std::int64_t behind = now.Ticks() - next.Ticks();
    next = next.AddTicks((behind / PeriodTicks + 1) * PeriodTicks);
    m_record->SetNextUpdateTime(next);
    m_record->watchADCount = 0;
    Save();
}

void CoinsForAdsRecord::Save() const
{
    if (!m_record) return;
    const nlohmann::ordered_json j = {{"watchADCount", m_record->watchADCount},
                                      {"nextUpdateTime", m_record->nextUpdateTime}};
    engine::Preferences::SetString(kSaveKey, j.dump());
    engine::Preferences::Save();
}

void CoinsForAdsRecord::CountWatch()
{
    if (!m_record) return;
    ++m_record->watchADCount;
    Save();
}

int CoinsForAdsRecord::MinutesToReset() const
{
    if (!m_record) return 0;
    const std::optional<LocalDateTime> end = m_record->NextUpdateTime();
    if (!end) return 0;
    const std::int64_t ticks = end->Ticks() - LocalDateTime::Now().Ticks();
    return ticks > 0 ? static_cast<int>(ticks / LocalDateTime::TicksPerMinute) : 0;
}

void CoinsForAdsRecord::ResetForTests()
{
    m_record.reset();
    m_loaded = false;
}

} // namespace Quindle
