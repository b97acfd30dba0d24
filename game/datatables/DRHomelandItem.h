// One row per home-land item kind and level.
#pragma once

#include <cstdint>
#include <string>

#include "game/datatables/DataRow.h"

namespace Quindle
{

// Mixes looks and numbers for one item step: two sprite names, a star cost and a diamond rate.
// Type and Level are plain columns beside the inherited Id, so finding a given step means
// comparing both.
class DRHomelandItem final : public DataRow<DRHomelandItem>
{
public:
    static constexpr const char* TableName = "HomelandItem";

    int Type() const { return m_Type; }
    int Level() const { return m_Level; }
    const std::string& SpriteName() const { return m_SpriteName; }
    int UpgradeCostStar() const { return m_UpgradeCostStar; }
    // A double, so rates below one survive. Multiply before converting to int: 0.25 times 8 gives
    // 2, while 0.25 cut to int first gives 0.
    double SpawnDiamondSpeed() const { return m_SpawnDiamondSpeed; }
    const std::string& BottomSprite() const { return m_BottomSprite; }

private:
    friend class DataRow<DRHomelandItem>;

    template <typename Self, typename Visit> static void VisitFields(Self& self, Visit& visit)
    {
        visit("Id", self.m_Id);
        visit("Type", self.m_Type);
        visit("Level", self.m_Level);
        visit("SpriteName", self.m_SpriteName);
        visit("UpgradeCostStar", self.m_UpgradeCostStar);
        visit("SpawnDiamondSpeed", self.m_SpawnDiamondSpeed);
        visit("BottomSprite", self.m_BottomSprite);
    }

    std::int32_t m_Type = 0;
    std::int32_t m_Level = 0;
    std::string m_SpriteName;
    std::int32_t m_UpgradeCostStar = 0;
    double m_SpawnDiamondSpeed = 0;
    std::string m_BottomSprite;
};

} // namespace Quindle
