// What falls when the player slaps a sleeping worker.
#pragma once

#include <cstdint>

#include "game/datatables/DataRow.h"

namespace Quindle
{

// Holds the numbers for one possible drop, which the DataRow base parses and callers read through
// getters.
class DRSlapDropChance final : public DataRow<DRSlapDropChance>
{
public:
    static constexpr const char* TableName = "SlapDropChance";

    int DropId() const { return m_DropId; }
    float DropChance() const { return m_DropChance; }
    int Num() const { return m_Num; }
    int Value() const { return m_Value; }

private:
    friend class DataRow<DRSlapDropChance>;

    template <typename Self, typename Visit> static void VisitFields(Self& self, Visit& visit)
    {
        visit("Id", self.m_Id);
        visit("DropId", self.m_DropId);
        visit("DropChance", self.m_DropChance);
        visit("Num", self.m_Num);
        visit("Value", self.m_Value);
    }

    std::int32_t m_DropId = 0;
    // The one float of the row: it is read and written as a single, so the reread value can equal
    // the parsed one exactly, as the comparison by == in Equals demands.
    float m_DropChance = 0;
    std::int32_t m_Num = 0;
    std::int32_t m_Value = 0;
};

} // namespace Quindle
