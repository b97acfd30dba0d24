// The catalogue of match-3 items: boosters, lives, coins and the like.
#pragma once

#include <cstdint>
#include <string>

#include "game/datatables/DataRow.h"

namespace Quindle
{

// Describes one item by two ids, four integers and an icon string, which the DataRow base reads in
// the order VisitFields lists them.
class DRThreeMatchItem final : public DataRow<DRThreeMatchItem>
{
public:
    static constexpr const char* TableName = "ThreeMatchItem";

    // A text id that stands beside the integer Id() of the base class; both are parsed on their
    // own, with no check that they match.
    const std::string& IdServer() const { return m_IdServer; }
    int Type() const { return m_Type; }
    int Priority() const { return m_Priority; }
    int Group() const { return m_Group; }
    const std::string& IconM() const { return m_IconM; }
    int Style() const { return m_Style; }

private:
    friend class DataRow<DRThreeMatchItem>;

    template <typename Self, typename Visit> static void VisitFields(Self& self, Visit& visit)
    {
        visit("Id", self.m_Id);
        visit("IdServer", self.m_IdServer);
        visit("Type", self.m_Type);
        visit("Priority", self.m_Priority);
        visit("Group", self.m_Group);
        visit("IconM", self.m_IconM);
        visit("Style", self.m_Style);
    }

    std::string m_IdServer;
    std::int32_t m_Type = 0;
    std::int32_t m_Priority = 0;
    std::int32_t m_Group = 0;
    std::string m_IconM;
    std::int32_t m_Style = 0;
};

} // namespace Quindle
