// The value of a sale.
#include "game/economy/SaleValue.h"

#include "game/core/ProxyManager.h"
#include "game/economy/FactoryImprovementProxy.h"
#include "game/economy/UserProxy.h"

namespace Quindle::SaleValue
{

// Reads the floor's sale bonus from the proxies and works out a sale's value from factors the
// caller passes in.
float Bonus()
{
    const FactoryImprovementProxy* improvements = ProxyManager::Get<FactoryImprovementProxy>();
    const UserProxy* user = ProxyManager::Get<UserProxy>();
    // Without a player the bonus of level 1 is read; without improvements it is 0, which leaves
    // the price unchanged.
    return improvements ? improvements->GetCurrentUpgradeLevelEffectValue(user ? user->Level() : 1,
                                                                          FactoryUpgradeType::SaleBonus)
                        : 0.0f;
}

engine::Decimal Of(const engine::Decimal& price, bool doubled, float cashBuff, float saleBonus)
{
    const engine::Decimal amount = doubled ? price * engine::Decimal(2) : price;
    // A price of 10, doubled, with a buff of 1.5 and a bonus of 0.5 gives 20 * 1.5 * 1.5 = 45.
    return amount * engine::Decimal(cashBuff) * engine::Decimal(saleBonus + 1);
}

} // namespace Quindle::SaleValue
