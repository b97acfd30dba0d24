// The daily sign-in's day, countdown, signing and opening by itself.
#include "game/meta/signin/SignInV2Manger.h"

#include <string>

#include <nlohmann/json.hpp>

#include "engine/app/RunReport.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/storage/Preferences.h"
#include "game/core/Constant.h"
#include "game/core/EventManager.h"
#include "game/core/ProxyManager.h"
#include "game/core/TimeTool.h"
#include "game/datatables/DRSignInRewardItem.h"
#include "game/economy/UserProxy.h"
#include "game/meta/signin/SignInV2Dialog.h"
#include "game/ui/UIComponentExtend.h"
#include "game/ui/effects/RewardFlights.h"
#include "game/world/kernel/World.h"
#include "game/world/kernel/WorldSeat.h"

namespace Quindle
{

// Works out from the saved count and the last sign-in time which entry is today's, and keeps a
// countdown once a day has been signed. RefreshData is the centre: Init, a return to the
// foreground and SignIn all run it, and TodaySignInData, CountDown and ShouldAutoShow read what it
// left. SignIn writes through the proxy, refreshes, then sends the event. Two daily counters, one
// of starts and one of openings by itself, gate the dialog.
bool SignInV2Manger::SignedToday(std::int64_t lastSignInTs)
{
    return lastSignInTs != 0 && TimeTool::IsToday(TimeTool::FromTimeStamp(lastSignInTs));
}

void SignInV2Manger::Init()
{
    RefreshData();
    // Counted before ShouldAutoShow is asked, so its comparison with FirstRunOpenCount includes
    // this start.
    m_openApp.AddTodayTimes();
    // A nonzero id means the section is already registered, so a second Init adds no duplicate.
    // The callback captures nothing and looks up the proxy and the manager on each report, so it
    // never holds a stale pointer to either.
    if (!m_reportSection)
        m_reportSection = engine::RunReport::AddSection(
            "signIn",
            []
            {
                nlohmann::json out;
                const SignInV2Proxy* proxy = SignInV2Proxy::Get();
                if (!proxy) return out;
                out["signedDays"] = proxy->Model().SignInDayCount;
                out["lastSignInTs"] = proxy->Model().LastSignInTs;
                nlohmann::json days = nlohmann::json::array();
                for (const SignInV2Data& d : proxy->Model().ListData)
                    days.push_back({{"day", d.Id}, {"signed", d.HasSign}, {"doubled", d.HasDouble}});
                out["days"] = days;
                const SignInV2Manger* m =
                    SignInV2Manger::HasInstance() ? SignInV2Manger::Instance() : nullptr;
                const SignInV2Data* today = m ? m->TodaySignInData() : nullptr;
                out["today"] = today ? today->Id : 0;
                out["countDown"] = m ? m->CountDown() : 0;
                return out;
            });
}

void SignInV2Manger::OnDestroy()
{
    // The countdown's callback captures this, so the timer has to stop before the object goes; the
    // id returns to 0 so that the section counts as unregistered.
    if (m_reportSection) engine::RunReport::RemoveSection(m_reportSection);
    m_reportSection = 0;
    if (m_countDownTimer) m_countDownTimer->Cancel();
}

void SignInV2Manger::OnApplicationPause(bool paused)
{
    if (paused) return;
    // The date may have changed in the background, so today's entry is worked out again before the
    // automatic opening is judged on it.
    RefreshData();
    World* gm = WorldSeat::Standing();
    if (gm && gm->mainform) CheckAutoShowSignDialog();
}

SignInV2Data* SignInV2Manger::TodaySignInData() const
{
    std::vector<SignInV2Data>* list = SignInData();
    // The index is -1 before the first refresh and after the program's end. The pointer returned
    // leads into the proxy's own list, so it is good only while that list isn't rebuilt or
    // resized.
    if (!list || m_todayIndex < 0 || m_todayIndex >= static_cast<int>(list->size())) return nullptr;
    return &(*list)[static_cast<std::size_t>(m_todayIndex)];
}

std::vector<SignInV2Data>* SignInV2Manger::SignInData() const
{
    SignInV2Proxy* proxy = SignInV2Proxy::Get();
    return proxy ? &proxy->Model().ListData : nullptr;
}

int SignInV2Manger::SignInDayCount() const
{
    const SignInV2Proxy* proxy = SignInV2Proxy::Get();
    return proxy ? proxy->Model().SignInDayCount : 0;
}

void SignInV2Manger::RefreshData()
{
    SignInV2Proxy* proxy = SignInV2Proxy::Get();
    if (!proxy) return;
    const SignInV2Model& model = proxy->Model();
    engine::Log::Info("ProxyManager.SignInV2Proxy.Model.LastSignInTs" + std::to_string(model.LastSignInTs));
    const int n = static_cast<int>(model.ListData.size());
    const int c = model.SignInDayCount;
    // SignInDayCount is a count while m_todayIndex is a position. With 3 days signed, the last of
    // them today, the position is 2, the entry just signed; on a later date it is 3, the next to
    // sign. With 7 of 7 signed it stays 6 for the rest of that day and becomes -1 afterwards.
    if (SignedToday(model.LastSignInTs))
    {
        // The day signed today (a count of 0 with a time of today cannot come from play: no entry then).
        if (c - 1 < n && c >= 1)
        {
            engine::Log::Info("ProxyManager.SignInV2Proxy.Model.SignInDayCount" + std::to_string(c - 1));
            m_todayIndex = c - 1;
        }
        // Taken from the clock at each refresh instead of carried on, which corrects whatever the
        // running timer had reached.
        m_countDown = TimeTool::GetNextDayTimeStamp(model.LastSignInTs) - TimeTool::GetNowSeconds();
        engine::Log::Info("CountDown" + std::to_string(m_countDown));
        StartCountDown();
    }
    else if (c >= 0 && c < n)
        m_todayIndex = c;
    else if (c >= n)
        m_todayIndex = -1; // the program has ended
}

void SignInV2Manger::StartCountDown()
{
    // RefreshData can come here many times in a day; two live timers would each take a second off
    // and the countdown would run double.
    if (m_countDownTimer) m_countDownTimer->Cancel();
    m_countDownTimer.reset();
    engine::Engine* engine = engine::Engine::Current();
    if (m_countDown < 1 || !engine) return;
    engine::TimerService::Options options;
    options.looped = true;
    options.realTime = true;
    options.owner = this;
    m_countDownTimer = engine->Timers().Register(
        1,
        [this]
        {
            // One tick a second: from 3 it goes to 2, 1 and 0, and the third tick cancels the
            // timer. Reaching 0 changes no entry; m_todayIndex moves at the next RefreshData.
            --m_countDown;
            if (m_countDown < 1 && m_countDownTimer)
            {
                m_countDownTimer->Cancel();
                m_countDownTimer.reset();
            }
        },
        options);
}

void SignInV2Manger::SignIn()
{
    SignInV2Proxy* proxy = SignInV2Proxy::Get();
    if (!proxy || SignedToday(proxy->Model().LastSignInTs)) return;
    // An ended program signs nothing more: a count past its days would match no entry.
    if (proxy->Model().SignInDayCount >= static_cast<int>(proxy->Model().ListData.size())) return;
    // The new count is also the number of the day being signed: after 2 signed days it is 3, and
    // proxy->SignIn(3) marks the entry whose Id is 3. Missed dates play no part.
    const int count = proxy->Model().SignInDayCount + 1;
    engine::Log::Info("SignInDayCount:" + std::to_string(count));
    proxy->SetSignInDayCount(count);
    proxy->SignIn(count);
    // The time must be stored before RefreshData, which asks SignedToday about it; with the old
    // time it would take the following day as today's. The event goes last, so listeners find the
    // new state.
    proxy->SetLastSignInTs(TimeTool::GetNowSeconds());
    RefreshData();
    EventManager::Instance().NotifyEvent(Constant::Event::EventSignIn, {});
}

bool SignInV2Manger::ShouldAutoShow()
{
    if (m_autoShow.GetTodayTimes() >= 1) return false;
    const int unlocked = engine::Preferences::GetInt(UnlockLv2Line2Key, 0);
    const int opened = m_openApp.GetTodayTimes();
    engine::Log::Info("OpenAppCounter.Count() " + std::to_string(opened));
    // Only the exact count of the first run is held back, and the unlock flag lifts even that; a
    // higher count passes without the flag.
    if (unlocked != 1 && opened == FirstRunOpenCount) return false;
    const SignInV2Data* today = TodaySignInData();
    // With 6 days signed the seventh can still open the dialog; with 7 it can't. An entry signed
    // today already has HasSign set and is refused.
    return today && !today->HasSign && SignInDayCount() <= ProgramDays - 1;
}

bool SignInV2Manger::CheckAutoShowSignDialog()
{
    if (!ShouldAutoShow()) return false;
    const auto open = []
    {
        SignInV2Dialog::Data data;
        data.Source = SignInV2Dialog::SourceAuto;
        return UIComponentExtend::OpenIfBuilt(DialogForm, framework::UserData(data));
    };
    if (!RewardFlights::InTheAir())
    {
        // A failed opening doesn't use up the day's one automatic showing, so a later check may
        // try again.
        if (!open()) return false;
        m_autoShow.AddTodayTimes();
        return true;
    }
    // The icons of a reward just claimed land first: the day's sign-in never opens under them.
    if (!UIComponentExtend::IsBuilt(DialogForm)) return false;
    // Counted when queued, not when the icons land; otherwise a second check in between would
    // queue the dialog again.
    m_autoShow.AddTodayTimes();
    RewardFlights::WhenLanded([open] { open(); }, true);
    return true;
}

bool SignInV2Manger::TodayHasOverSeerReward() const
{
    const SignInV2Data* today = TodaySignInData();
    if (!today) return false;
    // One matching row is enough, wherever it stands among the day's prizes.
    for (const DRSignInRewardItem* row : today->DRSignInRewardItems())
        if (row->RewardType() == static_cast<int>(SignInGiftV2Type::Overseer)) return true;
    return false;
}

bool SignInV2Manger::CanFreeTryOverSeer() const
{
    const UserProxy* user = ProxyManager::Get<UserProxy>();
    return user && user->Level() > 1;
}

} // namespace Quindle
