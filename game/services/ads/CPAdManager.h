// The one place the game shows adverts through: one rewarded, one interstitial and one banner unit kept
// loaded, the pacing and no-ads rules of interstitials, the game paused while an advert is on screen, the
// caller's callbacks, the stored counters, and a report of every step to the maker's SDK and to analytics.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>

#include "game/core/MonoSingleton.h"
#include "game/services/analytics/TLogHelper.h"
#include "game/services/sdk/Ivrel.h"
#include "sdk/ads/AdsSdk.h"

namespace Quindle
{

// The pacing class of an interstitial request.
enum class InterstitialValType
{
    ValTypeUnlimit = 0,
    ValTypeDefault = 1,
};

namespace AdPlacements
{
// Unit ids and ad space numbers of the mediation network and the maker's SDK.
inline constexpr const char* RewardedAdUnitId = "5f1c9e0a7b3d2e41";
inline constexpr const char* InterstitialAdUnitId = "a3e8c61f0d4b9725";
inline constexpr const char* BannerAdUnitId = "7c20d5e9b81fa436";
inline constexpr int RewardedAdSpace = 3012001;
inline constexpr int InterstitialAdSpace = 3012002;
inline constexpr int BannerAdSpace = 3012003;
inline constexpr const char* PlatformShortName = "max";

// The two placements that the interval rule lets through.
inline constexpr const char* StableInterstitial = "success_stable_90_F";
inline constexpr const char* FreeCashInterstitial = "success_free_cash_F";
// Rewarded placements the services' own screens use.
inline constexpr const char* JewelsShop = "success_jewels_shop_R";
} // namespace AdPlacements

class CPAdManager : public MonoSingleton<CPAdManager>
{
public:
    using UnitCallback = std::function<void(const std::string& adUnitId)>;
    using RewardCallback = std::function<void(const std::string& adUnitId, const sdk::ads::Reward& reward)>;
    using FailCallback = std::function<void(const std::string& adUnitId, int errorCode)>;
    using CloseCallback = std::function<void(const std::string& adUnitId, bool carryOn)>;

    // Copies the stored interstitial switch into its cache. Called once by the preload step.
    void Init();

    bool ShouldShowInterAds() const;
    void SetShouldShowInterAds(bool value);
    static bool isNoAdVip();
    static void SetIsNoAdVip(bool value);
    static bool isFreeTryNoAdVip();
    static void SetIsFreeTryNoAdVip(bool value);
    static bool isFullVip();
    static void SetIsFullVip(bool value);
    // The tester's switch: rewarded adverts are skipped and granted at once. Only a debug build has it.
    static bool SkipRewardedAds();
    static void SetSkipRewardedAds(bool value);

    bool hasCachedAds(ADType type) const;
    bool IsRewardedAdReady() const;

    // A reward is granted only through `rewardCallBack`; a failed or early-closed advert calls fail or close.
    void ShowRewardedAD(const std::string& pm, UnitCallback shownCallBack, UnitCallback clickCallBack,
                        UnitCallback closeCallBack, RewardCallback rewardCallBack, FailCallback failCallBack);
    // False only when an advert was due and none was loaded. The close callback's bool says whether the
    // caller may carry on as after an advert.
    bool showInterstitialAD(const std::string& pm, CloseCallback closeCallBack,
                            InterstitialValType valType = InterstitialValType::ValTypeDefault,
                            bool fromReward = false, CloseCallback closeCallBackAdBreakReward = {});
    void showBannerAD(const std::string& placement_id);
    void hideBannerAD();
    // A full-screen advert of the game's own (the in-house video) covers the whole screen, where the banner
    // would stand over it: the banner goes while one is held off, and comes back after the last release if
    // it was to show (a show asked for meanwhile waits for the release).
    void HoldBannerOff();
    void ReleaseBanner();
    bool BannerHeldOff() const { return m_bannerHolds > 0; }

    void loadRewardedAD(const std::string& adUnitID);
    void loadInterstitialAD(const std::string& adUnitID);
    void loadBannerAD(sdk::ads::BannerPosition position);

    int StayHomeLandDuaringTime() const { return m_stayMyHomeDuaringTime; }
    void SetStayHomeLandDuaringTime(int seconds);

    static int ADPlayingTimeSum();
    static void SetADPlayingTimeSum(int value);
    static int AdSuccessPlayTime();
    static void SetAdSuccessPlayTime(int value);
    static int AdInterSuccessPlayTime();
    static void SetAdInterSuccessPlayTime(int value);
    static int AdRewardSuccessPlayTime();
    static void SetAdRewardSuccessPlayTime(int value);
    static int NewPlayerSpentDay();
    static void SetNewPlayerSpentDay(int value);
    static std::string RewardADPlayLastDataTimeStr();
    static void SetRewardADPlayLastDataTimeStr(const std::string& value);

    bool checkInterShowLimit() const;
    int GetInterAdInterval() const;
    static int mapingTuWithAdUnitId(const std::string& adUnitId);
    static bool ShouldShowBanner(const std::string& type);
    static std::string LastInterstitialKey(InterstitialValType type);

    bool isShowingAds = false;

    // For the run report: what this run showed.
    int RewardedShown() const { return m_rewardedShown; }
    int InterstitialsShown() const { return m_interstitialsShown; }
    int RewardsGranted() const { return m_rewardsGranted; }

protected:
    void Awake() override;
    void Update() override;

private:
    void initAdManager();
    void OnSdkInitialized();
    void PreloadAds();
    void saveInterShowTime();
    void RecordADPlayingTimeSum();
    void AddADPlayingTimeSum();
    void PauseForAdvert();
    void ResumeAfterAdvert();

    // Reports to the maker's SDK.
    void recordRequest(const std::string& unit, const std::string& searchId);
    void recordShouldShow(const std::string& unit, const std::string& hasCache, const std::string& fillTime);
    void recordShown(const std::string& unit, const std::string& searchId, const sdk::ads::AdInfo& info);
    void recordClick(const std::string& unit, const std::string& searchId, const sdk::ads::AdInfo& info);
    // Analytics events.
    void gdgRecordRequest(const std::string& unit);
    void gdgRecordShouldShow(const std::string& unit, const std::string& placement,
                             const std::string& hasCache);
    void gdgRecordShowFail(const std::string& placement, const std::string& reason);
    void gdgRecordShown(const std::string& unit, const std::string& placement, const std::string& tu,
                        const std::string& from);
    void gdgRecordClick(const std::string& unit, const std::string& placement, const std::string& tu,
                        const std::string& from);
    void gdgRecordLoadFail(int type, const std::string& reason);
    void qdq_ad_request_fail(const std::string& reason, int failures);
    void qdq_ad_shown_fail(const std::string& placement, const std::string& reason, int failures);
    void qdq_ad_shown_time(const std::string& placement);
    void AddLevel(EventParams& params) const;
    static Ivrel::StringMap CreateAdExtras(const sdk::ads::AdInfo& info);
    static std::int64_t GetUTCTimestamp();
    std::string FillTimeText(const std::string& unit, bool hasCache) const;

    // Events of the ads service.
    void OnInterstitialLoaded(const std::string& unit, const sdk::ads::AdInfo& info);
    void OnInterstitialLoadFailed(const std::string& unit, const sdk::ads::ErrorInfo& error);
    void OnInterstitialDisplayed(const std::string& unit, const sdk::ads::AdInfo& info);
    void OnInterstitialClicked(const std::string& unit, const sdk::ads::AdInfo& info);
    void OnInterstitialHidden(const std::string& unit, const sdk::ads::AdInfo& info);
    void OnInterstitialDisplayFailed(const std::string& unit, const sdk::ads::ErrorInfo& error);
    void OnRewardedLoaded(const std::string& unit, const sdk::ads::AdInfo& info);
    void OnRewardedLoadFailed(const std::string& unit, const sdk::ads::ErrorInfo& error);
    void OnRewardedDisplayed(const std::string& unit, const sdk::ads::AdInfo& info);
    void OnRewardedClicked(const std::string& unit, const sdk::ads::AdInfo& info);
    void OnRewardedHidden(const std::string& unit, const sdk::ads::AdInfo& info);
    void OnRewardedReward(const std::string& unit, const sdk::ads::Reward& reward);
    void OnRewardedDisplayFailed(const std::string& unit, const sdk::ads::ErrorInfo& error);
    void OnBannerLoaded(const std::string& unit, const sdk::ads::AdInfo& info);
    void OnBannerClicked(const std::string& unit, const sdk::ads::AdInfo& info);

    bool isInitAdManager = false;
    bool m_sdkReady = false;
    int interstitialRetryAttempt = 0;
    int rewardedRetryAttempt = 0;
    static constexpr int maxInterstitialRetryAttempt = 10;
    static constexpr int maxRewardedRetryAttempt = 10;
    float loadInterstitialAdDelaySeconds = 0;
    float loadRewardAdDelaySeconds = 0;
    // Running retry waits, in game time (they stand still while the game is paused).
    float m_interstitialRetryLeft = -1;
    float m_rewardedRetryLeft = -1;
    bool m_loadInterstitialNextFrame = false;

    CloseCallback interstitialCloseAction;
    UnitCallback rewardShowAction;
    UnitCallback rewardClickAction;
    UnitCallback rewardCloseAction;
    RewardCallback rewardRewardedAction;
    FailCallback rewardShowFailAction;

    std::string searchId_Int;
    std::string searchId_reward_1;
    std::string searchId_reward_2;
    std::string searchId_banner;
    std::int64_t int_requestTime = 0;
    std::int64_t reward_requestTime = 0;
    std::int64_t int_fillTime = 0;
    std::int64_t reward_fillTime = 0;
    std::int64_t ad_respond_time = 0;
    bool m_shouldShowInterAds = false;
    bool showedRewardedAds = false;
    bool isShowReward = false;
    std::string LastAdShowDateTime;
    std::string currentShowingPlacementId;
    std::string m_bannerPlacement;
    bool m_bannerWanted = false;
    int m_bannerHolds = 0;
    InterstitialValType currencyValType = InterstitialValType::ValTypeDefault;
    int m_stayMyHomeDuaringTime = 0;
    float m_timeScaleBeforeAdvert = 1;

    int m_rewardedShown = 0;
    int m_interstitialsShown = 0;
    int m_rewardsGranted = 0;
};

} // namespace Quindle
