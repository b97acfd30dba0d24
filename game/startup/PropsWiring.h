// The props joined to the game: their kinds on the grant rows (a skin, a vehicle) and what the world reads of
// them (the look and the vehicle worn, the buffs, the first look, the run report's part).
#pragma once

namespace Quindle
{

struct WorldWiring;

struct PropsWiring
{
    // The grant kinds "skin" and "vehicle": the id is the props id, each one given is one copy.
    static constexpr const char* SkinKind = "skin";
    static constexpr const char* VehicleKind = "vehicle";
    // The VIP pack's skin and vehicle together (id 0).
    static constexpr const char* VipLookKind = "vip_look";
    static void RegisterGrantKinds();
    static void Wire(WorldWiring& wiring);
};

} // namespace Quindle
