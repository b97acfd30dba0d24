// The production-line level proxy.
#include "game/economy/CBeltLevelProxy.h"

#include <algorithm>
#include <cmath>

#include "engine/storage/Preferences.h"
#include "game/core/ProxyManager.h"
#include "game/core/VersionTool.h"
#include "game/datatables/DRCBeltAiPorterAndOverseer.h"
#include "game/datatables/DRCBeltItems.h"
#include "game/datatables/DRCBeltUpgradeConfig.h"
#include "game/economy/UserProxy.h"
#include "game/services/ABTestManager.h"

namespace Quindle
{

namespace
{

int CurrentWorldLevel()
{
    const UserProxy* user = ProxyManager::Get<UserProxy>();
    return user ? user->Level() : 1;
}

bool IsLine(const StageLayout::Building& entry)
{
    // The "#" is part of the test: "ConveyorBelt#2" is a line, plain "ConveyorBelt" is not.
    // CheckAndCreateOldSave and CheckProductiveEfficiency share this test, so the lines built and
    // the lines counted agree.
    return std::string_view(entry.AssetName).starts_with("ConveyorBelt#");
}

} // namespace

// The cache has two layers: an empty outer value means not looked up yet, an inner null means
// looked up without a match. A miss is therefore remembered too, and callers must expect null. The
// row depends on CBeltBuildingLev and the world level, so a cached one is outdated once either
// changes.
const DRCBeltUpgradeConfig* CBLevelData::LevelUpgradeConfig() const
{
    if (!m_levelUpgradeConfig)
    {
        const int world = CurrentWorldLevel();
        const auto* table = ProxyManager::Table<DRCBeltUpgradeConfig>();
        m_levelUpgradeConfig = table ? table->GetDataRow(
                                           [&](const DRCBeltUpgradeConfig& r)
                                           {
                                               // Both ranges include their ends, and the row's belt
                                               // id plays no part here.
                                               return r.CBeltLevelMin() <= CBeltBuildingLev &&
                                                      CBeltBuildingLev <= r.CBeltLevelMax() &&
                                                      r.MinUserLevel() <= world && world <= r.MaxUserLevel();
                                           })
                                     : nullptr;
    }
    return *m_levelUpgradeConfig;
}

const DRCBeltUpgradeConfig* CBLevelData::LastLevelUpgradeConfig() const
{
    if (!m_lastLevelUpgradeConfig)
    {
        const int world = CurrentWorldLevel();
        // The level before the current one, but at least 1: level 5 looks up 4, level 1 looks up
        // 1.
        const int last = std::max(1, CBeltBuildingLev - 1);
        const auto* table = ProxyManager::Table<DRCBeltUpgradeConfig>();
        const auto inRange = [&](const DRCBeltUpgradeConfig& r)
        {
            return r.CBeltLevelMin() <= last && last <= r.CBeltLevelMax() && r.MinUserLevel() <= world &&
                   world <= r.MaxUserLevel();
        };
        const DRCBeltUpgradeConfig* row = nullptr;
        if (table)
        {
            // A row for this very belt wins; only without one does a row matching the ranges alone
            // serve.
            row = table->GetDataRow([&](const DRCBeltUpgradeConfig& r)
                                    { return inRange(r) && r.BeltId() == CBeltBuildingId; });
            if (!row) row = table->GetDataRow(inRange);
        }
        m_lastLevelUpgradeConfig = row;
    }
    return *m_lastLevelUpgradeConfig;
}

const DRCBeltItems* CBLevelData::BeltItemConfig() const
{
    if (!m_beltItemConfig)
    {
        const int world = CurrentWorldLevel();
        const auto* table = ProxyManager::Table<DRCBeltItems>();
        m_beltItemConfig =
            table ? table->GetDataRow([&](const DRCBeltItems& r)
                                      { return r.Level() == world && r.BuildingId() == CBeltBuildingId; })
                  : nullptr;
    }
    return *m_beltItemConfig;
}

CBeltLevelProxy::CBeltLevelProxy(std::string proxyName) : BaseProxy(std::move(proxyName))
{
    // Must come before the read below: otherwise a model due for removal would be loaded and could
    // be written back by the next save.
    RemoveOldSave();
    if (auto stored = ReadModel<CBLevelModel>(KeyFor(WorldLevel()))) m_model = std::move(*stored);
    if (m_model.CBeltCDataList.empty())
    {
        NewData();
        Save();
    }
}

void CBeltLevelProxy::OnRegister()
{
    // Holds pointers to the table's own rows. Without the table the list is empty, so the cost and
    // row lookups below find nothing.
    const auto* table = ProxyManager::Table<DRCBeltAiPorterAndOverseer>();
    CBeltAiPorterAndOverseerArray =
        table ? table->GetAllDataRows() : std::vector<const DRCBeltAiPorterAndOverseer*>{};
}

int CBeltLevelProxy::WorldLevel() const
{
    return CurrentWorldLevel();
}

void CBeltLevelProxy::RemoveOldSave()
{
    const std::string version = VersionTool::ActivateVersion();
    if (!VersionTool::IsKnownFirstVersion(version)) return;
    const std::string marker505 = ProxyName() + ClearedV505Suffix;
    const std::string marker506 = ProxyName() + ClearedV506Suffix;
    const std::string marker508 = ProxyName() + ClearedV508Suffix;
    const UserProxy* user = ProxyManager::Get<UserProxy>();
    const int maxLevel = user ? user->MaxLevel() : 1;
    bool changed = false;
    const auto remove = [&](int level)
    {
        // Only a real removal sets the flag, so a clean-up that finds nothing skips the commit at
        // the end.
        if (!HasStoredModel(KeyFor(level))) return;
        RemoveStoredModel(KeyFor(level));
        changed = true;
    };
    // The branches exclude each other and the first match wins. With no markers set, 5.0.3 loses
    // all levels up to the highest, 5.0.6 loses levels 2 to 4 at most, and 5.0.7 loses level 2
    // only. Once all three markers are set, the last branch returns.
    if (VersionTool::IsWithin(version, "5.0.0", "5.0.5") && engine::Preferences::GetInt(marker505, 0) != 1)
    {
        for (int level = 1; level <= maxLevel; ++level)
            remove(level);
    }
    else if (VersionTool::Compare(version, "5.0.6") <= 0 && engine::Preferences::GetInt(marker506, 0) != 1)
    {
        for (int level = 2; level <= std::min(4, maxLevel); ++level)
            remove(level);
    }
    else if (VersionTool::Compare(version, "5.0.8") <= 0 && engine::Preferences::GetInt(marker508, 0) != 1)
    {
        remove(2);
    }
    else
    {
        return;
    }
    // One clean-up per install: each later step would only remove again the lines the player has
    // levelled since.
    engine::Preferences::SetInt(marker505, 1);
    engine::Preferences::SetInt(marker506, 1);
    engine::Preferences::SetInt(marker508, 1);
    if (changed) CommitNow();
}

void CBeltLevelProxy::Save()
{
    // The key follows the user's current world level, not the level the model was loaded for.
    // After a level change ClearCBeltLevelProxyData has to run before any save, or the old level's
    // lines would be written under the new key.
    SaveSnapshot(KeyFor(WorldLevel()), m_model);
}

void CBeltLevelProxy::NewData()
{
    if (m_model.CBeltCDataList.empty()) m_model = CBLevelModel{};
}

// A line without a record gets one appended in memory; nothing is saved here. The setters below
// save after their change, while a caller that only reads leaves the new record to a later save.
CBLevelData& CBeltLevelProxy::GetCBLevelData(int cBeltBuildingId)
{
    for (CBLevelData& data : m_model.CBeltCDataList)
        if (data.CBeltBuildingId == cBeltBuildingId) return data;
    CBLevelData data;
    data.SetCBLevelId(cBeltBuildingId, WorldLevel());
    m_model.CBeltCDataList.push_back(data);
    return m_model.CBeltCDataList.back();
}

int CBeltLevelProxy::GetCbeltLevelMax() const
{
    // World level 1 caps its lines at 3, all others at 20. CheckAndCreateOldSave and
    // CheckProductiveEfficiency repeat these numbers and must change with them.
    return WorldLevel() < 2 ? 3 : 20;
}

void CBeltLevelProxy::SetDataLevelUp(int cBeltBuildingId)
{
    CBLevelData& data = GetCBLevelData(cBeltBuildingId);
    if (data.CBeltBuildingLev < GetCbeltLevelMax()) ++data.CBeltBuildingLev;
    // The cached rows were chosen by the old line level, so they have to be looked up again.
    data.ResetConfig();
    Save();
}

void CBeltLevelProxy::SetAiporterLevelUp(int cBeltBuildingId)
{
    CBLevelData& data = GetCBLevelData(cBeltBuildingId);
    // Level 19 is the last that can rise, and from there the single step gives 20. At 20 or more
    // the level stays as it is, though the model is still saved.
    if (data.CBeltAIPorterLev <= 19)
        data.CBeltAIPorterLev = GetAiPorterAndOverseerNextLevelNum(data.CBeltAIPorterLev);
    Save();
}

void CBeltLevelProxy::SetOverseerDataLevelUp(int cBeltBuildingId)
{
    CBLevelData& data = GetCBLevelData(cBeltBuildingId);
    if (data.CBeltOverseerLev <= 19)
        data.CBeltOverseerLev = GetAiPorterAndOverseerNextLevelNum(data.CBeltOverseerLev);
    Save();
}

void CBeltLevelProxy::SetAiporterLevelUpZero(int cBeltBuildingId)
{
    GetCBLevelData(cBeltBuildingId).CBeltAIPorterLev = 0;
    Save();
}

void CBeltLevelProxy::SetOverseerDataLevelUpZero(int cBeltBuildingId)
{
    GetCBLevelData(cBeltBuildingId).CBeltOverseerLev = 0;
    Save();
}

int CBeltLevelProxy::GetAiPorterAndOverseerNextLevelNum(int nowLevel) const
{
    // Outside the test group levels rise one by one. Inside it they jump to the next upgrade
    // point, and a level equal to a point moves on to the one after. The loop takes the first
    // larger point, so the points must stand in ascending order.
    if (!ABTestManager::IsV509_2AiPorterAndOverseerLevelNum()) return nowLevel + 1;
    for (int point : AiPorterAndOverseerUpgradePoints)
        if (point > nowLevel) return point;
    return 20;
}

PorterUpgradeCost CBeltLevelProxy::GetNextPorterLevelUpCost(int nowLevel, int cbeltBuildingId) const
{
    const int next = GetAiPorterAndOverseerNextLevelNum(nowLevel);
    const int world = WorldLevel();
    PorterUpgradeCost cost;
    double diamonds = 0;
    for (const DRCBeltAiPorterAndOverseer* row : CBeltAiPorterAndOverseerArray)
    {
        if (row->CardLevel() != world || row->BuildingId() != cbeltBuildingId) continue;
        // A jump pays for each level it passes: going from 4 to 7 adds up the rows of 5, 6 and 7,
        // but not 4.
        if (row->LevelId() <= nowLevel || row->LevelId() > next) continue;
        // The sign picks the currency: 500 adds 500 cash, -30 adds 30 diamonds, and 0 adds
        // nothing.
        const double value = row->AiPorterCostValue();
        if (value > 0)
            cost.cash += value;
        else
            diamonds -= value;
    }
    // Capped before the cast, because converting a double beyond the int range is undefined.
    cost.diamonds = static_cast<int>(std::min(std::round(diamonds), 2147483647.0));
    return cost;
}

const DRCBeltAiPorterAndOverseer* CBeltLevelProxy::GetPorterOrOverseerData(int levelId,
                                                                           int cbeltBuildingId) const
{
    const int world = WorldLevel();
    for (const DRCBeltAiPorterAndOverseer* row : CBeltAiPorterAndOverseerArray)
        if (row->BuildingId() == cbeltBuildingId && row->LevelId() == levelId && row->CardLevel() == world)
            return row;
    return nullptr;
}

int CBeltLevelProxy::TryGetLinkBulidingId(int buildingId) const
{
    const int world = WorldLevel();
    for (const LinkRow& link : CBeltBuildingIdLink)
        if (link.worldLevel == world && link.line == buildingId) return link.partner;
    // No partner is -1 here, whereas the method of the same name in CBeltCManagerProxy returns 0,
    // so the two results need different tests.
    return -1;
}

void CBeltLevelProxy::ClearCBeltLevelProxyData()
{
    // Despite the name, nothing stored is erased: the model of the current world level is read
    // again, or an empty one taken. Changes not yet saved are lost, and the result isn't saved
    // here.
    m_model = ReadModel<CBLevelModel>(KeyFor(WorldLevel())).value_or(CBLevelModel{});
    NewData();
}

void CBeltLevelProxy::CheckAndCreateOldSave()
{
    const std::string version = VersionTool::ActivateVersion();
    const std::string marker = ProxyName() + GeneratedV502Suffix;
    if (!VersionTool::IsKnown(version) || VersionTool::Compare(version, "5.0.2") > 0) return;
    if (engine::Preferences::GetInt(marker, 0) == 1) return;
    const UserProxy* user = ProxyManager::Get<UserProxy>();
    const int maxLevel = user ? user->MaxLevel() : 1;
    // The highest level reached is left out: with a maximum of 4, models are built for levels 1 to
    // 3.
    for (int level = 1; level < maxLevel; ++level)
    {
        // A stored model is never overwritten, so real progress takes precedence over the made-up
        // levels below.
        if (HasStoredModel(KeyFor(level))) continue;
        const auto layout = ProxyManager::Layouts().ForStage(level);
        if (!layout) continue;
        CBLevelModel model;
        for (const StageLayout::Building& entry : layout->allBuildingConfig)
        {
            if (!IsLine(entry)) continue;
            CBLevelData data;
            data.CBeltBuildingId = entry.Index;
            data.CBeltOverseerLev = 19;
            data.CBeltAIPorterLev = 19;
            // Each value is one below its cap: 2 of 3 in world level 1, 19 of 20 elsewhere.
            // CheckProductiveEfficiency then gives about 0.60 for level 1 and 0.86 for the others.
            data.CBeltBuildingLev = level < 2 ? 2 : 19;
            data.CBeltBuildingMaxLev = level < 2 ? 3 : 20;
            model.CBeltCDataList.push_back(data);
        }
        SaveSnapshot(KeyFor(level), std::move(model));
    }
    // Set even when no model was built, so the work is done once.
    engine::Preferences::SetInt(marker, 1);
    CommitNow();
}

float CBeltLevelProxy::CheckProductiveEfficiency(int level) const
{
    // Reads the stored model instead of the live one, so any level can be asked for. Without a
    // stored model the result is 0.
    const auto model = ReadModel<CBLevelModel>(KeyFor(level));
    if (!model) return 0.0f;
    float so = 0, sp = 0, sb = 0;
    for (const CBLevelData& data : model->CBeltCDataList)
    {
        so += static_cast<float>(data.CBeltOverseerLev);
        sp += static_cast<float>(data.CBeltAIPorterLev);
        sb += static_cast<float>(data.CBeltBuildingLev);
    }
    const auto layout = ProxyManager::Layouts().ForStage(level);
    if (!layout) return 0.0f;
    // Counts the layout's lines, not the records, so a line that has no record yet pulls the
    // result down. With two lines and only one recorded, at 20 in everything, each share is 0.5
    // and the result 0.125.
    const auto n = static_cast<float>(
        std::count_if(layout->allBuildingConfig.begin(), layout->allBuildingConfig.end(), IsLine));
    // A layout without lines would otherwise divide by zero below.
    if (n == 0) return 0.0f;
    const float d = 20.0f * n;
    const float e = n * (level < 2 ? 3.0f : 20.0f);
    // The three shares are multiplied, so a single one at zero makes the whole result 0.
    return (so / d) * (sp / d) * (sb / e);
}

} // namespace Quindle
