// One row per world level: the unlock grant and the bounds of the level's income rate.
#pragma once

#include <cstdint>

#include "game/datatables/DataRow.h"

namespace Quindle
{

// Stores a starting amount and two rate bounds for a level. It does no clamping itself; applying
// the bounds is the caller's step.
class DRLevelIncomeConfig final : public DataRow<DRLevelIncomeConfig>
{
public:
    static constexpr const char* TableName = "LevelIncomeConfig";

    std::int64_t InitialIncome() const { return m_InitialIncome; }
    // A float holds whole numbers exactly up to 16,777,216, and 16,777,217 already rounds back to
    // that. Convert to double before multiplying by a long time.
    float MinIncomePerSecond() const { return m_MinIncomePerSecond; }
    float MaxIncomePerSecond() const { return m_MaxIncomePerSecond; }

private:
    friend class DataRow<DRLevelIncomeConfig>;

    template <typename Self, typename Visit> static void VisitFields(Self& self, Visit& visit)
    {
        visit("Id", self.m_Id);
        visit("InitialIncome", self.m_InitialIncome);
        visit("MinIncomePerSecond", self.m_MinIncomePerSecond);
        visit("MaxIncomePerSecond", self.m_MaxIncomePerSecond);
    }

    std::int64_t m_InitialIncome = 0;
    float m_MinIncomePerSecond = 0;
    float m_MaxIncomePerSecond = 0;
};

} // namespace Quindle
