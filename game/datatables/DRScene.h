// The scenes the scene change loads, with their background music.
#pragma once

#include <cstdint>
#include <string>

#include "game/datatables/DataRow.h"

namespace Quindle
{

// Maps a scene's id to an asset name and a music id, both filled in when the DataRow base parses
// the row.
class DRScene final : public DataRow<DRScene>
{
public:
    static constexpr const char* TableName = "Scene";

    const std::string& AssetName() const { return m_AssetName; }
    int BackgroundMusicId() const { return m_BackgroundMusicId; }

private:
    friend class DataRow<DRScene>;

    // Id belongs to the base class but is listed here as well; left out, it would be neither read,
    // written nor compared.
    template <typename Self, typename Visit> static void VisitFields(Self& self, Visit& visit)
    {
        visit("Id", self.m_Id);
        visit("AssetName", self.m_AssetName);
        visit("BackgroundMusicId", self.m_BackgroundMusicId);
    }

    std::string m_AssetName;
    std::int32_t m_BackgroundMusicId = 0;
};

} // namespace Quindle
