// Forwarding of the world's advert and analytics requests.
#include "game/world/WorldServices.h"

#include "engine/core/Log.h"

namespace Quindle
{

// Without a hook only the event's name reaches the debug log; the parameters are dropped.
void WorldServices::Record(const std::string& name, const Params& params)
{
    if (RecordHook)
        RecordHook(name, params);
    else
        engine::Log::Debug("analytics: " + name);
}

void WorldServices::RecordCoinTransfer(long long value, int source)
{
    // Params holds text on both sides, so the numbers are written out: 250 from source 3 becomes
    // value "250" and source "3".
    Record("coin_transfer", {{"value", std::to_string(value)}, {"source", std::to_string(source)}});
}

void WorldServices::ShowBanner(const std::string& placement)
{
    if (ShowBannerHook) ShowBannerHook(placement);
}

void WorldServices::StartInterstitialExp()
{
    if (StartInterstitialExpHook) StartInterstitialExpHook();
}

void WorldServices::ShowInterstitial(const std::string& placement)
{
    if (ShowInterstitialHook) ShowInterstitialHook(placement);
}

void WorldServices::AllowInterstitial(bool allow)
{
    if (AllowInterstitialHook) AllowInterstitialHook(allow);
}

bool WorldServices::IsAdShowing()
{
    // The emptiness test comes first because calling an empty std::function throws; with no hook
    // the answer is false.
    return IsAdShowingHook && IsAdShowingHook();
}

} // namespace Quindle
