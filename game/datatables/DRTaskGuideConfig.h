// The tasks of the task guide, per world level.
#pragma once

#include <cstdint>
#include <string>

#include "game/datatables/DataRow.h"

namespace Quindle
{

// Holds one guide task: its level and task numbers, the amount needed, the reward, and the icon
// and text to show. The DataRow base fills the fields through VisitFields, and the getters only
// read them.
class DRTaskGuideConfig final : public DataRow<DRTaskGuideConfig>
{
public:
    static constexpr const char* TableName = "TaskGuideConfig";

    int LevelId() const { return m_LevelId; }
    int TaskId() const { return m_TaskId; }
    int TaskType() const { return m_TaskType; }
    int NeedNum() const { return m_NeedNum; }
    int Reward() const { return m_Reward; }
    const std::string& IconNameStr() const { return m_IconNameStr; }
    // ShowStr and ShowStrId are two separate columns; neither is derived from the other, and the
    // row does not check that they agree.
    const std::string& ShowStr() const { return m_ShowStr; }
    int ShowStrId() const { return m_ShowStrId; }

private:
    friend class DataRow<DRTaskGuideConfig>;

    template <typename Self, typename Visit> static void VisitFields(Self& self, Visit& visit)
    {
        visit("Id", self.m_Id);
        visit("LevelId", self.m_LevelId);
        visit("TaskId", self.m_TaskId);
        visit("TaskType", self.m_TaskType);
        visit("NeedNum", self.m_NeedNum);
        visit("Reward", self.m_Reward);
        visit("IconNameStr", self.m_IconNameStr);
        visit("ShowStr", self.m_ShowStr);
        visit("ShowStrId", self.m_ShowStrId);
    }

    std::int32_t m_LevelId = 0;
    std::int32_t m_TaskId = 0;
    std::int32_t m_TaskType = 0;
    std::int32_t m_NeedNum = 0;
    // Limited to 32 bits, so 2147483647 is the largest reward a row can hold.
    std::int32_t m_Reward = 0;
    std::string m_IconNameStr;
    std::string m_ShowStr;
    std::int32_t m_ShowStrId = 0;
};

} // namespace Quindle
