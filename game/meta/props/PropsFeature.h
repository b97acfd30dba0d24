// The props' part of the game: their proxy, and their kinds on the grant rows (a skin, a vehicle, the VIP
// pack's look).
#pragma once

namespace Quindle
{

class GameRegistry;

struct PropsFeature
{
    // The grant kinds "skin" and "vehicle": the id is the props id, each one given is one copy.
    static constexpr const char* SkinKind = "skin";
    static constexpr const char* VehicleKind = "vehicle";
    // The VIP pack's skin and vehicle together (id 0).
    static constexpr const char* VipLookKind = "vip_look";

    static void Register(GameRegistry& registry);
};

} // namespace Quindle
