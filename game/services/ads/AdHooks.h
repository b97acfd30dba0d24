// What the screens around adverts hang on the ads manager: the ad break's end-of-advert action, and the
// main screen's no-ads offer that counts dismissed interstitials. The first two stay slots because the ads
// manager is made on demand, after the screens that hang them may wake; the world's three because the
// services stand below the world they act on.
#pragma once

#include <functional>
#include <string>

namespace Quindle
{

class AdHooks
{
public:
    // The ad break screen's action, told how an interstitial ended; cleared when one starts showing.
    static std::function<void(const std::string& adUnitId, bool success)>& OnCloseAd()
    {
        static std::function<void(const std::string&, bool)> hook;
        return hook;
    }
    // Set by the world's main form while its no-ads offer button exists.
    static std::function<void()>& InterstitialDismissed()
    {
        static std::function<void()> hook;
        return hook;
    }
    // Set by the world while it runs: the player's character stops where it stands.
    static std::function<void()>& StopBossMoving()
    {
        static std::function<void()> hook;
        return hook;
    }
    // Set by the world while it runs: the player's character throws diamonds at himself (a look only).
    static std::function<void()>& ThrowDiamondsAtBoss()
    {
        static std::function<void()> hook;
        return hook;
    }
    // Set by the world while it runs: every worker of every built line gets its advert speed-up.
    static std::function<void()>& SpeedUpWorkers()
    {
        static std::function<void()> hook;
        return hook;
    }
};

} // namespace Quindle
