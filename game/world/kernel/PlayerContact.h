// What the player's character asks of the units it meets without knowing their kinds: a unit it stays against
// answers the contact (a sleeping worker is slapped awake), and a post whose hands may doze tells whether one
// sleeps on screen (the character's sleep music plays while one does).
#pragma once

namespace Quindle
{

class TUnit;
class World;

class PlayerContact
{
public:
    virtual ~PlayerContact() = default;
    // Each step the character stays in the unit's volume.
    virtual void OnPlayerStay(TUnit& player) = 0;
};

// A kind the lines declare with the world's units, so that the character finds the posts among them.
class DozingPost
{
public:
    virtual ~DozingPost() = default;
    virtual bool SleepingInView(const World& world) const = 0;
};

} // namespace Quindle
