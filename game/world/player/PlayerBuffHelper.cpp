// Buff values and their refresh.
#include "game/world/player/PlayerBuffHelper.h"

#include "game/core/ProxyManager.h"
#include "game/economy/FactoryImprovementProxy.h"
#include "game/economy/SaleValue.h"
#include "game/economy/UserProxy.h"
#include "game/world/kernel/RewardedPropsManager.h"
#include "game/world/kernel/World.h"
#include "game/world/kernel/WorldMember.h"
#include "game/world/player/Boss.h"
#include "game/world/player/CarryItemHelper.h"

namespace Quindle
{

namespace
{
// What the factory improvements of the current stage add (the sale bonus is applied by the sales themselves).
float FactoryImprovement(FactoryUpgradeType type)
{
    const FactoryImprovementProxy* improvements = ProxyManager::Get<FactoryImprovementProxy>();
    const UserProxy* user = ProxyManager::Get<UserProxy>();
    // The user's level picks the stage; if either proxy is missing the improvement counts as 0.
    return improvements && user ? improvements->GetCurrentUpgradeLevelEffectValue(user->Level(), type) : 0.0f;
}
} // namespace

// The two enums number their kinds differently, so a plain cast would read the wrong buff:
// WaiterSpeed is 6 here but 5 there, OverseerHitCd is 5 here but 8 there. Max has no counterpart
// and falls through to BossSpeed; GetBuffValueType turns it away before asking.
PropsBuffType PlayerBuffHelper::ToPropsBuff(PlayerBuffType type)
{
    switch (type)
    {
    case PlayerBuffType::BossSpeed:
        return PropsBuffType::BossSpeed;
    case PlayerBuffType::Cash:
        return PropsBuffType::Money;
    case PlayerBuffType::BossCarry:
        return PropsBuffType::BossCapacity;
    case PlayerBuffType::AiPorterSpeed:
        return PropsBuffType::PorterSpeed;
    case PlayerBuffType::AiPorterCarry:
        return PropsBuffType::PorterCapacity;
    case PlayerBuffType::OverseerHitCd:
        return PropsBuffType::OverseerCD;
    case PlayerBuffType::WaiterSpeed:
        return PropsBuffType::WaitorSpeed;
    case PlayerBuffType::WaiterCarry:
        return PropsBuffType::WaitorCapacity;
    case PlayerBuffType::WorkerProductSpeed:
        return PropsBuffType::WorkerEffeciency;
    case PlayerBuffType::Max:
        break;
    }
    return PropsBuffType::BossSpeed;
}

float PlayerBuffHelper::GetBuffValueType(const World* world, PlayerBuffType type)
{
    const int t = static_cast<int>(type);
    if (t < 0 || t > 8) return 0;
    const PropsPort* props = world ? world->Props() : nullptr;
    // Raw is a whole count for the carry kinds and a percentage for the others; without a world or
    // props it is 0.
    const float raw = props ? static_cast<float>(props->BuffValue(ToPropsBuff(type))) : 0.0f;
    switch (type)
    {
    case PlayerBuffType::BossCarry:
        return raw + FactoryImprovement(FactoryUpgradeType::Capacity);
    case PlayerBuffType::AiPorterCarry:
    case PlayerBuffType::WaiterCarry:
        return raw;
    case PlayerBuffType::Cash:
        // A multiplier, so no buff gives a neutral 1 and a raw 25 gives 1.25.
        return 1 + raw * 0.01f;
    case PlayerBuffType::WorkerProductSpeed:
        // The percentage becomes a fraction before the improvement is added, so the improvement's
        // speed value must be a fraction too: raw 20 and 0.1 give 0.3.
        return raw * 0.01f + FactoryImprovement(FactoryUpgradeType::Speed);
    default:
        return raw * 0.01f;
    }
}

engine::Decimal PlayerBuffHelper::SaleValue(const World* world, const engine::Decimal& price)
{
    // Asked through HasInstance so that pricing a sale does not create the manager; without one
    // the revenue is not doubled.
    const RewardedPropsManager* props =
        RewardedPropsManager::HasInstance() ? RewardedPropsManager::Instance() : nullptr;
    const bool doubled = props && props->IsRewardedPropsEventActive(RewardedPropsEventType::DoubleRevenue);
    return SaleValue::Of(price, doubled, GetBuffValueType(world, PlayerBuffType::Cash), SaleValue::Bonus());
}

void PlayerBuffHelper::Init()
{
    FreshBuffEffect(WorldOf(*this), PlayerBuffType::BossCarry);
}

void PlayerBuffHelper::FreshAllBuffsEffect()
{
    FreshAllBuffEffect(WorldOf(*this));
}

void PlayerBuffHelper::FreshAllBuffEffect(World* world)
{
    // The bound 8 is the last kind before Max. A new kind needs it raised here and in
    // GetBuffValueType's range check.
    for (int t = 0; t <= 8; ++t)
        FreshBuffEffect(world, static_cast<PlayerBuffType>(t));
}

void PlayerBuffHelper::FreshBuffEffect(World* world, PlayerBuffType type)
{
    if (type == PlayerBuffType::BossCarry)
    {
        World* gm = world;
        Boss* boss = gm ? gm->boss() : nullptr;
        // Computed from the base capacity each time, never from the current one, so repeated
        // refreshes do not add up. The cast drops fractions: a buff of 3 and an improvement of 1.5
        // make 4.5, so the limit is 10 + 4 = 14.
        if (CarryItemHelper* carry = boss ? boss->Carry() : nullptr)
            carry->SetCapacity(CarryItemHelper::BossCapacity +
                               static_cast<int>(GetBuffValueType(world, PlayerBuffType::BossCarry)));
        // Comes after SetCapacity so the bar is reset against the new limit; it also runs when the
        // world has no character yet.
        if (gm) gm->ResetCarryProgressBar();
    }
    // The other kinds are read where they are used (a porter's load and speed, a worker's pace): nothing to
    // push.
}

} // namespace Quindle
