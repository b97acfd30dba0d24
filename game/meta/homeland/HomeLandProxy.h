// The home land's saved state: three items (the house, the human, the car), each with its level from 1 to 7
// and the diamonds it has made and the player has not yet taken, the time of the last production step, and
// the stars spent on upgrades since the start.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "game/core/BaseProxy.h"

namespace Quindle
{

class DRHomelandItem;

enum class HomeLandItemType
{
    House = 0,
    Human = 1,
    Car = 2,
};

struct HomeLandItemModel
{
    static constexpr int MaxLevel = 7;

    int Level = 1;
    double DiamondCurrent = 0;
    double DiamondMax = 50;
    int Type = 0;

    // The item's row at its level: the first row of its kind and level, null when the table has none.
    const DRHomelandItem* Row() const;
    bool CanUpgrade() const { return Level < MaxLevel; }
    bool CanClaimDiamond() const { return DiamondCurrent >= 1; }
    // The row's diamonds an hour, 0 without a row.
    double Speed() const;

    template <typename Self, typename Visit> static void VisitFields(Self& s, Visit& visit)
    {
        visit("Level", s.Level);
        visit("DiamondCurrent", s.DiamondCurrent);
        visit("DiamondMax", s.DiamondMax);
        visit("Type", s.Type);
    }
};

struct HomelandModel
{
    HomeLandItemModel HouseItem{1, 0, 50, 0};
    HomeLandItemModel HumanItem{1, 0, 50, 1};
    HomeLandItemModel CarItem{1, 0, 50, 2};
    // Whole Unix seconds of the last production step, as decimal text; empty until the home land is first
    // opened.
    std::string LastSpwanDiamondTs;
    int TotalSpendStarCount = 0;

    // The stored stamp as a number: 0 when it is empty or not a whole number of seconds.
    std::int64_t LastSpawnTs() const;

    template <typename Self, typename Visit> static void VisitFields(Self& s, Visit& visit)
    {
        visit("HouseItem", s.HouseItem);
        visit("HumanItem", s.HumanItem);
        visit("CarItem", s.CarItem);
        visit("LastSpwanDiamondTs", s.LastSpwanDiamondTs);
        visit("TotalSpendStarCount", s.TotalSpendStarCount);
    }
};

class HomeLandProxy final : public BaseProxy
{
public:
    static constexpr const char* RegistryName = "HomeLandProxy";
    static constexpr double StartingHouseDiamonds = 3;

    // Loads the model stored under the proxy's name; a new player's model has 3 diamonds waiting at the house
    // and is saved at once.
    explicit HomeLandProxy(std::string proxyName = RegistryName);

    const HomelandModel& Model() const { return m_model; }
    // The item of a kind; null for a number that is none of the three.
    const HomeLandItemModel* GetHomeLandItem(HomeLandItemType type) const;

    void OnRegister() override {}
    void SetHomelandLevel(HomeLandItemType type, int level);
    void AddTotalSpendStarCount(int count);
    void SetLastSpawnTs(std::int64_t ts);
    // Adds (or, negative, takes away) diamonds, held between 0 and the item's cap.
    void AddHomelandDiamond(HomeLandItemType type, double count);
    // Sets the item's diamonds, saves and tells the bus (event 305).
    void SetHomelandDiamond(HomeLandItemType type, double count);
    void Save() override;

private:
    HomeLandItemModel* Item(HomeLandItemType type);

    HomelandModel m_model;
};

} // namespace Quindle
