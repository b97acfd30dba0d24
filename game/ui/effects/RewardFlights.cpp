// Waiting for the reward flights to land.
#include "game/ui/effects/RewardFlights.h"

#include <memory>

#include "game/core/CoroutineHelper.h"
#include "game/ui/effects/CurrencyFlyEffect.h"
#include "game/ui/widgets/TrailEffectUI.h"

namespace Quindle
{

namespace
{
void Poll(std::shared_ptr<std::function<void()>> action, float waited)
{
    if (!RewardFlights::InTheAir() || waited >= RewardFlights::MaxWaitSeconds)
    {
        if (*action) (*action)();
        return;
    }
    CoroutineHelper::Instance()->DoActionDelay(RewardFlights::PollSeconds, [action, waited]
                                               { Poll(action, waited + RewardFlights::PollSeconds); });
}
} // namespace

bool RewardFlights::InTheAir()
{
    if (CurrencyFlyEffect::HasInstance() && CurrencyFlyEffect::Instance()->Flying() > 0) return true;
    return TrailEffectUI::HasInstance() && TrailEffectUI::Instance()->Flying() > 0;
}

void RewardFlights::WhenLanded(std::function<void()> action)
{
    Poll(std::make_shared<std::function<void()>>(std::move(action)), 0);
}

} // namespace Quindle
