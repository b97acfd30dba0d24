// The ads manager.
#include "game/services/ads/CPAdManager.h"

#include <cmath>
#include <cstdio>
#include <random>

#include "engine/core/Log.h"
#include "engine/storage/Preferences.h"
#include "engine/time/Calendar.h"
#include "engine/time/Time.h"
#include "game/core/Constant.h"
#include "game/core/EventManager.h"
#include "game/core/LocalDateTime.h"
#include "game/core/ProxyManager.h"
#include "game/core/TimeTool.h"
#include "game/services/ABTestManager.h"
#include "game/services/PlayerAccount.h"
#include "game/services/ServiceHub.h"
#include "game/services/ServiceText.h"
#include "game/services/ServicesConfig.h"
#include "game/services/ads/AdExpManagerV512.h"
#include "game/services/ads/AdHooks.h"
#include "game/services/analytics/AnalyticsEvents.h"
#include "game/services/analytics/MilestoneEvents.h"
#include "game/services/analytics/TLogHelper.h"

namespace Quindle
{

namespace
{
// Runs rewarded, interstitial and banner adverts over the ads SDK, from loading through showing to
// counting and reporting. initAdManager() ties the SDK's events to the handlers, and the first
// loads start once the SDK is ready. A show request keeps the caller's callbacks and placement in
// members for those handlers to read, so they serve one advert of a kind at a time. Failed loads
// are retried from Update() after growing waits. Flags and counters are stored in Settings(), but
// the interstitial times in Preferences.
constexpr const char* kShouldShowInterAds = "kShouldShowInterAds";
constexpr const char* kNoAdVip = "AD_ISVIP_FLAG";
constexpr const char* kFreeTryNoAdVip = "AD_ISVIP_FreeTry_FLAG";
constexpr const char* kFullVip = "AD_IS_FULL_VIP_FLAG";
constexpr const char* kSkipRewarded = "AD_SKIP_REWARDED_AD_FLAG";
constexpr TextId kNoAdvertText{142};

framework::SettingManager& Settings()
{
    return ProxyManager::Settings();
}

sdk::ads::IAdsSdk* Sdk()
{
    return ServiceHub::Ads();
}

// Builds a random version 4 GUID from two 64-bit draws. The fixed 4 opens the third group, and
// 0x8000 over a 14-bit mask makes the fourth begin with 8, 9, a or b. The text has 36 characters,
// so the 40-byte buffer holds it with its terminator. The generator is shared and has no lock, so
// calls must come from one thread.
std::string NewGuid()
{
    static std::mt19937_64 random{std::random_device{}()};
    const std::uint64_t a = random(), b = random();
    char buf[40];
    std::snprintf(buf, sizeof buf, "%08x-%04x-4%03x-%04x-%012llx", static_cast<unsigned>(a >> 32),
                  static_cast<unsigned>((a >> 16) & 0xffff), static_cast<unsigned>(a & 0xfff),
                  static_cast<unsigned>(0x8000 | ((b >> 48) & 0x3fff)),
                  static_cast<unsigned long long>(b & 0xffffffffffffULL));
    return buf;
}

std::string NowText()
{
    return LocalDateTime::Now().ToString();
}

// Seconds from a stored local time to now; a text that does not parse is the earliest date.
double SecondsSince(const std::string& text)
{
    const std::optional<LocalDateTime> when = LocalDateTime::TryParse(text);
    // With 0 the gap is far longer than an advert interval, so an unreadable time does not hold an
    // interstitial back. The gap is negative when the clock has been set back since the stored
    // time.
    const std::int64_t from = when ? when->Ticks() : 0;
    return static_cast<double>(LocalDateTime::Now().Ticks() - from) / LocalDateTime::TicksPerSecond;
}

std::string RevenueText(double revenue)
{
    // Up to ten decimals, no trailing zeros ("0.##########").
    char buf[48];
    std::snprintf(buf, sizeof buf, "%.10f", revenue);
    std::string s = buf;
    // 0.0123 is printed as 0.0123000000 and trimmed to 0.0123; 10 is trimmed to "10." and then to
    // "10". The loop stops at the point, so zeros before it stay.
    while (!s.empty() && s.back() == '0')
        s.pop_back();
    if (!s.empty() && s.back() == '.') s.pop_back();
    // A tiny negative amount rounds to -0.0000000000 and is trimmed to "-0", which is sent as "0".
    return s.empty() || s == "-0" ? "0" : s;
}
} // namespace

// --- stored flags and counters -------------------------------------------------------------------------

bool CPAdManager::ShouldShowInterAds() const
{
    return Settings().GetBool(kShouldShowInterAds, false);
}

void CPAdManager::SetShouldShowInterAds(bool value)
{
    Settings().SetBool(kShouldShowInterAds, value);
    // showInterstitialAD() tests this copy and not the stored flag, so the two have to change
    // together. Init() fills it from the store.
    m_shouldShowInterAds = value;
}

bool CPAdManager::isNoAdVip()
{
    return Settings().GetBool(kNoAdVip, false);
}

// Turning the flag on sends BecomeVip and hides the banner; turning it off only stores it. The old
// value is not compared, so setting true twice sends the event twice.
void CPAdManager::SetIsNoAdVip(bool value)
{
    Settings().SetBool(kNoAdVip, value);
    if (!value) return;
    EventManager::Instance().NotifyEvent(Constant::Event::BecomeVip, EventArgList::None());
    // Looks for an existing manager first: before one is made there is no shown banner to hide.
    if (HasInstance()) Instance()->hideBannerAD();
}

bool CPAdManager::isFreeTryNoAdVip()
{
    return Settings().GetBool(kFreeTryNoAdVip, false);
}

void CPAdManager::SetIsFreeTryNoAdVip(bool value)
{
    Settings().SetBool(kFreeTryNoAdVip, value);
    if (!value) return;
    EventManager::Instance().NotifyEvent(Constant::Event::BecomeVip, EventArgList::None());
    if (HasInstance()) Instance()->hideBannerAD();
}

bool CPAdManager::isFullVip()
{
    return Settings().GetBool(kFullVip, false);
}

// Moves the no-adverts flag along in both directions. Clearing full VIP therefore clears that flag
// too, however it was set, and granting it sends BecomeVip through SetIsNoAdVip().
void CPAdManager::SetIsFullVip(bool value)
{
    Settings().SetBool(kFullVip, value);
    SetIsNoAdVip(value);
}

namespace
{
// The developer panel's switch: for the running process only, never read from a save.
bool s_skipRewarded = false;
} // namespace

bool CPAdManager::SkipRewardedAds()
{
#ifdef NDEBUG
    return s_skipRewarded;
#else
    return s_skipRewarded;
#endif
}

void CPAdManager::SetSkipRewardedAds(bool value)
{
    s_skipRewarded = value;
}

int CPAdManager::ADPlayingTimeSum()
{
    return Settings().GetInt("GMData_ADPlayingTimeSum", 0);
}
void CPAdManager::SetADPlayingTimeSum(int value)
{
    Settings().SetInt("GMData_ADPlayingTimeSum", value);
}
int CPAdManager::AdSuccessPlayTime()
{
    return Settings().GetInt("GMData_AdSuccessPlayTime", 0);
}
// Storing the count also reports the milestone for it, so callers pass the new total and not the
// step.
void CPAdManager::SetAdSuccessPlayTime(int value)
{
    Settings().SetInt("GMData_AdSuccessPlayTime", value);
    AnalyticsEvents::RecordFirstDayAdImpressionMilestone(value);
}
int CPAdManager::AdInterSuccessPlayTime()
{
    return Settings().GetInt("GMData_AdInterSuccessPlayTime", 0);
}
void CPAdManager::SetAdInterSuccessPlayTime(int value)
{
    Settings().SetInt("GMData_AdInterSuccessPlayTime", value);
    AnalyticsEvents::RecordEarlyDaysAdImpressionMilestone(true);
}
int CPAdManager::AdRewardSuccessPlayTime()
{
    return Settings().GetInt("GMData_AdRewardSuccessPlayTime", 0);
}
void CPAdManager::SetAdRewardSuccessPlayTime(int value)
{
    Settings().SetInt("GMData_AdRewardSuccessPlayTime", value);
    AnalyticsEvents::RecordEarlyDaysAdImpressionMilestone(false);
}
int CPAdManager::NewPlayerSpentDay()
{
    return Settings().GetInt("GMData_NewPlayerSpentDay", 0);
}
void CPAdManager::SetNewPlayerSpentDay(int value)
{
    Settings().SetInt("GMData_NewPlayerSpentDay", value);
}
std::string CPAdManager::RewardADPlayLastDataTimeStr()
{
    return Settings().GetString("Data_RewardADPlayLastDataTimeStr", "");
}
void CPAdManager::SetRewardADPlayLastDataTimeStr(const std::string& value)
{
    Settings().SetString("Data_RewardADPlayLastDataTimeStr", value);
}

// Each interval type keeps its own last-show time, because the key ends in the type's number.
// Renumbering the enum would tie the stored times to other types.
std::string CPAdManager::LastInterstitialKey(InterstitialValType type)
{
    return "LAST_INTERSTITIAL_SHOW_TIME/" + std::to_string(static_cast<int>(type));
}

// An ad unit outside the table gets space 0, and its reports are still sent.
int CPAdManager::mapingTuWithAdUnitId(const std::string& adUnitId)
{
    static const std::map<std::string, int> spaces = {
        {AdPlacements::RewardedAdUnitId, AdPlacements::RewardedAdSpace},
        {AdPlacements::InterstitialAdUnitId, AdPlacements::InterstitialAdSpace},
        {AdPlacements::BannerAdUnitId, AdPlacements::BannerAdSpace}};
    const auto it = spaces.find(adUnitId);
    return it == spaces.end() ? 0 : it->second;
}

bool CPAdManager::ShouldShowBanner(const std::string& type)
{
    return type == "BuyBoostersPopup" || type == "GameOverPopup" || type == "RewardPopup";
}

// Gives milliseconds counted from FromUnixSeconds(0). The callers here subtract two of these
// values to time a load, so a fixed offset in the clock cancels out.
std::int64_t CPAdManager::GetUTCTimestamp()
{
    return LocalDateTime::Now().Ticks() / LocalDateTime::TicksPerMillisecond -
           LocalDateTime::FromUnixSeconds(0).Ticks() / LocalDateTime::TicksPerMillisecond;
}

// --- start-up --------------------------------------------------------------------------------------------

void CPAdManager::Awake()
{
    initAdManager();
}

void CPAdManager::Init()
{
    initAdManager();
    m_shouldShowInterAds = ShouldShowInterAds();
}

// Awake() and Init() both call this, and isInitAdManager lets only the first call that finds an
// SDK through. Without an SDK the flag stays clear, so a later call can try again. The callbacks
// and the key are set before Initialize(), so that no event is lost and the SDK starts with its
// key.
void CPAdManager::initAdManager()
{
    if (isInitAdManager) return;
    sdk::ads::IAdsSdk* ads = Sdk();
    if (!ads) return;
    isInitAdManager = true;
    engine::Ref<CPAdManager> self = this;
    // Wraps a handler so that an event arriving after this manager is destroyed is dropped. It
    // passes on all the event's arguments, so the events whose handlers take fewer, such as the
    // reward, have lambdas of their own.
    auto guard = [self](auto method)
    {
        return [self, method](const auto&... args)
        {
            if (CPAdManager* m = self.Get()) (m->*method)(args...);
        };
    };
    sdk::ads::AdsCallbacks c;
    c.onInitialized = [self]
    {
        if (CPAdManager* m = self.Get()) m->OnSdkInitialized();
    };
    c.onInterstitialLoaded = guard(&CPAdManager::OnInterstitialLoaded);
    c.onInterstitialLoadFailed = guard(&CPAdManager::OnInterstitialLoadFailed);
    c.onInterstitialDisplayed = guard(&CPAdManager::OnInterstitialDisplayed);
    c.onInterstitialClicked = guard(&CPAdManager::OnInterstitialClicked);
    c.onInterstitialHidden = guard(&CPAdManager::OnInterstitialHidden);
    c.onInterstitialDisplayFailed =
        [self](const std::string& unit, const sdk::ads::ErrorInfo& e, const sdk::ads::AdInfo&)
    {
        if (CPAdManager* m = self.Get()) m->OnInterstitialDisplayFailed(unit, e);
    };
    c.onInterstitialRevenuePaid = [](const std::string&, const sdk::ads::AdInfo& info)
    { MilestoneEvents::RecordAdRevenueMilestone(static_cast<float>(info.revenue)); };
    c.onRewardedLoaded = guard(&CPAdManager::OnRewardedLoaded);
    c.onRewardedLoadFailed = guard(&CPAdManager::OnRewardedLoadFailed);
    c.onRewardedDisplayed = guard(&CPAdManager::OnRewardedDisplayed);
    c.onRewardedClicked = guard(&CPAdManager::OnRewardedClicked);
    c.onRewardedHidden = guard(&CPAdManager::OnRewardedHidden);
    c.onRewardedReward =
        [self](const std::string& unit, const sdk::ads::Reward& reward, const sdk::ads::AdInfo&)
    {
        if (CPAdManager* m = self.Get()) m->OnRewardedReward(unit, reward);
    };
    c.onRewardedDisplayFailed =
        [self](const std::string& unit, const sdk::ads::ErrorInfo& e, const sdk::ads::AdInfo&)
    {
        if (CPAdManager* m = self.Get()) m->OnRewardedDisplayFailed(unit, e);
    };
    // Rewarded and banner revenue use the interstitial's lambda, so all three feed the same
    // revenue milestone. The copies must be made before `c` is moved into the SDK.
    c.onRewardedRevenuePaid = c.onInterstitialRevenuePaid;
    c.onBannerLoaded = guard(&CPAdManager::OnBannerLoaded);
    c.onBannerClicked = guard(&CPAdManager::OnBannerClicked);
    c.onBannerLoadFailed = [](const std::string&, const sdk::ads::ErrorInfo&) {};
    c.onBannerRevenuePaid = c.onInterstitialRevenuePaid;
    ads->SetCallbacks(std::move(c));
    ads->SetSdkKey(ServicesConfig::GetString(ServicesConfig::AdsSdkKey));
    ads->Initialize();
}

void CPAdManager::OnSdkInitialized()
{
    m_sdkReady = true;
    PreloadAds();
    // No ordinary interstitial until one full interval after the start.
    saveInterShowTime();
}

void CPAdManager::PreloadAds()
{
    loadRewardedAD(AdPlacements::RewardedAdUnitId);
    loadInterstitialAD(AdPlacements::InterstitialAdUnitId);
    loadBannerAD(sdk::ads::BannerPosition::BottomCenter);
}

// Picks up the load requests and waits that other methods left in fields, and runs the waits down.
// A wait of zero or more is running and a negative one is idle.
void CPAdManager::Update()
{
    if (m_loadInterstitialNextFrame)
    {
        m_loadInterstitialNextFrame = false;
        loadInterstitialAD(AdPlacements::InterstitialAdUnitId);
    }
    // The new delay replaces the countdown and is then cleared, so a further failure restarts the
    // wait and does not add to it.
    if (loadInterstitialAdDelaySeconds > 0)
    {
        m_interstitialRetryLeft = loadInterstitialAdDelaySeconds;
        loadInterstitialAdDelaySeconds = 0;
    }
    if (loadRewardAdDelaySeconds > 0)
    {
        m_rewardedRetryLeft = loadRewardAdDelaySeconds;
        loadRewardAdDelaySeconds = 0;
    }
    // The waits count game time: they stand still while an advert pauses the game.
    const float dt = engine::Time::DeltaTime();
    // The load starts in the one frame that takes the wait below zero. With 0.01 left and a frame
    // of 0.016 seconds it becomes -0.006 and the load is asked for; in the next frame the first
    // test already fails.
    if (m_interstitialRetryLeft >= 0 && (m_interstitialRetryLeft -= dt) < 0)
        loadInterstitialAD(AdPlacements::InterstitialAdUnitId);
    if (m_rewardedRetryLeft >= 0 && (m_rewardedRetryLeft -= dt) < 0)
        loadRewardedAD(AdPlacements::RewardedAdUnitId);
}

// --- loads -----------------------------------------------------------------------------------------------

bool CPAdManager::hasCachedAds(ADType type) const
{
    // Without an SDK nothing counts as cached. The show methods rely on this: after a true answer
    // they use Sdk() without testing it for null.
    sdk::ads::IAdsSdk* ads = Sdk();
    if (!ads) return false;
    if (type == ADType::Reward) return ads->IsRewardedReady(AdPlacements::RewardedAdUnitId);
    if (type == ADType::FullScreen) return ads->IsInterstitialReady(AdPlacements::InterstitialAdUnitId);
    return false;
}

bool CPAdManager::IsRewardedAdReady() const
{
    return hasCachedAds(ADType::Reward);
}

// Does nothing while an advert is ready, so it can be called after any close or failure. The
// search id is renewed before the request is reported, because the fill, shown and click reports
// of this load are sent with the same id.
void CPAdManager::loadRewardedAD(const std::string& adUnitID)
{
    sdk::ads::IAdsSdk* ads = Sdk();
    if (!ads || ads->IsRewardedReady(adUnitID)) return;
    // The main unit has the first search id and any other unit takes the second. Only the main
    // unit's load is timed.
    const bool main = adUnitID == AdPlacements::RewardedAdUnitId;
    std::string& searchId = main ? searchId_reward_1 : searchId_reward_2;
    searchId = NewGuid();
    recordRequest(adUnitID, searchId);
    if (main) reward_requestTime = GetUTCTimestamp();
    ads->LoadRewarded(adUnitID);
}

// Works like the rewarded load, with one search id for interstitials. The request time is taken
// before the SDK is asked, so that OnInterstitialLoaded() can work out the fill time from it.
void CPAdManager::loadInterstitialAD(const std::string& adUnitID)
{
    sdk::ads::IAdsSdk* ads = Sdk();
    if (!ads || ads->IsInterstitialReady(adUnitID)) return;
    searchId_Int = NewGuid();
    int_requestTime = GetUTCTimestamp();
    recordRequest(adUnitID, searchId_Int);
    ads->LoadInterstitial(adUnitID);
}

void CPAdManager::loadBannerAD(sdk::ads::BannerPosition position)
{
    sdk::ads::IAdsSdk* ads = Sdk();
    if (!ads) return;
    gdgRecordRequest(AdPlacements::BannerAdUnitId);
    Ivrel::Instance().GetUsage().recordAdRequest(AdPlacements::BannerAdSpace);
    ads->CreateBanner(AdPlacements::BannerAdUnitId, position, 0x00000000u);
    searchId_banner = NewGuid();
}

void CPAdManager::OnInterstitialLoaded(const std::string& unit, const sdk::ads::AdInfo& info)
{
    const Ivrel::StringMap extras = CreateAdExtras(info);
    Ivrel::Instance().GetUsage().sendSSPFill(mapingTuWithAdUnitId(unit), Ivrel::SspId, searchId_Int, unit,
                                             &extras);
    // A fill ends the run of failures, so the next failed load waits 2 seconds again.
    interstitialRetryAttempt = 0;
    if (int_requestTime > 0)
    {
        // The time is in milliseconds. Clearing the request time below keeps a second fill without
        // a new request from overwriting it.
        int_fillTime = GetUTCTimestamp() - int_requestTime;
        int_requestTime = 0;
    }
    EventManager::Instance().NotifyEvent(Constant::Event::OnAdLoadedEvent,
                                         {static_cast<int>(ADType::FullScreen)});
}

void CPAdManager::OnRewardedLoaded(const std::string& unit, const sdk::ads::AdInfo& info)
{
    const Ivrel::StringMap extras = CreateAdExtras(info);
    const bool main = unit == AdPlacements::RewardedAdUnitId;
    Ivrel::Instance().GetUsage().sendSSPFill(mapingTuWithAdUnitId(unit), Ivrel::SspId,
                                             main ? searchId_reward_1 : searchId_reward_2, unit, &extras);
    if (main && reward_requestTime > 0) reward_fillTime = GetUTCTimestamp() - reward_requestTime;
    rewardedRetryAttempt = 0;
    EventManager::Instance().NotifyEvent(Constant::Event::OnAdLoadedEvent,
                                         {static_cast<int>(ADType::Reward)});
}

void CPAdManager::OnInterstitialLoadFailed(const std::string&, const sdk::ads::ErrorInfo& error)
{
    gdgRecordLoadFail(0, error.ToString());
    ++interstitialRetryAttempt;
    // 2, 4, 8 ... 512 seconds; from the tenth failure in a row on, only a show request asks again.
    if (interstitialRetryAttempt < maxInterstitialRetryAttempt)
        loadInterstitialAdDelaySeconds = static_cast<float>(std::pow(2.0, interstitialRetryAttempt));
    // A failed load pauses nothing, so it resumes nothing either: the game's own pause stays.
    qdq_ad_request_fail(error.message, interstitialRetryAttempt);
}

void CPAdManager::OnRewardedLoadFailed(const std::string&, const sdk::ads::ErrorInfo& error)
{
    gdgRecordLoadFail(1, error.ToString());
    // The count goes up before it is used, so the first failure waits 2 seconds and the third 2^3
    // = 8. Once it reaches the maximum no wait is set, and loading rests until a show request or
    // another handler asks for it.
    ++rewardedRetryAttempt;
    if (rewardedRetryAttempt < maxRewardedRetryAttempt)
        loadRewardAdDelaySeconds = static_cast<float>(std::pow(2.0, rewardedRetryAttempt));
    qdq_ad_request_fail(error.message, rewardedRetryAttempt);
}

// --- rewarded --------------------------------------------------------------------------------------------

void CPAdManager::ShowRewardedAD(const std::string& pm, UnitCallback shownCallBack,
                                 UnitCallback clickCallBack, UnitCallback closeCallBack,
                                 RewardCallback rewardCallBack, FailCallback failCallBack)
{
    // Start of the wait that qdq_ad_shown_time() reports once the advert is on screen.
    ad_respond_time = TimeTool::GetTimeStamp(false);
    if (SkipRewardedAds())
    {
        // The reward is granted at once with an empty unit and a default Reward. Nothing is shown,
        // counted or stored, and the shown and close callbacks do not run.
        if (rewardCallBack) rewardCallBack("", sdk::ads::Reward{});
        return;
    }
    // Makes the interstitial handlers report under the rewarded unit. It stays set until
    // showInterstitialAD() is called without fromReward.
    isShowReward = true;
    SetRewardADPlayLastDataTimeStr(NowText());
    const bool loaded = IsRewardedAdReady();
    recordShouldShow(AdPlacements::RewardedAdUnitId, loaded ? "true" : "false",
                     FillTimeText(AdPlacements::RewardedAdUnitId, loaded));
    gdgRecordShouldShow(AdPlacements::RewardedAdUnitId, pm, loaded ? "true" : "false");
    if (loaded)
    {
        // The callbacks are stored only when an advert is about to show, so a refused request does
        // not replace those of an advert still on screen. They have to be in place before
        // ShowRewarded(), since the handlers read them.
        rewardShowAction = std::move(shownCallBack);
        rewardClickAction = std::move(clickCallBack);
        rewardCloseAction = std::move(closeCallBack);
        rewardRewardedAction = std::move(rewardCallBack);
        rewardShowFailAction = std::move(failCallBack);
        currentShowingPlacementId = pm;
        // Lets GetInterAdInterval() choose the 30-second interval until an interstitial is shown.
        showedRewardedAds = true;
        Sdk()->ShowRewarded(AdPlacements::RewardedAdUnitId, pm);
        MilestoneEvents::RecordRewardedImpressionMilestone();
        return;
    }
    // The reason sent says that no rewarded advert is cached. A load is started for the next
    // request, and the -1 given to the caller marks this case, in which the player has already
    // seen the toast.
    gdgRecordShowFail(pm, "无激励广告缓存");
    loadRewardedAD(AdPlacements::RewardedAdUnitId);
    ServiceText::Toast(kNoAdvertText);
    if (failCallBack) failCallBack(AdPlacements::RewardedAdUnitId, -1);
}

void CPAdManager::PauseForAdvert()
{
    // The scale in force (the game's own pause, a slowed moment) is what the advert's end puts back.
    if (!isShowingAds) m_timeScaleBeforeAdvert = engine::Time::TimeScale();
    // Set only after the test above. A second call during the same advert would otherwise save the
    // scale of 0 set below, and the game would stay frozen after the advert.
    isShowingAds = true;
    // Players in the IsAdPlayContinue() group keep the game running under the advert; the saved
    // scale is still put back at its end.
    if (!ABTestManager::IsAdPlayContinue()) engine::Time::SetTimeScale(0);
    RecordADPlayingTimeSum();
}

void CPAdManager::ResumeAfterAdvert()
{
    isShowingAds = false;
    engine::Time::SetTimeScale(m_timeScaleBeforeAdvert);
}

void CPAdManager::OnRewardedDisplayed(const std::string& unit, const sdk::ads::AdInfo& info)
{
    ++m_rewardedShown;
    qdq_ad_shown_time(currentShowingPlacementId);
    recordShown(unit, unit == AdPlacements::RewardedAdUnitId ? searchId_reward_1 : searchId_reward_2, info);
    gdgRecordShown(unit, currentShowingPlacementId, "", info.networkName);
    // Runs before the pause, so a time scale set by this action is the one saved and put back
    // later.
    if (rewardShowAction) rewardShowAction(unit);
    PauseForAdvert();
}

void CPAdManager::OnRewardedClicked(const std::string& unit, const sdk::ads::AdInfo& info)
{
    recordClick(unit, unit == AdPlacements::RewardedAdUnitId ? searchId_reward_1 : searchId_reward_2, info);
    gdgRecordClick(unit, currentShowingPlacementId, "", info.networkName);
    if (rewardClickAction) rewardClickAction(unit);
}

// The reward is paid on this event and not on the close, so closing an advert that never earned
// its reward grants nothing.
void CPAdManager::OnRewardedReward(const std::string& unit, const sdk::ads::Reward& reward)
{
    ++m_rewardsGranted;
    if (rewardRewardedAction) rewardRewardedAction(unit, reward);
}

void CPAdManager::OnRewardedHidden(const std::string& unit, const sdk::ads::AdInfo&)
{
    if (rewardCloseAction) rewardCloseAction(unit);
    loadRewardedAD(AdPlacements::RewardedAdUnitId);
    isShowingAds = false;
    // Outside this test group a rewarded advert also restarts the interstitial interval, so an
    // ordinary interstitial does not follow it at once.
    if (!ABTestManager::IsInterstitialAdCdGroup()) saveInterShowTime();
    // The close action has already run, so a time scale that it set is overwritten here by the one
    // saved before the advert.
    ResumeAfterAdvert();
    SetAdSuccessPlayTime(AdSuccessPlayTime() + 1);
    SetAdRewardSuccessPlayTime(AdRewardSuccessPlayTime() + 1);
    AddADPlayingTimeSum();
    // Starts the 85-second cycle afresh, so that the timed interstitial does not come right after
    // a rewarded advert. Without an instance there is no cycle to restart.
    if (AdExpManagerV512::HasInstance()) AdExpManagerV512::Instance()->ResetStartInterstitialExpV512();
}

// Reports the failure and passes the SDK's code to the caller, in contrast to the -1 of an empty
// cache. The play counters and the interstitial interval are left alone, since no advert was
// watched.
void CPAdManager::OnRewardedDisplayFailed(const std::string& unit, const sdk::ads::ErrorInfo& error)
{
    gdgRecordShowFail(currentShowingPlacementId, error.ToString());
    qdq_ad_shown_fail(currentShowingPlacementId, error.message, rewardedRetryAttempt);
    ServiceText::Toast(kNoAdvertText);
    if (rewardShowFailAction) rewardShowFailAction(unit, error.code);
    loadRewardedAD(AdPlacements::RewardedAdUnitId);
    ResumeAfterAdvert();
}

// --- interstitials ---------------------------------------------------------------------------------------

bool CPAdManager::showInterstitialAD(const std::string& pm, CloseCallback closeCallBack,
                                     InterstitialValType valType, bool fromReward, CloseCallback)
{
    ad_respond_time = TimeTool::GetTimeStamp(false);
    if (!fromReward) isShowReward = false;
    const bool stable = pm == AdPlacements::StableInterstitial;
    // Outside the Default group the timed cycle takes the place of ordinary interstitials, so only
    // the StableInterstitial placement gets through. The switch and the two no-advert flags stop
    // every placement.
    const bool allowed = (ABTestManager::InterstitialExpV512() == ExpGroup::Default || stable) &&
                         m_shouldShowInterAds && !isNoAdVip() && !isFreeTryNoAdVip();
    bool due = false;
    if (allowed)
    {
        // Has to be set before checkInterShowLimit(), which builds its key from it.
        // saveInterShowTime() uses the same type when the advert closes, so the time lands under
        // the key that was checked.
        currencyValType = valType;
        due = stable || pm == AdPlacements::FreeCashInterstitial || checkInterShowLimit();
    }
    if (!due)
    {
        // An advert that is not due counts as a success: the callback runs at once with true, and
        // the caller goes on as if an advert had ended.
        if (closeCallBack) closeCallBack(AdPlacements::InterstitialAdUnitId, true);
        return true;
    }
    if (hasCachedAds(ADType::FullScreen))
    {
        recordShouldShow(AdPlacements::InterstitialAdUnitId, "true",
                         FillTimeText(AdPlacements::InterstitialAdUnitId, true));
        gdgRecordShouldShow(AdPlacements::InterstitialAdUnitId, pm, "true");
        currentShowingPlacementId = pm;
        interstitialCloseAction = std::move(closeCallBack);
        // Drops a hook left over from an earlier advert. A hook meant for this one must be set
        // after this line and before the advert ends.
        AdHooks::OnCloseAd() = nullptr;
        showedRewardedAds = false;
        Sdk()->ShowInterstitial(AdPlacements::InterstitialAdUnitId, pm);
        MilestoneEvents::RecordInterstitialImpressionMilestone();
        return true;
    }
    // The load is left to the next Update(), and the caller hears false at once. A later request
    // can then find an advert.
    m_loadInterstitialNextFrame = true;
    recordShouldShow(AdPlacements::InterstitialAdUnitId, "false", "");
    gdgRecordShouldShow(AdPlacements::InterstitialAdUnitId, pm, "false");
    gdgRecordShowFail(pm, "无插屏广告填充");
    if (closeCallBack) closeCallBack(AdPlacements::InterstitialAdUnitId, false);
    return false;
}

// Passes when no time is stored yet. The test is strict: with an interval of 60 a gap of exactly
// 60 seconds is still too short.
bool CPAdManager::checkInterShowLimit() const
{
    if (currencyValType == InterstitialValType::ValTypeUnlimit) return true;
    const std::string last = engine::Preferences::GetString(LastInterstitialKey(currencyValType), "");
    if (last.empty()) return true;
    return SecondsSince(last) > GetInterAdInterval();
}

// The result is in seconds. The 30 holds only in the Discrimination1 group and only when the
// advert last shown was a rewarded one.
int CPAdManager::GetInterAdInterval() const
{
    if (showedRewardedAds && ABTestManager::GetAdsIntervalDiscriminationTypeV2() ==
                                 AdsIntervalDiscriminationTypeV2::Discrimination1)
        return 30;
    return ABTestManager::GetAdsIntervalDiscriminationTime();
}

void CPAdManager::saveInterShowTime()
{
    engine::Preferences::SetString(LastInterstitialKey(currencyValType), NowText());
}

// Moves the stored last-show time forward by the given seconds, so that they do not count towards
// the interval. With a last show at 12:00:00 and 40 seconds the stored time becomes 12:00:40, and
// the next interstitial is due 40 seconds later. When there is no readable time to move, the
// seconds stay in the member.
void CPAdManager::SetStayHomeLandDuaringTime(int seconds)
{
    m_stayMyHomeDuaringTime = seconds;
    if (seconds == 0) return;
    const std::string key = LastInterstitialKey(currencyValType);
    const std::string stored = engine::Preferences::GetString(key, "");
    const std::optional<LocalDateTime> when = LocalDateTime::TryParse(stored);
    if (stored.empty() || !when) return;
    engine::Preferences::SetString(key, when->AddSeconds(seconds).ToString());
    m_stayMyHomeDuaringTime = 0;
}

void CPAdManager::OnInterstitialDisplayed(const std::string& unit, const sdk::ads::AdInfo& info)
{
    ++m_interstitialsShown;
    qdq_ad_shown_time(currentShowingPlacementId);
    const std::string tu = std::to_string(mapingTuWithAdUnitId(unit));
    // With isShowReward still set, this interstitial stands in for a rewarded advert and is
    // reported under the rewarded unit and search id. `tu` then carries the space number of the
    // unit really shown.
    if (isShowReward)
    {
        recordShown(AdPlacements::RewardedAdUnitId, searchId_reward_1, info);
        gdgRecordShown(AdPlacements::RewardedAdUnitId, currentShowingPlacementId, tu, info.networkName);
    }
    else
    {
        recordShown(unit, searchId_Int, info);
        gdgRecordShown(unit, currentShowingPlacementId, "", info.networkName);
    }
    PauseForAdvert();
}

void CPAdManager::OnInterstitialClicked(const std::string& unit, const sdk::ads::AdInfo& info)
{
    const std::string tu = std::to_string(mapingTuWithAdUnitId(unit));
    // Chooses the unit by the same rule as the shown report, so that the click is counted under
    // the unit that was reported as shown.
    if (isShowReward)
    {
        recordClick(AdPlacements::RewardedAdUnitId, searchId_reward_1, info);
        gdgRecordClick(AdPlacements::RewardedAdUnitId, currentShowingPlacementId, tu, info.networkName);
    }
    else
    {
        recordClick(unit, searchId_Int, info);
        gdgRecordClick(unit, currentShowingPlacementId, "", info.networkName);
    }
}

void CPAdManager::OnInterstitialHidden(const std::string& unit, const sdk::ads::AdInfo&)
{
    // Does the work of loadInterstitialAD() without its test for a ready advert, so a new load is
    // asked for after every close.
    searchId_Int = NewGuid();
    int_requestTime = GetUTCTimestamp();
    recordRequest(unit, searchId_Int);
    if (sdk::ads::IAdsSdk* ads = Sdk()) ads->LoadInterstitial(unit);
    // The callbacks may start another advert; they are taken before they run.
    CloseCallback close = std::move(interstitialCloseAction);
    interstitialCloseAction = nullptr;
    if (close) close(unit, true);
    // The hook is copied before the call, so it can clear or replace itself without destroying the
    // function that is running.
    if (auto hook = AdHooks::OnCloseAd()) hook(unit, true);
    // The interval therefore counts from the close of the advert and not from its display.
    saveInterShowTime();
    isShowingAds = false;
    if (AdHooks::InterstitialDismissed()) AdHooks::InterstitialDismissed()();
    ResumeAfterAdvert();
    ABTestManager::SetInterstitialAdSuccessTime(ABTestManager::InterstitialAdSuccessTime() + 1);
    SetAdSuccessPlayTime(AdSuccessPlayTime() + 1);
    SetAdInterSuccessPlayTime(AdInterSuccessPlayTime() + 1);
    AddADPlayingTimeSum();
}

void CPAdManager::OnInterstitialDisplayFailed(const std::string& unit, const sdk::ads::ErrorInfo& error)
{
    gdgRecordShowFail(currentShowingPlacementId, error.ToString());
    searchId_Int = NewGuid();
    int_requestTime = GetUTCTimestamp();
    recordRequest(unit, searchId_Int);
    qdq_ad_shown_fail(currentShowingPlacementId, error.message, interstitialRetryAttempt);
    if (sdk::ads::IAdsSdk* ads = Sdk()) ads->LoadInterstitial(unit);
    CloseCallback close = std::move(interstitialCloseAction);
    interstitialCloseAction = nullptr;
    // False tells the caller that no advert was seen. The interval is not restarted and the play
    // counters do not rise.
    if (close) close(unit, false);
    if (auto hook = AdHooks::OnCloseAd()) hook(unit, false);
    // Nothing came on screen, yet the game must not stay paused by a caller that expected an advert.
    if (isShowingAds) ResumeAfterAdvert();
}

// --- banner ----------------------------------------------------------------------------------------------

void CPAdManager::showBannerAD(const std::string& placement_id)
{
    if (isNoAdVip()) return;
    sdk::ads::IAdsSdk* ads = Sdk();
    if (!ads) return;
    m_bannerPlacement = placement_id;
    ads->SetBannerPlacement(AdPlacements::BannerAdUnitId, placement_id);
    recordShouldShow(AdPlacements::BannerAdUnitId, "unknown", "");
    gdgRecordShouldShow(AdPlacements::BannerAdUnitId, placement_id, "unknown");
    // Noted before the holds are tested, so that ReleaseBanner() can show a banner that was asked
    // for during a hold.
    m_bannerWanted = true;
    if (m_bannerHolds > 0) return;
    ads->ShowBanner(AdPlacements::BannerAdUnitId);
}

// Also withdraws the wish for a banner, so a later ReleaseBanner() does not bring it back.
// HoldBannerOff() hides it but leaves the wish in place.
void CPAdManager::hideBannerAD()
{
    m_bannerWanted = false;
    if (sdk::ads::IAdsSdk* ads = Sdk()) ads->HideBanner(AdPlacements::BannerAdUnitId);
}

// Holds are counted, so several screens can keep the banner off at once. After two holds the first
// release takes the count from 2 to 1 and nothing shows; the second takes it to 0 and the banner
// may return.
void CPAdManager::HoldBannerOff()
{
    ++m_bannerHolds;
    if (sdk::ads::IAdsSdk* ads = Sdk()) ads->HideBanner(AdPlacements::BannerAdUnitId);
}

void CPAdManager::ReleaseBanner()
{
    // A release without a hold is ignored; a negative count would let the next hold go uncounted.
    if (m_bannerHolds == 0) return;
    // The no-adverts flag is tested again, because it may have been set while the banner was held
    // off.
    if (--m_bannerHolds > 0 || !m_bannerWanted || isNoAdVip()) return;
    if (sdk::ads::IAdsSdk* ads = Sdk()) ads->ShowBanner(AdPlacements::BannerAdUnitId);
}

// No display event is hooked up for banners, so each load is reported both as a fill and as shown.
// The search id is renewed last: both reports need the current one, and the next load needs its
// own.
void CPAdManager::OnBannerLoaded(const std::string& unit, const sdk::ads::AdInfo& info)
{
    const Ivrel::StringMap extras = CreateAdExtras(info);
    Ivrel::Instance().GetUsage().sendSSPFill(AdPlacements::BannerAdSpace, Ivrel::SspId, searchId_banner, unit,
                                             &extras);
    recordShown(unit, searchId_banner, info);
    gdgRecordShown(unit, m_bannerPlacement, "", info.networkName);
    searchId_banner = NewGuid();
}

void CPAdManager::OnBannerClicked(const std::string& unit, const sdk::ads::AdInfo& info)
{
    recordClick(unit, searchId_banner, info);
    gdgRecordClick(unit, m_bannerPlacement, "", info.networkName);
}

// --- time sums -------------------------------------------------------------------------------------------

void CPAdManager::RecordADPlayingTimeSum()
{
    // Start time for AddADPlayingTimeSum(), which the hidden handlers call when the advert closes.
    LastAdShowDateTime = NowText();
}

void CPAdManager::AddADPlayingTimeSum()
{
    if (LastAdShowDateTime.empty()) return;
    if (!LocalDateTime::TryParse(LastAdShowDateTime)) return;
    // The fraction is cut off, so an advert of 30.8 seconds adds 30. Clearing the start afterwards
    // means that a second call for the same advert adds nothing.
    SetADPlayingTimeSum(ADPlayingTimeSum() + static_cast<int>(SecondsSince(LastAdShowDateTime)));
    LastAdShowDateTime.clear();
}

// --- reports ---------------------------------------------------------------------------------------------

std::string CPAdManager::FillTimeText(const std::string& unit, bool hasCache) const
{
    // The time is in milliseconds. The text is empty when nothing is cached or no load has been
    // timed yet.
    const std::int64_t fill = unit == AdPlacements::RewardedAdUnitId ? reward_fillTime : int_fillTime;
    return hasCache && fill > 0 ? std::to_string(fill) : std::string();
}

Ivrel::StringMap CPAdManager::CreateAdExtras(const sdk::ads::AdInfo& info)
{
    return {{"revenue", RevenueText(info.revenue)},
            {"ad_plat", info.networkName},
            {"ad_placement", info.networkPlacement},
            {"revenue_precision", info.revenuePrecision},
            {"ad_type", AdPlacements::PlatformShortName}};
}

void CPAdManager::AddLevel(EventParams& params) const
{
    // The first loads can end before the proxies are made.
    if (const PlayerAccount& account = PlayerAccount::Get(); account.HasPlayer())
        params.emplace_back("level", std::to_string(account.Level()));
}

// One request goes out as three reports: the usage count, the SSP request and the game's own
// event. Callers renew the search id first, so that each request has its own.
void CPAdManager::recordRequest(const std::string& unit, const std::string& searchId)
{
    const int space = mapingTuWithAdUnitId(unit);
    Ivrel::Instance().GetUsage().recordAdRequest(space);
    Ivrel::Instance().GetUsage().sendSSPRequest(space, Ivrel::SspId, searchId, unit, nullptr);
    gdgRecordRequest(unit);
}

void CPAdManager::recordShouldShow(const std::string& unit, const std::string& hasCache,
                                   const std::string& fillTime)
{
    Ivrel::StringMap values{{"has_cache", hasCache}, {"fill_time", fillTime}};
    if (const PlayerAccount& account = PlayerAccount::Get(); account.HasPlayer())
        values.emplace_back("level", std::to_string(account.Level()));
    Ivrel::Instance().GetUsage().recordADShouldShow(mapingTuWithAdUnitId(unit), values, "eventId");
}

// The revenue and network details go only with the SSP report; the usage report carries just the
// space.
void CPAdManager::recordShown(const std::string& unit, const std::string& searchId,
                              const sdk::ads::AdInfo& info)
{
    const int space = mapingTuWithAdUnitId(unit);
    const Ivrel::StringMap extras = CreateAdExtras(info);
    Ivrel::Instance().GetUsage().recordADShown(space, "eventId", "placementId");
    Ivrel::Instance().GetUsage().sendSSPEd(space, Ivrel::SspId, searchId, unit, &extras);
}

void CPAdManager::recordClick(const std::string& unit, const std::string& searchId,
                              const sdk::ads::AdInfo& info)
{
    const int space = mapingTuWithAdUnitId(unit);
    const Ivrel::StringMap extras = CreateAdExtras(info);
    Ivrel::Instance().GetUsage().recordADClick(space, "eventId", "placementId");
    Ivrel::Instance().GetUsage().sendSSPClick(space, Ivrel::SspId, searchId, unit, &extras);
}

void CPAdManager::gdgRecordRequest(const std::string& unit)
{
    EventParams p{{"ad_space", unit}, {"tu", std::to_string(mapingTuWithAdUnitId(unit))}};
    AddLevel(p);
    TLogHelper::Send("qdq_ad_request", p);
}

void CPAdManager::gdgRecordShouldShow(const std::string& unit, const std::string& placement,
                                      const std::string& hasCache)
{
    EventParams p{{"ad_space", unit},
                  {"ad_tag", placement},
                  {"has_cache", hasCache},
                  {"tu", std::to_string(mapingTuWithAdUnitId(unit))}};
    AddLevel(p);
    TLogHelper::Send("qdq_ad_should_show", p);
}

void CPAdManager::gdgRecordShowFail(const std::string& placement, const std::string& reason)
{
    EventParams p{{"ad_tag", placement}, {"reason", reason}};
    AddLevel(p);
    TLogHelper::Send("qdq_ad_show_fail", p);
}

void CPAdManager::gdgRecordShown(const std::string& unit, const std::string& placement, const std::string& tu,
                                 const std::string& from)
{
    EventParams p{{"ad_space", unit},
                  {"ad_tag", placement},
                  {"tu", tu.empty() ? std::to_string(mapingTuWithAdUnitId(unit)) : tu}};
    AddLevel(p);
    p.emplace_back("ad_from", from);
    TLogHelper::Send("qdq_ad_shown", p);
}

void CPAdManager::gdgRecordClick(const std::string& unit, const std::string& placement, const std::string& tu,
                                 const std::string& from)
{
    EventParams p{{"ad_space", unit},
                  {"ad_tag", placement},
                  {"tu", tu.empty() ? std::to_string(mapingTuWithAdUnitId(unit)) : tu}};
    AddLevel(p);
    p.emplace_back("ad_from", from);
    TLogHelper::Send("qdq_ad_click", p);
}

// `type` tells the formats apart: failed interstitial loads pass 0 and rewarded ones 1.
void CPAdManager::gdgRecordLoadFail(int type, const std::string& reason)
{
    EventParams p{{"type", std::to_string(type)}, {"reason", reason}};
    AddLevel(p);
    TLogHelper::Send("qdq_ad_load_fail", p);
}

// A load belongs to no placement, so ad_tag carries the placement shown last. `type` is "0" for
// the first failure in a row and "1" from the second on.
void CPAdManager::qdq_ad_request_fail(const std::string& reason, int failures)
{
    EventParams p{
        {"ad_tag", currentShowingPlacementId}, {"reason", reason}, {"type", failures > 1 ? "1" : "0"}};
    AddLevel(p);
    TLogHelper::Send("qdq_ad_request_fail", p);
}

// The handlers pass the count of failed loads in a row, not of failed displays. A fill resets that
// count, so a display that fails right after a good load is sent with "0".
void CPAdManager::qdq_ad_shown_fail(const std::string& placement, const std::string& reason, int failures)
{
    EventParams p{{"ad_tag", placement}, {"reason", reason}, {"type", failures > 1 ? "1" : "0"}};
    AddLevel(p);
    TLogHelper::Send("qdq_ad_shown_fail", p);
}

void CPAdManager::qdq_ad_shown_time(const std::string& placement)
{
    // Milliseconds become whole seconds, so 3900 is reported as 3. ad_respond_time was set by the
    // show request, so this is how long the player waited for the advert to appear.
    const std::int64_t seconds = (TimeTool::GetTimeStamp(false) - ad_respond_time) / 1000;
    EventParams p{{"ad_tag", placement}, {"time", std::to_string(seconds)}};
    AddLevel(p);
    TLogHelper::Send("qdq_ad_shown_time", p);
}

} // namespace Quindle
