// Advert modules (no table is loaded for it).
#pragma once

#include <cstdint>
#include <string>

#include "game/datatables/DataRow.h"

namespace Quindle
{

// Holds one row of the AdModule table as typed values behind read-only getters. The class passes
// itself to DataRow, so the base can call back into VisitFields and reach the private fields by
// name. None of its own public methods changes a value, and a default-built row reads as zeros and
// empty strings.
class DRAdModule final : public DataRow<DRAdModule>
{
public:
    static constexpr const char* TableName = "AdModule";

    int ModuleType() const { return m_ModuleType; }
    const std::string& Module() const { return m_Module; }
    int ShowLevel() const { return m_ShowLevel; }
    int Priority() const { return m_Priority; }
    int AppearTime() const { return m_AppearTime; }
    int MustAppearRate() const { return m_MustAppearRate; }
    const std::string& AdPlacement() const { return m_AdPlacement; }
    int UIFormType() const { return m_UIFormType; }

private:
    friend class DataRow<DRAdModule>;

    // Self is deduced, so the same list accepts a const row as well as one being filled. A new
    // column needs a field, a getter and a visit line here; without the visit line the visitor
    // does not see it.
    template <typename Self, typename Visit> static void VisitFields(Self& self, Visit& visit)
    {
        visit("Id", self.m_Id);
        visit("ModuleType", self.m_ModuleType);
        visit("Module", self.m_Module);
        visit("ShowLevel", self.m_ShowLevel);
        visit("Priority", self.m_Priority);
        visit("AppearTime", self.m_AppearTime);
        visit("MustAppearRate", self.m_MustAppearRate);
        visit("AdPlacement", self.m_AdPlacement);
        visit("UIFormType", self.m_UIFormType);
    }

    std::int32_t m_ModuleType = 0;
    std::string m_Module;
    std::int32_t m_ShowLevel = 0;
    std::int32_t m_Priority = 0;
    std::int32_t m_AppearTime = 0;
    std::int32_t m_MustAppearRate = 0;
    std::string m_AdPlacement;
    std::int32_t m_UIFormType = 0;
};

} // namespace Quindle
