// What the stores and their people ask of the production lines: which storage keeps a kind of goods, what a
// kind sells for now, which picture shows it, what the workers make, and the cash pile of a sales point.
// One place answers for the shop, the restaurant, their porters and customers.
#pragma once

#include <vector>

#include "engine/math/Vector.h"
#include "engine/scene2d/Sprite.h"
#include "engine/text/Decimal.h"

namespace Quindle
{

class Building;
class DRItem;
class GoodsStorage;
class Porter;
class StoreSeat;
class StoreShelf;
class StoreTable;
class Treasury;
class World;

namespace StoreGoods
{
// The world's shelves in registry order.
std::vector<StoreShelf*> Shelves(const World* world);
// The restaurant's seats and tables in registry order.
std::vector<StoreSeat*> Seats(const World* world);
std::vector<StoreTable*> Tables(const World* world);
// The product a belt makes now: its true product at the player's level, or its own product id.
int BeltProduct(const Building& belt);
// The first storage (registry order) fed by a belt whose product is one of `goodsList` (exact ids).
GoodsStorage* StorageFor(const World* world, const std::vector<int>& goodsList);
// The first storage fed by a belt whose product is of kind `kind` (id mod 1000).
GoodsStorage* StorageForKind(const World* world, int kind);
// The price of one unit of a kind: what the first belt making it sells at its current level; 0 without one.
engine::Decimal PriceOfKind(const World* world, int kind);
// The factor of the price the player chose for the goods (at least 1), as goods items apply it.
engine::Decimal PriceChoice(int goodsId);
// The picture for a list of goods ids: the first belt (with workers) whose first worker makes one of them
// decides, showing the upgraded form its level reaches (10 and 20). None without such a belt.
engine::SpritePtr IconFor(const World* world, const std::vector<int>& goodsList);
// The distinct goods rows (carried kinds only) that the world's workers make, first seen first.
std::vector<const DRItem*> WorkerProducts(const World* world);
// Hands one of `goodsList` from the storage to the porter; false when nothing was handed.
bool DeliverToStore(GoodsStorage& storage, Porter& porter, const std::vector<int>& goodsList);
engine::Vector3 StoragePosition(const GoodsStorage& storage);

// The sales point's cash pile.
void InitPile(Treasury& pile, Building& owner);
void AddToPile(Treasury& pile, const engine::Decimal& money);
void AutoCollectPile(Treasury& pile);
// The level's income record gets the whole part of a sale.
void AddLevelIncome(const World* world, const engine::Decimal& money);
} // namespace StoreGoods

} // namespace Quindle
