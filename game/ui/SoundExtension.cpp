// Sound rows and clips by id, and the stored group switches.
#include "game/ui/SoundExtension.h"

#include "framework/core/FrameworkRoot.h"
#include "framework/sound/SoundManager.h"
#include "game/core/Constant.h"
#include "game/datatables/DRSound.h"
#include "game/resources/AssetTableRegistry.h"

namespace Quindle
{

namespace
{
// Turns ids into playing sounds and keeps the mute and volume of sound groups in step with the
// settings. A play call finds its id in the Sound table or directly in the asset table, takes the
// project path from there, fills the play parameters and hands them to the sound manager. Only
// music keeps the serial id it gets back, in one static slot that StopMusic uses later. Mute and
// SetVolume change the live group first and then write the setting, while IsMuted and GetVolume
// read the live group alone.
constexpr int MusicPriority = 64;
constexpr int MusicLoadPriority = 20;
constexpr int SoundLoadPriority = 30;
constexpr const char* SoundGroup = "Sound";

// Null when there is no framework root, no Sound table or no row for the id, so callers need a
// single check.
const DRSound* SoundRow(int id)
{
    framework::FrameworkRoot* root = framework::FrameworkRoot::Current();
    if (!root) return nullptr;
    const auto* table = root->DataTable().GetDataTable<DRSound>();
    return table ? table->GetDataRow(id) : nullptr;
}

framework::SettingManager* Settings()
{
    framework::FrameworkRoot* root = framework::FrameworkRoot::Current();
    return root ? &root->Setting() : nullptr;
}

// Only the first {0} is replaced: the pattern "Setting.{0}Muted" with the group Music gives
// "Setting.MusicMuted". A pattern without the placeholder comes back unchanged, and all groups
// would then share one key.
std::string WithGroup(const char* pattern, const std::string& group)
{
    std::string key = pattern;
    const std::size_t at = key.find("{0}");
    if (at != std::string::npos) key.replace(at, 3, group);
    return key;
}
} // namespace

std::string SoundExtension::MutedKey(const std::string& soundGroupName)
{
    return WithGroup(Constant::Setting::SoundGroupMuted, soundGroupName);
}

std::string SoundExtension::VolumeKey(const std::string& soundGroupName)
{
    return WithGroup(Constant::Setting::SoundGroupVolume, soundGroupName);
}

std::optional<int> SoundExtension::PlayMusic(framework::SoundManager& soundComponent, int musicId,
                                             framework::UserData userData)
{
    const DRSound* row = SoundRow(musicId);
    if (!row) return std::nullopt;
    auto info = AssetTableRegistry::AssetInfoByAssetID(row->AssetId());
    if (!info) return std::nullopt;
    framework::PlaySoundParams params;
    // Music has a fixed priority in place of the row's own; the row's time, pitch, distance and
    // doppler values are not passed on either.
    params.priority = MusicPriority;
    params.loop = row->Loop();
    params.volumeInSoundGroup = row->Volume();
    params.fadeInSeconds = FadeVolumeDuration;
    params.spatialBlend = row->SpatialBlend();
    // Reached only after both lookups succeed, so a bad id leaves the earlier music still
    // stoppable. A successful call overwrites the earlier serial id, and StopMusic can then no
    // longer reach that sound.
    s_MusicSerialId = soundComponent.PlaySound(info->ProjectPath(), row->SoundGroup(), MusicLoadPriority,
                                               params, std::move(userData));
    return s_MusicSerialId;
}

void SoundExtension::StopMusic(framework::SoundManager& soundComponent)
{
    if (!s_MusicSerialId) return;
    soundComponent.StopSound(*s_MusicSerialId, FadeVolumeDuration);
    // With the id forgotten, a second StopMusic does nothing.
    s_MusicSerialId.reset();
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

std::optional<int> SoundExtension::PlaySound(framework::SoundManager& soundComponent, int soundId, bool loop)
{
    // The number goes to the asset table here, not to the Sound table: adding the bool argument
    // changes what the id means.
    return PlaySound(soundComponent, soundId, 1.0f, loop, nullptr, {});
}

std::optional<int> SoundExtension::PlaySound(framework::SoundManager& soundComponent, int assetId,
                                             float soundVolume, bool loop, Entity* /*bindingEntity*/,
                                             framework::UserData userData)
{
    auto info = AssetTableRegistry::AssetInfoByAssetID(assetId);
    if (!info) return std::nullopt;
    framework::PlaySoundParams params;
    params.priority = 0;
    params.loop = loop;
    params.volumeInSoundGroup = soundVolume;
    params.spatialBlend = 0;
    return soundComponent.PlaySound(info->ProjectPath(), SoundGroup, SoundLoadPriority, params,
                                    std::move(userData));
}

bool SoundExtension::IsMuted(framework::SoundManager& soundComponent, const std::string& soundGroupName)
{
    if (soundGroupName.empty()) return true;
    const framework::SoundGroup* group = soundComponent.GetSoundGroup(soundGroupName);
    return group ? group->Mute() : true;
}

void SoundExtension::Mute(framework::SoundManager& soundComponent, const std::string& soundGroupName,
                          bool mute)
{
    if (soundGroupName.empty()) return;
    framework::SoundGroup* group = soundComponent.GetSoundGroup(soundGroupName);
    if (!group) return;
    group->SetMute(mute);
    // Without a setting manager the group still changes, but nothing is stored.
    if (framework::SettingManager* settings = Settings())
    {
        settings->SetBool(MutedKey(soundGroupName), mute);
        settings->Save();
    }
}

float SoundExtension::GetVolume(framework::SoundManager& soundComponent, const std::string& soundGroupName)
{
    if (soundGroupName.empty()) return 0;
    const framework::SoundGroup* group = soundComponent.GetSoundGroup(soundGroupName);
    return group ? group->Volume() : 0;
}

void SoundExtension::SetVolume(framework::SoundManager& soundComponent, const std::string& soundGroupName,
                               float volume)
{
    if (soundGroupName.empty()) return;
    framework::SoundGroup* group = soundComponent.GetSoundGroup(soundGroupName);
    if (!group) return;
    // The volume goes to the group and to the settings as given, with no clamping here.
    group->SetVolume(volume);
    if (framework::SettingManager* settings = Settings())
    {
        settings->SetFloat(VolumeKey(soundGroupName), volume);
        settings->Save();
    }
}

} // namespace Quindle
