// The store and porter rows of the current world level, as the shop, the restaurant, their people and the
// store screens read them.
#pragma once

#include <vector>

namespace Quindle
{

class DRStoreLevelConfig;
class DRStorePorterConfig;

namespace StoreRows
{
int WorldLevel();
// The row of a store level (or porter level) on the current world level; null when there is none.
const DRStoreLevelConfig* Store(int storeLevel);
const DRStorePorterConfig* Porter(int porterLevel);
// The rows of the same look (tier) as the given row, in level order.
std::vector<const DRStoreLevelConfig*> StoreTier(const DRStoreLevelConfig& row);
std::vector<const DRStorePorterConfig*> PorterTier(const DRStorePorterConfig& row);
// The store level now, and the price factor of customers' bills at it (1 without a row).
int CurrentStoreLevel();
double CurrentPriceMul();
} // namespace StoreRows

} // namespace Quindle
