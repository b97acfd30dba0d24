// One row per world level, production line and belt level: upgrade and product prices.
#pragma once

#include <cstdint>

#include "game/datatables/DataRow.h"

namespace Quindle
{

// Gives finished prices for a single belt level instead of parameters to compute them from. Four
// integer columns say which line and level the row is for, and two doubles carry the prices. The
// class has no lookup of its own, so a caller finds the row by comparing those columns.
class DRCBeltLevelPriceConfig final : public DataRow<DRCBeltLevelPriceConfig>
{
public:
    static constexpr const char* TableName = "CBeltLevelPriceConfig";

    int UserLevel() const { return m_UserLevel; }
    int CBeltIndex() const { return m_CBeltIndex; }
    int BuildingId() const { return m_BuildingId; }
    int BeltLevel() const { return m_BeltLevel; }
    // As a double the price keeps its fraction. Converting it to int drops that fraction and is
    // defined just for results up to 2,147,483,647.
    double BeltUpgradePrice() const { return m_BeltUpgradePrice; }
    double ProductPrice() const { return m_ProductPrice; }

private:
    friend class DataRow<DRCBeltLevelPriceConfig>;

    template <typename Self, typename Visit> static void VisitFields(Self& self, Visit& visit)
    {
        visit("Id", self.m_Id);
        visit("UserLevel", self.m_UserLevel);
        visit("CBeltIndex", self.m_CBeltIndex);
        visit("BuildingId", self.m_BuildingId);
        visit("BeltLevel", self.m_BeltLevel);
        visit("BeltUpgradePrice", self.m_BeltUpgradePrice);
        visit("ProductPrice", self.m_ProductPrice);
    }

    std::int32_t m_UserLevel = 0;
    std::int32_t m_CBeltIndex = 0;
    std::int32_t m_BuildingId = 0;
    std::int32_t m_BeltLevel = 0;
    double m_BeltUpgradePrice = 0;
    double m_ProductPrice = 0;
};

} // namespace Quindle
