// The free trials' countdowns and their ends.
#include "game/meta/freetrial/FreeTryTimeManager.h"

#include <charconv>
#include <cmath>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/app/RunReport.h"
#include "engine/core/Log.h"
#include "engine/storage/Preferences.h"
#include "engine/time/Time.h"
#include "game/core/GameClock.h"
#include "game/core/ProxyManager.h"
#include "game/economy/UserProxy.h"
#include "game/world/boosts/Recruitment.h"
#include "game/world/kernel/World.h"
#include "game/world/kernel/WorldSeat.h"

namespace Quindle
{

namespace
{
// Counts down lent skins, vehicles and the overseer, and takes each back when its time is up. Init
// builds the counters from the player's lists and the preferences, Update feeds real frame time to
// Step, and Step ticks the counters and hands those at zero to the Finish methods. As it ticks, a
// counter stores its seconds together with the moment of storing, so that a restart can subtract
// the time away. Skins and transports finish only while a world stands; the overseer's counter
// ends without one.
Recruitment* Office()
{
    World* gm = WorldSeat::Standing();
    return gm ? gm->Registry().Single<Recruitment>() : nullptr;
}

const std::vector<int>& Listed(const std::optional<std::vector<int>>& list)
{
    static const std::vector<int> none;
    // The result points into the argument or at the shared empty list, so the optional handed in
    // must outlive its use.
    return list ? *list : none;
}
} // namespace

// ---- One countdown

FreeTryTimeCounter::FreeTryTimeCounter(std::string cdKey, std::string pauseTimeKey, float updateInterval)
    : m_cdKey(std::move(cdKey)), m_pauseTimeKey(std::move(pauseTimeKey)), m_saveInterval(updateInterval)
{
    m_remaining = engine::Preferences::GetFloat(m_cdKey, 0);
    // A NaN would never compare as zero or less, so the trial would never end; it is read as no
    // time left.
    if (!std::isfinite(m_remaining)) m_remaining = 0;
}

void FreeTryTimeCounter::SetRemainingTime(float seconds)
{
    m_remaining = std::isfinite(seconds) ? seconds : 0;
    engine::Preferences::SetFloat(m_cdKey, m_remaining);
}

std::int64_t FreeTryTimeCounter::TakePauseTimeTicks()
{
    const std::string text = engine::Preferences::GetString(m_pauseTimeKey, "0");
    // Deleted as it is read, so the same absence cannot be taken off twice.
    engine::Preferences::DeleteKey(m_pauseTimeKey);
    std::int64_t ticks = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), ticks);
    // The whole text has to be a number: '123abc' parses as 123 but stops short of the end and
    // gives 0.
    if (error != std::errc() || end != text.data() + text.size())
    {
        engine::Log::Warning("The free trial's stored moment '" + m_pauseTimeKey + "' = '" + text +
                             "' is not a number: no time away is taken off");
        return 0;
    }
    return ticks;
}

void FreeTryTimeCounter::StoreMoment()
{
    // Written as text, since a float could not hold every digit of a tick count.
    engine::Preferences::SetString(m_pauseTimeKey, std::to_string(GameClock::NowUtcTicks()));
}

void FreeTryTimeCounter::ApplyPausedTime()
{
    // Taken even when the run's own clock is used below, so that the stored moment does not linger
    // and count again.
    const std::int64_t stamp = TakePauseTimeTicks();
    double away = 0;
    if (m_pausedAt)
        away = GameClock::RunSeconds() - *m_pausedAt; // paused within this run: the clock that runs forward
    else if (stamp >= 1)
        away = GameClock::RunDownSince(stamp);
    m_pausedAt.reset();
    if (away <= 0) return;
    // With 100 seconds left and a pause from run second 50 to 80, 70 remain; an absence of 500
    // leaves 0, not a negative time.
    m_remaining = static_cast<float>(std::max(0.0, static_cast<double>(m_remaining) - away));
}

void FreeTryTimeCounter::Restore()
{
    ApplyPausedTime();
}

void FreeTryTimeCounter::OnPause(bool pause)
{
    if (pause)
    {
        StoreMoment();
        // The stored moment serves if the game is closed while paused, this one if it resumes in
        // the same run.
        m_pausedAt = GameClock::RunSeconds();
        return;
    }
    ApplyPausedTime();
    // Back in the frame loop: the store below keeps the stored moment fresh again.
    if (m_remaining > 0) StoreMoment();
}

void FreeTryTimeCounter::Tick(float deltaSeconds)
{
    if (m_remaining <= 0) return;
    m_remaining = std::max(m_remaining - deltaSeconds, 0.0f);
    m_saveTimer += deltaSeconds;
    if (m_saveTimer < m_saveInterval) return;
    // The seconds and the moment go out together, because a restart subtracts the time since that
    // moment from those seconds.
    engine::Preferences::SetFloat(m_cdKey, m_remaining);
    StoreMoment();
    m_saveTimer = 0;
}

// ---- The manager

std::string FreeTryTimeManager::SkinCdKey(int id)
{
    // Id 7 gives '7_skin_free_try_cd_key'. A stored trial is found again by this text, so changing
    // it loses the time left.
    return std::to_string(id) + "_skin_free_try_cd_key";
}
std::string FreeTryTimeManager::SkinPauseTimeKey(int id)
{
    return std::to_string(id) + "_skin_free_try_pause_time_key";
}
std::string FreeTryTimeManager::TransportCdKey(int id)
{
    return std::to_string(id) + "_transport_free_try_cd_key";
}
std::string FreeTryTimeManager::TransportPauseTimeKey(int id)
{
    return std::to_string(id) + "_transport_free_try_pause_time_key";
}

void FreeTryTimeManager::Init()
{
    // Starts from empty maps, so a repeated call rebuilds the counters from what is stored.
    m_skins.clear();
    m_transports.clear();
    const UserProxy* user = ProxyManager::Get<UserProxy>();
    if (user)
    {
        for (int id : Listed(user->userModel().FreeTrySkins))
        {
            auto counter = std::make_unique<FreeTryTimeCounter>(SkinCdKey(id), SkinPauseTimeKey(id),
                                                                FreeTryTimeCounter::DefaultSaveInterval);
            counter->Restore();
            m_skins[id] = std::move(counter);
        }
        const std::vector<int>& transports = Listed(user->userModel().FreeTryTransports);
        engine::Log::Info("FreeTryTimeManager-init" + std::to_string(transports.size()));
        for (int id : transports)
        {
            auto counter = std::make_unique<FreeTryTimeCounter>(TransportCdKey(id), TransportPauseTimeKey(id),
                                                                FreeTryTimeCounter::DefaultSaveInterval);
            counter->Restore();
            m_transports[id] = std::move(counter);
        }
    }
    // Made even with no time stored; at 0 seconds the next Step finishes it and m_overseer is
    // empty again.
    m_overseer = std::make_unique<FreeTryTimeCounter>(OverseerCdKey, OverseerPauseKey,
                                                      FreeTryTimeCounter::DefaultSaveInterval);
    m_overseer->Restore();
    // One section however often Init runs. The report looks the manager up when it is asked for,
    // so it holds no pointer to this object.
    if (!m_reportSection)
        m_reportSection = engine::RunReport::AddSection(
            "trials",
            []
            {
                nlohmann::json out;
                FreeTryTimeManager* m =
                    FreeTryTimeManager::HasInstance() ? FreeTryTimeManager::Instance() : nullptr;
                out["overseerSeconds"] = m ? std::floor(m->OverseerSecondsLeft()) : 0;
                nlohmann::json skins = nlohmann::json::object(), transports = nlohmann::json::object();
                if (m)
                {
                    for (const auto& [id, c] : m->m_skins)
                        skins[std::to_string(id)] = std::floor(c->RemainingTime());
                    for (const auto& [id, c] : m->m_transports)
                        transports[std::to_string(id)] = std::floor(c->RemainingTime());
                }
                out["skins"] = skins;
                out["transports"] = transports;
                return out;
            });
}

void FreeTryTimeManager::OnDestroy()
{
    if (m_reportSection) engine::RunReport::RemoveSection(m_reportSection);
    m_reportSection = 0;
}

void FreeTryTimeManager::AddOverSeerFreeTryTime(int duration)
{
    // The counter is gone once a trial has finished, and absent before Init, so it may have to be
    // made here.
    if (!m_overseer)
    {
        m_overseer = std::make_unique<FreeTryTimeCounter>(OverseerCdKey, OverseerPauseKey,
                                                          FreeTryTimeCounter::DefaultSaveInterval);
        m_overseer->Restore();
    }
    // Adds to what is left: 30 seconds and a duration of 60 make 90, stored at once.
    m_overseer->SetRemainingTime(std::max(0.0f, m_overseer->RemainingTime()) + static_cast<float>(duration));
}

bool FreeTryTimeManager::HasFreeTrySkin(int id) const
{
    // Asks for the stored key, not for a running counter; a key whose value is 0 also counts.
    return engine::Preferences::HasKey(SkinCdKey(id));
}

bool FreeTryTimeManager::HasFreeTryTransport(int id) const
{
    return engine::Preferences::HasKey(TransportCdKey(id));
}

int FreeTryTimeManager::FreeTrySkin() const
{
    const UserProxy* user = ProxyManager::Get<UserProxy>();
    const std::vector<int>& list = user ? Listed(user->userModel().FreeTrySkins) : Listed(std::nullopt);
    return list.empty() ? -1 : list.front();
}

int FreeTryTimeManager::FreeTryTransport() const
{
    const UserProxy* user = ProxyManager::Get<UserProxy>();
    const std::vector<int>& list = user ? Listed(user->userModel().FreeTryTransports) : Listed(std::nullopt);
    return list.empty() ? -1 : list.front();
}

FreeTryTimeCounter* FreeTryTimeManager::SkinTimeCounter(int skinId)
{
    const auto it = m_skins.find(skinId);
    // The map owns the counter, so the pointer ends with the trial; fetch it anew rather than keep
    // it across a Step.
    return it == m_skins.end() ? nullptr : it->second.get();
}

FreeTryTimeCounter* FreeTryTimeManager::TransportTimeCounter(int transport)
{
    const auto it = m_transports.find(transport);
    return it == m_transports.end() ? nullptr : it->second.get();
}

void FreeTryTimeManager::EndFreeTrySKin(int skinID)
{
    if (FreeTryTimeCounter* c = SkinTimeCounter(skinID)) FinishSkinTrial(skinID, *c);
}

void FreeTryTimeManager::EndFreeTryTransportation(int id)
{
    if (FreeTryTimeCounter* c = TransportTimeCounter(id)) FinishTransportTrial(id, *c);
}

void FreeTryTimeManager::FinishSkinTrial(int id, FreeTryTimeCounter& counter)
{
    // Changing the worn skin needs the world: in a level or while loading the trial waits for it.
    UserProxy* user = ProxyManager::Get<UserProxy>();
    // Returning here leaves the entry in the map; once its time is at zero, Step tries again every
    // frame.
    if (!WorldSeat::Standing() || !user) return;
    user->RemoveSkin(id);
    user->UseSkin(0);
    counter.SetRemainingTime(0);
    // Init builds counters from this list, so the trial would be set up again at the next start if
    // the id stayed.
    user->RemoveFreeTrySkin(id);
    m_skins.erase(id); // the counter goes last: it was in use above
}

void FreeTryTimeManager::FinishTransportTrial(int id, FreeTryTimeCounter& counter)
{
    UserProxy* user = ProxyManager::Get<UserProxy>();
    if (!WorldSeat::Standing() || !user) return;
    user->RemoveTransportation(id);
    user->UseTransportation(0);
    counter.SetRemainingTime(0);
    user->RemoveFreeTryTransportation(id);
    m_transports.erase(id);
}

void FreeTryTimeManager::FinishOverseerTrial()
{
    // Stores the zero before the counter is dropped; the last periodic store may still hold a
    // little time that a restart would pick up.
    if (m_overseer) m_overseer->SetRemainingTime(0);
    m_overseer.reset();
    if (Recruitment* office = Office()) office->RecycleLatestSignInOverseer();
}

void FreeTryTimeManager::Step(float deltaSeconds)
{
    // Through copies of the keys: finishing a trial takes its entry out.
    std::vector<int> ids;
    for (const auto& [id, c] : m_skins)
        ids.push_back(id);
    // Each id is looked up again, since its counter may be gone by the time its turn comes.
    for (int id : ids)
        if (FreeTryTimeCounter* c = SkinTimeCounter(id))
        {
            c->Tick(deltaSeconds);
            if (c->RemainingTime() <= 0) FinishSkinTrial(id, *c);
        }
    ids.clear();
    for (const auto& [id, c] : m_transports)
        ids.push_back(id);
    for (int id : ids)
        if (FreeTryTimeCounter* c = TransportTimeCounter(id))
        {
            c->Tick(deltaSeconds);
            if (c->RemainingTime() <= 0) FinishTransportTrial(id, *c);
        }
    if (m_overseer)
    {
        m_overseer->Tick(deltaSeconds);
        if (m_overseer->RemainingTime() <= 0) FinishOverseerTrial();
    }
}

void FreeTryTimeManager::Update()
{
    // Real seconds: a slowed or stopped game clock does not stretch a lent thing's time.
    Step(engine::Time::UnscaledDeltaTime());
}

void FreeTryTimeManager::OnApplicationPause(bool paused)
{
    for (auto& [id, c] : m_skins)
        c->OnPause(paused);
    for (auto& [id, c] : m_transports)
        c->OnPause(paused);
    if (m_overseer) m_overseer->OnPause(paused);
}

} // namespace Quindle
