// The buffs of the equipped props in the form each user needs (a fraction, a multiplier or a count), and
// their push into the world objects that keep them (the character's carry capacity, porters, waiters).
#pragma once

#include <functional>

#include "engine/core/Component.h"
#include "engine/text/Decimal.h"

namespace Quindle
{

class World;

enum class PlayerBuffType
{
    BossSpeed = 0,
    Cash = 1,
    BossCarry = 2,
    AiPorterSpeed = 3,
    AiPorterCarry = 4,
    OverseerHitCd = 5,
    WaiterSpeed = 6,
    WaiterCarry = 7,
    WorkerProductSpeed = 8,
    Max = 9,
};

// The props' own buff kinds, in the props proxy's numbering.
enum class PropsBuffType
{
    BossSpeed = 0,
    Money = 1,
    BossCapacity = 2,
    PorterSpeed = 3,
    PorterCapacity = 4,
    WaitorSpeed = 5,
    WaitorCapacity = 6,
    WorkerEffeciency = 7,
    OverseerCD = 8,
};

class PlayerBuffHelper : public engine::Component
{
public:
    static PropsBuffType ToPropsBuff(PlayerBuffType type);
    // Counts for the carry kinds, 1 + percent / 100 for cash, percent / 100 otherwise; 0 outside 0..8. The
    // props are those worn in `world` (none without a world); the factory improvements are the player's own.
    static float GetBuffValueType(const World* world, PlayerBuffType type);
    // What a sale of `price` pays now in `world`: the economy's sale value with the double revenue that runs
    // and the cash buff worn.
    static engine::Decimal SaleValue(const World* world, const engine::Decimal& price);
    // Every buff worn takes effect in `world` (the carry limit of its character; none without a world).
    static void FreshAllBuffEffect(World* world);

    void Init();
    void FreshAllBuffsEffect();
    static void FreshBuffEffect(World* world, PlayerBuffType type);
};

} // namespace Quindle
