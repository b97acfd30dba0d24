// The ads service of a desktop build: units load after a delay and may fail, adverts are a full-screen
// placeholder with a countdown and a close button, and every step is reported as the real service does.
#pragma once

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "sdk/ads/AdsSdk.h"

namespace engine::ui
{
class Text;
}

namespace sdk
{
class StandInScreen;
}

namespace sdk::ads
{

enum class AdFormat
{
    Rewarded,
    Interstitial,
    Banner,
};

// How the next load request of a format ends.
struct LoadScript
{
    bool fill = true;
    double delaySeconds = -1; // below 0: the service's usual delay
    int errorCode = 204;
    std::string message = "No fill";
};

enum class ShowAction
{
    Manual,     // the placeholder waits for the player's close button
    Watch,      // closes itself just after the countdown (rewarded: after the reward)
    CloseEarly, // closes itself after `closeAfterSeconds`, before any reward
    Fail,       // the display fails
};

struct ShowScript
{
    ShowAction action = ShowAction::Manual;
    double closeAfterSeconds = 1;
    int errorCode = -23;
    std::string message = "Display failed";
    bool click = false; // the player taps the advert once it is on screen
};

class LocalAds final : public IAdsSdk
{
public:
    struct Options
    {
        double initSeconds = 0.3;
        double loadSeconds = 1.5;
        double rewardedSeconds = 5;          // countdown before the reward
        double interstitialCloseSeconds = 3; // countdown before the close button works
        double bannerRefreshSeconds = 30;
        double rewardedRevenue = 0.015;
        double interstitialRevenue = 0.008;
        double bannerRevenue = 0.0005;
        bool drawScreens = true; // tests that look only at the reports can leave the screens out
        ShowScript defaultShow;  // when no script is queued
    };

    LocalAds();
    explicit LocalAds(Options options);
    ~LocalAds() override;

    void QueueLoads(AdFormat format, std::vector<LoadScript> scripts);
    void QueueShows(AdFormat format, std::vector<ShowScript> scripts);
    void SetDefaultShow(ShowScript script) { m_options.defaultShow = script; }
    Options& GetOptions() { return m_options; }

    // The advert on screen, if any: the player's buttons, and what tests look at.
    bool IsShowing() const { return m_showing.has_value(); }
    std::optional<AdFormat> ShowingFormat() const;
    double ShowingSeconds() const;
    void PressClose();
    void PressAd();
    bool BannerVisible() const { return m_bannerVisible; }

    int LoadRequests(AdFormat format) const { return m_counts[Index(format)].loads; }
    int Displays(AdFormat format) const { return m_counts[Index(format)].displays; }
    // The key the game gave, as a network would check it.
    const std::string& SdkKey() const { return m_sdkKey; }

    // IAdsSdk
    void SetCallbacks(AdsCallbacks callbacks) override { m_callbacks = std::move(callbacks); }
    void SetSdkKey(const std::string& key) override { m_sdkKey = key; }
    void Initialize() override;
    bool IsInitialized() const override { return m_initialized; }
    void LoadRewarded(const std::string& unit) override { Load(unit, AdFormat::Rewarded); }
    bool IsRewardedReady(const std::string& unit) const override { return IsReady(unit); }
    void ShowRewarded(const std::string& unit, const std::string& placement) override
    {
        Show(unit, AdFormat::Rewarded, placement);
    }
    void LoadInterstitial(const std::string& unit) override { Load(unit, AdFormat::Interstitial); }
    bool IsInterstitialReady(const std::string& unit) const override { return IsReady(unit); }
    void ShowInterstitial(const std::string& unit, const std::string& placement) override
    {
        Show(unit, AdFormat::Interstitial, placement);
    }
    void CreateBanner(const std::string& unit, BannerPosition position, unsigned backgroundArgb) override;
    void SetBannerPlacement(const std::string& unit, const std::string& placement) override;
    void ShowBanner(const std::string& unit) override;
    void HideBanner(const std::string& unit) override;
    float BannerHeightPixels() const override;
    // The strip's height on its stand-in screen, in that screen's 1080 x 1920 reference units.
    static constexpr float BannerHeight = 140;
    void Update(double realSeconds) override;

private:
    enum class UnitState
    {
        Empty,
        Loading,
        Ready,
        Showing,
    };
    struct Unit
    {
        AdFormat format = AdFormat::Rewarded;
        UnitState state = UnitState::Empty;
        double remaining = 0;
        LoadScript script;
        std::string placement;
    };
    struct Showing
    {
        std::string unit;
        AdFormat format = AdFormat::Rewarded;
        std::string placement;
        double elapsed = 0;
        ShowScript script;
        bool rewarded = false;
        bool clicked = false;
        std::unique_ptr<StandInScreen> screen;
        engine::ui::Text* countdown = nullptr;
        engine::ui::Text* closeLabel = nullptr;
    };
    struct Counts
    {
        int loads = 0;
        int displays = 0;
    };

    static int Index(AdFormat f) { return static_cast<int>(f); }
    void Load(const std::string& unit, AdFormat format);
    bool IsReady(const std::string& unit) const;
    void Show(const std::string& unit, AdFormat format, const std::string& placement);
    void Post(std::function<void()> call) { m_due.push_back(std::move(call)); }
    AdInfo Info(const std::string& unit, AdFormat format, const std::string& placement) const;
    void FinishLoad(const std::string& unit, Unit& u);
    void AdvanceShowing(double seconds);
    void Close();
    void BuildScreen(Showing& s);
    void RefreshScreen(Showing& s);
    void SetBannerDrawn(bool drawn);

    Options m_options;
    AdsCallbacks m_callbacks;
    std::string m_sdkKey;
    bool m_initializing = false;
    bool m_initialized = false;
    double m_initRemaining = 0;
    std::map<std::string, Unit> m_units;
    std::deque<LoadScript> m_loadScripts[3];
    std::deque<ShowScript> m_showScripts[3];
    Counts m_counts[3];
    std::deque<std::function<void()>> m_due;
    std::optional<Showing> m_showing;
    std::string m_bannerUnit;
    bool m_bannerVisible = false;
    double m_bannerRefresh = 0;
    std::unique_ptr<StandInScreen> m_bannerScreen;
};

} // namespace sdk::ads
