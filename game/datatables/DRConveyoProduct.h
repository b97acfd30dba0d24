// The products a production line can be set to make.
#pragma once

#include <cstdint>
#include <string>

#include "game/datatables/DataRow.h"

namespace Quindle
{

// Describes one product choice largely through numbers that stand for other things, such as the
// default product, the worker and the price link. The class returns them as bare integers and does
// not resolve them, so the caller does the lookup. A 0 can be a stored value or the initial one,
// and the two look alike.
class DRConveyoProduct final : public DataRow<DRConveyoProduct>
{
public:
    static constexpr const char* TableName = "ConveyoProduct";

    int DefaultProductID() const { return m_DefaultProductID; }
    // Kept as an integer, so values other than 0 and 1 pass through unchanged.
    int TrueProduct() const { return m_TrueProduct; }
    int Level() const { return m_Level; }
    int WorkerID() const { return m_WorkerID; }
    const std::string& ProductName() const { return m_ProductName; }
    const std::string& From() const { return m_From; }
    int CbeltPriceLinkId() const { return m_CbeltPriceLinkId; }

private:
    friend class DataRow<DRConveyoProduct>;

    template <typename Self, typename Visit> static void VisitFields(Self& self, Visit& visit)
    {
        visit("Id", self.m_Id);
        visit("DefaultProductID", self.m_DefaultProductID);
        visit("TrueProduct", self.m_TrueProduct);
        visit("Level", self.m_Level);
        visit("WorkerID", self.m_WorkerID);
        visit("ProductName", self.m_ProductName);
        visit("From", self.m_From);
        visit("CbeltPriceLinkId", self.m_CbeltPriceLinkId);
    }

    std::int32_t m_DefaultProductID = 0;
    std::int32_t m_TrueProduct = 0;
    std::int32_t m_Level = 0;
    std::int32_t m_WorkerID = 0;
    std::string m_ProductName;
    std::string m_From;
    std::int32_t m_CbeltPriceLinkId = 0;
};

} // namespace Quindle
