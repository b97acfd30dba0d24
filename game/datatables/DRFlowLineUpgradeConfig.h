// Flow-line upgrades per world level (no table is loaded for it).
#pragma once

#include <cstdint>
#include <string>

#include "game/datatables/DataRow.h"

namespace Quindle
{

// Identifies an upgrade step by card level, item and upgrade level, and describes it with one
// price and a name. The price is 32-bit, so 2,147,483,647 is the largest it can hold.
class DRFlowLineUpgradeConfig final : public DataRow<DRFlowLineUpgradeConfig>
{
public:
    static constexpr const char* TableName = "FlowLineUpgradeConfig";

    int CardLevelId() const { return m_CardLevelId; }
    int UpgradeItemId() const { return m_UpgradeItemId; }
    int UpgradeLevel() const { return m_UpgradeLevel; }
    int Price() const { return m_Price; }
    const std::string& UpgradeName() const { return m_UpgradeName; }

private:
    friend class DataRow<DRFlowLineUpgradeConfig>;

    // A member template cannot be virtual, so the base reaches this list through the row type it
    // receives as its template argument. That is also why the friend line has to name the same
    // DataRow instance.
    template <typename Self, typename Visit> static void VisitFields(Self& self, Visit& visit)
    {
        visit("Id", self.m_Id);
        visit("CardLevelId", self.m_CardLevelId);
        visit("UpgradeItemId", self.m_UpgradeItemId);
        visit("UpgradeLevel", self.m_UpgradeLevel);
        visit("Price", self.m_Price);
        visit("UpgradeName", self.m_UpgradeName);
    }

    std::int32_t m_CardLevelId = 0;
    std::int32_t m_UpgradeItemId = 0;
    std::int32_t m_UpgradeLevel = 0;
    std::int32_t m_Price = 0;
    std::string m_UpgradeName;
};

} // namespace Quindle
