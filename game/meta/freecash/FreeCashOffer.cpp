// The free cash offer over the unlock spots of the world.
#include "game/meta/freecash/FreeCashOffer.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/world/agents/aiporter/AiPorterPlatform.h"
#include "game/world/kernel/World.h"
#include "game/world/kernel/WorldSeat.h"
#include "game/world/lifts/Lift.h"
#include "game/world/pads/PriceFloor.h"

namespace Quindle
{

// Works out the button's amount from the building as it stands: collects the visible unlock spots
// with the price each still has due, turns each into an offer and keeps the smallest. Zero means
// "no offer" all the way through. Nothing is cached, so each call to Current searches the building
// again.
std::int64_t FreeCashOffer::ValueOf(const Spot& spot)
{
    if (spot.due <= 0) return 0;
    // Whole division: a lift with 100 due offers 33, and one with 2 due offers 0 and is passed
    // over. A floor with 7 due offers 4 + 1 = 5.
    if (spot.kind == Kind::Lift) return spot.due / 3;
    // Four fifths, truncated, without the overflow of multiplying first.
    return spot.due / 5 * 4 + spot.due % 5 * 4 / 5;
}

// Compares offers, not prices: a floor with 100 due offers 80 and a lift with 150 due offers 50,
// so the lift's 50 wins.
std::int64_t FreeCashOffer::Smallest(const std::vector<Spot>& spots)
{
    std::int64_t best = 0;
    for (const Spot& spot : spots)
    {
        const std::int64_t value = ValueOf(spot);
        // Zero can stand for "none found yet" because only positive values are ever stored in
        // best.
        if (value > 0 && (best == 0 || value < best)) best = value;
    }
    return best;
}

bool FreeCashOffer::IsVisibleUnderRoot(const engine::Transform& spot, const engine::Transform& root)
{
    if (!spot.GetGameObject().ActiveInHierarchy()) return false;
    // An object scaled to zero is still active, so the check above does not catch it. The root's
    // own scale is not looked at, and a scale with just one axis at zero does not hide the spot.
    for (const engine::Transform* t = &spot; t && t != &root; t = t->GetParent())
        if (t->GetLocalScale() == engine::Vector3{}) return false;
    return true;
}

std::vector<FreeCashOffer::Spot> FreeCashOffer::InSight(const engine::Transform& buildingRoot)
{
    std::vector<Spot> spots;
    const auto add = [&](const UnlockItemObject& item, Kind kind)
    {
        if (IsVisibleUnderRoot(item.GetTransform(), buildingRoot)) spots.push_back({kind, item.GetPrice()});
    };
    const engine::GameObject& root = buildingRoot.GetGameObject();
    for (const PriceFloor* floor : root.GetComponentsInChildren<PriceFloor>())
        add(*floor, Kind::Floor);
    for (const AiPorterPlatformPriceFloor* spot : root.GetComponentsInChildren<AiPorterPlatformPriceFloor>())
        add(*spot, Kind::Floor);
    for (const Lift* lift : root.GetComponentsInChildren<Lift>())
        add(*lift, Kind::Lift);
    return spots;
}

std::int64_t FreeCashOffer::Current()
{
    const World* gm = WorldSeat::Standing();
    const engine::Transform* root = gm ? gm->buildingRoot.Get() : nullptr;
    return root ? Smallest(InSight(*root)) : 0;
}

} // namespace Quindle
