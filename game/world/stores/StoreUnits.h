// Asset ids of the stores' units, shared by their templates, the level layouts and the tests.
#pragma once

namespace Quindle::StoreUnits
{

inline constexpr int FirstWorldLevel = 1;
inline constexpr int LastWorldLevel = 8;
// The shop of a world level.
inline constexpr int StoreAsset(int worldLevel)
{
    return 21200 + worldLevel;
}
// The shelf of a kind of goods (its first form's item id).
inline constexpr int ShelfAsset(int itemId)
{
    return 25000 + itemId % 1000;
}
// The fence over the locked store area and the price floor that buys the store.
inline constexpr int Block = 21213;
inline constexpr int PriceFloor = 21214;
inline constexpr int StorePorter = 24100;
inline constexpr int StoreCustomer = 24110;
inline constexpr int MaxPorterPosts = 3;
// The lines' own agents and the platforms' hired porter.
inline constexpr int BeltAIPorter = 24140;
inline constexpr int BeltOverseer = 24150;
inline constexpr int AIPorter = 24160;
inline constexpr int PorterPlatform = 21320;
inline constexpr int PorterLeader = 24170;
// The restaurant of a world level, its seats and tables, its waiters and diners.
inline constexpr int RestaurantAsset(int worldLevel)
{
    return 21300 + worldLevel;
}
inline constexpr int Seat = 21311;
inline constexpr int Table = 21312;
inline constexpr int Waiter = 24120;
inline constexpr int Diner = 24130;
// The world levels whose store is a restaurant.
inline constexpr bool HasRestaurant(int worldLevel)
{
    return worldLevel % 2 == 0;
}

} // namespace Quindle::StoreUnits
