// The props the player collects, upgrades and equips (skins and vehicles) with their buffs by level.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/datatables/DataRow.h"

namespace Quindle
{

// Gathers what is fixed about a prop: its slot, rank, asset and icon, and nine lists of buff
// numbers. The lists are separate vectors filled one by one, so their lengths can differ and some
// can be empty. The row holds no player state such as a current level; the caller brings that and
// uses it to pick an entry.
class DRProps final : public DataRow<DRProps>
{
public:
    static constexpr const char* TableName = "Props";

    const std::string& Desc() const { return m_Desc; }
    int Slot() const { return m_Slot; }
    // A second number beside the inherited Id. The two are separate columns, so a lookup has to
    // use the one its key was taken from.
    int OldId() const { return m_OldId; }
    int Rank() const { return m_Rank; }
    int AssetId() const { return m_AssetId; }
    const std::string& IconName() const { return m_IconName; }
    // Indexes start at 0, so a list of 5 ends at index 4, and reading past it with operator[] is
    // undefined. Compare with the size of this same list, not of another buff.
    const std::vector<std::int32_t>& SpeedBuff() const { return m_SpeedBuff; }
    const std::vector<std::int32_t>& MoneyBuff() const { return m_MoneyBuff; }
    const std::vector<std::int32_t>& CapacityBuff() const { return m_CapacityBuff; }
    const std::vector<std::int32_t>& PorterSpeedBuff() const { return m_PorterSpeedBuff; }
    const std::vector<std::int32_t>& PorterCapacityBuff() const { return m_PorterCapacityBuff; }
    const std::vector<std::int32_t>& WaitorSpeedBuff() const { return m_WaitorSpeedBuff; }
    const std::vector<std::int32_t>& WaitorCapacityBuff() const { return m_WaitorCapacityBuff; }
    const std::vector<std::int32_t>& WorkerEfficiencyBuff() const { return m_WorkerEfficiencyBuff; }
    // The numbers come back with the sign and scale of the data; how they change a cooldown is
    // decided where they are applied.
    const std::vector<std::int32_t>& OverseerCDBuff() const { return m_OverseerCDBuff; }

private:
    friend class DataRow<DRProps>;

    template <typename Self, typename Visit> static void VisitFields(Self& self, Visit& visit)
    {
        visit("Id", self.m_Id);
        visit("Desc", self.m_Desc);
        visit("Slot", self.m_Slot);
        visit("OldId", self.m_OldId);
        visit("Rank", self.m_Rank);
        visit("AssetId", self.m_AssetId);
        visit("IconName", self.m_IconName);
        // From here on the fields are vectors, so the visitor has to turn one named column into a
        // whole list.
        visit("SpeedBuff", self.m_SpeedBuff);
        visit("MoneyBuff", self.m_MoneyBuff);
        visit("CapacityBuff", self.m_CapacityBuff);
        visit("PorterSpeedBuff", self.m_PorterSpeedBuff);
        visit("PorterCapacityBuff", self.m_PorterCapacityBuff);
        visit("WaitorSpeedBuff", self.m_WaitorSpeedBuff);
        visit("WaitorCapacityBuff", self.m_WaitorCapacityBuff);
        visit("WorkerEfficiencyBuff", self.m_WorkerEfficiencyBuff);
        visit("OverseerCDBuff", self.m_OverseerCDBuff);
    }

    std::string m_Desc;
    std::int32_t m_Slot = 0;
    std::int32_t m_OldId = 0;
    std::int32_t m_Rank = 0;
    std::int32_t m_AssetId = 0;
    std::string m_IconName;
    // An empty list is not the same as one holding a 0: there is no first entry to read.
    std::vector<std::int32_t> m_SpeedBuff;
    std::vector<std::int32_t> m_MoneyBuff;
    std::vector<std::int32_t> m_CapacityBuff;
    std::vector<std::int32_t> m_PorterSpeedBuff;
    std::vector<std::int32_t> m_PorterCapacityBuff;
    std::vector<std::int32_t> m_WaitorSpeedBuff;
    std::vector<std::int32_t> m_WaitorCapacityBuff;
    std::vector<std::int32_t> m_WorkerEfficiencyBuff;
    std::vector<std::int32_t> m_OverseerCDBuff;
};

} // namespace Quindle
