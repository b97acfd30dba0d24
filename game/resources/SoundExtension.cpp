// Music by sound-table row, and group mute and volume kept in the settings store.
#include "game/resources/SoundExtension.h"

#include "framework/datatable/DataTableManager.h"
#include "framework/setting/SettingManager.h"
#include "framework/sound/SoundManager.h"
#include "game/core/GameEntry.h"
#include "game/datatables/DRSound.h"
#include "game/resources/AssetTableRegistry.h"

namespace Quindle
{

namespace
{
std::string GroupKey(const char* suffix, const std::string& group)
{
    return "Setting." + group + suffix;
}
} // namespace

std::optional<int> SoundExtension::PlayMusic(framework::SoundManager& soundComponent, int musicId,
                                             framework::UserData userData)
{
    framework::DataTableManager* tables = GameEntry::DataTable();
    auto* table = tables ? tables->GetDataTable<DRSound>() : nullptr;
    const DRSound* row = table ? table->GetDataRow(musicId) : nullptr;
    if (!row) return std::nullopt;
    auto info = AssetTableRegistry::AssetInfoByAssetID(row->AssetId());
    if (!info) return std::nullopt;
    framework::PlaySoundParams params;
    params.priority = MusicPriority;
    params.loop = row->Loop();
    params.volumeInSoundGroup = row->Volume();
    params.fadeInSeconds = FadeVolumeDuration;
    params.spatialBlend = row->SpatialBlend();
    s_MusicSerialId = soundComponent.PlaySound(info->ProjectPath(), row->SoundGroup(), MusicLoadPriority, params,
                                               std::move(userData));
    return s_MusicSerialId;
}

void SoundExtension::StopMusic(framework::SoundManager& soundComponent)
{
    if (!s_MusicSerialId) return;
    soundComponent.StopSound(*s_MusicSerialId, FadeVolumeDuration);
    s_MusicSerialId.reset();
}

bool SoundExtension::IsMuted(framework::SoundManager& soundComponent, const std::string& soundGroupName)
{
    if (soundGroupName.empty()) return true;
    framework::SoundGroup* group = soundComponent.GetSoundGroup(soundGroupName);
    return !group || group->Mute();
}

void SoundExtension::Mute(framework::SoundManager& soundComponent, const std::string& soundGroupName, bool mute)
{
    if (soundGroupName.empty()) return;
    framework::SoundGroup* group = soundComponent.GetSoundGroup(soundGroupName);
    if (!group) return;
    group->SetMute(mute);
    if (framework::SettingManager* setting = GameEntry::Setting())
    {
        setting->SetBool(GroupKey("Muted", soundGroupName), mute);
        setting->Save();
    }
}

float SoundExtension::GetVolume(framework::SoundManager& soundComponent, const std::string& soundGroupName)
{
    if (soundGroupName.empty()) return 0;
    framework::SoundGroup* group = soundComponent.GetSoundGroup(soundGroupName);
    return group ? group->Volume() : 0;
}

void SoundExtension::SetVolume(framework::SoundManager& soundComponent, const std::string& soundGroupName, float volume)
{
    if (soundGroupName.empty()) return;
    framework::SoundGroup* group = soundComponent.GetSoundGroup(soundGroupName);
    if (!group) return;
    group->SetVolume(volume);
    if (framework::SettingManager* setting = GameEntry::Setting())
    {
        setting->SetFloat(GroupKey("Volume", soundGroupName), volume);
        setting->Save();
    }
}

} // namespace Quindle
