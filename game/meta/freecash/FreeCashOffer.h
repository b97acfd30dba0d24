// What the free cash button offers: the smallest of the offers of the unlock spots in sight, an offer being
// four fifths of a spot's price still due, or a third of it for a lift.
#pragma once

#include <cstdint>
#include <vector>

namespace engine
{
class Transform;
}

namespace Quindle
{

class FreeCashOffer
{
public:
    enum class Kind
    {
        Floor, // a price floor of any kind or a porter platform's spot
        Lift,
    };
    struct Spot
    {
        Kind kind = Kind::Floor;
        std::int64_t due = 0;
    };

    // A spot's offer (0 or less: it offers nothing).
    static std::int64_t ValueOf(const Spot& spot);
    // The smallest positive offer among the spots, the first of equals; 0 when none offers anything.
    static std::int64_t Smallest(const std::vector<Spot>& spots);
    // The active spots under the building root that the player can see: the price floors, then the porter
    // platforms' spots, then the lifts.
    static std::vector<Spot> InSight(const engine::Transform& buildingRoot);
    // Whether a spot shows: active, and neither it nor a parent of it below the root shrunk to nothing.
    static bool IsVisibleUnderRoot(const engine::Transform& spot, const engine::Transform& root);
    // The offer of the world now; 0 without a world or a spot.
    static std::int64_t Current();
};

} // namespace Quindle
