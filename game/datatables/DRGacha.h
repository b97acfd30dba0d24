// The prop-rank weights of the card draw per chest kind and capped world level.
#pragma once

#include <cstdint>
#include <vector>

#include "game/datatables/DataRow.h"

namespace Quindle
{

// Pairs two integer selectors with a list of weights whose length comes from the data. The row
// does no drawing; it just lends the list by reference.
class DRGacha final : public DataRow<DRGacha>
{
public:
    static constexpr const char* TableName = "Gacha";

    int TreasureLevel() const { return m_TreasureLevel; }
    int MaxLevel() const { return m_MaxLevel; }
    // Check size() before indexing, since the list starts empty. The position in the list is all
    // that tells the weights apart.
    const std::vector<std::int32_t>& RankWeights() const { return m_RankWeights; }

private:
    friend class DataRow<DRGacha>;

    template <typename Self, typename Visit> static void VisitFields(Self& self, Visit& visit)
    {
        visit("Id", self.m_Id);
        visit("TreasureLevel", self.m_TreasureLevel);
        visit("MaxLevel", self.m_MaxLevel);
        visit("RankWeights", self.m_RankWeights);
    }

    std::int32_t m_TreasureLevel = 0;
    std::int32_t m_MaxLevel = 0;
    std::vector<std::int32_t> m_RankWeights;
};

} // namespace Quindle
