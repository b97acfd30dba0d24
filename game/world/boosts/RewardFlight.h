// How the world's dialogs hand out cash and diamonds: the amount is credited at once and the icons fly from
// the dialog to their counter, which counts it up as they land.
#pragma once

#include <functional>

#include "game/economy/ItemProxy.h"

namespace engine
{
class Transform;
}

namespace Quindle
{

class RewardFlight
{
public:
    // Credits `amount` cash now and flies the cash icons from `from`.
    static void Cash(engine::Transform* from, std::int64_t amount, CoinTransferType source);
    static void Diamonds(engine::Transform* from, int amount);
    // The cash item, at once.
    static void AddCash(std::int64_t amount, CoinTransferType source);
};

} // namespace Quindle
