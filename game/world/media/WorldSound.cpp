// Sound-table rows through the framework's sound component.
#include "game/world/media/WorldSound.h"

#include "framework/core/FrameworkRoot.h"
#include "framework/sound/SoundAgent.h"
#include "framework/sound/SoundGroup.h"
#include "game/ui/SoundExtension.h"
#include "game/world/media/SoundManager.h"

namespace Quindle
{

// Static shortcuts that fetch the current framework root on each call and hand ids to its sound
// component, doing nothing without a root. PlayFast goes through SoundManager instead; Play leaves
// no record there, so it never holds back a later PlayFast of the same id.
void WorldSound::Play(int soundId)
{
    if (framework::FrameworkRoot* root = framework::FrameworkRoot::Current())
        SoundExtension::PlaySound(root->Sound(), soundId);
}

void WorldSound::PlayMusic(int musicId)
{
    if (framework::FrameworkRoot* root = framework::FrameworkRoot::Current())
        SoundExtension::PlayMusic(root->Sound(), musicId);
}

void WorldSound::StopGroup(const char* groupName)
{
    framework::FrameworkRoot* root = framework::FrameworkRoot::Current();
    if (!root) return;
    // A name that finds no group is ignored.
    if (framework::SoundGroup* group = root->Sound().GetSoundGroup(groupName))
        for (const auto& agent : group->Agents())
            agent->Stop(0);
}

void WorldSound::PlayFast(int soundId, float interval)
{
    SoundManager::Instance().PlaySoundFast(soundId, interval);
}

} // namespace Quindle
