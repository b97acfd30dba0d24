// The infinite stack's unit and offer.
#include "game/meta/rewards/RewardsFeature.h"

#include "game/core/GameRegistry.h"
#include "game/meta/rewards/InfiniteStack.h"
#include "game/meta/rewards/UIInfiniteStack.h"
#include "game/world/kernel/WorldServices.h"

namespace Quindle
{

namespace
{
// The producers' offer beside their goods, which puts the pickup out.
class OffersServed final : public OfferPort
{
public:
    void OfferInfiniteStack(engine::Vector3 position, bool isGuideLevel1) override
    {
        UIInfiniteStack::CreateInfiniteStackOrShowDialog(position, isGuideLevel1);
    }
};
} // namespace

void RewardsFeature::Register(GameRegistry& registry)
{
    WorldServices& world = registry.Get<WorldServices>();
    world.units["infinite stack"] = &InfiniteStack::AddUnit;
    world.offers = std::make_shared<OffersServed>();
}

} // namespace Quindle
