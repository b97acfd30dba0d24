// The rivals of the rank ladder, one a row, with the bounds of their cash.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <utility>

#include "game/datatables/DataRow.h"

namespace Quindle
{

class DRRankValueConfig final : public DataRow<DRRankValueConfig>
{
public:
    static constexpr const char* TableName = "RankValueConfig";

    int Rank() const { return m_Rank; }
    double MoneyRange1() const { return m_MoneyRange1; }
    double MoneyRange2() const { return m_MoneyRange2; }
    const std::string& RankTitle() const { return m_RankTitle; }

    // The two cash bounds as (key, value) pairs: (1, MoneyRange1) and (2, MoneyRange2).
    int MoneyRangeCount() const { return static_cast<int>(m_MoneyRange.size()); }
    // The bound with key `id`; any other key raises std::invalid_argument.
    double GetMoneyRange(int id) const;
    // The bound at `index` (0 or 1); any other index raises std::invalid_argument.
    double GetMoneyRangeAt(int index) const;

private:
    friend class DataRow<DRRankValueConfig>;

    template <typename Self, typename Visit> static void VisitFields(Self& self, Visit& visit)
    {
        visit("Id", self.m_Id);
        visit("Rank", self.m_Rank);
        visit("MoneyRange1", self.m_MoneyRange1);
        visit("MoneyRange2", self.m_MoneyRange2);
        visit("RankTitle", self.m_RankTitle);
    }

    std::int32_t m_Rank = 0;
    double m_MoneyRange1 = 0;
    double m_MoneyRange2 = 0;
    std::string m_RankTitle;

    // Built by both parsers once the fields are read.
    void GeneratePropertyArray();
    std::array<std::pair<int, double>, 2> m_MoneyRange{};
};

} // namespace Quindle
