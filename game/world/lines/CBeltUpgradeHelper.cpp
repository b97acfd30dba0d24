// The production-line upgrade rules.
#include "game/world/lines/CBeltUpgradeHelper.h"

#include <cstdint>
#include <unordered_map>
#include <unordered_set>

#include "engine/core/Log.h"
#include "game/core/ProxyManager.h"
#include "game/datatables/DRCBeltLevelPriceConfig.h"
#include "game/datatables/DRCBeltUpgradeConfig.h"
#include "game/datatables/DRItem.h"
#include "game/economy/BuildingProxy.h"
#include "game/economy/CBeltLevelProxy.h"
#include "game/economy/ItemProxy.h"
#include "game/economy/MathTool.h"
#include "game/economy/UserProxy.h"
#include "game/ui/UIComponentExtend.h"
#include "game/world/kernel/World.h"
#include "game/world/lines/ConveyorBelt.h"
#include "game/world/lines/Worker.h"
#include "game/world/lines/forms/CBeltLevelUpPoint.h"
#include "game/world/lines/forms/UICBeltUpgrade.h"
#include "game/world/media/WorldArt.h"

namespace Quindle
{

namespace
{

// Without a user proxy the world level counts as 1, so the rules below take their level 1
// branches.
int WorldLevel()
{
    const UserProxy* user = ProxyManager::Get<UserProxy>();
    return user ? user->Level() : 1;
}

CBeltLevelProxy* Levels()
{
    return ProxyManager::Get<CBeltLevelProxy>();
}

// A missing level proxy gives line level 1, so the price lookups still have a level to search
// with.
int LineLevel(int cBeltId)
{
    CBeltLevelProxy* levels = Levels();
    return levels ? levels->GetCurrentUpgradeLevel(cBeltId) : 1;
}

// The price rows by world level, line and line level, read once per table (the goods look their price up
// every time a worker makes one).
struct PriceIndex
{
    // Address and row count of the table the index was built from; Refresh compares both to tell
    // whether a rebuild is due.
    const void* table = nullptr;
    // Starts at -1, which a row count does not reach, so the first Refresh builds even when the
    // table is missing and its count is 0.
    int rows = -1;
    // Points at rows held by the table and owns none of them, so an entry is good only as long as
    // the table keeps its rows.
    std::unordered_map<std::int64_t, const DRCBeltLevelPriceConfig*> byLevel;
    std::unordered_set<std::int64_t> lines;

    static std::int64_t Key(int world, int belt, int level)
    {
        return (static_cast<std::int64_t>(world) << 40) ^ (static_cast<std::int64_t>(belt) << 16) ^
               static_cast<std::int64_t>(static_cast<std::uint16_t>(level));
    }
    // 0xFFFF in the level field marks the line as a whole. These keys go into their own set, so
    // they never meet the level keys of the map.
    static std::int64_t LineKey(int world, int belt) { return Key(world, belt, 0xFFFF); }

    void Refresh()
    {
        const auto* t = ProxyManager::Table<DRCBeltLevelPriceConfig>();
        const int count = t ? t->Count() : 0;
        // This runs before every price lookup, so the unchanged case has to stay this cheap; the
        // rebuild below walks the whole table.
        if (t == table && count == rows) return;
        table = t;
        rows = count;
        byLevel.clear();
        lines.clear();
        for (int i = 0; i < count; ++i)
        {
            const DRCBeltLevelPriceConfig& r = t->At(i);
            // try_emplace leaves an existing entry alone: of two rows with the same world level,
            // line and line level, the first in table order wins.
            byLevel.try_emplace(Key(r.UserLevel(), r.BuildingId(), r.BeltLevel()), &r);
            lines.insert(LineKey(r.UserLevel(), r.BuildingId()));
        }
    }
};

// Lookups fetch the index through here so that a replaced table is noticed before a row pointer is
// handed out. The one static instance is shared by all callers.
PriceIndex& Prices()
{
    static PriceIndex index;
    index.Refresh();
    return index;
}

std::vector<ConveyorBelt*> WorldBelts(const World* world)
{
    return world ? world->Registry().Units<ConveyorBelt>() : std::vector<ConveyorBelt*>{};
}

// Gives the number of the last milestone reached, counted from 1. With {1, 10, 20}, level 12 has
// passed 1 and 10 and gives 2. The points must ascend, because a later match overwrites an earlier
// one. A repeated point skips a stage: {1, 3, 3} goes from stage 1 at level 2 straight to stage 3
// at level 3. A level below the first point still gives 1.
int StageOf(int levelNum, const int* points, std::size_t n)
{
    int stage = 1;
    for (std::size_t i = 0; i < n; ++i)
        if (levelNum >= points[i]) stage = static_cast<int>(i) + 1;
    return stage;
}

// Gives the progress from the last milestone to the next one. With {1, 10, 20}, level 12 lies
// between 10 and 20 and gives 2 / 10 = 0.2, and the bar starts again from 0 at each milestone
// below the last.
float SliderOf(int level, const int* points, std::size_t n, int max)
{
    for (std::size_t i = 0; i < n; ++i)
        if (level < points[i])
        {
            const int a = i == 0 ? 0 : points[i - 1];
            const int span = points[i] - a;
            // A milestone of 0 would make an empty span: the bar then counts towards the maximum.
            if (span == 0) return static_cast<float>(level - a) / static_cast<float>(max - a);
            return static_cast<float>(level - a) / static_cast<float>(span);
        }
    // Past the last milestone the bar shows the level against the maximum, so level 20 of 20 is
    // full. A maximum of 0 also counts as full, which avoids a division by zero.
    return max > 0 ? static_cast<float>(level) / static_cast<float>(max) : 1.0f;
}

// Null stands for a missing proxy, a missing table and an unknown id alike, so callers need a
// single test.
const DRItem* ItemRow(int id)
{
    const ItemProxy* items = ProxyManager::Get<ItemProxy>();
    return items && items->ItemTables ? items->ItemTables->GetDataRow(id) : nullptr;
}

std::string IconOf(int id)
{
    const DRItem* row = ItemRow(id);
    return row ? row->ItemIcon() : std::string();
}

} // namespace

// The row still belongs to the table, so callers read it at once and do not keep or free it.
const DRCBeltLevelPriceConfig* CBeltUpgradeHelper::PriceRow(int worldLevel, int cBeltId, int beltLevel)
{
    PriceIndex& index = Prices();
    const auto it = index.byLevel.find(PriceIndex::Key(worldLevel, cBeltId, beltLevel));
    return it == index.byLevel.end() ? nullptr : it->second;
}

// The row of the current level carries the price of leaving that level, so the lookup does not add
// 1.
engine::Decimal CBeltUpgradeHelper::UpgradePrice(int cBeltId, const DRItem*) const
{
    const DRCBeltLevelPriceConfig* row = PriceRow(WorldLevel(), cBeltId, LineLevel(cBeltId));
    return row ? engine::Decimal(row->BeltUpgradePrice()) : engine::Decimal(DefaultUpgradePrice);
}

engine::Decimal CBeltUpgradeHelper::UpgradePrice(int cBeltId, int) const
{
    // The typed null selects the overload above; an int as second argument would call this method
    // again without end.
    return UpgradePrice(cBeltId, static_cast<const DRItem*>(nullptr));
}

// Both uses of -1 are markers: as a level it asks for the stored one, as a result it says that no
// row was found.
engine::Decimal CBeltUpgradeHelper::ProductPrice(int cBeltId, int beltLevel) const
{
    const int level = beltLevel == -1 ? LineLevel(cBeltId) : beltLevel;
    const DRCBeltLevelPriceConfig* row = PriceRow(WorldLevel(), cBeltId, level);
    return row ? engine::Decimal(row->ProductPrice()) : engine::Decimal(-1);
}

// True when the line has a price row at the current world level, whatever its line level. Lines
// without one have only their two agents to upgrade.
bool CBeltUpgradeHelper::HasCBeltUpgrade(int cBeltId) const
{
    return Prices().lines.count(PriceIndex::LineKey(WorldLevel(), cBeltId)) > 0;
}

// What counts as the top depends on the world level. At level 1 only the line's own level matters.
// Above it both agents must be at their top, and the line too if it has price rows; a line without
// them is done as soon as its agents are.
bool CBeltUpgradeHelper::IsLevelMax(int buildingId) const
{
    CBeltLevelProxy* levels = Levels();
    // Without levels nothing can be upgraded, so the line reports itself as finished and is not
    // offered.
    if (!levels) return true;
    CBLevelData& data = levels->GetCBLevelData(buildingId);
    const int max = levels->GetCbeltLevelMax();
    if (WorldLevel() == 1) return data.CBeltBuildingLev >= max;
    const int top = levels->GetOverseerAndAiporterMaxLevel();
    const bool agents = data.CBeltAIPorterLev >= top && data.CBeltOverseerLev >= top;
    if (HasCBeltUpgrade(buildingId)) return agents && data.CBeltBuildingLev >= max;
    return agents;
}

// Returns a reference to the member list, which the next call clears and refills. A caller must
// finish reading it, or copy it, before anything calls this again.
const std::vector<ConveyorBelt*>& CBeltUpgradeHelper::GetCanUpgradeCBelts(const World* world)
{
    canUpgradeCBeltsList.clear();
    for (ConveyorBelt* belt : WorldBelts(world))
    {
        const int asset = belt->buildingPoolTransform.AssetId;
        // Lines still standing as one of these two assets are left out, whatever their stored
        // level.
        if (asset == ConveyorBelt::NotUpgradedAssetA || asset == ConveyorBelt::NotUpgradedAssetB) continue;
        if (IsLevelMax(belt->buildingId) || belt->WorkerCount() < 1) continue;
        canUpgradeCBeltsList.push_back(belt);
    }
    return canUpgradeCBeltsList;
}

namespace
{
// Shared filter of the four agent lists below. It hands the stored level data of each line to
// `keep` and looks at neither workers nor assets, so these lists can hold lines that
// GetCanUpgradeCBelts leaves out.
template <typename Keep> std::vector<ConveyorBelt*> BeltsWhere(const World* world, Keep keep)
{
    std::vector<ConveyorBelt*> out;
    CBeltLevelProxy* levels = Levels();
    if (!levels) return out;
    for (ConveyorBelt* belt : WorldBelts(world))
        if (keep(levels->GetCBLevelData(belt->buildingId))) out.push_back(belt);
    return out;
}
} // namespace

std::vector<ConveyorBelt*> CBeltUpgradeHelper::GetCanUpgradeAiporter(const World* world) const
{
    // Level 0 passes as well, so a line whose porter is not hired yet appears both here and in
    // GetCanHireAiporter.
    return BeltsWhere(world, [](const CBLevelData& d) { return d.CBeltAIPorterLev < AgentMaxLevel; });
}

std::vector<ConveyorBelt*> CBeltUpgradeHelper::GetCanHireAiporter(const World* world) const
{
    return BeltsWhere(world, [](const CBLevelData& d) { return d.CBeltAIPorterLev == 0; });
}

std::vector<ConveyorBelt*> CBeltUpgradeHelper::GetCanHireOverseeBelt(const World* world) const
{
    return BeltsWhere(world, [](const CBLevelData& d) { return d.CBeltOverseerLev == 0; });
}

std::vector<ConveyorBelt*> CBeltUpgradeHelper::GetCanUpgradeOverseeBelt(const World* world) const
{
    // As with the porter, an overseer at level 0 is included.
    return BeltsWhere(world, [](const CBLevelData& d) { return d.CBeltOverseerLev < AgentMaxLevel; });
}

// The milestones follow the player's world level, so the same line level can mean another stage
// after a move to the next world.
const std::array<int, 3>& CBeltUpgradeHelper::BuildingUpgradePoints()
{
    return WorldLevel() == 1 ? Level1BuildingUpgradePoints : BuildingUpgradePointsOtherLevels;
}

int CBeltUpgradeHelper::GetCbeltLevelIndexShow(int levelNum)
{
    const auto& points = BuildingUpgradePoints();
    return StageOf(levelNum, points.data(), points.size());
}

// The agents' milestones are the same in every world level: with {1, 5, 10, 15, 20}, level 12 is
// stage 3.
int CBeltUpgradeHelper::GetAiporterAndOverObjIndexShow(int levelNum)
{
    return StageOf(levelNum, AiporterAndOverseerPoints.data(), AiporterAndOverseerPoints.size());
}

// Each world level has a block of ten ids and the stage picks one in it. World level 2 with line
// level 12 is stage 2, so the id is 2 + 20 + 209990 = 210012.
int CBeltUpgradeHelper::GetCbeltCarAssetId(int cbeltLev)
{
    return GetCbeltLevelIndexShow(cbeltLev) + 10 * WorldLevel() + 209990;
}

// The agents' pictures come from their stage alone (porter level 12 gives "byg_3@2x") and need no
// line. The line's picture follows the product of its first worker. An empty name means that there
// is no picture to show.
std::string CBeltUpgradeHelper::GetLevelPicName(UpgradeCellType cellType, int level,
                                                const ConveyorBelt* belt) const
{
    if (cellType == UpgradeCellType::AIPorter)
        return "byg_" + std::to_string(GetAiporterAndOverObjIndexShow(level)) + "@2x";
    if (cellType == UpgradeCellType::Overseer)
        return "lbg_" + std::to_string(GetAiporterAndOverObjIndexShow(level)) + "@2x";
    if (!belt || belt->Workers().empty()) return {};
    // The first worker speaks for the whole line. Its handle can be empty, which ends up as
    // product -1 like a worker without a product.
    const Worker* worker = belt->Workers().front().Get();
    const int p = worker ? worker->TrueProductId() : -1;
    // A car's stages are models (GetCbeltCarAssetId), which a row cannot show: the row shows the goods, and
    // the plane floor its helicopter.
    if (p == CarProductId || p == PlaneProductId)
        return WorldLevel() == PlaneWorldLevel ? std::string("helicopter") : WorldArt::GoodsSprite(p);
    if (p == -1)
    {
        engine::Log::Info("The upgrade row of line " + std::to_string(belt->buildingId) +
                          " has no picture: no product");
        return {};
    }
    const DRItem* row = ItemRow(p);
    if (!row) return {};
    // In world level 1 the picture changes at levels 2 and 3, not at the milestones.
    if (WorldLevel() == 1)
    {
        if (level == 2) return IconOf(row->TransformItem1Id());
        if (level == 3) return IconOf(row->TransformItem2Id());
        return row->ItemIcon();
    }
    // The higher threshold is tested first, since a level of 20 or more would also pass the test
    // for 10.
    if (level >= 20) return IconOf(row->TransformItem2Id());
    if (level >= 10) return IconOf(row->TransformItem1Id());
    return row->ItemIcon();
}

// Line and agents differ in both milestones and maximum. Without a level proxy the line's bar
// counts towards 20.
float CBeltUpgradeHelper::GetSliderValue(UpgradeCellType cellType, int level, const ConveyorBelt*) const
{
    if (cellType == UpgradeCellType::CBelt)
    {
        const auto& points = BuildingUpgradePoints();
        CBeltLevelProxy* levels = Levels();
        return SliderOf(level, points.data(), points.size(), levels ? levels->GetCbeltLevelMax() : 20);
    }
    return SliderOf(level, AiporterAndOverseerPoints.data(), AiporterAndOverseerPoints.size(), AgentMaxLevel);
}

bool CBeltUpgradeHelper::IsCarUpgradeBelt(int productId) const
{
    const DRItem* row = ItemRow(productId);
    return row && row->Type() == 3 && WorldLevel() == 2;
}

// Null when there is no level proxy or the stored level has no looks row; the getters below each
// turn that into a default.
const DRCBeltUpgradeConfig* CBeltUpgradeHelper::CurrentRow(int cBeltId) const
{
    CBeltLevelProxy* levels = Levels();
    return levels ? levels->GetCBLevelData(cBeltId).LevelUpgradeConfig() : nullptr;
}

const DRCBeltUpgradeConfig* CBeltUpgradeHelper::PreviousRow(int cBeltId) const
{
    CBeltLevelProxy* levels = Levels();
    return levels ? levels->GetCBLevelData(cBeltId).LastLevelUpgradeConfig() : nullptr;
}

// A line level that no looks row covers keeps the first looks (and shows no change).
int CBeltUpgradeHelper::BeltType(int cBeltId) const
{
    const DRCBeltUpgradeConfig* row = CurrentRow(cBeltId);
    return row ? row->BeltLv() : static_cast<int>(BeltLvType::Lv1);
}

int CBeltUpgradeHelper::ConvertorType(int cBeltId) const
{
    const DRCBeltUpgradeConfig* row = CurrentRow(cBeltId);
    return row ? row->ConvertorLv() : static_cast<int>(ConvertorLvType::None);
}

int CBeltUpgradeHelper::WorkerType(int cBeltId) const
{
    const DRCBeltUpgradeConfig* row = CurrentRow(cBeltId);
    return row ? row->WorkerLv() : static_cast<int>(WorkerLvType::Lv1);
}

int CBeltUpgradeHelper::CreateProductType(int cBeltId) const
{
    const DRCBeltUpgradeConfig* row = CurrentRow(cBeltId);
    return row ? row->CreateProductLv() : 1;
}

// Needs both rows, so nothing plays when either level has no looks. Only a rise counts: from 1 to
// 2 is true, from 2 to 2 is false.
bool CBeltUpgradeHelper::ShouldShowBeltUpgradeAniamtion(int cBeltId) const
{
    const DRCBeltUpgradeConfig* now = CurrentRow(cBeltId);
    const DRCBeltUpgradeConfig* before = PreviousRow(cBeltId);
    return now && before && before->BeltLv() < now->BeltLv();
}

bool CBeltUpgradeHelper::ShouldShowConvertorUpgradeAniamtion(int cBeltId) const
{
    const DRCBeltUpgradeConfig* now = CurrentRow(cBeltId);
    const DRCBeltUpgradeConfig* before = PreviousRow(cBeltId);
    // ConvertorLvType::None is -1 and so below Lv1, which makes the first appearance of the
    // convertor count as a change too.
    return now && before && before->ConvertorLv() < now->ConvertorLv();
}

bool CBeltUpgradeHelper::ShouldShowWorkerUpgradeAnimation(int cBeltId) const
{
    const DRCBeltUpgradeConfig* now = CurrentRow(cBeltId);
    const DRCBeltUpgradeConfig* before = PreviousRow(cBeltId);
    return now && before && before->WorkerLv() < now->WorkerLv();
}

// Reads the level from the proxy and not from the caller, so the new level must be stored before
// this is called.
void CBeltUpgradeHelper::TryShowLevelPointUI(UpgradeCellType cellType, const ConveyorBelt* belt,
                                             const DRItem* createItem,
                                             const std::function<void()>& successAction) const
{
    CBeltLevelProxy* levels = Levels();
    if (!belt || !levels) return;
    CBLevelData& data = levels->GetCBLevelData(belt->buildingId);
    if (cellType != UpgradeCellType::CBelt)
    {
        const int level =
            cellType == UpgradeCellType::AIPorter ? data.CBeltAIPorterLev : data.CBeltOverseerLev;
        // The agents' points are all different, so the callback runs at most once.
        for (int point : AiporterAndOverseerPoints)
            if (point == level && successAction) successAction();
        return;
    }
    const int level = data.CBeltBuildingLev;
    for (int point : BuildingUpgradePoints())
    {
        if (point != level) continue;
        engine::Decimal price = ProductPrice(belt->buildingId, -1);
        // The multiplier is applied when both the proxy and the product row are there; otherwise
        // the tip shows the plain table price.
        if (const BuildingProxy* proxy = ProxyManager::Get<BuildingProxy>(); proxy && createItem)
            price = price * proxy->GetProductMultiValue(WorldLevel(), createItem->Id());
        CBeltLevelUpPointData tip;
        tip.Type = UpgradeCellType::CBelt;
        tip.IconName = GetLevelPicName(UpgradeCellType::CBelt, level, belt);
        tip.ShowStr.assign(1, '$');
        tip.ShowStr.append(MathTool::TranslateDecimalNum(price));
        UIComponentExtend::OpenIfBuilt(LevelPointFormId, framework::UserData(tip));
    }
}

void CBeltUpgradeHelper::OpenUpgradeDialog(int cBeltId, ProductLineUpgradeFromType fromType,
                                           CBeltUpgradeRedPointGuideType guideType) const
{
    UICBeltUpgradeData data;
    data.buildingId = cBeltId;
    // The rows offered match what IsLevelMax asks for: the line alone in world level 1, all three
    // when the line has price rows, and the agents alone when it has none.
    if (WorldLevel() == 1)
        data.CellType = {UpgradeCellType::CBelt};
    else if (HasCBeltUpgrade(cBeltId))
        data.CellType = {UpgradeCellType::CBelt, UpgradeCellType::AIPorter, UpgradeCellType::Overseer};
    else
        data.CellType = {UpgradeCellType::AIPorter, UpgradeCellType::Overseer};
    data.productLineUpgradeFromType = fromType;
    data.redPointGuideType = guideType;
    UIComponentExtend::OpenIfBuilt(UpgradeFormId, framework::UserData(data));
}

} // namespace Quindle
