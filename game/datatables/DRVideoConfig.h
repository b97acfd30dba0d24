// The description of one of the game's own promotional videos (no table is loaded for it).
#pragma once

#include <cstdint>
#include <string>

#include "game/datatables/DataRow.h"

namespace Quindle
{

// Carries two numbers and six strings about one video, with VisitFields giving the DataRow base
// the order in which to read and write them.
class DRVideoConfig final : public DataRow<DRVideoConfig>
{
public:
    static constexpr const char* TableName = "VideoConfig";

    // A field of its own, separate from the Id() that the base class returns.
    int UID() const { return m_UID; }
    int Plaform() const { return m_Plaform; }
    // The string getters return references into the row, so a caller that outlives the row needs
    // its own copy; the text is stored as parsed, without any check of a link.
    const std::string& Url() const { return m_Url; }
    const std::string& ClickLink() const { return m_ClickLink; }
    const std::string& EndPic() const { return m_EndPic; }
    const std::string& Ad_Id() const { return m_Ad_Id; }
    const std::string& Ad_Name() const { return m_Ad_Name; }
    const std::string& Ad_Target_App() const { return m_Ad_Target_App; }

private:
    friend class DataRow<DRVideoConfig>;

    template <typename Self, typename Visit> static void VisitFields(Self& self, Visit& visit)
    {
        visit("Id", self.m_Id);
        visit("UID", self.m_UID);
        visit("Plaform", self.m_Plaform);
        visit("Url", self.m_Url);
        visit("ClickLink", self.m_ClickLink);
        visit("EndPic", self.m_EndPic);
        visit("Ad_Id", self.m_Ad_Id);
        visit("Ad_Name", self.m_Ad_Name);
        visit("Ad_Target_App", self.m_Ad_Target_App);
    }

    std::int32_t m_UID = 0;
    std::int32_t m_Plaform = 0;
    std::string m_Url;
    std::string m_ClickLink;
    std::string m_EndPic;
    std::string m_Ad_Id;
    std::string m_Ad_Name;
    std::string m_Ad_Target_App;
};

} // namespace Quindle
