// The main screen's double-revenue offer as the world's sales points ask it: whether its button stands on the
// screen now, and whether the boost it sells runs. The boosts' slot on the main form serves it; a world with
// no main form, or a form without the slot (a test's), offers nothing.
#pragma once

namespace Quindle
{

class World;

class DoubleRevenueOffer
{
public:
    // The slot's name on the main form.
    static constexpr const char* SlotName = "DoubleRevenueButton";

    virtual ~DoubleRevenueOffer() = default;
    // The button is active in the scene (the boost is unlocked and its slot slid in).
    virtual bool Offered() const = 0;
    // The boost runs: the button is in its using state.
    virtual bool Using() const = 0;

    // The offer on the main form open over `world`, or none.
    static DoubleRevenueOffer* Of(const World* world);
};

} // namespace Quindle
