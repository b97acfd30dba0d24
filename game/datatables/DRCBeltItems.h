// One row per world level and production line: the line's item parameters.
#pragma once

#include <cstdint>

#include "game/datatables/DataRow.h"

namespace Quindle
{

// Stores the numbers a production line is priced with and hands them out unchanged. No price is
// computed here: the M and B parameters and the base price are raw inputs, and combining them is
// left to the caller.
class DRCBeltItems final : public DataRow<DRCBeltItems>
{
public:
    static constexpr const char* TableName = "CBeltItems";

    int Level() const { return m_Level; }
    int CBeltIndex() const { return m_CBeltIndex; }
    int BuildingId() const { return m_BuildingId; }
    // M is an int and B a double, so adding B gives a double, but a product of M and another int
    // is still formed in int and can pass 2,147,483,647. Widen one side before multiplying.
    int UpgradePriceParamM() const { return m_UpgradePriceParamM; }
    double UpgradePriceParamB() const { return m_UpgradePriceParamB; }
    int ProductBasePriceY() const { return m_ProductBasePriceY; }

private:
    friend class DataRow<DRCBeltItems>;

    template <typename Self, typename Visit> static void VisitFields(Self& self, Visit& visit)
    {
        visit("Id", self.m_Id);
        visit("Level", self.m_Level);
        visit("CBeltIndex", self.m_CBeltIndex);
        visit("BuildingId", self.m_BuildingId);
        visit("UpgradePriceParamM", self.m_UpgradePriceParamM);
        visit("UpgradePriceParamB", self.m_UpgradePriceParamB);
        visit("ProductBasePriceY", self.m_ProductBasePriceY);
    }

    std::int32_t m_Level = 0;
    std::int32_t m_CBeltIndex = 0;
    std::int32_t m_BuildingId = 0;
    std::int32_t m_UpgradePriceParamM = 0;
    double m_UpgradePriceParamB = 0;
    std::int32_t m_ProductBasePriceY = 0;
};

} // namespace Quindle
