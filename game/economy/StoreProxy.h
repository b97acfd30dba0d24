// The store proxy: per world level, the level of its store and of each waiter slot.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "game/core/BaseProxy.h"

namespace Quindle
{

class DRStorePorterConfig;

class StoreProxy final : public BaseProxy
{
public:
    static constexpr const char* RegistryName = "StoreProxy";

    struct StoreData
    {
        int StoreLevel = 0;                // stored values below 2 read as 1
        std::vector<int> StorePorterLevel; // by waiter id; 0 = not hired

        template <typename Self, typename Visit> static void VisitFields(Self& s, Visit& visit)
        {
            visit("StoreLevel", s.StoreLevel);
            visit("StorePorterLevel", s.StorePorterLevel);
        }
    };

    // Stored under "StoreProxy": entry i belongs to world level i + 1.
    struct StoreModel
    {
        std::vector<StoreData> StoreDataList;

        template <typename Self, typename Visit> static void VisitFields(Self& s, Visit& visit)
        {
            visit("StoreDataList", s.StoreDataList);
        }
    };

    // Store levels that get the level-up celebration.
    static constexpr std::array<int, 3> StoreUpgradePoints = {1, 10, 20};
    // Waiter levels that get the celebration, and the waiter steps when grouped upgrades are on.
    static constexpr std::array<int, 5> WaiterUpgradePoints = {1, 5, 10, 15, 20};

    explicit StoreProxy(std::string proxyName = RegistryName);

    void OnRegister() override {}
    void Save() override;

    const StoreModel& storeModel() const { return m_model; }

    // Appends entries (store level 1, no waiters) up to the current world level; saves when it added any.
    void CheckStoreDataForCurrentLevel();
    // Saves from before the stores existed: passed levels get nearly fully upgraded stores.
    void CheckAndCreateOldSave() override;

    int GetStoreLevel();
    void SetStoreLevel(int storeLevel);
    // 0 when not hired; a waiter beyond the list extends it with zeros (and saves).
    int GetPorterLevel(int porterId);
    void SetPorterLevel(int porterId, int porterLevel);
    int GetNextPorterLevelUpNum(int nowLevel) const;
    // The cash cost of the next upgrade from `nowLevel`: the rows of the levels it passes, summed.
    double GetNextPorterLevelUpCostNum(int nowLevel) const;
    bool IsShowStoreLevelUpPointUI(int level, bool isStoreOrWaiter) const;

private:
    int WorldLevel() const;
    StoreData& Current();
    int& PorterSlot(int porterId);

    StoreModel m_model;
};

} // namespace Quindle
