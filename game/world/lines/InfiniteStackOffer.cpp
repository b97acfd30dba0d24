// When the infinite-stack offer is due.
#include "game/world/lines/InfiniteStackOffer.h"

#include "game/core/ProxyManager.h"
#include "game/economy/UserProxy.h"
#include "game/world/kernel/RewardedPropsManager.h"
#include "game/world/kernel/World.h"
#include "game/world/player/Boss.h"
#include "game/world/player/CarryItemHelper.h"

namespace Quindle
{

// Decides whether the offer may appear and passes it to the world's offer port; a missing world,
// user, props manager or port simply means no offer. It does not look at the stack itself, so a
// caller asks BossStackFull first, as a caught animal does.
void InfiniteStackOffer::OfferAt(World* world, engine::Vector3 position)
{
    const UserProxy* user = ProxyManager::Get<UserProxy>();
    RewardedPropsManager* props = RewardedPropsManager::Instance();
    using T = RewardedPropsEventType;
    if (user && user->Level() > 1 && props && !props->IsRewardedPropsEventActive(T::InfiniteStackItemShow) &&
        !props->IsRewardedPropsEventActive(T::InfiniteStackItemShowInterval))
        if (OfferPort* offers = world ? world->Offers() : nullptr)
            offers->OfferInfiniteStack(position, false);
}

// A missing character or carry helper counts as not full.
bool InfiniteStackOffer::BossStackFull(const World* world)
{
    const Boss* boss = world ? world->boss() : nullptr;
    const CarryItemHelper* carry = boss ? boss->carryItemHelper.Get() : nullptr;
    return carry && carry->full() && !boss->IsEnterInfiniteStackMode();
}

} // namespace Quindle
