// The adverts and analytics the world asks for, in one place: the services connect the hooks when they
// start; until then requests are logged at debug level and answers are the quiet ones (no advert showing).
#pragma once

#include <functional>
#include <map>
#include <string>

namespace Quindle
{

class WorldServices
{
public:
    using Params = std::map<std::string, std::string>;

    // Analytics: an event name with its parameters.
    static inline std::function<void(const std::string&, const Params&)> RecordHook;
    // Adverts.
    static inline std::function<void(const std::string& placement)> ShowBannerHook;
    static inline std::function<void()> StartInterstitialExpHook;
    static inline std::function<void(const std::string& placement)> ShowInterstitialHook;
    static inline std::function<bool()> IsAdShowingHook;
    static inline std::function<void(bool)> AllowInterstitialHook;

    static void Record(const std::string& name, const Params& params = {});
    static void RecordCoinTransfer(long long value, int source);
    static void ShowBanner(const std::string& placement);
    static void StartInterstitialExp();
    static void ShowInterstitial(const std::string& placement);
    static void AllowInterstitial(bool allow);
    static bool IsAdShowing();
};

} // namespace Quindle
