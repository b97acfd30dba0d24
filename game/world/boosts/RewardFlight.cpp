// Crediting the boosts' rewards as their icons' flight starts.
#include "game/world/boosts/RewardFlight.h"

#include "engine/text/Decimal.h"
#include "game/core/DataSavingHelper.h"
#include "game/core/ProxyManager.h"
#include "game/economy/UserProxy.h"
#include "game/ui/effects/CurrencyFlyEffect.h"

namespace Quindle
{

void RewardFlight::AddCash(std::int64_t amount, CoinTransferType source)
{
    ItemProxy* items = ProxyManager::GetItemProxy();
    if (!items || amount <= 0) return;
    const int count = static_cast<int>(std::min<std::int64_t>(amount, INT32_MAX));
    items->AddItem(ItemProxy::CashId, count, source, engine::Decimal(amount));
    if (DataSavingHelper::HasInstance()) DataSavingHelper::Instance()->FlushAll();
}

void RewardFlight::Cash(engine::Transform* from, std::int64_t amount, CoinTransferType source)
{
    // Credited (and saved) now: a flight cut short, a closed form or a missing icon never loses it; the
    // counter counts it up as the icons land.
    CurrencyFlyEffect::Instance()->FlyReward(from, FlyType::Cash, engine::Decimal(amount),
                                             [amount, source] { AddCash(amount, source); });
}

void RewardFlight::Diamonds(engine::Transform* from, int amount)
{
    CurrencyFlyEffect::Instance()->FlyReward(from, FlyType::Daimond, engine::Decimal(amount),
                                             [amount]
                                             {
                                                 if (UserProxy* user = ProxyManager::GetUserProxy())
                                                     user->AddDiamond(amount);
                                                 if (DataSavingHelper::HasInstance())
                                                     DataSavingHelper::Instance()->FlushAll();
                                             });
}

} // namespace Quindle
