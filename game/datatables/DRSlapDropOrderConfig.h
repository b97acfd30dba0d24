// The fixed results of the first slaps.
#pragma once

#include <cstdint>

#include "game/datatables/DataRow.h"

namespace Quindle
{

// Gives one drop index per row, with parsing, writing and comparison all left to the DataRow base.
class DRSlapDropOrderConfig final : public DataRow<DRSlapDropOrderConfig>
{
public:
    static constexpr const char* TableName = "SlapDropOrderConfig";

    int DropIndex() const { return m_DropIndex; }

private:
    friend class DataRow<DRSlapDropOrderConfig>;

    // The order of these two calls is the order of the cells in the text and of the values in a
    // binary record.
    template <typename Self, typename Visit> static void VisitFields(Self& self, Visit& visit)
    {
        visit("Id", self.m_Id);
        visit("DropIndex", self.m_DropIndex);
    }

    std::int32_t m_DropIndex = 0;
};

} // namespace Quindle
