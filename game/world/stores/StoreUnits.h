// Asset ids of the stores' units, shared by their templates, the level layouts and the tests.
#pragma once

namespace Quindle::StoreUnits
{

inline constexpr int FirstWorldLevel = 1;
inline constexpr int LastWorldLevel = 8;
// The shop of a world level.
inline constexpr int StoreAsset(int worldLevel) { return 21200 + worldLevel; }
// The shelf of a kind of goods (its first form's item id).
inline constexpr int ShelfAsset(int itemId) { return 25000 + itemId % 1000; }
inline constexpr int StorePorter = 24100;
inline constexpr int StoreCustomer = 24110;
inline constexpr int MaxPorterPosts = 3;

} // namespace Quindle::StoreUnits
