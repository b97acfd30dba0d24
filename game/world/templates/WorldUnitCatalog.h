// Every unit template of the idle world by asset id: its template (built in code), its pool size and
// whether its pool stays between levels; the kinds of unit the world controller keeps lists of; and the pools
// each level prepares.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/math/Vector.h"
#include "game/world/kernel/Floor.h"

namespace engine
{
class FillRenderer;
class GameObject;
class Transform;
} // namespace engine
namespace framework
{
template <typename T> class DataTable;
}

namespace Quindle
{

class BossContorl;
class RewardPropsItem;
class DRItem;
class DRConveyoProduct;
class PrefabPoolManager;
class PriceFloor;
struct WorldServices;
class Treasury;

struct WorldUnitEntry
{
    int assetId = 0;
    std::string name; // the asset name without the "#id" ("Boss_Worker")
    int poolCount = 2;
    bool resident = false;
    std::function<void(engine::GameObject&)> build;
};

class WorldUnitCatalog
{
public:
    // Asset ids of the units this part of the world knows.
    static constexpr int Floor = 21001;
    static constexpr int FloorTiles = 21002;
    static constexpr int FloorCarpet = 21003;
    static constexpr int PriceFloorPad = 21010;
    static constexpr int AreaBlock = Quindle::AreaBlock::AssetId;
    static constexpr int InitCoinPlace = 21030;
    static constexpr int FactoryImprovement = 21040;
    static constexpr int FirstDecoration = 21050;
    static constexpr int UpDownLift = 21900;
    static constexpr int GoUpLift = 21901;
    static constexpr int HelicopterPad = 21902;
    static constexpr int ArrivalLift = 21903;
    static constexpr int ArrivalHelicopter = 21904;
    static constexpr int Coin = 22001;
    static constexpr int GoldCoin = 220011;
    static constexpr int AniCoin = 22002;
    static constexpr int DropCoin = 22010;
    static constexpr int DropGold = 22011;
    static constexpr int DropDiamond = 22012;
    static constexpr int DropGood = 22013;
    static constexpr int Diamond = 404;
    static constexpr int Bubble = 10502;
    static constexpr int ComingSoon = 10503;
    static constexpr int FirstEnvironment = 50001;

    // "Assets/GameMain/Resources/Prefabs/World/<name>#<id>.prefab"
    static std::string TemplatePath(const WorldUnitEntry& e);
    // Every unit, the features' own among them (none without their services); the goods come from the item
    // table's rows and the line workers from the product table's (none without the tables).
    static std::vector<WorldUnitEntry> Entries(const framework::DataTable<DRItem>* items,
                                               const framework::DataTable<DRConveyoProduct>* products,
                                               const WorldServices* features);
    static std::vector<WorldUnitEntry> Entries(const WorldServices* features);
    // Registers every template and the unit kinds (again: a later call replaces them).
    static void RegisterTemplates(const WorldServices* features);
    // Gives the pools their configuration: every world unit, and the lists each level prepares.
    static void ConfigurePools(PrefabPoolManager& pools, const WorldServices* features);
};

// The builders, by kind of unit.
namespace WorldTemplates
{
void Characters(std::vector<WorldUnitEntry>& out);
void Pickups(std::vector<WorldUnitEntry>& out, const framework::DataTable<DRItem>* items);
void Buildings(std::vector<WorldUnitEntry>& out);
void Lifts(std::vector<WorldUnitEntry>& out);
void Effects(std::vector<WorldUnitEntry>& out);
void Lines(std::vector<WorldUnitEntry>& out, const framework::DataTable<DRItem>* items,
           const framework::DataTable<DRConveyoProduct>* products);
// A character's drawn rig (legs, body, arms, head, face) of a look, turned to the camera as `owner` faces;
// returns its body, whose parts the animations move ("Visual/Body/ArmL"...).
engine::GameObject& CharacterBody(engine::GameObject& parent, engine::Transform& owner,
                                  const std::string& look);
// A sales point's cash pile on `pile`: its mat, its coins' place, its floating amount and the volume the
// player walks into.
void BuildCashPile(engine::GameObject& pile, Treasury& treasury, engine::Vector2 matSize);
// The looks shared by the level's barriers and price floors and the stores' own kinds of them.
void AreaBlockLook(engine::GameObject& root);
void PriceFloorLook(engine::GameObject& root, PriceFloor& floor);
void Agents(std::vector<WorldUnitEntry>& out);
void Stores(std::vector<WorldUnitEntry>& out, const framework::DataTable<DRItem>* items,
            const framework::DataTable<DRConveyoProduct>* products);
void Boosts(std::vector<WorldUnitEntry>& out);
// The ring a stand-to-open spot fills, on a round pad; and the spinning, bobbing model of a reward pickup
// over its ground shadow (the boosts' pickups and the features' share them).
engine::FillRenderer& RingPad(engine::GameObject& root, float size, const char* pad = "pad_box");
engine::GameObject& PickupModel(engine::GameObject& root, const char* sprite, float size,
                                RewardPropsItem& pickup);
// The belt managers (game/world/templates/ManagerTemplates.cpp).
void Managers(std::vector<WorldUnitEntry>& out);
void DefineBoostKinds();
void Fields(std::vector<WorldUnitEntry>& out);
// The player's harvest reach on `root` and the sickle and net in the hand of `body` (and swinging by
// themselves over a carried stack).
void BossHarvestTools(engine::GameObject& root, engine::GameObject& body, BossContorl& control);
void Mega(std::vector<WorldUnitEntry>& out);
void DefineMegaKinds();
} // namespace WorldTemplates

} // namespace Quindle
