// The VIP offers' part of the game: the new player's gift and the VIP offer, their slots and dialog.
#pragma once

namespace Quindle
{

class GameRegistry;

struct VipFeature
{
    static void Register(GameRegistry& registry);
};

} // namespace Quindle
