// The pool of rival names of the rank ladder.
#pragma once

#include <cstdint>
#include <string>

#include "game/datatables/DataRow.h"

namespace Quindle
{

// Wraps one string per row, so the pool is simply the set of rows. Picking a name is up to the
// caller, and two rows may hold equal names.
class DRRankNameConfig final : public DataRow<DRRankNameConfig>
{
public:
    static constexpr const char* TableName = "RankNameConfig";

    const std::string& Name() const { return m_Name; }

private:
    friend class DataRow<DRRankNameConfig>;

    template <typename Self, typename Visit> static void VisitFields(Self& self, Visit& visit)
    {
        visit("Id", self.m_Id);
        visit("Name", self.m_Name);
    }

    std::string m_Name;
};

} // namespace Quindle
