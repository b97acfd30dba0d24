// One row per world level and porter level of the store and restaurant porters.
#pragma once

#include <cstdint>

#include "game/datatables/DataRow.h"

namespace Quindle
{

// Describes one porter level in plain numbers that the DataRow base loads and callers read.
class DRStorePorterConfig final : public DataRow<DRStorePorterConfig>
{
public:
    static constexpr const char* TableName = "StorePorterConfig";

    int Level() const { return m_Level; }
    int PorterLevel() const { return m_PorterLevel; }
    double CostValue() const { return m_CostValue; }
    int Model() const { return m_Model; }
    int Capacity() const { return m_Capacity; }

private:
    friend class DataRow<DRStorePorterConfig>;

    // CostValue, a double, sits between integers, and the binary form carries no names to mark it;
    // reading with another order than the one used for writing would take the bytes of one field
    // for another.
    template <typename Self, typename Visit> static void VisitFields(Self& self, Visit& visit)
    {
        visit("Id", self.m_Id);
        visit("Level", self.m_Level);
        visit("PorterLevel", self.m_PorterLevel);
        visit("CostValue", self.m_CostValue);
        visit("Model", self.m_Model);
        visit("Capacity", self.m_Capacity);
    }

    std::int32_t m_Level = 0;
    std::int32_t m_PorterLevel = 0;
    double m_CostValue = 0;
    std::int32_t m_Model = 0;
    std::int32_t m_Capacity = 0;
};

} // namespace Quindle
