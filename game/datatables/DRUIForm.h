// One row per UI form: its group, resolution and opening flags; the id is the form id.
#pragma once

#include <cstdint>
#include <string>

#include "game/datatables/DataRow.h"

namespace Quindle
{

// Keeps the settings of one form as two strings, a number and three flags. The DataRow base fills
// them through VisitFields; acting on them is left to the callers.
class DRUIForm final : public DataRow<DRUIForm>
{
public:
    static constexpr const char* TableName = "UIForm";

    const std::string& AssetName() const { return m_AssetName; }
    const std::string& UIGroupName() const { return m_UIGroupName; }
    int UIResolution() const { return m_UIResolution; }
    bool AllowMultiInstance() const { return m_AllowMultiInstance; }
    bool PauseCoveredUIForm() const { return m_PauseCoveredUIForm; }
    // Only a flag from the table, despite the name: it locks nothing and has no link to
    // std::mutex.
    bool Mutex() const { return m_Mutex; }

private:
    friend class DataRow<DRUIForm>;

    template <typename Self, typename Visit> static void VisitFields(Self& self, Visit& visit)
    {
        visit("Id", self.m_Id);
        visit("AssetName", self.m_AssetName);
        visit("UIGroupName", self.m_UIGroupName);
        visit("UIResolution", self.m_UIResolution);
        visit("AllowMultiInstance", self.m_AllowMultiInstance);
        visit("PauseCoveredUIForm", self.m_PauseCoveredUIForm);
        visit("Mutex", self.m_Mutex);
    }

    std::string m_AssetName;
    std::string m_UIGroupName;
    std::int32_t m_UIResolution = 0;
    // The flags start as false, but each has its own cell, so a complete parse sets all three.
    bool m_AllowMultiInstance = false;
    bool m_PauseCoveredUIForm = false;
    bool m_Mutex = false;
};

} // namespace Quindle
