// The ads mediation service the game shows adverts through: rewarded, interstitial and banner units.
#pragma once

#include <functional>
#include <string>

namespace sdk::ads
{

// What the network tells about an advert that loaded, showed or earned.
struct AdInfo
{
    std::string adUnitId;
    std::string networkName;
    std::string networkPlacement;
    std::string placement;
    std::string revenuePrecision; // "exact", "estimated", "publisher_defined" or "undefined"
    double revenue = 0;           // in dollars; -1 when unknown
};

struct ErrorInfo
{
    int code = 0;
    std::string message;
    // "code 204: No fill" style, for reports that want one line.
    std::string ToString() const { return "code " + std::to_string(code) + ": " + message; }
};

struct Reward
{
    std::string label;
    int amount = 0;
};

enum class BannerPosition
{
    TopCenter,
    BottomCenter,
};

// Every callback runs on the main thread, from the service's Update, never inside the call that caused it.
struct AdsCallbacks
{
    std::function<void()> onInitialized;

    std::function<void(const std::string& unit, const AdInfo&)> onInterstitialLoaded;
    std::function<void(const std::string& unit, const ErrorInfo&)> onInterstitialLoadFailed;
    std::function<void(const std::string& unit, const ErrorInfo&, const AdInfo&)> onInterstitialDisplayFailed;
    std::function<void(const std::string& unit, const AdInfo&)> onInterstitialDisplayed;
    std::function<void(const std::string& unit, const AdInfo&)> onInterstitialClicked;
    std::function<void(const std::string& unit, const AdInfo&)> onInterstitialHidden;
    std::function<void(const std::string& unit, const AdInfo&)> onInterstitialRevenuePaid;

    std::function<void(const std::string& unit, const AdInfo&)> onRewardedLoaded;
    std::function<void(const std::string& unit, const ErrorInfo&)> onRewardedLoadFailed;
    std::function<void(const std::string& unit, const ErrorInfo&, const AdInfo&)> onRewardedDisplayFailed;
    std::function<void(const std::string& unit, const AdInfo&)> onRewardedDisplayed;
    std::function<void(const std::string& unit, const AdInfo&)> onRewardedClicked;
    std::function<void(const std::string& unit, const AdInfo&)> onRewardedHidden;
    std::function<void(const std::string& unit, const Reward&, const AdInfo&)> onRewardedReward;
    std::function<void(const std::string& unit, const AdInfo&)> onRewardedRevenuePaid;

    std::function<void(const std::string& unit, const AdInfo&)> onBannerLoaded;
    std::function<void(const std::string& unit, const ErrorInfo&)> onBannerLoadFailed;
    std::function<void(const std::string& unit, const AdInfo&)> onBannerClicked;
    std::function<void(const std::string& unit, const AdInfo&)> onBannerRevenuePaid;
};

class IAdsSdk
{
public:
    virtual ~IAdsSdk() = default;

    virtual void SetCallbacks(AdsCallbacks callbacks) = 0;
    virtual void SetSdkKey(const std::string& key) = 0;
    // Reports onInitialized once it is ready; until then no unit loads.
    virtual void Initialize() = 0;
    virtual bool IsInitialized() const = 0;

    virtual void LoadRewarded(const std::string& unit) = 0;
    virtual bool IsRewardedReady(const std::string& unit) const = 0;
    virtual void ShowRewarded(const std::string& unit, const std::string& placement) = 0;

    virtual void LoadInterstitial(const std::string& unit) = 0;
    virtual bool IsInterstitialReady(const std::string& unit) const = 0;
    virtual void ShowInterstitial(const std::string& unit, const std::string& placement) = 0;

    // The banner loads itself once created and refreshes while it is shown.
    virtual void CreateBanner(const std::string& unit, BannerPosition position, unsigned backgroundArgb) = 0;
    virtual void SetBannerPlacement(const std::string& unit, const std::string& placement) = 0;
    virtual void ShowBanner(const std::string& unit) = 0;
    virtual void HideBanner(const std::string& unit) = 0;
    // How many pixels at the foot of the screen the banner covers while it shows (0 while it does not), so
    // that the game keeps its controls above it.
    virtual float BannerHeightPixels() const { return 0; }

    // Advances the service by real seconds and delivers what became due (once per frame).
    virtual void Update(double realSeconds) = 0;
};

} // namespace sdk::ads
