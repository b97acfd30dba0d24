// The titles the player earns on the rank ladder.
#pragma once

#include <cstdint>
#include <string>

#include "game/datatables/DataRow.h"

namespace Quindle
{

// Ties a rank to its title in two forms, literal text and the id of a UI text, and to another
// value by number. The row does not choose between the two forms.
class DRRankTitleConfig final : public DataRow<DRRankTitleConfig>
{
public:
    static constexpr const char* TableName = "RankTitleConfig";

    int Rank() const { return m_Rank; }
    const std::string& RankTitle() const { return m_RankTitle; }
    int RankTitleUiTextId() const { return m_RankTitleUiTextId; }
    // Just a number here: the caller has to look up its target, and 0 is also what an unfilled
    // field reads as.
    int RankLinkValueId() const { return m_RankLinkValueId; }

private:
    friend class DataRow<DRRankTitleConfig>;

    template <typename Self, typename Visit> static void VisitFields(Self& self, Visit& visit)
    {
        visit("Id", self.m_Id);
        visit("Rank", self.m_Rank);
        visit("RankTitle", self.m_RankTitle);
        visit("RankTitleUiTextId", self.m_RankTitleUiTextId);
        visit("RankLinkValueId", self.m_RankLinkValueId);
    }

    std::int32_t m_Rank = 0;
    std::string m_RankTitle;
    std::int32_t m_RankTitleUiTextId = 0;
    std::int32_t m_RankLinkValueId = 0;
};

} // namespace Quindle
