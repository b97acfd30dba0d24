// One row per world level and store level: the store's upgrade price, look and price factor.
#pragma once

#include <cstdint>

#include "game/datatables/DataRow.h"

namespace Quindle
{

// Describes one upgrade step of a store in five numbers, loaded and written by the DataRow base
// through VisitFields.
class DRStoreLevelConfig final : public DataRow<DRStoreLevelConfig>
{
public:
    static constexpr const char* TableName = "StoreLevelConfig";

    // Level and StoreLevel are ordinary fields: the row is identified by Id alone, and nothing
    // here ensures that a pair of levels occurs just once.
    int Level() const { return m_Level; }
    int StoreLevel() const { return m_StoreLevel; }
    double CostValue() const { return m_CostValue; }
    int Model() const { return m_Model; }
    double PriceMul() const { return m_PriceMul; }

private:
    friend class DataRow<DRStoreLevelConfig>;

    template <typename Self, typename Visit> static void VisitFields(Self& self, Visit& visit)
    {
        visit("Id", self.m_Id);
        visit("Level", self.m_Level);
        visit("StoreLevel", self.m_StoreLevel);
        visit("CostValue", self.m_CostValue);
        visit("Model", self.m_Model);
        visit("PriceMul", self.m_PriceMul);
    }

    std::int32_t m_Level = 0;
    std::int32_t m_StoreLevel = 0;
    double m_CostValue = 0;
    std::int32_t m_Model = 0;
    // A double, so the factor can hold a fraction such as 1.5.
    double m_PriceMul = 0;
};

} // namespace Quindle
