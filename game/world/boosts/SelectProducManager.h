// The product choice of a new production line: when a paid price floor opens a line whose product for this
// stage is not settled yet, the price-bonus bar (form 10087) is offered before the line starts, and the
// line's product and the bonus taken are stored.
#pragma once

#include <functional>
#include <vector>

#include "engine/core/Object.h"
#include "engine/math/Vector.h"
#include "game/core/MonoSingleton.h"

namespace engine
{
class Transform;
}

namespace Quindle
{

class DRConveyoProduct;
class World;

class SelectProducManager : public MonoSingleton<SelectProducManager>
{
public:
    static constexpr int OpenSoundId = 2030;

    int currentProductId = 0;
    std::function<void()> finishAction;
    std::vector<const DRConveyoProduct*> productRows;
    int relativeBuildingId = -1;
    int chosenMultiValue = 0;

    void Init() {}
    // Whether the price floor of this id in `world` opens a line whose product is still to be settled.
    bool CheckShouldShowProductSecectDialog(const World& world, int priceFloorId);
    // Runs the choice in `world`; `continuation` runs once when it is over.
    void ShowSelectProductDialog(const World& world, std::function<void()> continuation);
    // The factor on a price floor's unlock price (1 for every floor).
    float PriceUnlockPriceMultiValue(const engine::Transform* priceFloorTransform) const;
    // Stores the bonus for the product and every item its first (else second) transform leads to.
    void SaveProductMultiValue(int productId, int multiValue);
};

} // namespace Quindle
