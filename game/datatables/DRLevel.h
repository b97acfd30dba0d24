// One row per world level: its environment, layout and farm and hunt fields.
#pragma once

#include <cstdint>

#include "game/datatables/DataRow.h"

namespace Quindle
{

// Combines two integer links with two switches for a level. Both switches start false, so a level
// has neither feature until its data turns one on.
class DRLevel final : public DataRow<DRLevel>
{
public:
    static constexpr const char* TableName = "Level";

    int EnvironmentAssetId() const { return m_EnvironmentAssetId; }
    int LevelConfigId() const { return m_LevelConfigId; }
    bool Farm() const { return m_Farm; }
    bool Hunt() const { return m_Hunt; }

private:
    friend class DataRow<DRLevel>;

    template <typename Self, typename Visit> static void VisitFields(Self& self, Visit& visit)
    {
        visit("Id", self.m_Id);
        visit("EnvironmentAssetId", self.m_EnvironmentAssetId);
        visit("LevelConfigId", self.m_LevelConfigId);
        // Passed as a bool, which needs its own handling in a visitor that writes: a non-const
        // std::int32_t reference does not bind to it.
        visit("Farm", self.m_Farm);
        visit("Hunt", self.m_Hunt);
    }

    std::int32_t m_EnvironmentAssetId = 0;
    std::int32_t m_LevelConfigId = 0;
    bool m_Farm = false;
    bool m_Hunt = false;
};

} // namespace Quindle
