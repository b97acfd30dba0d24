// The days of the daily sign-in.
#pragma once

#include <cstdint>
#include <vector>

#include "game/datatables/DataRow.h"

namespace Quindle
{

// Ties a day index and a version to a list of prize numbers, parsed and written by the DataRow
// base through VisitFields.
class DRSignInV2Data final : public DataRow<DRSignInV2Data>
{
public:
    static constexpr const char* TableName = "SignInV2Data";

    int DayIndex() const { return m_DayIndex; }
    int Version() const { return m_Version; }
    // Returns the row's own vector by reference, so the reference is good only as long as the row
    // lives, and parsing the row again replaces its contents.
    const std::vector<std::int32_t>& PrizeItem() const { return m_PrizeItem; }

private:
    friend class DataRow<DRSignInV2Data>;

    template <typename Self, typename Visit> static void VisitFields(Self& self, Visit& visit)
    {
        visit("Id", self.m_Id);
        visit("DayIndex", self.m_DayIndex);
        visit("Version", self.m_Version);
        visit("PrizeItem", self.m_PrizeItem);
    }

    std::int32_t m_DayIndex = 0;
    std::int32_t m_Version = 0;
    std::vector<std::int32_t> m_PrizeItem;
};

} // namespace Quindle
