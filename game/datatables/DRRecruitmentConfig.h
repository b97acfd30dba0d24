// The recruitable automatic porters of each world level, with their base prices and platform.
#pragma once

#include <cstdint>

#include "engine/math/Vector.h"
#include "game/datatables/DataRow.h"

namespace Quindle
{

// Carries one recruitment row as private values that parsing fills and const getters hand out. The
// DataRow base reaches them through VisitFields, which it runs to parse, write and compare the
// row.
class DRRecruitmentConfig final : public DataRow<DRRecruitmentConfig>
{
public:
    static constexpr const char* TableName = "RecruitmentConfig";

    int CardLevelId() const { return m_CardLevelId; }
    int PorterId() const { return m_PorterId; }
    std::int64_t UnlockPrice() const { return m_UnlockPrice; }
    std::int64_t PushcartPrice() const { return m_PushcartPrice; }
    std::int64_t ShoesPrice() const { return m_ShoesPrice; }
    engine::Vector3 InitPosition() const { return m_InitPosition; }
    engine::Vector3 InitEular() const { return m_InitEular; }

private:
    friend class DataRow<DRRecruitmentConfig>;

    // Self is deduced as const when the row is written or compared and as non-const when it is
    // parsed, so one list serves both.
    template <typename Self, typename Visit> static void VisitFields(Self& self, Visit& visit)
    {
        visit("Id", self.m_Id);
        visit("CardLevelId", self.m_CardLevelId);
        visit("PorterId", self.m_PorterId);
        visit("UnlockPrice", self.m_UnlockPrice);
        visit("PushcartPrice", self.m_PushcartPrice);
        visit("ShoesPrice", self.m_ShoesPrice);
        visit("InitPosition", self.m_InitPosition);
        visit("InitEular", self.m_InitEular);
    }

    std::int32_t m_CardLevelId = 0;
    std::int32_t m_PorterId = 0;
    // Prices are 64-bit and so go through ParseInt64 and WriteInt64, while the 32-bit ids above
    // are 7-bit encoded; a change of type here also changes the binary layout.
    std::int64_t m_UnlockPrice = 0;
    std::int64_t m_PushcartPrice = 0;
    std::int64_t m_ShoesPrice = 0;
    engine::Vector3 m_InitPosition;
    engine::Vector3 m_InitEular;
};

} // namespace Quindle
