// The rivals of the rank ladder: the pairs of cash bounds built after parsing.
#include "game/datatables/DRRankValueConfig.h"

#include <stdexcept>

namespace Quindle
{

void DRRankValueConfig::GeneratePropertyArray()
{
    m_MoneyRange = {std::pair<int, double>{1, m_MoneyRange1}, std::pair<int, double>{2, m_MoneyRange2}};
}

double DRRankValueConfig::GetMoneyRange(int id) const
{
    for (const auto& [key, value] : m_MoneyRange)
    {
        if (key == id) return value;
    }
    throw std::invalid_argument("GetMoneyRange with invalid id '" + std::to_string(id) + "'.");
}

double DRRankValueConfig::GetMoneyRangeAt(int index) const
{
    if (index < 0 || index >= MoneyRangeCount())
    {
        throw std::invalid_argument("GetMoneyRangeAt with invalid index '" + std::to_string(index) + "'.");
    }
    return m_MoneyRange[static_cast<std::size_t>(index)].second;
}

} // namespace Quindle
