// Rate-limited and on-screen sound plays.
#include "game/world/media/SoundManager.h"

#include "engine/time/Time.h"
#include "framework/core/FrameworkRoot.h"
#include "game/ui/SoundExtension.h"

namespace Quindle
{

// Plays sound-table rows behind two filters that both end in PlayRow, which does nothing while
// there is no framework root. PlaySoundFast keeps one record per id in soundPoolMap, while
// PlaySoundInView asks the shared on-screen test and keeps no record.
void SoundManager::PlayRow(int soundId)
{
    if (framework::FrameworkRoot* root = framework::FrameworkRoot::Current())
        SoundExtension::PlaySound(root->Sound(), soundId);
}

void SoundManager::PlaySoundFast(int soundId, float maxInterval)
{
    const float now = static_cast<float>(engine::Time::TimeSinceStart());
    auto it = soundPoolMap.find(soundId);
    if (it != soundPoolMap.end())
    {
        // A refused call leaves lastPlayTime alone, so steady calls still sound: with 0.1, a play
        // at 1.00 refuses 1.05 and accepts 1.12.
        if (now - it->second.lastPlayTime < maxInterval) return;
        it->second.lastPlayTime = now;
        ++it->second.playCount;
        PlayRow(soundId);
        return;
    }
    PlayRow(soundId);
    soundPoolMap.emplace(soundId, SoundPlayRecord{soundId, 1, now});
}

void SoundManager::PlaySoundInView(int sooundId, const engine::Transform& transf,
                                   const std::function<void()>& actionSuccess)
{
    const auto& test = OnScreenTest();
    if (!test || !test(transf)) return;
    PlayRow(sooundId);
    if (actionSuccess) actionSuccess();
}

} // namespace Quindle
