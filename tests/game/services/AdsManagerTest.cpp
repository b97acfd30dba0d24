// The ads manager over the local ads service: rewarded adverts that complete, fail or close early, the
// interstitial pacing and no-ads rules, the load retries, and the reports of each step.
#include "ServicesFixture.h"

#include <algorithm>
#include <cctype>

#include "game/core/AssetRoot.h"
#include "game/services/ServicesConfig.h"
#include "game/services/ads/AdHooks.h"

using namespace Quindle;
using namespace services_test;
using sdk::ads::AdFormat;
using sdk::ads::ShowAction;
using sdk::ads::ShowScript;

namespace
{

// Drives the ads manager against the local ads service, which acts out queued scripts in place of
// real adverts. A test starts the services, queues a script for a format, asks the manager for a
// show, and then runs seconds of frames or moves the interval clock forward. The results are read
// on both sides: callbacks, the showing flag and the time scale from the game, display and load
// counts from the service. That pairing tells an advert that was skipped, though its caller was
// told to carry on, from one that was displayed. The success counters and the no-ads flag are
// static, so they are not tied to one manager object.
class Game_Ads : public ServicesTest
{
protected:
    // For tests that need no special start. Those that script a load or set an experiment
    // parameter call StartServices and Init themselves, because both must be in place before Init.
    void Ready() { StartAds(); }

    struct Calls
    {
        // The order matters: the table of cases below fills these fields by position, so {0, 0, 0,
        // 1, -23} means one failure with code -23.
        int shown = 0, close = 0, reward = 0, fail = 0, failCode = 0;
    };
    // The callbacks hold a reference to the caller's counters, so these must live until the advert
    // has ended. The null argument is the one callback that is not counted.
    void ShowRewarded(Calls& calls)
    {
        AdManager().ShowRewardedAD(
            "success_jewels_case_R", [&](const std::string&) { ++calls.shown; }, nullptr,
            [&](const std::string&) { ++calls.close; },
            [&](const std::string&, const sdk::ads::Reward&) { ++calls.reward; },
            [&](const std::string&, int code)
            {
                ++calls.fail;
                calls.failCode = code;
            });
    }
};

} // namespace

TEST_F(Game_Ads, TheNetworkStartsWithTheKeyOfTheServicesSettings)
{
    const std::filesystem::path previous = AssetRoot::Get();
    // The root must point at the shipped assets before the start, because the network gets its key
    // from the settings there.
    AssetRoot::Set(QUINDLE_ASSET_ROOT);
    Ready();
    const std::string key = services->Ads().SdkKey();
    EXPECT_EQ(key, ServicesConfig::GetString(ServicesConfig::AdsSdkKey));
    EXPECT_EQ(key.size(), 86u);
    // The lambda takes unsigned char because isalnum is undefined for negative values, which a
    // plain char may hold.
    EXPECT_TRUE(std::all_of(key.begin(), key.end(),
                            [](unsigned char c) { return std::isalnum(c) || c == '-' || c == '_'; }))
        << key;
    // The root is static state, so it is put back for later tests. The checks above do not end the
    // test when they fail, so this line is still reached.
    AssetRoot::Set(previous);
}

TEST_F(Game_Ads, RewardedAdvertWatchedToTheEndGrantsAndPausesTheGameMeanwhile)
{
    Ready();
    Ads().QueueShows(AdFormat::Rewarded, {ShowScript{ShowAction::Watch}});
    Calls calls;
    ShowRewarded(calls);
    Frames(1);
    EXPECT_EQ(calls.shown, 1);
    EXPECT_TRUE(AdManager().isShowingAds);
    // The advert runs to its end below although the scale is 0, so its length is not measured in
    // scaled game time.
    EXPECT_EQ(engine::Time::TimeScale(), 0);
    EXPECT_EQ(calls.reward, 0);
    Frames(6);
    EXPECT_EQ(calls.reward, 1);
    EXPECT_EQ(calls.close, 1);
    EXPECT_EQ(calls.fail, 0);
    EXPECT_FALSE(AdManager().isShowingAds);
    EXPECT_EQ(engine::Time::TimeScale(), 1);
    // One rewarded advert raises both the rewarded counter and the overall one.
    EXPECT_EQ(CPAdManager::AdRewardSuccessPlayTime(), 1);
    EXPECT_EQ(CPAdManager::AdSuccessPlayTime(), 1);
    // The unit is loaded again for the next offer.
    Frames(2);
    EXPECT_TRUE(AdManager().IsRewardedAdReady());
    int shown = 0;
    // The comparison adds 1 or 0, so only events with this placement's tag are counted.
    for (const auto& e : Events("qdq_ad_shown"))
        shown += e["params"]["ad_tag"] == "success_jewels_case_R";
    EXPECT_EQ(shown, 1);
}

TEST_F(Game_Ads, RewardedAdvertsThatFailOrCloseEarlyGrantNothingAndTheGameGoesOn)
{
    Ready();
    struct Case
    {
        const char* name;
        ShowAction action;
        Calls expected;
    } cases[] = {
        {"closed early", ShowAction::CloseEarly, {1, 1, 0, 0, 0}},
        {"display failed", ShowAction::Fail, {0, 0, 0, 1, -23}},
    };
    for (const Case& c : cases)
    {
        // Gives the unit time to load, after the start in the first round and after the previous
        // advert in the second.
        Frames(3);
        ASSERT_TRUE(AdManager().IsRewardedAdReady()) << c.name;
        ShowScript script{c.action};
        script.closeAfterSeconds = 1;
        Ads().QueueShows(AdFormat::Rewarded, {script});
        Calls calls;
        ShowRewarded(calls);
        // Eight seconds go well past the one-second close. Closing early still reports shown and
        // close, while a failed display reports only the failure.
        Frames(8);
        EXPECT_EQ(calls.shown, c.expected.shown) << c.name;
        EXPECT_EQ(calls.close, c.expected.close) << c.name;
        EXPECT_EQ(calls.reward, 0) << c.name;
        EXPECT_EQ(calls.fail, c.expected.fail) << c.name;
        EXPECT_EQ(calls.failCode, c.expected.failCode) << c.name;
        EXPECT_FALSE(AdManager().isShowingAds) << c.name;
        EXPECT_EQ(engine::Time::TimeScale(), 1) << c.name;
    }
}

// The game's own pause (a dialog's, scale 0.25 here) outlives adverts: neither a failed load nor the end of
// an advert sets the scale back to 1.
TEST_F(Game_Ads, AdvertsPutBackTheTimeScaleThatWasInForce)
{
    StartServices(R"({"ads": {"interstitial": {"loads": ["fail"]}}})");
    AdManager().Init();
    // Set before any frame runs, so the failed load is reported while the scale is already 0.25.
    // That value is exact in a float, which lets the checks compare with plain equality.
    engine::Time::SetTimeScale(0.25f);
    Frames(3);
    EXPECT_EQ(engine::Time::TimeScale(), 0.25f) << "a failed load";
    ASSERT_TRUE(AdManager().IsRewardedAdReady());
    Ads().QueueShows(AdFormat::Rewarded, {ShowScript{ShowAction::Watch}});
    Calls calls;
    ShowRewarded(calls);
    Frames(1);
    EXPECT_EQ(engine::Time::TimeScale(), 0);
    Frames(6);
    EXPECT_EQ(calls.reward, 1);
    EXPECT_EQ(engine::Time::TimeScale(), 0.25f) << "after the advert";
}

TEST_F(Game_Ads, RewardedRequestWithNothingLoadedFailsAtOnceAndAsksForALoad)
{
    StartServices(R"({"ads": {"rewarded": {"loads": ["fail"]}}})");
    AdManager().Init();
    Frames(3);
    ASSERT_FALSE(AdManager().IsRewardedAdReady());
    // Taken just before the request, so load attempts made during the start do not count.
    const int loads = Ads().LoadRequests(AdFormat::Rewarded);
    Calls calls;
    ShowRewarded(calls);
    // No frame has run since the request, so the failure came within the call. Its code, -1,
    // differs from the -23 of an advert that was loaded but failed to display.
    EXPECT_EQ(calls.fail, 1);
    EXPECT_EQ(calls.failCode, -1);
    EXPECT_EQ(calls.reward + calls.close + calls.shown, 0);
    EXPECT_EQ(Ads().LoadRequests(AdFormat::Rewarded), loads + 1);
    const auto fails = Events("qdq_ad_show_fail");
    ASSERT_EQ(fails.size(), 1u);
    EXPECT_EQ(fails[0]["params"]["ad_tag"], "success_jewels_case_R");
}

TEST_F(Game_Ads, InterstitialsWaitTheirIntervalAfterTheStartAndAfterEachAdvert)
{
    Ready();
    AdManager().SetShouldShowInterAds(true);
    int closes = 0;
    bool carryOn = false;
    auto close = [&](const std::string&, bool b)
    {
        ++closes;
        carryOn = b;
    };
    // The start of the service stamped the interval clock.
    StampInterstitialClock();
    // Just under the 60 seconds: the call returns true and runs the close callback at once with
    // true, so the game's flow goes on, yet nothing is displayed.
    ClockForward(59.9);
    EXPECT_TRUE(AdManager().showInterstitialAD("success_elevator_up_F", close));
    EXPECT_EQ(closes, 1);
    EXPECT_TRUE(carryOn);
    EXPECT_EQ(Ads().Displays(AdFormat::Interstitial), 0);
    // 59.9 + 0.6 = 60.5 seconds, now past the interval.
    ClockForward(0.6);
    Ads().QueueShows(AdFormat::Interstitial, {ShowScript{ShowAction::Watch}});
    EXPECT_TRUE(AdManager().showInterstitialAD("success_elevator_up_F", close));
    EXPECT_EQ(Ads().Displays(AdFormat::Interstitial), 1);
    Frames(5);
    EXPECT_EQ(closes, 2);
    EXPECT_EQ(ABTestManager::InterstitialAdSuccessTime(), 1);
    // Right after one the interval starts again; the two placements that skip it show whenever loaded.
    Frames(2);
    EXPECT_TRUE(AdManager().showInterstitialAD("success_elevator_up_F", close));
    EXPECT_EQ(Ads().Displays(AdFormat::Interstitial), 1);
    Ads().QueueShows(AdFormat::Interstitial, {ShowScript{ShowAction::Watch}});
    AdManager().showInterstitialAD(AdPlacements::FreeCashInterstitial, close);
    EXPECT_EQ(Ads().Displays(AdFormat::Interstitial), 2);
}

TEST_F(Game_Ads, TheIntervalShortensWithCompletedInterstitialsAndIs30SecondsAfterARewardedAdvert)
{
    Ready();
    // The pairs sit on both sides of each step: up to 7 completed interstitials wait 60 seconds, 8
    // to 13 wait 55, 14 to 24 wait 50, and 25 waits 45.
    const std::pair<int, int> table[] = {{0, 60}, {7, 60}, {8, 55}, {13, 55}, {14, 50}, {24, 50}, {25, 45}};
    for (const auto& [n, seconds] : table)
    {
        ABTestManager::SetInterstitialAdSuccessTime(n);
        EXPECT_EQ(AdManager().GetInterAdInterval(), seconds) << n;
    }
    // Back to the 60-second step, so the 30 seconds found below can only come from the rewarded
    // advert.
    ABTestManager::SetInterstitialAdSuccessTime(0);
    AdManager().SetShouldShowInterAds(true);
    StampInterstitialClock();
    Ads().QueueShows(AdFormat::Rewarded, {ShowScript{ShowAction::Watch}});
    Calls calls;
    ShowRewarded(calls);
    Frames(7);
    ASSERT_EQ(calls.close, 1);
    Frames(3);
    EXPECT_EQ(AdManager().GetInterAdInterval(), 30);
    // The frames above have moved time on, so the clock is stamped again: 29.9 seconds is too
    // early, 30.1 is enough.
    StampInterstitialClock();
    ClockForward(29.9);
    EXPECT_FALSE(AdManager().checkInterShowLimit());
    ClockForward(0.2);
    EXPECT_TRUE(AdManager().checkInterShowLimit());
}

TEST_F(Game_Ads, NoAdsStopsInterstitialsAndTheBannerButNotRewardedAdverts)
{
    Ready();
    AdManager().SetShouldShowInterAds(true);
    // Twice the longest interval, so pacing cannot be what stops the interstitial.
    ClockForward(120);
    CPAdManager::SetIsNoAdVip(true);
    bool carryOn = false;
    EXPECT_TRUE(AdManager().showInterstitialAD("success_elevator_up_F",
                                               [&](const std::string&, bool b) { carryOn = b; }));
    EXPECT_TRUE(carryOn);
    EXPECT_EQ(Ads().Displays(AdFormat::Interstitial), 0);
    AdManager().showBannerAD("");
    EXPECT_FALSE(Ads().BannerVisible());
    Ads().QueueShows(AdFormat::Rewarded, {ShowScript{ShowAction::Watch}});
    Calls calls;
    ShowRewarded(calls);
    Frames(7);
    EXPECT_EQ(calls.reward, 1);
}

// A full-screen advert of the game's own holds the banner off: a show asked for meanwhile waits, the banner
// comes back with the last release only if it was to show, and never once no-ads is bought.
TEST_F(Game_Ads, AFullScreenAdvertHoldsTheBannerOffUntilItsLastRelease)
{
    Ready();
    AdManager().showBannerAD("");
    ASSERT_TRUE(Ads().BannerVisible());
    // Holds add up: two of them need two releases before the banner returns.
    AdManager().HoldBannerOff();
    AdManager().HoldBannerOff();
    EXPECT_FALSE(Ads().BannerVisible());
    AdManager().showBannerAD("");
    EXPECT_FALSE(Ads().BannerVisible()) << "a new level's show waits for the advert";
    AdManager().ReleaseBanner();
    EXPECT_FALSE(Ads().BannerVisible()) << "one advert still holds it";
    AdManager().ReleaseBanner();
    EXPECT_TRUE(Ads().BannerVisible());
    AdManager().ReleaseBanner();
    EXPECT_TRUE(Ads().BannerVisible()) << "a release without a hold changes nothing";

    // Hidden meanwhile (a level's screen), it stays hidden.
    AdManager().HoldBannerOff();
    // Hiding during a hold cancels the wish to show, so the release has nothing to bring back.
    AdManager().hideBannerAD();
    AdManager().ReleaseBanner();
    EXPECT_FALSE(Ads().BannerVisible());

    // No-ads bought while an advert holds it.
    AdManager().showBannerAD("");
    AdManager().HoldBannerOff();
    // The banner was asked for before the hold, so no-ads alone keeps it hidden at the release.
    CPAdManager::SetIsNoAdVip(true);
    AdManager().ReleaseBanner();
    EXPECT_FALSE(Ads().BannerVisible());
}

TEST_F(Game_Ads, TheTimedInterstitialGroupLetsOnlyItsOwnPlacementThrough)
{
    StartServices();
    // Set between the start and Init, so the group is in place when the manager begins.
    services->Maker().SetParam("param_Interstitial_Exp_v512", "1");
    AdManager().Init();
    Frames(3);
    AdManager().SetShouldShowInterAds(true);
    ClockForward(120);
    bool carryOn = false;
    EXPECT_TRUE(AdManager().showInterstitialAD("success_elevator_up_F",
                                               [&](const std::string&, bool b) { carryOn = b; }));
    EXPECT_TRUE(carryOn);
    EXPECT_EQ(Ads().Displays(AdFormat::Interstitial), 0);
    // A null close callback is accepted here. The display shows that the group blocks by placement
    // and does not switch interstitials off.
    AdManager().showInterstitialAD(AdPlacements::StableInterstitial, nullptr);
    EXPECT_EQ(Ads().Displays(AdFormat::Interstitial), 1);
}

TEST_F(Game_Ads, LoadFailuresRetryWithGrowingWaitsUpToNineTimes)
{
    std::string loads;
    // Twelve scripted failures are more than the ten requests expected, so no load succeeds by
    // running out of script.
    for (int i = 0; i < 12; ++i)
        loads += std::string(i ? "," : "") + "\"fail\"";
    StartServices(R"({"ads": {"loadSeconds": 0, "interstitial": {"loads": [)" + loads + "]}}}");
    AdManager().Init();
    // 2 + 4 + ... + 512 seconds of game time hold the nine timed retries.
    Frames(1100, 0.25);
    // The first request and nine retries. The waits sum to 1022 seconds, within the 1100 run here,
    // and loads take no time of their own because loadSeconds is 0.
    EXPECT_EQ(Ads().LoadRequests(AdFormat::Interstitial), 10);
    Frames(600, 0.25);
    EXPECT_EQ(Ads().LoadRequests(AdFormat::Interstitial), 10);
    EXPECT_EQ(Events("qdq_ad_load_fail").size(), 10u);
}

TEST_F(Game_Ads, HomeLandTimeMovesTheIntervalClockLater)
{
    Ready();
    AdManager().SetShouldShowInterAds(true);
    ClockForward(61);
    EXPECT_TRUE(AdManager().checkInterShowLimit());
    // The 100 seconds push the clock on, so 61 seconds are no longer enough; after 100 more, 161
    // passes 60 + 100.
    AdManager().SetStayHomeLandDuaringTime(100);
    EXPECT_FALSE(AdManager().checkInterShowLimit());
    ClockForward(100);
    EXPECT_TRUE(AdManager().checkInterShowLimit());
}
