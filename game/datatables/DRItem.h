// Every item of the idle world (item 1 is cash), with its world asset, price and upgraded forms.
#pragma once

#include <cstdint>
#include <string>

#include "engine/math/Vector.h"
#include "game/datatables/DataRow.h"

namespace Quindle
{

// Holds the fixed description of an item: text and icon, type, asset id, prices, a size and ids
// that lead to other forms. Strings are lent by reference, while numbers and the size are copied
// out. Links are kept as numbers, not pointers, so a row can name another before that one exists,
// and following a link is a separate lookup by the caller.
class DRItem final : public DataRow<DRItem>
{
public:
    static constexpr const char* TableName = "Item";

    const std::string& Desc() const { return m_Desc; }
    int Type() const { return m_Type; }
    int ItemAssetId() const { return m_ItemAssetId; }
    int Price() const { return m_Price; }
    // Returned by value, so a caller can scale its copy without changing the row.
    engine::Vector3 ItemSize() const { return m_ItemSize; }
    int LevUpWorkerPrice() const { return m_LevUpWorkerPrice; }
    // The forms are four separate columns, not a list, so a caller picks one by choosing the
    // getter. A slot that was not filled reads as 0.
    int TransformItem1Id() const { return m_TransformItem1Id; }
    int TransformItem2Id() const { return m_TransformItem2Id; }
    int TransformItem3Id() const { return m_TransformItem3Id; }
    int TransformItem4Id() const { return m_TransformItem4Id; }
    const std::string& ItemIcon() const { return m_ItemIcon; }
    int GearCreateProductID() const { return m_GearCreateProductID; }

private:
    friend class DataRow<DRItem>;

    template <typename Self, typename Visit> static void VisitFields(Self& self, Visit& visit)
    {
        visit("Id", self.m_Id);
        visit("Desc", self.m_Desc);
        visit("Type", self.m_Type);
        visit("ItemAssetId", self.m_ItemAssetId);
        visit("Price", self.m_Price);
        // The one field here that is neither an integer nor a string; the visitor has to accept
        // engine::Vector3 too.
        visit("ItemSize", self.m_ItemSize);
        visit("LevUpWorkerPrice", self.m_LevUpWorkerPrice);
        visit("TransformItem1Id", self.m_TransformItem1Id);
        visit("TransformItem2Id", self.m_TransformItem2Id);
        visit("TransformItem3Id", self.m_TransformItem3Id);
        visit("TransformItem4Id", self.m_TransformItem4Id);
        visit("ItemIcon", self.m_ItemIcon);
        visit("GearCreateProductID", self.m_GearCreateProductID);
    }

    std::string m_Desc;
    std::int32_t m_Type = 0;
    std::int32_t m_ItemAssetId = 0;
    std::int32_t m_Price = 0;
    // Has no initialiser, unlike the integers, so its starting value is whatever default
    // construction of Vector3 gives.
    engine::Vector3 m_ItemSize;
    std::int32_t m_LevUpWorkerPrice = 0;
    std::int32_t m_TransformItem1Id = 0;
    std::int32_t m_TransformItem2Id = 0;
    std::int32_t m_TransformItem3Id = 0;
    std::int32_t m_TransformItem4Id = 0;
    std::string m_ItemIcon;
    std::int32_t m_GearCreateProductID = 0;
};

} // namespace Quindle
