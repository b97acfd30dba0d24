// The production-line level proxy: per world level, each line's level and the levels of its AI porter and
// overseer.
#pragma once

#include <array>
#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "game/core/BaseProxy.h"

namespace Quindle
{

class DRCBeltAiPorterAndOverseer;
class DRCBeltUpgradeConfig;
class DRCBeltItems;

// One production line of a world level. The three table rows are working caches, never stored.
struct CBLevelData
{
    int CBeltBuildingId = 0;
    int CBeltBuildingLev = 1;
    int CBeltBuildingMaxLev = 20; // kept in the save; the rules use the proxy's GetCbeltLevelMax
    int CBeltOverseerLev = 0;     // 0: no overseer hired
    int CBeltAIPorterLev = 0;     // 0: no AI porter hired

    // Sets the id; lines first met in world level 1 (or lower) stop at level 3.
    void SetCBLevelId(int id, int worldLevel)
    {
        CBeltBuildingId = id;
        CBeltBuildingMaxLev = worldLevel <= 1 ? 3 : 20;
    }
    // Forgets the rows of the current and previous line level (run on every level-up).
    void ResetConfig()
    {
        m_levelUpgradeConfig.reset();
        m_lastLevelUpgradeConfig.reset();
    }
    // The upgrade row of the line's level in the current world level (the first by level ranges alone).
    const DRCBeltUpgradeConfig* LevelUpgradeConfig() const;
    // The row of the previous line level, preferring the rows of this line.
    const DRCBeltUpgradeConfig* LastLevelUpgradeConfig() const;
    const DRCBeltItems* BeltItemConfig() const;

    template <typename Self, typename Visit> static void VisitFields(Self& s, Visit& visit)
    {
        visit("CBeltBuildingId", s.CBeltBuildingId);
        visit("CBeltBuildingLev", s.CBeltBuildingLev);
        visit("CBeltBuildingMaxLev", s.CBeltBuildingMaxLev);
        visit("CBeltOverseerLev", s.CBeltOverseerLev);
        visit("CBeltAIPorterLev", s.CBeltAIPorterLev);
    }

private:
    mutable std::optional<const DRCBeltUpgradeConfig*> m_levelUpgradeConfig;
    mutable std::optional<const DRCBeltUpgradeConfig*> m_lastLevelUpgradeConfig;
    mutable std::optional<const DRCBeltItems*> m_beltItemConfig;
};

// Stored under "CBeltLevelProxy_" and the world level. A deque, so that a record handed out stays put
// while others are added.
struct CBLevelModel
{
    std::deque<CBLevelData> CBeltCDataList;

    template <typename Self, typename Visit> static void VisitFields(Self& s, Visit& visit)
    {
        visit("CBeltCDataList", s.CBeltCDataList);
    }
};

// The cost of one porter or overseer upgrade, split by currency: rows with a positive cost are paid in
// cash, rows with a negative cost in diamonds (their absolute value).
struct PorterUpgradeCost
{
    double cash = 0;
    int diamonds = 0;
};

class CBeltLevelProxy final : public BaseProxy
{
public:
    static constexpr const char* RegistryName = "CBeltLevelProxy";
    static constexpr const char* ClearedV505Suffix = "_old_save_cleared_v505";
    static constexpr const char* ClearedV506Suffix = "_old_save_cleared_v506";
    static constexpr const char* ClearedV508Suffix = "_old_save_cleared_v508";
    static constexpr const char* GeneratedV502Suffix = "_old_save_generated_v502";

    struct LinkRow
    {
        int worldLevel;
        int line;
        int partner;
    };
    // Lines that level up together, both ways, each pair on its own floor. Our floors number their lines
    // alike (101, 201, 301 for a floor's first, second, third), and a pair is a floor's last two lines: the
    // fourth floor's two, the sixth floor's second and third.
    static constexpr std::array<LinkRow, 4> CBeltBuildingIdLink = {
        {{6, 201, 301}, {6, 301, 201}, {4, 101, 201}, {4, 201, 101}}};
    // Porter and overseer steps when grouped upgrades are on.
    static constexpr std::array<int, 5> AiPorterAndOverseerUpgradePoints = {1, 5, 10, 15, 20};

    explicit CBeltLevelProxy(std::string proxyName = RegistryName);

    void OnRegister() override;
    // Queues a write of the current world level's lines (a copy) under that level's key.
    void Save() override;

    const CBLevelModel& cBLevelModel() const { return m_model; }
    std::string KeyFor(int worldLevel) const { return ProxyName() + "_" + std::to_string(worldLevel); }

    void NewData();
    // The line's record, created (unsaved) when missing.
    CBLevelData& GetCBLevelData(int cBeltBuildingId);
    int GetCurrentUpgradeLevel(int cBeltBuildingId)
    {
        return GetCBLevelData(cBeltBuildingId).CBeltBuildingLev;
    }
    int GetCurrentCBeltAIPorterLevel(int cBeltBuildingId)
    {
        return GetCBLevelData(cBeltBuildingId).CBeltAIPorterLev;
    }
    int GetCurrentCBeltOverseerLevel(int cBeltBuildingId)
    {
        return GetCBLevelData(cBeltBuildingId).CBeltOverseerLev;
    }
    int GetCbeltLevelMax() const;
    int GetOverseerAndAiporterMaxLevel() const { return 20; }

    // Every setter saves, also when nothing changed.
    void SetDataLevelUp(int cBeltBuildingId);
    void SetAiporterLevelUp(int cBeltBuildingId);
    void SetOverseerDataLevelUp(int cBeltBuildingId);
    void SetAiporterLevelUpZero(int cBeltBuildingId);
    void SetOverseerDataLevelUpZero(int cBeltBuildingId);

    int GetAiPorterAndOverseerNextLevelNum(int nowLevel) const;
    // Both parts of the next upgrade from `nowLevel`, summed over the levels it passes (a level without a
    // row adds nothing). Porters and overseers are priced from the same column.
    PorterUpgradeCost GetNextPorterLevelUpCost(int nowLevel, int cbeltBuildingId) const;
    // The cash part of that cost: a diamond price never counts as cash.
    double GetNextPorterLevelUpCostNum(int nowLevel, int cbeltBuildingId) const
    {
        return GetNextPorterLevelUpCost(nowLevel, cbeltBuildingId).cash;
    }
    // The diamond part of that cost.
    int GetNextPorterLevelUpDiamondNum(int nowLevel, int cbeltBuildingId) const
    {
        return GetNextPorterLevelUpCost(nowLevel, cbeltBuildingId).diamonds;
    }
    const DRCBeltAiPorterAndOverseer* GetPorterOrOverseerData(int levelId, int cbeltBuildingId) const;
    // The partner line in the current world level; -1 when none.
    int TryGetLinkBulidingId(int buildingId) const;

    // Switches to the model stored for the current world level (a new one when none); does not save.
    void ClearCBeltLevelProxyData();
    // Once per install, for players first launched at 5.0.2 or before: the lines of passed levels.
    void CheckAndCreateOldSave() override;
    // Production efficiency of a world level from its stored model and its layout; 0 when either is missing.
    float CheckProductiveEfficiency(int level) const;

    std::vector<const DRCBeltAiPorterAndOverseer*> CBeltAiPorterAndOverseerArray;

private:
    int WorldLevel() const;
    void RemoveOldSave();

    CBLevelModel m_model;
};

} // namespace Quindle
