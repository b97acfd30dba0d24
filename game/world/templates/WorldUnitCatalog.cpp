// The catalogue of world units: templates, pools and the kinds the world controller files units under.
#include "game/world/templates/WorldUnitCatalog.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "game/core/ProxyManager.h"
#include "game/datatables/DRConveyoProduct.h"
#include "game/datatables/DRItem.h"
#include "game/resources/PrefabPoolManager.h"
#include "game/world/agents/AgentKinds.h"
#include "game/world/kernel/Building.h"
#include "game/world/kernel/LevelConfig.h"
#include "game/world/kernel/UnitRegistry.h"
#include "game/world/kernel/WorldServices.h"
#include "game/world/level/FactoryImprovement.h"
#include "game/world/lines/FieldUnits.h"
#include "game/world/lines/LineKinds.h"
#include "game/world/stores/StoreKinds.h"

namespace Quindle
{

// Gathers the world's units into one list and hands that list to the template registry and to the
// prefab pools. The builders append entries to a shared vector, then each feature's own builder
// adds to it. RegisterTemplates files a build function under the path made here, and
// ConfigurePools gives the same ids their pool sizes. Both build the list afresh on each call, so
// they agree only when called with the same services and the same loaded tables.
std::string WorldUnitCatalog::TemplatePath(const WorldUnitEntry& e)
{
    return "Assets/GameMain/Resources/Prefabs/World/" + e.name + "#" + std::to_string(e.assetId) + ".prefab";
}

std::vector<WorldUnitEntry> WorldUnitCatalog::Entries(const framework::DataTable<DRItem>* items,
                                                      const framework::DataTable<DRConveyoProduct>* products,
                                                      const WorldServices* features)
{
    std::vector<WorldUnitEntry> out;
    WorldTemplates::Characters(out);
    WorldTemplates::Pickups(out, items);
    WorldTemplates::Buildings(out);
    WorldTemplates::Lifts(out);
    WorldTemplates::Effects(out);
    WorldTemplates::Lines(out, items, products);
    WorldTemplates::Stores(out, items, products);
    WorldTemplates::Agents(out);
    WorldTemplates::Boosts(out);
    WorldTemplates::Fields(out);
    WorldTemplates::Mega(out);
    WorldTemplates::Managers(out);
    // Features come last, after the world's own entries. A feature may leave its builder empty,
    // and such a one is passed over rather than called.
    if (features)
        for (const auto& [feature, add] : features->units)
            if (add) add(out);
    return out;
}

std::vector<WorldUnitEntry> WorldUnitCatalog::Entries(const WorldServices* features)
{
    return Entries(ProxyManager::Table<DRItem>(), ProxyManager::Table<DRConveyoProduct>(), features);
}

void WorldUnitCatalog::RegisterTemplates(const WorldServices* features)
{
    for (const WorldUnitEntry& e : Entries(features))
    {
        // The builder runs long after this loop, when the list that owns the entry is gone, so the
        // id and the build function are copied into the lambda instead of keeping a reference to
        // the entry.
        const int assetId = e.assetId;
        engine::Templates::Register(TemplatePath(e),
                                    [assetId, build = e.build](engine::GameObject& root)
                                    {
                                        // Building comes first because it is what puts components
                                        // on the root; looked up earlier, the pool component would
                                        // not be there yet and the id would not be recorded.
                                        build(root);
                                        // The pool's record of where an instance belongs.
                                        if (auto* pooled = root.GetComponent<PoolPrefabBase>())
                                            pooled->AssetId = assetId;
                                    });
    }
    // The kinds this part of the world keeps; the production lines, stores and agents add theirs.
    UnitKinds::Define<Quindle::FactoryImprovement>(true);
    LineKinds::Register();
    StoreKinds::Register();
    AgentKinds::Register();
    WorldTemplates::DefineBoostKinds();
    FieldUnits::Register();
    WorldTemplates::DefineMegaKinds();
}

void WorldUnitCatalog::ConfigurePools(PrefabPoolManager& pools, const WorldServices* features)
{
    // An id that already has a pool keeps the settings it has, so the entry here is skipped for
    // it.
    for (const WorldUnitEntry& e : Entries(features))
        if (std::find(pools.PoolKeys.begin(), pools.PoolKeys.end(), e.assetId) == pools.PoolKeys.end())
            pools.AddConfiguredPool(e.assetId, e.name, e.poolCount, e.resident);
    // Each level prepares its shell and the units every level uses; the rest come on first use.
    const int levels = std::max(LevelConfig::LevelCount(), 8);
    // Emptied first so that a repeated call rebuilds the lists instead of appending a second set.
    pools.levelPrefabConfig.prefabConfigs.clear();
    // Levels count from 1 but the list from 0, so level 3 has its config at index 2. With 5 levels
    // configured the list still gets 8 configs, with 12 it gets 12.
    for (int level = 1; level <= levels; ++level)
    {
        PrefabConfig config;
        for (int id :
             {Floor, FloorTiles, FloorCarpet, PriceFloorPad, AreaBlock, InitCoinPlace, Coin, AniCoin})
            config.assestIds.push_back(id);
        pools.levelPrefabConfig.prefabConfigs.push_back(config);
    }
}

} // namespace Quindle
