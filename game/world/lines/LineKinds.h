// The production lines join the world: the kinds of their units the world controller keeps lists of, and
// the answers the character and the goods ask of the lines (the run report, the guide's sleeping workers).
#pragma once

#include <vector>

namespace engine
{
class Transform;
}

namespace Quindle
{

class ConveyorBelt;
class World;
class GoodsStorage;
class SettlementClerk;
class GearSettlementPart;

struct LineKinds
{
    static void Register();

    // The world's lists, in creation order.
    static std::vector<ConveyorBelt*> Belts(const World& gm);
    static std::vector<GoodsStorage*> Storages(const World& gm);
    static std::vector<SettlementClerk*> Clerks(const World& gm);
    static std::vector<GearSettlementPart*> MakingParts(const World& gm);
    // The overseers' leader of the first settlement that has one (the recruitment office's leader-sent
    // mega overseer starts in front of it); null when none has.
    static engine::Transform* FirstOverseerLeader(const World& gm);
    // The floor's first settlement clerk, where the boxes of cash and diamonds stand; null outside a world or
    // before the floor has one.
    static SettlementClerk* FirstClerk(const World* world);
    // The automatic collecting: each clerk's pile shows its helper and, as it starts, is swept once; the
    // sales meanwhile go straight to the wallet.
    static void AutoCollect(const World& world, bool on);
};

} // namespace Quindle
