// The world-stage proxy.
#include "game/economy/BuildingProxy.h"

#include <algorithm>
#include <charconv>
#include <limits>

#include "engine/core/Log.h"
#include "engine/storage/Preferences.h"
#include "game/core/Constant.h"
#include "game/core/ProxyManager.h"
#include "game/core/TimeTool.h"
#include "game/core/VersionTool.h"
#include "game/datatables/DRConveyoProduct.h"
#include "game/datatables/DRLevel.h"
#include "game/datatables/DRLevelIncomeConfig.h"
#include "game/economy/CBeltCManagerProxy.h"
#include "game/economy/CBeltLevelProxy.h"
#include "game/economy/EconomyMath.h"
#include "game/economy/ItemProxy.h"
#include "game/economy/NewRecruitmentProxy.h"
#include "game/economy/RecruitmentProxy.h"
#include "game/economy/Rewards.h"
#include "game/economy/UserProxy.h"
#include "game/services/ABTestManager.h"

namespace Quindle
{

namespace
{

// Keeps the buildings, pending price floors, product choices and treasury cash of each world
// stage, and loads, repairs and stores them. `m_model` is the stored form of stage `m_modelStage`,
// the public lists and maps are the live copies that play works on, and `m_otherStages` holds the
// models of other stages touched in this run. Save writes `m_model` alone, so an edit to a live
// list must first be copied into it, as SaveBuildingData, SaveUnlockData and SaveBoth do. The
// constructor cleans up and loads, OnRegister fills the live copies, and EnterNewLevel must follow
// a change of stage.
bool StartsWith(const std::string& text, std::string_view prefix)
{
    return std::string_view(text).starts_with(prefix);
}

bool Contains(const std::string& text, std::string_view part)
{
    return text.find(part) != std::string::npos;
}

// The underscore keeps pairs apart that would otherwise join to the same digits: stage 1 with id
// 23 is "1_23", stage 12 with id 3 is "12_3".
std::string MapKey(int stage, int id)
{
    return std::to_string(stage) + "_" + std::to_string(id);
}

// Takes the text only if all of it is a number: "12a", " 12", "+12" and an empty text give
// nullopt.
std::optional<int> ParseInt(const std::string& text)
{
    int value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

bool HasId(const std::vector<int>& ids, int id)
{
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

} // namespace

std::string BuildingData::ToString() const
{
    // Appended piece by piece: g++ 12 misreports chained operator+ on strings under -Wrestrict.
    std::string text = "id:";
    // With id 3, level 1, counts 5 and 6 and no decimals the text is
    // "id:3,level:1,count:5,6,decimal:". The resource types are left out.
    text.append(std::to_string(id)).append(",level:").append(std::to_string(level)).append(",count:");
    for (std::size_t i = 0; i < resourceCount.size(); ++i)
    {
        if (i) text.push_back(',');
        text.append(std::to_string(resourceCount[i]));
    }
    text.append(",decimal:");
    for (std::size_t i = 0; i < resourceDecimalCount.size(); ++i)
    {
        if (i) text.push_back(',');
        resourceDecimalCount[i].AppendTo(text);
    }
    return text;
}

// Matches anywhere in the name and by exact case. The "#" in "Store#" matters: "StoreBlock#" does
// not contain it and so holds no treasury cash.
bool BuildingProxy::IsCashBuildingAsset(const std::string& assetName)
{
    return Contains(assetName, "SettlementClerk") || Contains(assetName, "MakingPart") ||
           Contains(assetName, "Restaurant") || Contains(assetName, "Store#");
}

BuildingProxy::BuildingProxy(std::string proxyName) : BaseProxy(std::move(proxyName))
{
    // Has to come before the read below, or a model due for removal would be loaded and written
    // back by the next save.
    RemoveOldSave();
    m_modelStage = CurrentStage();
    if (auto stored = ReadModel<BuildingModel>(KeyFor(CurrentStage())))
    {
        m_model = std::move(*stored);
    }
    else
    {
        // The new-user guide's flags for the first stages are the guide code's to clear.
        m_model = BuildingModel{};
        // Also reached when the clean-up above has just removed the current stage's model, not
        // only on a first start.
        m_isNewUser = true;
        Save();
    }
}

// The stage is the user's level, read afresh at each call, so it can run ahead of `m_modelStage`
// until EnterNewLevel is called. Without a UserProxy it is 1.
int BuildingProxy::CurrentStage() const
{
    const UserProxy* user = ProxyManager::Get<UserProxy>();
    return user ? user->Level() : 1;
}

// False means that the income row or the ItemProxy was not there and nothing was paid. A stage
// whose income is zero or less counts as done and returns true.
bool BuildingProxy::GrantInitialIncome(int stage)
{
    const auto* incomes = ProxyManager::Table<DRLevelIncomeConfig>();
    const DRLevelIncomeConfig* row = incomes ? incomes->GetDataRow(stage) : nullptr;
    if (!row || !ProxyManager::Get<ItemProxy>()) return false;
    // The decimal carries the amount, which can pass 32 bits. A migration's own commit writes it with its
    // marker (the debounced saves wait for it).
    if (row->InitialIncome() <= 0) return true;
    TransferSource source(CoinTransferType::Undefine);
    source.stream = true;
    return Rewards::Give(Rewards::CashRow, row->InitialIncome(), source);
}

// Removes stored stages depending on the version: 5.0.3 loses all stages up to the highest
// reached, 5.0.6 loses stages 2 to 4 at most, and 5.0.7 loses stage 2 alone. At most one branch
// runs.
void BuildingProxy::RemoveOldSave()
{
    const std::string version = VersionTool::ActivateVersion();
    if (!VersionTool::IsKnownFirstVersion(version)) return;
    const std::string marker505 = ProxyName() + ClearedV505Suffix;
    const std::string marker506 = ProxyName() + ClearedV506Suffix;
    const std::string marker508 = ProxyName() + ClearedV508Suffix;
    const UserProxy* user = ProxyManager::Get<UserProxy>();
    const int maxLevel = user ? user->MaxLevel() : 1;
    bool changed = false;
    const auto remove = [&](int stage)
    {
        // A stage without a stored model does not count as a change, so a clean-up that finds
        // nothing forces no write.
        if (!HasStoredModel(KeyFor(stage))) return;
        RemoveStoredModel(KeyFor(stage));
        changed = true;
    };
    // The branches overlap: once its own marker is set, version 5.0.3 would go on to the 5.0.6
    // branch at the next start if that marker were not set too.
    if (VersionTool::IsWithin(version, "5.0.0", "5.0.5") && engine::Preferences::GetInt(marker505, 0) == 0)
    {
        for (int s = 1; s <= maxLevel; ++s)
            remove(s);
    }
    else if (VersionTool::Compare(version, "5.0.6") <= 0 && engine::Preferences::GetInt(marker506, 0) == 0)
    {
        for (int s = 2; s <= std::min(4, maxLevel); ++s)
            remove(s);
        // The |= makes the call in every case; a short-circuiting || would skip the income once a
        // stage had been removed.
        if (maxLevel == 2) changed |= GrantInitialIncome(2);
    }
    else if (VersionTool::Compare(version, "5.0.8") <= 0 && engine::Preferences::GetInt(marker508, 0) == 0)
    {
        remove(2);
        if (maxLevel == 2) changed |= GrantInitialIncome(2);
    }
    else
    {
        return;
    }
    // One clean-up per install: the later steps only repeat what the first one did (removing the
    // progress made since and granting the income again), so all markers are set together.
    engine::Preferences::SetInt(marker505, 1);
    engine::Preferences::SetInt(marker506, 1);
    engine::Preferences::SetInt(marker508, 1);
    // The removal, the granted cash and the markers reach the disk in one write.
    if (changed) CommitNow();
}

void BuildingProxy::OnRegister()
{
    // The live lists are filled before RepairStageOnce, which recognises a stage by its buildings
    // and may replace both lists.
    if (m_model.Buildings) Buildings = m_model.Buildings;
    if (m_model.UnlockBuildings) UnlockBuildings = *m_model.UnlockBuildings;

    auto& settings = ProxyManager::Settings();
    UserProxy* user = ProxyManager::Get<UserProxy>();
    // The flag is set only when the skip happens, so a player still on stage 1 or 2 is tested
    // again at later starts.
    if (user && user->Level() > 2 && !settings.GetBool(Constant::Setting::HasSkipExpensiveLevel) &&
        !ABTestManager::HasExpensiveLevel())
    {
        user->userModel().Level += 1;
        // Keeps the loaded model tied to the level that Save uses for its key; with the old number
        // ModelOf would no longer take it for the current stage.
        m_modelStage = CurrentStage();
        settings.SetBool(Constant::Setting::HasSkipExpensiveLevel, true);
        user->Save();
    }
    RepairStageOnce();

    if (m_model.WorkerRealCreateProductMap) WorkerRealCreateProductMap = *m_model.WorkerRealCreateProductMap;
    if (m_model.ProductUserSelectPriceMap) ProductUserSelectPriceMap = *m_model.ProductUserSelectPriceMap;
}

// Guesses the stage from the ids of the first two buildings, with 0 for no match. The ids 0 and 1
// fit two stages, so the current one decides: a player on stage 8 gets 7, one on stage 5 gets 3.
int BuildingProxy::RepairTargetStage() const
{
    if (!Buildings || Buildings->empty()) return 0;
    const int first = (*Buildings)[0].id;
    // Stands for a missing second building. No pattern below uses this value, so a lone building
    // with id 0 matches nothing.
    const int second = Buildings->size() > 1 ? (*Buildings)[1].id : std::numeric_limits<int>::min();
    if (first == 1) return 6;
    if (first == 13) return 4;
    if (first == 0 && second == 1) return CurrentStage() > 6 ? 7 : 3;
    if (first == 2 && second == 0) return 5;
    return 0;
}

void BuildingProxy::RepairStageOnce()
{
    auto& settings = ProxyManager::Settings();
    if (settings.GetBool(Constant::Setting::AllUserCorrect)) return;
    // Set before the checks, so a player who matches no pattern is not examined again either.
    settings.SetBool(Constant::Setting::AllUserCorrect, true);
    UserProxy* user = ProxyManager::Get<UserProxy>();
    // Players whose first buildings match none of the known patterns keep their stage.
    const int target = user && CurrentStage() > 2 ? RepairTargetStage() : 0;
    const auto* levels = ProxyManager::Table<DRLevel>();
    const DRLevel* row = target > 0 && levels ? levels->GetDataRow(target) : nullptr;
    const auto layout = row ? ProxyManager::Layouts().ForConfigId(row->LevelConfigId()) : std::nullopt;
    // The flag goes with the next write: until then a crash only lets the same check run again.
    if (!layout) return;
    // Taken before the list is replaced, as it is the goal of the replay below. Buildings is
    // present here because a target above 0 needs at least one building.
    const std::size_t n = Buildings->size();
    user->userModel().Level = target;
    m_modelStage = target;
    user->Save();
    if (ItemProxy* items = ProxyManager::Get<ItemProxy>()) items->ClearStackItems();

    std::vector<BuildingData> buildings;
    // An id of -1 in the layout's list means that the stage starts without buildings.
    if (!HasId(layout->InitBuildings, -1))
    {
        for (int id : layout->InitBuildings)
            buildings.push_back(BuildingData::Create(id));
    }
    std::vector<UnlockBuildingData> pending;
    for (int id : layout->InitUnlockFloors)
        pending.push_back(UnlockBuildingData::Create(id));
    // Model and live lists start out equal; the replay then changes the live ones, and SaveBoth
    // brings the model up to date.
    m_model.Buildings = buildings;
    m_model.UnlockBuildings = pending;
    Buildings = std::move(buildings);
    UnlockBuildings = std::move(pending);

    // Replays the unlocks until the stage holds as many buildings as before; a pass that unlocks nothing
    // (no pending floor is in the layout) ends it.
    bool progressed = true;
    while (progressed && Buildings->size() < n && !UnlockBuildings.empty())
    {
        progressed = false;
        // Walks a copy because the body removes and adds entries in UnlockBuildings, which would
        // invalidate the loop's iterators. Floors added in this pass are handled in the next one.
        const std::vector<UnlockBuildingData> pass = UnlockBuildings;
        for (const UnlockBuildingData& floor : pass)
        {
            // Tested per floor, not per building, so the last floor can overshoot: with 4 of 5
            // buildings, a floor that unlocks 3 leaves 7.
            if (Buildings->size() >= n) break;
            const StageLayout::PriceFloor* entry = layout->FindPriceFloor(floor.id);
            if (!entry) continue;
            for (int id : entry->UnlockItems)
                Buildings->push_back(BuildingData::Create(id));
            UnlockBuilding(floor.id);
            // Opening one floor makes those that depend on it payable, which is what feeds the
            // next pass.
            for (int next : entry->UnlockDependence)
                UnlockBuildings.push_back(UnlockBuildingData::Create(next));
            progressed = true;
        }
    }
    SaveBoth();
    CommitNow();
}

void BuildingProxy::Save()
{
    DoSave(KeyFor(CurrentStage()), m_model);
}

// Rounds the decimal amounts in a copy only, so the live piles keep their fractions while the
// stage is played. The key is a parameter because treasury changes also save stages other than the
// current one.
void BuildingProxy::DoSave(const std::string& key, const BuildingModel& model)
{
    BuildingModel copy = model;
    if (copy.Buildings)
    {
        for (BuildingData& b : *copy.Buildings)
            for (engine::Decimal& amount : b.resourceDecimalCount)
                amount = engine::Decimal::Round(amount);
    }
    SaveSnapshot(key, std::move(copy));
}

// Makes the stage of the user's level current: sets the old model aside, finds or creates the new
// one, then refills the live copies. Call it after the level has changed, since the stage is read
// from there.
void BuildingProxy::EnterNewLevel(const StageLayout& layout)
{
    const int stage = CurrentStage();
    // The stage left behind stays readable as it was last changed.
    if (m_modelStage != stage && m_modelStage > 0) m_otherStages[m_modelStage] = m_model;
    m_modelStage = stage;
    if (const auto it = m_otherStages.find(stage); it != m_otherStages.end())
    {
        m_model = std::move(it->second);
        // A stage's model is either the current one or in this map; a copy left here would go
        // stale with the first change.
        m_otherStages.erase(it);
    }
    else
        m_model = ReadModel<BuildingModel>(KeyFor(stage)).value_or(BuildingModel{});
    // Absent and empty differ: only a stage never set up gets the layout's buildings, while a
    // stored empty list stays empty.
    if (!m_model.Buildings)
    {
        std::vector<BuildingData> buildings;
        if (!HasId(layout.InitBuildings, -1))
        {
            for (int id : layout.InitBuildings)
            {
                if (id == layout.InitCoinPlaceId)
                {
                    // The whole count is capped at 32 bits; the decimal carries the full pile.
                    const auto count = static_cast<int>(std::min<std::int64_t>(layout.InitCoin, INT32_MAX));
                    // The coin place gets one slot in each of the three lists. An InitCoin of
                    // 3000000000 is stored as the count 2147483647 and the decimal 3000000000.
                    buildings.push_back(
                        BuildingData::Create(id, {count}, {1}, {engine::Decimal(layout.InitCoin)}));
                }
                else
                    buildings.push_back(BuildingData::Create(id));
            }
        }
        m_model.Buildings = std::move(buildings);
    }
    if (!m_model.UnlockBuildings)
    {
        std::vector<UnlockBuildingData> pending;
        for (int id : layout.InitUnlockFloors)
            pending.push_back(UnlockBuildingData::Create(id));
        m_model.UnlockBuildings = std::move(pending);
    }
    // The filter below and later unlocks read this list, so it must exist even when nothing is
    // unlocked.
    if (!m_model.UnlockedItemIds) m_model.UnlockedItemIds.emplace();

    LevelUnlockItems.clear();
    // LevelUnlockItems is what remains to be bought: the layout's floors whose index is not yet
    // recorded as unlocked.
    for (const StageLayout::PriceFloor& floor : layout.allPriceConfig)
        if (!HasId(*m_model.UnlockedItemIds, floor.Index)) LevelUnlockItems.push_back(floor);
    Save();
    // The live lists are taken from the model only now, after the layout's defaults have gone into
    // it.
    Buildings = m_model.Buildings;
    UnlockBuildings = *m_model.UnlockBuildings;

    ProxyManager::Settings().SetString(LevelStartTimeStampKey, std::to_string(TimeTool::GetNowSeconds()));

    if (auto* p = ProxyManager::Get<RecruitmentProxy>()) p->ClearRecruitmentProxyData();
    if (auto* p = ProxyManager::Get<CBeltCManagerProxy>()) p->ClearCBeltCManagerProxyData();
    if (auto* p = ProxyManager::Get<CBeltLevelProxy>()) p->ClearCBeltLevelProxyData();
    if (m_model.WorkerRealCreateProductMap)
    {
        WorkerRealCreateProductMap = *m_model.WorkerRealCreateProductMap;
    }
    else
    {
        WorkerRealCreateProductMap.clear();
        // Puts an empty map into the model, so the stored form has one from the first visit on.
        m_model.WorkerRealCreateProductMap = WorkerRealCreateProductMap;
    }
    Save();
    if (m_model.ProductUserSelectPriceMap)
    {
        ProductUserSelectPriceMap = *m_model.ProductUserSelectPriceMap;
    }
    else
    {
        ProductUserSelectPriceMap.clear();
        m_model.ProductUserSelectPriceMap = ProductUserSelectPriceMap;
    }
    Save();
    if (auto* p = ProxyManager::Get<NewRecruitmentProxy>()) p->ClearNewRecruitmentProxyData();
}

// Moves a floor from pending to unlocked and drops it from the floors left to buy; an id found in
// neither list is still recorded. The pending list is changed in its live copy only, so
// SaveUnlockData or SaveBoth has to follow, as in RepairStageOnce.
void BuildingProxy::UnlockBuilding(int pendingId)
{
    auto pending = std::find_if(UnlockBuildings.begin(), UnlockBuildings.end(),
                                [pendingId](const UnlockBuildingData& u) { return u.id == pendingId; });
    if (pending != UnlockBuildings.end()) UnlockBuildings.erase(pending);
    if (!m_model.UnlockedItemIds) m_model.UnlockedItemIds.emplace();
    m_model.UnlockedItemIds->push_back(pendingId);
    auto floor = std::find_if(LevelUnlockItems.begin(), LevelUnlockItems.end(),
                              [pendingId](const StageLayout::PriceFloor& p) { return p.Index == pendingId; });
    if (floor != LevelUnlockItems.end()) LevelUnlockItems.erase(floor);
    Save();
}

// The model's list is replaced as a whole, so changes made to the live list since the last save
// all go in together.
void BuildingProxy::SaveBuildingData()
{
    m_model.Buildings = Buildings;
    Save();
}

void BuildingProxy::SaveUnlockData()
{
    m_model.UnlockBuildings = UnlockBuildings;
    Save();
}

// Copies both lists before the one save, so the stored model never has a new building next to its
// still pending floor.
void BuildingProxy::SaveBoth()
{
    m_model.Buildings = Buildings;
    m_model.UnlockBuildings = UnlockBuildings;
    Save();
}

void BuildingProxy::UnblockAreaBlock(int buildingId)
{
    if (Buildings)
    {
        std::erase_if(*Buildings, [buildingId](const BuildingData& b) { return b.id == buildingId; });
    }
    Save();
}

void BuildingProxy::SaveTrueCreateProcutId(int stage, int /*lineBuildingId*/, int defaultProductId,
                                           int /*workerAssetId*/, int trueProductId)
{
    // A later choice for the same default product replaces the earlier one: on stage 2, default 10
    // and true product 15 store "15" under "2_10".
    WorkerRealCreateProductMap[MapKey(stage, defaultProductId)] = std::to_string(trueProductId);
    m_model.WorkerRealCreateProductMap = WorkerRealCreateProductMap;
    Save();
}

// Returns -1 both when no choice is stored and when the stored text is not a number.
int BuildingProxy::GetTrueProductId(int stage, int /*lineBuildingId*/, int defaultProductId,
                                    int /*workerAssetId*/) const
{
    const auto it = WorkerRealCreateProductMap.find(MapKey(stage, defaultProductId));
    if (it == WorkerRealCreateProductMap.end()) return -1;
    return ParseInt(it->second).value_or(-1);
}

void BuildingProxy::SaveProductPriceMulti(int stage, int productId, int percent)
{
    ProductUserSelectPriceMap[MapKey(stage, productId)] = std::to_string(percent);
    m_model.ProductUserSelectPriceMap = ProductUserSelectPriceMap;
    Save();
}

// Turns the stored percentage into a factor: 25 gives 1 + 0.25 = 1.25. A missing or unreadable
// entry gives 1, which leaves the price as it is.
engine::Decimal BuildingProxy::GetProductMultiValue(int stage, int productId) const
{
    const auto it = ProductUserSelectPriceMap.find(MapKey(stage, productId));
    const std::optional<int> percent =
        it == ProductUserSelectPriceMap.end() ? std::nullopt : ParseInt(it->second);
    if (!percent) return engine::Decimal(1);
    return engine::Decimal(1) + engine::Decimal(static_cast<float>(*percent) * 0.01f);
}

// The lift is locked while at least one id of the condition is missing: with condition 3 and 7 and
// only 3 unlocked it stays locked. An empty condition or an unknown layout counts as unlocked.
bool BuildingProxy::CheckLiftLocked() const
{
    const auto layout = ProxyManager::Layouts().ForStage(CurrentStage());
    if (!layout) return false;
    // Gives the reference below something to bind to when the model has no list, so the existing
    // list need not be copied.
    const std::vector<int> none;
    const std::vector<int>& unlocked = m_model.UnlockedItemIds ? *m_model.UnlockedItemIds : none;
    for (int index : layout->LiftUnlockCondition)
        if (!HasId(unlocked, index)) return true;
    return false;
}

// The result points into the model's own list, so it is valid only until that list is replaced or
// resized. Buildings that the layout does not know are skipped.
std::vector<BuildingData*> BuildingProxy::CashBuildings(BuildingModel& model, const StageLayout& layout) const
{
    std::vector<BuildingData*> result;
    if (!model.Buildings) return result;
    for (BuildingData& b : *model.Buildings)
    {
        const StageLayout::Building* entry = layout.FindBuilding(b.id);
        if (entry && IsCashBuildingAsset(entry->AssetName)) result.push_back(&b);
    }
    return result;
}

// The current stage's live model, else the stage's stored one (copied into `stored`).
BuildingModel* BuildingProxy::ModelOf(int stage, std::optional<BuildingModel>& stored)
{
    // Both tests are needed: after a level change and before EnterNewLevel, `m_model` still
    // belongs to the stage left behind.
    if (stage == CurrentStage() && stage == m_modelStage)
    {
        // The live lists are the truth while the stage is played; its model follows them at each save.
        m_model.Buildings = Buildings;
        return &m_model;
    }
    // Another stage's model as last changed here: a change still waiting for its debounced write counts.
    if (const auto it = m_otherStages.find(stage); it != m_otherStages.end()) return &it->second;
    stored = ReadModel<BuildingModel>(KeyFor(stage));
    // Null tells the callers that this stage was never stored; they then report 0 or change
    // nothing.
    if (!stored) return nullptr;
    // The model moves on into `m_otherStages`, so the returned pointer leads there and later calls
    // for this stage see the same changes.
    return &m_otherStages.emplace(stage, std::move(*stored)).first->second;
}

// Adds up the whole parts only and clamps the sum at the 64-bit limit rather than letting it wrap.
std::int64_t BuildingProxy::TreasuryTotal(BuildingModel& model, const StageLayout& layout) const
{
    std::int64_t total = 0;
    for (const BuildingData* b : CashBuildings(model, layout))
        for (const engine::Decimal& amount : b->resourceDecimalCount)
            total = EconomyMath::AddClamped64(total, EconomyMath::WholePart64(amount));
    return total;
}

std::int64_t BuildingProxy::GetTreasuryCash(int stage) const
{
    std::optional<BuildingModel> stored;
    // ModelOf is not const because it refreshes the model's list from the live one or keeps a
    // newly read stage; the amounts a caller sees are not altered.
    BuildingModel* model = const_cast<BuildingProxy*>(this)->ModelOf(stage, stored);
    if (!model || !model->Buildings) return 0;
    const auto layout = ProxyManager::Layouts().ForStage(stage);
    if (!layout) return 0;
    return TreasuryTotal(*model, *layout);
}

void BuildingProxy::ClearTreasuryCash(int stage)
{
    std::optional<BuildingModel> stored;
    BuildingModel* model = ModelOf(stage, stored);
    if (!model || !model->Buildings) return;
    const auto layout = ProxyManager::Layouts().ForStage(stage);
    if (!layout) return;
    // Only the piles of the stage's sales points: a store's barrier keeps what it holds.
    for (BuildingData* b : CashBuildings(*model, *layout))
        for (engine::Decimal& amount : b->resourceDecimalCount)
            amount = engine::Decimal(0);
    // `m_model` was changed, not the live list; without this copy the next SaveBuildingData would
    // bring the old cash back.
    if (model == &m_model) Buildings = m_model.Buildings;
    // Uses the key of the given stage, as Save would write the current stage's model.
    DoSave(KeyFor(stage), *model);
}

// Shares the coins out in proportion to the piles: 40 coins on piles of 300 and 100 add 30 and 10.
// If all are empty each gets an equal part, so 100 coins on three piles add 33 each and the
// remainder is not handed out.
void BuildingProxy::AddTreasuryCash(int stage, std::int64_t coins)
{
    std::optional<BuildingModel> stored;
    BuildingModel* model = ModelOf(stage, stored);
    if (!model || !model->Buildings) return;
    const auto layout = ProxyManager::Layouts().ForStage(stage);
    if (!layout) return;
    // Shares follow what the piles hold now, in the model being changed (a payment that has not reached
    // the store yet counts).
    const std::int64_t total = TreasuryTotal(*model, *layout);
    const std::vector<BuildingData*> cash = CashBuildings(*model, *layout);
    // Also keeps the equal split below from dividing by zero.
    if (cash.empty()) return;
    const std::int64_t m = static_cast<std::int64_t>(cash.size());
    for (BuildingData* b : cash)
    {
        // A building without a slot would be passed over by the inner loop and get no share.
        if (b->resourceDecimalCount.empty()) b->resourceDecimalCount.push_back(engine::Decimal(0));
        for (engine::Decimal& amount : b->resourceDecimalCount)
        {
            const std::int64_t g = EconomyMath::WholePart64(amount);
            // The share is worked out in double because the product of pile and coins could pass
            // 64 bits. `total` was taken before the loop, so piles already raised do not shift the
            // later shares.
            const std::int64_t add =
                total < 1 ? coins / m
                          : static_cast<std::int64_t>(static_cast<double>(g) / static_cast<double>(total) *
                                                      static_cast<double>(coins));
            amount = engine::Decimal(EconomyMath::AddClamped64(g, add));
        }
    }
    if (model == &m_model) Buildings = m_model.Buildings;
    DoSave(KeyFor(stage), *model);
}

// Builds a played-through model for each stage below the highest reached that has none stored.
// Existing models are left alone, which makes repeated calls harmless to them.
void BuildingProxy::CheckAndCreateOldSave()
{
    const UserProxy* user = ProxyManager::Get<UserProxy>();
    const int maxLevel = user ? user->MaxLevel() : 1;
    const auto* products = ProxyManager::Table<DRConveyoProduct>();
    for (int s = 1; s < maxLevel; ++s)
    {
        if (HasStoredModel(KeyFor(s))) continue;
        const auto layout = ProxyManager::Layouts().ForStage(s);
        if (!layout) continue;
        BuildingModel model;
        std::vector<BuildingData> buildings;
        std::vector<UnlockBuildingData> pending;
        std::vector<int> unlocked;
        for (const StageLayout::PriceFloor& floor : layout->allPriceConfig)
        {
            // Floors of these two kinds stay pending, and the buildings they would unlock are not
            // created through them.
            if (StartsWith(floor.AssetName, "AdPriceFloor#") ||
                StartsWith(floor.AssetName, "StoreAdPriceFloor#"))
            {
                pending.push_back(UnlockBuildingData::Create(floor.Index));
                continue;
            }
            if (floor.AssetName.empty()) continue;
            for (int id : floor.UnlockItems)
            {
                // Blocks are placed in neither list, as they are obstacles of the layout rather
                // than buildings to own.
                const StageLayout::Building* entry = layout->FindBuilding(id);
                if (entry && (StartsWith(entry->AssetName, "AreaBlock#") ||
                              StartsWith(entry->AssetName, "StoreBlock#")))
                    continue;
                // Two floors can name the same item; it becomes one building.
                if (HasId(unlocked, id)) continue;
                buildings.push_back(BuildingData::Create(id));
                unlocked.push_back(id);
            }
        }
        // Adds the ids that CheckLiftLocked looks for, so the lift of a rebuilt stage is open.
        for (int index : layout->LiftUnlockCondition)
            if (!HasId(unlocked, index)) unlocked.push_back(index);
        std::map<std::string, std::string> productMap;
        for (const BuildingData& b : buildings)
        {
            const StageLayout::Building* entry = layout->FindBuilding(b.id);
            if (!entry || !products) continue;
            // The product row is found by the building's asset and the stage together, since the
            // same asset can have rows for several stages.
            const DRConveyoProduct* row = products->GetDataRow(
                [&](const DRConveyoProduct& r) { return r.WorkerID() == entry->AssetId && r.Level() == s; });
            if (!row) continue;
            // The first building with a given default product decides; later ones do not replace
            // its entry.
            productMap.try_emplace(MapKey(s, row->DefaultProductID()), std::to_string(row->TrueProduct()));
        }
        model.Buildings = std::move(buildings);
        model.UnlockBuildings = std::move(pending);
        model.UnlockedItemIds = std::move(unlocked);
        model.WorkerRealCreateProductMap = std::move(productMap);
        DoSave(KeyFor(s), model);
        // Kept here as well, so ModelOf finds the new model without waiting for the debounced
        // write.
        m_otherStages[s] = model;
        // Pays the highest stage's income only when the stage just below it was rebuilt: with a
        // highest level of 4 that is stage 3. The next call finds stage 3 stored and does not pay
        // again.
        if (s + 1 == maxLevel) GrantInitialIncome(s + 1);
    }
}

} // namespace Quindle
