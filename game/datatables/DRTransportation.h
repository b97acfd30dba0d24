// The older table of the player's vehicles.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/datatables/DataRow.h"

namespace Quindle
{

// Holds the price, unlock level, icon and buffs of one vehicle, filled by the DataRow base and
// read through getters.
class DRTransportation final : public DataRow<DRTransportation>
{
public:
    static constexpr const char* TableName = "Transportation";

    int PriceType() const { return m_PriceType; }
    int Price() const { return m_Price; }
    // BuffType and BuffValue are parsed from separate cells, and the row does not compare their
    // lengths: two types with one value still parse. Code that pairs them by index has to check
    // both sizes.
    const std::vector<std::int32_t>& BuffType() const { return m_BuffType; }
    const std::vector<std::int32_t>& BuffValue() const { return m_BuffValue; }
    int UnlockLevel() const { return m_UnlockLevel; }
    const std::string& IconName() const { return m_IconName; }
    int AssetId() const { return m_AssetId; }

private:
    friend class DataRow<DRTransportation>;

    template <typename Self, typename Visit> static void VisitFields(Self& self, Visit& visit)
    {
        visit("Id", self.m_Id);
        visit("PriceType", self.m_PriceType);
        visit("Price", self.m_Price);
        visit("BuffType", self.m_BuffType);
        visit("BuffValue", self.m_BuffValue);
        visit("UnlockLevel", self.m_UnlockLevel);
        visit("IconName", self.m_IconName);
        visit("AssetId", self.m_AssetId);
    }

    std::int32_t m_PriceType = 0;
    std::int32_t m_Price = 0;
    std::vector<std::int32_t> m_BuffType;
    std::vector<std::int32_t> m_BuffValue;
    std::int32_t m_UnlockLevel = 0;
    std::string m_IconName;
    std::int32_t m_AssetId = 0;
};

} // namespace Quindle
