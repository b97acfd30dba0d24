// The world-stage proxy: per-stage buildings, price floors, unlocked items, product choices and treasury
// cash.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/text/Decimal.h"
#include "game/core/BaseProxy.h"
#include "game/core/StageLayout.h"
#include "game/economy/BuildingModel.h"

namespace Quindle
{

// One model per stage, stored under "BuildingProxy_" and the stage; the live model is the current
// stage's. The world changes the working lists and copies them into the model with the Save* calls.
class BuildingProxy final : public BaseProxy
{
public:
    static constexpr const char* RegistryName = "BuildingProxy";
    // Done-markers of the one-time clean-up of old models (engine preferences, after the proxy name).
    static constexpr const char* ClearedV505Suffix = "_old_save_cleared_v505";
    static constexpr const char* ClearedV506Suffix = "_old_save_cleared_v506";
    static constexpr const char* ClearedV508Suffix = "_old_save_cleared_v508";
    static constexpr const char* LevelStartTimeStampKey = "kLevelStartTimeStamp";

    explicit BuildingProxy(std::string proxyName = RegistryName);

    void OnRegister() override;
    // Writes the live model under the current stage's key.
    void Save() override;

    const BuildingModel& buildingModel() const { return m_model; }
    // The current stage's model was created in this run.
    bool IsNewUser() const { return m_isNewUser; }
    // The key of a stage's model.
    std::string KeyFor(int stage) const { return ProxyName() + "_" + std::to_string(stage); }

    // Switches to the current stage's model, building it from the layout when the stage is new, and resets
    // the per-stage proxies.
    void EnterNewLevel(const StageLayout& layout);
    // Unlocks one pending price floor (by its id).
    void UnlockBuilding(int pendingId);
    void SaveBuildingData();
    void SaveUnlockData();
    void SaveBoth();
    // Removes every working building with that id.
    void UnblockAreaBlock(int buildingId);

    void SaveTrueCreateProcutId(int stage, int lineBuildingId, int defaultProductId, int workerAssetId,
                                int trueProductId);
    // -1 when nothing is stored for the stage and default product.
    int GetTrueProductId(int stage, int lineBuildingId, int defaultProductId, int workerAssetId) const;
    void SaveProductPriceMulti(int stage, int productId, int percent);
    // 1 plus the chosen bonus (in single precision, as the price wheel computed it); 1 when none.
    engine::Decimal GetProductMultiValue(int stage, int productId) const;
    int GetMinMultiInLevel(int /*stage*/) const { return 1; }
    // Some lift condition of the current stage is not unlocked yet (false when its layout is unknown).
    bool CheckLiftLocked() const;

    // Treasury cash of any stage: the live piles of the current stage, the stored ones of the others.
    std::int64_t GetTreasuryCash(int stage) const;
    // Empties the piles of the stage's sales points (nothing else).
    void ClearTreasuryCash(int stage);
    // Shares `coins` out over the stage's piles by what each holds (evenly while they are empty).
    void AddTreasuryCash(int stage, std::int64_t coins);

    // Builds the models of finished stages that have none.
    void CheckAndCreateOldSave() override;
    // Queues a write of a copy of `model` whose amounts are rounded to whole numbers (half to even).
    void DoSave(const std::string& key, const BuildingModel& model);

    // Working state of the current stage.
    std::optional<std::vector<BuildingData>> Buildings;
    std::vector<UnlockBuildingData> UnlockBuildings;
    std::vector<StageLayout::PriceFloor> LevelUnlockItems;
    std::map<std::string, std::string> WorkerRealCreateProductMap;
    std::map<std::string, std::string> ProductUserSelectPriceMap;

    // Whether a layout entry's asset holds treasury cash (the test of the sums and of the payments).
    static bool IsCashBuildingAsset(const std::string& assetName);

private:
    int CurrentStage() const;
    void RemoveOldSave();
    bool GrantInitialIncome(int stage);
    void RepairStageOnce();
    int RepairTargetStage() const;
    std::vector<BuildingData*> CashBuildings(BuildingModel& model, const StageLayout& layout) const;
    BuildingModel* ModelOf(int stage, std::optional<BuildingModel>& stored);
    std::int64_t TreasuryTotal(BuildingModel& model, const StageLayout& layout) const;

    BuildingModel m_model;
    // Models of other stages read or changed in this run, by stage.
    std::map<int, BuildingModel> m_otherStages;
    int m_modelStage = 0;
    bool m_isNewUser = false;
};

} // namespace Quindle
