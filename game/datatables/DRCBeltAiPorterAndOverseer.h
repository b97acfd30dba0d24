// One row per world level, production line and upgrade level of its automatic porter and overseer.
#pragma once

#include <cstdint>

#include "game/datatables/DataRow.h"

namespace Quindle
{

// Keeps one table row whose columns split into selectors (card level, belt index, building, level)
// and the values they select (two costs, a capacity and two timings). The selectors are ordinary
// integers beside the inherited Id, so finding a row by them means comparing them one by one. The
// getters return what was stored, with no unit conversion or cap.
class DRCBeltAiPorterAndOverseer final : public DataRow<DRCBeltAiPorterAndOverseer>
{
public:
    static constexpr const char* TableName = "CBeltAiPorterAndOverseer";

    int CardLevel() const { return m_CardLevel; }
    int CBeltIndex() const { return m_CBeltIndex; }
    int BuildingId() const { return m_BuildingId; }
    int LevelId() const { return m_LevelId; }
    // The costs are double because they can outgrow the integer columns: an int32 stops at
    // 2,147,483,647, while a double holds whole amounts exactly up to 2^53, about 9.0e15.
    double AiPorterCostValue() const { return m_AiPorterCostValue; }
    double OverseerCostValue() const { return m_OverseerCostValue; }
    int AiporterCapacity() const { return m_AiporterCapacity; }
    int OverseerWorkTime() const { return m_OverseerWorkTime; }
    int OverseerHitCd() const { return m_OverseerHitCd; }

private:
    friend class DataRow<DRCBeltAiPorterAndOverseer>;

    // The string and the field on a line belong together. Swapping two integer fields would still
    // compile and would quietly exchange their values.
    template <typename Self, typename Visit> static void VisitFields(Self& self, Visit& visit)
    {
        visit("Id", self.m_Id);
        visit("CardLevel", self.m_CardLevel);
        visit("CBeltIndex", self.m_CBeltIndex);
        visit("BuildingId", self.m_BuildingId);
        visit("LevelId", self.m_LevelId);
        visit("AiPorterCostValue", self.m_AiPorterCostValue);
        visit("OverseerCostValue", self.m_OverseerCostValue);
        visit("AiporterCapacity", self.m_AiporterCapacity);
        visit("OverseerWorkTime", self.m_OverseerWorkTime);
        visit("OverseerHitCd", self.m_OverseerHitCd);
    }

    std::int32_t m_CardLevel = 0;
    std::int32_t m_CBeltIndex = 0;
    std::int32_t m_BuildingId = 0;
    std::int32_t m_LevelId = 0;
    double m_AiPorterCostValue = 0;
    double m_OverseerCostValue = 0;
    std::int32_t m_AiporterCapacity = 0;
    std::int32_t m_OverseerWorkTime = 0;
    std::int32_t m_OverseerHitCd = 0;
};

} // namespace Quindle
