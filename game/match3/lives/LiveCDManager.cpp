// The lives countdowns and the timed board boosters' countdowns, kept across pauses and restarts.
#include "game/match3/lives/LiveCDManager.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/text/Format.h"
#include "engine/time/Time.h"
#include "framework/localization/LocalizationManager.h"
#include "game/core/Constant.h"
#include "game/core/EventManager.h"
#include "game/core/ProxyManager.h"
#include "game/core/RealTimeManager.h"
#include "game/core/TextId.h"
#include "game/localization/GameText.h"
#include "game/match3/levels/ThreeMatchUserModel.h"
#include "game/match3/levels/ThreeMatchUserProxy.h"
#include "game/match3/model/BoosterInventory.h"
#include "game/match3/model/LiveKeeper.h"
#include "game/match3/model/Match3Settings.h"

namespace Pombrel::Game::Common
{

using Core::Match3Settings;

namespace
{
LiveKeeper* g_keeper = nullptr;
const framework::LocalizationManager* g_localization = nullptr;

constexpr int MaxLives = ThreeMatchUserModel::MAX_LIVE_POINT;
constexpr double TicksPerSecond = 1e7;

// The board boosters the manager counts, in the order it counts and saves them.
constexpr CandyBoosterType kCounted[] = {CandyBoosterType::BoardColorBomb,
                                         CandyBoosterType::BoardHorizontalBomb,
                                         CandyBoosterType::BoardRoundBomb, CandyBoosterType::Step5};

// A stored countdown that is not a number (a damaged store) is taken as missing.
float StoredSeconds(const char* key, float defaultValue)
{
    const float value = Match3Settings::GetFloat(key, defaultValue);
    return std::isfinite(value) ? value : defaultValue;
}

// Decimal ticks; anything else (empty, signs only, trailing text, out of range) is 0.
std::int64_t ParseTicks(const std::string& text)
{
    std::int64_t value = 0;
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, value);
    if (ec != std::errc() || ptr != end) return 0;
    return value;
}
} // namespace

LiveCDManager* LiveCDManager::Instance()
{
    LiveCDManager* manager = MonoSingleton<LiveCDManager>::Instance();
    // Taken back once the manager is stored, so that listeners of the type change can reach it. There is
    // no resume notification at a cold start; without this a restart would drop a running countdown
    // (and granted unlimited lives) and the time spent closed.
    if (manager && !manager->m_restored)
    {
        manager->m_restored = true;
        manager->CheckCountDownData();
    }
    return manager;
}

namespace
{
// The stock and the levels' screens below reach the lives through their port; reaching it makes the manager
// just as asking it here does.
const bool g_served = (LivesPort::Serve([]() -> LivesPort* { return LiveCDManager::Instance(); }), true);
} // namespace

void LiveCDManager::UseLiveKeeper(LiveKeeper* keeper)
{
    g_keeper = keeper;
}

void LiveCDManager::UseLocalization(const framework::LocalizationManager* localization)
{
    g_localization = localization;
}

LiveKeeper* LiveCDManager::Keeper() const
{
    if (g_keeper) return g_keeper;
    return Quindle::ProxyManager::Get<Pombrel::Game::Common::ThreeMatchUserProxy>();
}

int LiveCDManager::LiveCount() const
{
    const LiveKeeper* keeper = Keeper();
    return keeper ? keeper->LiveCount() : MaxLives;
}

void LiveCDManager::AddLive(int count)
{
    if (LiveKeeper* keeper = Keeper()) keeper->AddLive(count);
}

std::string LiveCDManager::CountDown() const
{
    if (countDownType == CDTYPE_NONE)
    {
        const Quindle::TextId full{20055};
        // The game's own text table unless a caller handed over another.
        return g_localization ? g_localization->GetString(full.Key()) : Quindle::GameText::Get(full);
    }
    // Held below a day's worth of years so the whole seconds always fit.
    const double t = std::clamp(static_cast<double>(countDown), 0.0, 1e12);
    const auto whole = static_cast<std::int64_t>(t);
    return engine::Format("{0:00}:{1:00}", whole / 60, whole % 60);
}

void LiveCDManager::SetCountDownType(int type)
{
    countDownType = type;
    Match3Settings::SetInt(kLiveCountingDownType, type);
    Quindle::EventManager::Instance().NotifyEvent(Quindle::Constant::Event::LiveCountDownTypeChangeNotify);
}

void LiveCDManager::ChangeCountDown(int type, float seconds)
{
    countDown = seconds;
    // Stored with the type, so that a restart soon after a change finds the countdown that goes with it
    // rather than one left from an earlier run of that type.
    if (type != CDTYPE_NONE)
    {
        countDownType = type;
        SaveCountDown();
    }
    SetCountDownType(type);
}

void LiveCDManager::StartLifeNotFullCountDown()
{
    if (countDownType != CDTYPE_NONE || LiveCount() >= MaxLives) return;
    ChangeCountDown(CDTYPE_NO_FULL, GetRefillSeconds());
}

void LiveCDManager::StartLifeNotConsumeCountDown(float maxSec)
{
    if (countDownType == CDTYPE_NO_FULL)
    {
        Match3Settings::SetFloat(kLiveNoFullCountDown, countDown);
    }
    else if (countDownType == CDTYPE_NONE)
    {
        Match3Settings::RemoveSetting(kLiveNoFullCountDown);
    }
    // With unlimited lives already running, the refill wait they interrupted stays stored: dropping it
    // would restart that wait from the full period when the unlimited lives end.
    const float seconds = countDownType == CDTYPE_NO_CONSUME ? countDown + maxSec : maxSec;
    ChangeCountDown(CDTYPE_NO_CONSUME, seconds);
    if (LiveKeeper* keeper = Keeper()) keeper->SetReadyToMinusLive(false);
}

void LiveCDManager::ResetNoFullCountDown()
{
    if (countDownType != CDTYPE_NO_FULL) return;
    countDown = GetRefillSeconds();
    SaveCountDown();
}

void LiveCDManager::ClearCountDownCD()
{
    ChangeCountDown(CDTYPE_NONE, 0);
}

void LiveCDManager::EndNoConsumeCountDown()
{
    if (LiveCount() < MaxLives)
        ChangeCountDown(CDTYPE_NO_FULL, StoredSeconds(kLiveNoFullCountDown, GetRefillSeconds()));
    else
        ChangeCountDown(CDTYPE_NONE, 0);
}

int LiveCDManager::GetNoConsumeTime() const
{
    if (Match3Settings::GetInt(kLiveCountingDownType, CDTYPE_NONE) != CDTYPE_NO_CONSUME) return 0;
    const float seconds = StoredSeconds(kLiveNoConsumeCountDown, DefaultNoConsumeSeconds);
    return static_cast<int>(std::clamp(seconds, -2.0e9f, 2.0e9f));
}

float LiveCDManager::GetFullLiveSpan() const
{
    if (countDownType != CDTYPE_NO_FULL) return 0;
    return countDown + GetRefillSeconds() * static_cast<float>(MaxLives - LiveCount() - 1);
}

bool LiveCDManager::CheckIfFullLive(const Quindle::LocalDateTime& time) const
{
    if (countDownType != CDTYPE_NO_FULL) return true;
    const double ahead =
        static_cast<double>(time.Ticks() - Quindle::LocalDateTime::Now().Ticks()) / TicksPerSecond;
    return ahead >= GetFullLiveSpan();
}

void LiveCDManager::CheckThreeMatchGameFail()
{
    LiveKeeper* keeper = Keeper();
    if (!keeper || !keeper->ReadyToMinusLive()) return;
    keeper->AddLive(-1);
    keeper->SetReadyToMinusLive(false);
}

float LiveCDManager::BoardBoosterLeftTime(CandyBoosterType type) const
{
    switch (type)
    {
    case CandyBoosterType::BoardColorBomb:
        return BoardColorBombLeftTime;
    case CandyBoosterType::BoardHorizontalBomb:
        return BoardHorizontalBombLeftTime;
    case CandyBoosterType::BoardRoundBomb:
        return BoardRoundBombLeftTime;
    case CandyBoosterType::Step5:
        return Step5LeftTime;
    default:
        return 0;
    }
}

void LiveCDManager::OnEnable()
{
    Quindle::EventManager::Instance().AddEventListener(
        Quindle::Constant::Event::UserDataLiveChangeNotify,
        Quindle::EventManager::EventDelegate::Bind<&LiveCDManager::OnLiveChanged>(this));
    LoadBoardBoosterTimes();
}

void LiveCDManager::OnDisable()
{
    Quindle::EventManager::Instance().RemoveEventListener(
        Quindle::Constant::Event::UserDataLiveChangeNotify,
        Quindle::EventManager::EventDelegate::Bind<&LiveCDManager::OnLiveChanged>(this));
}

void LiveCDManager::OnLiveChanged(const Quindle::EventArgList& /*args*/)
{
    if (LiveCount() < MaxLives)
        StartLifeNotFullCountDown();
    else if (countDownType == CDTYPE_NO_FULL)
        SetCountDownType(CDTYPE_NONE);
}

void LiveCDManager::Update()
{
    // Time in the background is charged once, from the stored time, when the game resumes; frames that
    // still run meanwhile (a minimised desktop window) must not count it a second time.
    if (const engine::Engine* e = engine::Engine::Current(); e && e->IsApplicationPaused()) return;
    // Wall-clock waits: a slowed or stopped game speed does not stretch them.
    const float dt = engine::Time::UnscaledDeltaTime();

    if (countDownType != CDTYPE_NONE)
    {
        countDown -= dt;
        if (countDown <= 0)
        {
            if (countDownType == CDTYPE_NO_CONSUME)
            {
                EndNoConsumeCountDown();
            }
            else if (countDownType == CDTYPE_NO_FULL)
            {
                SetCountDownType(CDTYPE_NONE);
                AddLive(1);
            }
        }
        saveTimer += dt;
        if (saveTimer >= SaveInterval)
        {
            if (countDownType != CDTYPE_NONE) SaveCountDown();
            saveTimer = 0;
        }
    }

    bool ended = false;
    for (float* left :
         {&BoardColorBombLeftTime, &BoardHorizontalBombLeftTime, &BoardRoundBombLeftTime, &Step5LeftTime})
    {
        if (*left <= 0) continue;
        *left -= dt;
        if (*left <= 0)
        {
            *left = 0;
            ended = true;
        }
    }
    if (ended) SaveBoardBoosterTimes();
}

void LiveCDManager::SaveCountDown()
{
    if (countDownType == CDTYPE_NO_CONSUME)
        Match3Settings::SetFloat(kLiveNoConsumeCountDown, countDown);
    else if (countDownType == CDTYPE_NO_FULL)
        Match3Settings::SetFloat(kLiveNoFullCountDown, countDown);
    else
        return;
    SavePauseTime();
}

void LiveCDManager::SavePauseTime()
{
    Quindle::RealTimeManager::Instance()->GetRealTime(
        [](std::int64_t ticks) { Match3Settings::SetString(kLivePauseTime, std::to_string(ticks)); });
}

void LiveCDManager::SavePausedState()
{
    if (countDownType != CDTYPE_NONE)
    {
        Match3Settings::SetInt(kLiveCountingDownType, countDownType);
        SaveCountDown();
    }
    SaveBoardBoosterTimes();
    // Written to the disk now: the process may be ended while in the background.
    Match3Settings::Save();
}

void LiveCDManager::OnApplicationPause(bool paused)
{
    if (paused)
        SavePausedState();
    else
        CheckCountDownData();
}

void LiveCDManager::OnApplicationQuit()
{
    // A restart then resumes exactly where this run ended.
    SavePausedState();
}

void LiveCDManager::CheckCountDownData()
{
    const int stored = Match3Settings::GetInt(kLiveCountingDownType, CDTYPE_NONE);
    if (stored == CDTYPE_NO_CONSUME || stored == CDTYPE_NO_FULL)
    {
        const float seconds = stored == CDTYPE_NO_CONSUME
                                  ? StoredSeconds(kLiveNoConsumeCountDown, DefaultNoConsumeSeconds)
                                  : StoredSeconds(kLiveNoFullCountDown, GetRefillSeconds());
        const std::int64_t pause = ParseTicks(Match3Settings::GetString(kLivePauseTime, "0"));
        countDown = seconds;
        SetCountDownType(stored);
        if (pause > 0)
        {
            Quindle::RealTimeManager* clock = Quindle::RealTimeManager::Instance();
            clock->CleanCurrentTime();
            const std::int64_t now = clock->GetRealTime();
            if (now != 0 && countDownType != CDTYPE_NONE)
            {
                const double off = static_cast<double>(now - pause) / TicksPerSecond;
                if (off > 0) ApplyOfflineTime(off);
            }
            Match3Settings::RemoveSetting(kLivePauseTime);
        }
        // The charged state is the stored one from now on, so charging it again (a second resume, or a
        // restart before the next periodic save) adds nothing.
        SaveCountDown();
    }
    // Lives below the full count with no wait running (a save from before the waits were kept) start their
    // wait now rather than stay short for ever.
    if (countDownType == CDTYPE_NONE && LiveCount() < MaxLives) StartLifeNotFullCountDown();
    ApplyBoardBoosterOfflineTime();
}

void LiveCDManager::ApplyOfflineTime(double off)
{
    while (off > countDown)
    {
        off -= countDown;
        if (countDownType == CDTYPE_NO_CONSUME)
        {
            EndNoConsumeCountDown();
            if (off <= 0) return;
            continue;
        }
        if (countDownType == CDTYPE_NO_FULL)
        {
            const double refill = GetRefillSeconds();
            const double earned = std::floor(off / refill) + 1;
            const int missing = std::max(0, MaxLives - LiveCount());
            if (earned >= missing)
            {
                SetCountDownType(CDTYPE_NONE);
                AddLive(missing);
            }
            else
            {
                AddLive(static_cast<int>(earned));
                countDown = static_cast<float>(refill - std::fmod(off, refill));
            }
        }
        return;
    }
    countDown = static_cast<float>(countDown - off);
}

void LiveCDManager::LoadBoardBoosterTimes()
{
    BoardColorBombLeftTime = BoosterInventory::GetBoardBoosterLeftTime(CandyBoosterType::BoardColorBomb);
    BoardHorizontalBombLeftTime =
        BoosterInventory::GetBoardBoosterLeftTime(CandyBoosterType::BoardHorizontalBomb);
    BoardRoundBombLeftTime = BoosterInventory::GetBoardBoosterLeftTime(CandyBoosterType::BoardRoundBomb);
    Step5LeftTime = BoosterInventory::GetBoardBoosterLeftTime(CandyBoosterType::Step5);
}

void LiveCDManager::SaveBoardBoosterTimes()
{
    for (const CandyBoosterType type : kCounted)
        BoosterInventory::SaveBoardBoosterLeftTime(type, BoardBoosterLeftTime(type));
    // The times are as they are now: that is the moment from which the next resume or restart charges.
    BoosterInventory::SaveBoardBoosterPauseTime();
}

void LiveCDManager::ApplyBoardBoosterOfflineTime()
{
    const std::int64_t pausedAt = BoosterInventory::GetBoardBoosterPauseTime();
    // Without a stored time nothing is known of the time away; it is not taken as all the time since 1970.
    if (pausedAt > 0)
    {
        const std::int64_t elapsed = BoosterInventory::NowSeconds() - pausedAt;
        if (elapsed > 0)
        {
            for (float* left : {&BoardColorBombLeftTime, &BoardHorizontalBombLeftTime,
                                &BoardRoundBombLeftTime, &Step5LeftTime})
            {
                *left -= static_cast<float>(elapsed);
                if (*left <= 0) *left = 0;
            }
        }
    }
    SaveBoardBoosterTimes();
}

} // namespace Pombrel::Game::Common
