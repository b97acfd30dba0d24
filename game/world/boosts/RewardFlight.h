// How the boosts' dialogs hand out cash and diamonds: the icons fly from the dialog to their counter and the
// amount is credited when they arrive. The screen effects install the flight; until then the amount arrives a
// moment later, as the flight would.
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
    static constexpr float ArriveSeconds = 0.8f;

    // The screen's flight of `count` cash or diamond icons from `from`; `onArrive` runs once they landed.
    static inline std::function<void(engine::Transform* from, int count, std::function<void()> onArrive)>
        FlyCash;
    static inline std::function<void(engine::Transform* from, int count, std::function<void()> onArrive)>
        FlyDiamond;

    // Flies the cash icons and credits `amount` cash on arrival (real time: a paused game still gets it).
    static void Cash(engine::Transform* from, std::int64_t amount, CoinTransferType source);
    static void Diamonds(engine::Transform* from, int amount);
    // The cash item, at once.
    static void AddCash(std::int64_t amount, CoinTransferType source);

private:
    static void Fly(const std::function<void(engine::Transform*, int, std::function<void()>)>& flight,
                    engine::Transform* from, std::function<void()> onArrive);
};

} // namespace Quindle
