// One row per music track or sound effect, played by id.
#pragma once

#include <cstdint>
#include <string>

#include "game/datatables/DataRow.h"

namespace Quindle
{

// Collects the playback settings of one sound in typed fields, which the DataRow base fills from
// text or from a binary record. Nothing is played or clamped here; the getters return the numbers
// as they were parsed.
class DRSound final : public DataRow<DRSound>
{
public:
    static constexpr const char* TableName = "Sound";

    int AssetId() const { return m_AssetId; }
    const std::string& SoundGroup() const { return m_SoundGroup; }
    float SpatialBlend() const { return m_SpatialBlend; }
    float Time() const { return m_Time; }
    float Volume() const { return m_Volume; }
    int Priority() const { return m_Priority; }
    float MaxDistance() const { return m_MaxDistance; }
    float DopplerLevel() const { return m_DopplerLevel; }
    float Pitch() const { return m_Pitch; }
    bool Loop() const { return m_Loop; }

private:
    friend class DataRow<DRSound>;

    // A new setting needs a member, a getter and a line here at the place of its column; binary
    // records written before the change no longer fit, because they carry values without names.
    template <typename Self, typename Visit> static void VisitFields(Self& self, Visit& visit)
    {
        visit("Id", self.m_Id);
        visit("AssetId", self.m_AssetId);
        visit("SoundGroup", self.m_SoundGroup);
        visit("SpatialBlend", self.m_SpatialBlend);
        visit("Time", self.m_Time);
        visit("Volume", self.m_Volume);
        visit("Priority", self.m_Priority);
        visit("MaxDistance", self.m_MaxDistance);
        visit("DopplerLevel", self.m_DopplerLevel);
        visit("Pitch", self.m_Pitch);
        visit("Loop", self.m_Loop);
    }

    std::int32_t m_AssetId = 0;
    std::string m_SoundGroup;
    float m_SpatialBlend = 0;
    float m_Time = 0;
    // The zero holds only until the first complete parse, which sets each listed field.
    float m_Volume = 0;
    std::int32_t m_Priority = 0;
    float m_MaxDistance = 0;
    float m_DopplerLevel = 0;
    float m_Pitch = 0;
    bool m_Loop = false;
};

} // namespace Quindle
