// What the boosts ask of the production lines and the sales points: the floor's production, the first
// cashier and its automatic cash box, and the double-revenue floors at the cash desks. Each is empty until
// the lines install their answer, and the boosts then skip that step.
#pragma once

#include <functional>

namespace engine
{
class Transform;
}

namespace Quindle
{

struct BoostHooks
{
    // The floor's total production in cash a second.
    static inline std::function<float()> TotalProductiveEfficiency;
    // The first settlement clerk: where the diamond boxes that come back stand.
    static inline std::function<engine::Transform*()> FirstCashier;
    // The first settlement clerk's automatic cash box: restart its countdown, take away the box it shows.
    static inline std::function<void()> ResetFirstCashierAutoCash;
    static inline std::function<void()> RemoveFirstCashierAutoCash;
    // Some production line of the floor stands and has its workers.
    static inline std::function<bool()> AnyBeltWorking;
    // Shows or hides the double-revenue floor of every settlement clerk and of the store.
    static inline std::function<void(bool show)> ShowDoubleGoldFloors;

    static float Production() { return TotalProductiveEfficiency ? TotalProductiveEfficiency() : 0.0f; }
    static void Run(const std::function<void()>& hook)
    {
        if (hook) hook();
    }
};

} // namespace Quindle
