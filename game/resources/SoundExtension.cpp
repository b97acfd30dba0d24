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
// Turns a sound-table id into a call on the framework's sound manager, and applies mute and volume
// changes to a sound group before writing them to the settings store. Both play methods take the
// same path: table row, then asset info by the row's asset id, then play parameters, with an empty
// result if either lookup fails. The only state is the serial id of the latest music, which
// PlayMusic writes and StopMusic uses and clears.
std::string GroupKey(const char* suffix, const std::string& group)
{
    return "Setting." + group + suffix;
}

// Null when there is no table manager, no loaded sound table or no such row, so callers need a
// single check for all three.
const DRSound* SoundRow(int soundId)
{
    framework::DataTableManager* tables = GameEntry::DataTable();
    auto* table = tables ? tables->GetDataTable<DRSound>() : nullptr;
    return table ? table->GetDataRow(soundId) : nullptr;
}
} // namespace

std::optional<int> SoundExtension::PlayMusic(framework::SoundManager& soundComponent, int musicId,
                                             framework::UserData userData)
{
    const DRSound* row = SoundRow(musicId);
    if (!row) return std::nullopt;
    auto info = AssetTableRegistry::AssetInfoByAssetID(row->AssetId());
    if (!info) return std::nullopt;
    framework::PlaySoundParams params;
    // Music takes its priority from the class constant, not from the row as PlaySound does. The
    // row's time, distance, doppler and pitch are not applied either, so those parameters keep
    // their defaults.
    params.priority = MusicPriority;
    params.loop = row->Loop();
    params.volumeInSoundGroup = row->Volume();
    params.fadeInSeconds = FadeVolumeDuration;
    params.spatialBlend = row->SpatialBlend();
    // This overwrites the previous serial id, and StopMusic reaches only the remembered one. To
    // change tracks, call StopMusic first. The early returns above leave the old id in place.
    s_MusicSerialId = soundComponent.PlaySound(info->ProjectPath(), row->SoundGroup(), MusicLoadPriority, params,
                                               std::move(userData));
    return s_MusicSerialId;
}

std::optional<int> SoundExtension::PlaySound(framework::SoundManager& soundComponent, int soundId)
{
    const DRSound* row = SoundRow(soundId);
    if (!row) return std::nullopt;
    auto info = AssetTableRegistry::AssetInfoByAssetID(row->AssetId());
    if (!info) return std::nullopt;
    framework::PlaySoundParams params;
    params.priority = row->Priority();
    params.loop = row->Loop();
    params.volumeInSoundGroup = row->Volume();
    params.spatialBlend = row->SpatialBlend();
    params.time = row->Time();
    params.maxDistance = row->MaxDistance();
    params.dopplerLevel = row->DopplerLevel();
    params.pitch = row->Pitch();
    return soundComponent.PlaySound(info->ProjectPath(), row->SoundGroup(), SoundLoadPriority, params);
}

void SoundExtension::StopMusic(framework::SoundManager& soundComponent)
{
    if (!s_MusicSerialId) return;
    soundComponent.StopSound(*s_MusicSerialId, FadeVolumeDuration);
    // Clearing the id makes a second call do nothing instead of stopping the same serial id again.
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
    // An unknown group leaves before the store is touched, so no key is written for it.
    if (!group) return;
    group->SetMute(mute);
    // Without a settings manager the group still changes, but the choice is not stored.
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
        // The value stored is the argument as passed, not one read back from the group.
        setting->SetFloat(GroupKey("Volume", soundGroupName), volume);
        setting->Save();
    }
}

} // namespace Quindle
