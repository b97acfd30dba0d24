// Factory upgrades per world level (loaded at start, read by no code).
#pragma once

#include <cstdint>
#include <string>

#include "game/datatables/DataRow.h"

namespace Quindle
{

// Carries one upgrade step with two separate prices, the main one in 64 bits and the diamond one
// in 32. Both come back as stored, and the row does not say which is charged, so that choice is
// the caller's.
class DRFactoryUpgradeConfig final : public DataRow<DRFactoryUpgradeConfig>
{
public:
    static constexpr const char* TableName = "FactoryUpgradeConfig";

    int CardLevelId() const { return m_CardLevelId; }
    int UpgradeItemId() const { return m_UpgradeItemId; }
    int UpgradeLevel() const { return m_UpgradeLevel; }
    // Keep the result in 64 bits: a price of 3,000,000,000 does not fit an int.
    std::int64_t Price() const { return m_Price; }
    int PriceDiamond() const { return m_PriceDiamond; }
    const std::string& UpgradeName() const { return m_UpgradeName; }

private:
    friend class DataRow<DRFactoryUpgradeConfig>;

    template <typename Self, typename Visit> static void VisitFields(Self& self, Visit& visit)
    {
        visit("Id", self.m_Id);
        visit("CardLevelId", self.m_CardLevelId);
        visit("UpgradeItemId", self.m_UpgradeItemId);
        visit("UpgradeLevel", self.m_UpgradeLevel);
        // This field reaches the visitor as std::int64_t, so it has to handle that type besides
        // std::int32_t and std::string.
        visit("Price", self.m_Price);
        visit("PriceDiamond", self.m_PriceDiamond);
        visit("UpgradeName", self.m_UpgradeName);
    }

    std::int32_t m_CardLevelId = 0;
    std::int32_t m_UpgradeItemId = 0;
    std::int32_t m_UpgradeLevel = 0;
    std::int64_t m_Price = 0;
    std::int32_t m_PriceDiamond = 0;
    std::string m_UpgradeName;
};

} // namespace Quindle
