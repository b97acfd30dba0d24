// One prize of the daily sign-in.
#pragma once

#include <cstdint>

#include "game/datatables/DataRow.h"

namespace Quindle
{

// Stores one sign-in prize as four integers beside the inherited id, with the DataRow base doing
// the reading and writing.
class DRSignInRewardItem final : public DataRow<DRSignInRewardItem>
{
public:
    static constexpr const char* TableName = "SignInRewardItem";

    int RewardType() const { return m_RewardType; }
    int AssistID() const { return m_AssistID; }
    int NormalCount() const { return m_NormalCount; }
    int RwAdCount() const { return m_RwAdCount; }

private:
    friend class DataRow<DRSignInRewardItem>;

    // The fields share one type, so two swapped lines would still compile and still pass the table
    // compiler's round trip, which uses this same list both ways; the values would just come out
    // of the wrong getters.
    template <typename Self, typename Visit> static void VisitFields(Self& self, Visit& visit)
    {
        visit("Id", self.m_Id);
        visit("RewardType", self.m_RewardType);
        visit("AssistID", self.m_AssistID);
        visit("NormalCount", self.m_NormalCount);
        visit("RwAdCount", self.m_RwAdCount);
    }

    std::int32_t m_RewardType = 0;
    std::int32_t m_AssistID = 0;
    std::int32_t m_NormalCount = 0;
    std::int32_t m_RwAdCount = 0;
};

} // namespace Quindle
