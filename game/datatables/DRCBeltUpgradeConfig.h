// Range rows giving a production line's looks and product form over spans of world and belt levels.
#pragma once

#include <cstdint>
#include <string>

#include "game/datatables/DataRow.h"

namespace Quindle
{

// Describes a block of levels instead of a single one: a min and max pair for the user level,
// another for the belt level, then the values that apply inside. The class stores the four bounds
// as given and does no matching, so a search over rows has to test both pairs. Whether the bounds
// are in order and whether two rows overlap is decided by the table data.
class DRCBeltUpgradeConfig final : public DataRow<DRCBeltUpgradeConfig>
{
public:
    static constexpr const char* TableName = "CBeltUpgradeConfig";

    int MinUserLevel() const { return m_MinUserLevel; }
    int MaxUserLevel() const { return m_MaxUserLevel; }
    int CBeltLevelMin() const { return m_CBeltLevelMin; }
    int CBeltLevelMax() const { return m_CBeltLevelMax; }
    int BeltLv() const { return m_BeltLv; }
    int ConvertorLv() const { return m_ConvertorLv; }
    int WorkerLv() const { return m_WorkerLv; }
    int CreateProductLv() const { return m_CreateProductLv; }
    int BeltId() const { return m_BeltId; }
    // Handed over as unparsed text, so a caller that needs numbers has to convert it. The
    // reference points into this row and must not be used after the row is gone.
    const std::string& ProductPriceUpParam() const { return m_ProductPriceUpParam; }
    int ProductChangeParam() const { return m_ProductChangeParam; }

private:
    friend class DataRow<DRCBeltUpgradeConfig>;

    // Integers and one string go through the same visitor, which therefore has to be callable with
    // both std::int32_t and std::string.
    template <typename Self, typename Visit> static void VisitFields(Self& self, Visit& visit)
    {
        visit("Id", self.m_Id);
        visit("MinUserLevel", self.m_MinUserLevel);
        visit("MaxUserLevel", self.m_MaxUserLevel);
        visit("CBeltLevelMin", self.m_CBeltLevelMin);
        visit("CBeltLevelMax", self.m_CBeltLevelMax);
        visit("BeltLv", self.m_BeltLv);
        visit("ConvertorLv", self.m_ConvertorLv);
        visit("WorkerLv", self.m_WorkerLv);
        visit("CreateProductLv", self.m_CreateProductLv);
        visit("BeltId", self.m_BeltId);
        visit("ProductPriceUpParam", self.m_ProductPriceUpParam);
        visit("ProductChangeParam", self.m_ProductChangeParam);
    }

    std::int32_t m_MinUserLevel = 0;
    std::int32_t m_MaxUserLevel = 0;
    std::int32_t m_CBeltLevelMin = 0;
    std::int32_t m_CBeltLevelMax = 0;
    std::int32_t m_BeltLv = 0;
    std::int32_t m_ConvertorLv = 0;
    std::int32_t m_WorkerLv = 0;
    std::int32_t m_CreateProductLv = 0;
    std::int32_t m_BeltId = 0;
    std::string m_ProductPriceUpParam;
    std::int32_t m_ProductChangeParam = 0;
};

} // namespace Quindle
