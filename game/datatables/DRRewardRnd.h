// A list of spin rewards.
#pragma once

#include <cstdint>
#include <string>

#include "game/datatables/DataRow.h"

namespace Quindle
{

// Keeps the values of one spin reward, filled by the DataRow base through VisitFields and
// read-only to callers afterwards.
class DRRewardRnd final : public DataRow<DRRewardRnd>
{
public:
    static constexpr const char* TableName = "RewardRnd";

    int Type() const { return m_Type; }
    int ItemId() const { return m_ItemId; }
    // A plain integer with no range check here and no tie to other rows: the row accepts whatever
    // number parses, and nothing in it adds the chances up.
    int Chance() const { return m_Chance; }
    int Num() const { return m_Num; }
    const std::string& ImageName() const { return m_ImageName; }

private:
    friend class DataRow<DRRewardRnd>;

    template <typename Self, typename Visit> static void VisitFields(Self& self, Visit& visit)
    {
        visit("Id", self.m_Id);
        visit("Type", self.m_Type);
        visit("ItemId", self.m_ItemId);
        visit("Chance", self.m_Chance);
        visit("Num", self.m_Num);
        visit("ImageName", self.m_ImageName);
    }

    std::int32_t m_Type = 0;
    std::int32_t m_ItemId = 0;
    std::int32_t m_Chance = 0;
    std::int32_t m_Num = 0;
    std::string m_ImageName;
};

} // namespace Quindle
