// The timed-interstitial cycle.
#include "game/services/ads/AdExpManagerV512.h"

#include <memory>

#include "engine/time/Time.h"
#include "framework/ui/UIManager.h"
#include "game/core/GameEntry.h"
#include "game/services/ABTestManager.h"
#include "game/services/ads/AdFormsData.h"
#include "game/services/ads/AdHooks.h"
#include "game/services/ads/CPAdManager.h"
#include "game/ui/UIComponentExtend.h"

namespace Quindle
{

// Runs a countdown in game time that leads to a warning form, then an interstitial, then the next
// countdown. Update() counts m_left down and hands over to OnCycleEnd(), which opens the form or,
// when no advert can be shown, starts a new wait at once. Closing the form asks CPAdManager for
// the advert, whose callback ends in OnAdvertDone(). m_waiting is cleared before each restart,
// because StartInterstitialExpV512() does nothing while it is set.
void AdExpManagerV512::StartInterstitialExpV512()
{
    if (m_waiting || ABTestManager::InterstitialExpV512() == ExpGroup::Default) return;
    m_waiting = true;
    m_left = CycleSeconds;
}

void AdExpManagerV512::ResetStartInterstitialExpV512()
{
    m_waiting = false;
    StartInterstitialExpV512();
}

void AdExpManagerV512::Update()
{
    if (!m_waiting) return;
    m_left -= engine::Time::DeltaTime();
    if (m_left > 0) return;
    m_waiting = false;
    OnCycleEnd();
}

void AdExpManagerV512::OnCycleEnd()
{
    CPAdManager* ads = CPAdManager::Instance();
    if (CPAdManager::isNoAdVip() || CPAdManager::isFreeTryNoAdVip() || !ads ||
        !ads->hasCachedAds(ADType::FullScreen))
    {
        StartInterstitialExpV512();
        return;
    }
    const bool exp2 = ABTestManager::InterstitialExpV512() != ExpGroup::Exp1;
    framework::UIManager* ui = GameEntry::UI();
    if (!ui)
    {
        StartInterstitialExpV512();
        return;
    }
    engine::Ref<AdExpManagerV512> self = this;
    auto data = std::make_shared<UIAdExpV512Data>();
    data->type = exp2 ? UIAdExpV512Data::AdExpV512Type::Exp2 : UIAdExpV512Data::AdExpV512Type::Exp1;
    data->OnCloseAction = [self, exp2]
    {
        CPAdManager::Instance()->showInterstitialAD(AdPlacements::StableInterstitial,
                                                    [self, exp2](const std::string&, bool)
                                                    {
                                                        // The advert may end after this component is gone,
                                                        // so the callback reaches it through the Ref and not
                                                        // through `this`.
                                                        if (AdExpManagerV512* m = self.Get())
                                                            m->OnAdvertDone(exp2);
                                                    });
    };
    UIComponentExtend::OpenUIForm(*ui, UIFormType::UIAdExpV512, framework::UserData(data), true);
}

void AdExpManagerV512::OnAdvertDone(bool exp2)
{
    // A reset may have started a wait since the form opened; clearing it gives the next cycle its
    // full 85 seconds.
    m_waiting = false;
    StartInterstitialExpV512();
    if (exp2 && AdHooks::SpeedUpWorkers()) AdHooks::SpeedUpWorkers()();
}

} // namespace Quindle
