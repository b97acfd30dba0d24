// Per world level the tint colours of a few world objects, as HTML colour strings.
#pragma once

#include <cstdint>
#include <string>

#include "game/datatables/DataRow.h"

namespace Quindle
{

// Keeps four colours as unparsed text. The class neither converts nor checks them, so turning a
// string into a colour, and deciding what an empty one means, falls to the caller.
class DRLevelColorConfig final : public DataRow<DRLevelColorConfig>
{
public:
    static constexpr const char* TableName = "LevelColorConfig";

    const std::string& RecruitmentPorter() const { return m_RecruitmentPorter; }
    const std::string& SettlementFench() const { return m_SettlementFench; }
    const std::string& SettlementPiece() const { return m_SettlementPiece; }
    const std::string& SettlementCar() const { return m_SettlementCar; }

private:
    friend class DataRow<DRLevelColorConfig>;

    template <typename Self, typename Visit> static void VisitFields(Self& self, Visit& visit)
    {
        visit("Id", self.m_Id);
        visit("RecruitmentPorter", self.m_RecruitmentPorter);
        // The key repeats the spelling used by the getter and the field. As a string literal it is
        // not checked by the compiler, so a change to it alone would go unnoticed at build time.
        visit("SettlementFench", self.m_SettlementFench);
        visit("SettlementPiece", self.m_SettlementPiece);
        visit("SettlementCar", self.m_SettlementCar);
    }

    std::string m_RecruitmentPorter;
    std::string m_SettlementFench;
    std::string m_SettlementPiece;
    std::string m_SettlementCar;
};

} // namespace Quindle
