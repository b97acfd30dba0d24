// The factory improvement proxy (registered as "FlowLineProxy"): per-stage levels of the three boss upgrades.
#pragma once

#include <string>
#include <vector>

#include "game/core/BaseProxy.h"

namespace Quindle
{

enum class FactoryUpgradeType
{
    Speed = 1,
    SaleBonus = 2,
    Capacity = 3,
};

class FactoryImprovementProxy final : public BaseProxy
{
public:
    static constexpr const char* RegistryName = "FlowLineProxy";

    // One stage's improvement levels; only Speed, SaleBonus and Capacity are ever raised.
    struct FactoryLevelData
    {
        int LevelWorkerProductSpeed = 0;
        int LevelFlowLineSpeed = 0;
        int LevelGoodsStorage = 0;
        int Speed = 0;
        int SaleBonus = 0;
        int Capacity = 0;
        int LevelTempNum1 = 0;
        int LevelTempNum2 = 0;

        template <typename Self, typename Visit> static void VisitFields(Self& s, Visit& visit)
        {
            visit("LevelWorkerProductSpeed", s.LevelWorkerProductSpeed);
            visit("LevelFlowLineSpeed", s.LevelFlowLineSpeed);
            visit("LevelGoodsStorage", s.LevelGoodsStorage);
            visit("Speed", s.Speed);
            visit("SaleBonus", s.SaleBonus);
            visit("Capacity", s.Capacity);
            visit("LevelTempNum1", s.LevelTempNum1);
            visit("LevelTempNum2", s.LevelTempNum2);
        }
    };

    // Stored under "FlowLineProxy": one entry per stage, the first for stage 1.
    struct FactoryImprovementModel
    {
        std::vector<FactoryLevelData> FactoryLevelDataList;

        template <typename Self, typename Visit> static void VisitFields(Self& s, Visit& visit)
        {
            visit("FactoryLevelDataList", s.FactoryLevelDataList);
        }
    };

    // The stage of the list's first entry.
    static constexpr int levelStartFlowLine = 1;

    explicit FactoryImprovementProxy(std::string proxyName = RegistryName);

    void OnRegister() override {}
    void Save() override;

    const FactoryImprovementModel& factoryImprovementModel() const { return m_model; }

    // Each improvement has three levels a stage. A level of Speed makes the workers 10 % faster, one of
    // SaleBonus makes every sale pay 10 % more, one of Capacity lets the player carry two more goods.
    static constexpr int MaxLevel = 3;
    static constexpr float SpeedPerLevel = 0.1f;
    static constexpr float SaleBonusPerLevel = 0.1f;
    static constexpr float CapacityPerLevel = 2.0f;

    // The stored level of the stage's improvement (0 for a stage without an entry), at most MaxLevel.
    int GetCurrentUpgradeLevel(int stage, FactoryUpgradeType type) const;
    int GetMaxLevel(int /*stage*/, FactoryUpgradeType /*type*/) const { return MaxLevel; }
    bool IsUpgradeMax(int stage, FactoryUpgradeType type) const
    {
        return GetCurrentUpgradeLevel(stage, type) >= GetMaxLevel(stage, type);
    }
    // What the bought levels give: a share of speed or of the sale price, or a number of goods carried.
    float GetCurrentUpgradeLevelEffectValue(int stage, FactoryUpgradeType type) const;

    // Adds 1 to that improvement of the stage and saves; an improvement at its maximum stays there. Older
    // saves hold only three entries: the list grows to reach the stage.
    void SetDataLevelUp(int stage, FactoryUpgradeType type);
    // The stage's entry (the list grows to reach it); null for a stage below 1.
    FactoryLevelData* GetFlowLineLevelData(int stage);
    // Drops the last entry (a test aid, not called by the game).
    void TestDelete_FactoryLevelDataListData();

private:
    FactoryImprovementModel m_model;
};

} // namespace Quindle
