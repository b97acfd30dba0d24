// Sound: groups and agents on the null audio backend, priorities, fades, stops, group volume and mute.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/audio/null/NullAudioBackend.h"
#include "framework/event/EventManager.h"
#include "framework/sound/EngineSoundAgentHelper.h"
#include "framework/sound/SoundEvents.h"
#include "framework/sound/SoundManager.h"
#include "framework/support/FakeResourceManager.h"

using namespace framework;
using engine::audio::NullAudioBackend;

namespace
{
// Plays sounds through SoundManager on a null backend, so that length, volume and fades can be
// checked without a device. Clips come from the fake resource manager, and a request is answered
// at once with a serial id that later names the sound, its agent and its events. Loading, playing
// and event delivery advance only in Frame. The fixture collects the ids of started sounds in
// played and the failure codes in failed, and the tests compare both.
const std::string kCoin = "Assets/GameMain/Sounds/coin.wav";   // 0.5 s
const std::string kMusic = "Assets/GameMain/Music/world.ogg";  // 60 s
const std::string kAlarm = "Assets/GameMain/Sounds/alarm.wav"; // 2 s

class Framework_Sound : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Wraps a clip of the given name and length as an asset, so the tests need no audio files.
        auto clip = [](const std::string& name, double seconds)
        {
            return Asset::Make<engine::audio::AudioClip>(
                AssetType::AudioClip,
                std::shared_ptr<const engine::audio::AudioClip>(NullAudioBackend::MakeClip(name, seconds)));
        };
        resources.assets[kCoin] = clip(kCoin, 0.5);
        resources.assets[kMusic] = clip(kMusic, 60);
        resources.assets[kAlarm] = clip(kAlarm, 2);
        resources.AddText("Assets/GameMain/Texts/readme.txt", "not a sound");
        sounds.SetResourceManager(&resources);
        // The factory gives helpers of the Music group a flag that the others lack; a test below
        // checks that such a helper uses the backend's music voice.
        sounds.SetAgentHelperFactory(
            [this](const std::string& group, int)
            { return std::make_unique<EngineSoundAgentHelper>(backend, group == "Music"); });
        // The last two values are the group's volume and its number of agents. Music has one agent
        // at full volume and Sound has two at 0.5, and the expected volumes and replacements below
        // rest on these numbers.
        ASSERT_TRUE(sounds.AddSoundGroup("Music", {false, false, 1.0f, 1}));
        ASSERT_TRUE(sounds.AddSoundGroup("Sound", {false, false, 0.5f, 2}));
        events.Subscribe(
            PlaySoundSuccessEventArgs::EventId(),
            EventHandler([this](const void*, const GameEventArgs& e)
                         { played.push_back(static_cast<const PlaySoundSuccessEventArgs&>(e).serialId); }));
        events.Subscribe(PlaySoundFailureEventArgs::EventId(),
                         EventHandler(
                             [this](const void*, const GameEventArgs& e)
                             {
                                 const auto& f = static_cast<const PlaySoundFailureEventArgs&>(e);
                                 failed.push_back(std::string(ToString(f.errorCode)) + " " +
                                                  std::to_string(f.serialId));
                             }));
    }
    void TearDown() override { sounds.Shutdown(); }
    // Follows a sound's path: finish the loads, advance the voices, let the manager notice what
    // ended or faded, then deliver the events. With this order a load asked for before the frame
    // is playing and reported by its end.
    void Frame(float dt = 0.1f)
    {
        resources.Step();
        backend.Update(dt);
        sounds.Update(dt, dt);
        events.Update(dt, dt);
    }
    // The sound must hold an agent at this point, since the pointer is used unchecked. The cast
    // holds because the factory makes no other kind of helper.
    engine::audio::VoiceParams VoiceOf(int serialId)
    {
        auto* agent = sounds.GetSoundAgent(serialId);
        return backend.GetParams(static_cast<EngineSoundAgentHelper&>(agent->Helper()).Voice());
    }

    // Declared before sounds and so destroyed after it: the agent helpers are built on this
    // backend.
    NullAudioBackend backend;
    EventManager events;
    SoundManager sounds{events};
    test::FakeResourceManager resources;
    std::vector<int> played;
    std::vector<std::string> failed;
};
} // namespace

TEST_F(Framework_Sound, PlayLoadsThenPlaysAtTheGroupsVolumeAndFreesTheAgentWhenDone)
{
    PlaySoundParams params;
    params.volumeInSoundGroup = 0.8f;
    const int id = sounds.PlaySound(kCoin, "Sound", 30, params);
    // The id is valid at once, but the sound has no agent to look at until the load finishes in
    // the next frame.
    EXPECT_TRUE(sounds.IsLoadingSound(id));
    Frame();
    ASSERT_NE(sounds.GetSoundAgent(id), nullptr);
    EXPECT_TRUE(sounds.GetSoundAgent(id)->IsPlaying());
    // The sound's own volume times the group's: 0.8 * 0.5 = 0.4.
    EXPECT_FLOAT_EQ(VoiceOf(id).volume, 0.4f);
    EXPECT_EQ(played, std::vector<int>{id});

    for (int i = 0; i < 6; ++i)
        Frame(); // the 0.5 s clip ends
    EXPECT_EQ(sounds.GetSoundAgent(id), nullptr);
    // When the sound ends its clip goes back to the resource manager, once. Seven frames of 0.1 s
    // are enough for 0.5 s.
    EXPECT_EQ(resources.unloaded, std::vector<std::string>{kCoin});
}

TEST_F(Framework_Sound, GroupVolumeAndMuteReachPlayingSounds)
{
    const int music = sounds.PlaySound(kMusic, "Music");
    Frame();
    ASSERT_NE(sounds.GetSoundAgent(music), nullptr);
    EXPECT_EQ(static_cast<EngineSoundAgentHelper&>(sounds.GetSoundAgent(music)->Helper()).Voice(),
              backend.GetMusicVoice());
    SoundGroup* group = sounds.GetSoundGroup("Music");
    group->SetMute(true);
    EXPECT_TRUE(VoiceOf(music).mute);
    // Volume and mute are independent: the new volume reaches the voice while the group is muted.
    group->SetVolume(0.25f);
    EXPECT_FLOAT_EQ(VoiceOf(music).volume, 0.25f);
    group->SetVolume(7.0f);
    // Volumes above 1 are clamped.
    EXPECT_FLOAT_EQ(group->Volume(), 1.0f);
    group->SetMute(false);
    EXPECT_FALSE(VoiceOf(music).mute);
}

TEST_F(Framework_Sound, AFullGroupGivesAgentsToHigherPrioritySoundsOnly)
{
    PlaySoundParams low, high;
    low.priority = 0;
    high.priority = 5;
    // The group has two agents, so a and b fill it.
    const int a = sounds.PlaySound(kAlarm, "Sound", 0, low);
    const int b = sounds.PlaySound(kAlarm, "Sound", 0, low);
    Frame();
    const int c = sounds.PlaySound(kAlarm, "Sound", 0, high); // takes the oldest low one
    Frame();
    EXPECT_EQ(sounds.GetSoundAgent(a), nullptr);
    EXPECT_NE(sounds.GetSoundAgent(b), nullptr);
    EXPECT_NE(sounds.GetSoundAgent(c), nullptr);
    // The agents now hold b at priority 0 and c at 5. The newcomer at 0 cannot take c's, but an
    // equal priority is enough to take b's.
    const int d = sounds.PlaySound(kAlarm, "Sound", 0, low); // equal priority may replace b
    Frame();
    EXPECT_EQ(sounds.GetSoundAgent(b), nullptr);
    sounds.GetSoundGroup("Sound")->SetAvoidBeingReplacedBySamePriority(true);
    // Now d at 0 and c at 5 hold the agents. With the flag set a newcomer needs a strictly higher
    // priority than some holder, and 0 is not above 0.
    const int e = sounds.PlaySound(kAlarm, "Sound", 0, low); // now refused
    Frame();
    EXPECT_EQ(sounds.GetSoundAgent(e), nullptr);
    EXPECT_NE(sounds.GetSoundAgent(d), nullptr);
    // Only the refused sound is a failure; a and b, which lost their agents to others, are not
    // reported here.
    EXPECT_EQ(failed, std::vector<std::string>{"IgnoredDueToLowPriority " + std::to_string(e)});
}

TEST_F(Framework_Sound, StopsOfLoadingAndPlayingSoundsWithFadeOut)
{
    const int loading = sounds.PlaySound(kAlarm, "Sound");
    // The load itself still runs to its end in the fake. The manager has to remember that the
    // sound was stopped, give the clip back and neither play nor report it.
    sounds.StopAllLoadingSounds();
    const int music = sounds.PlaySound(kMusic, "Music");
    Frame();
    EXPECT_EQ(sounds.GetSoundAgent(loading), nullptr);
    EXPECT_EQ(played, std::vector<int>{music});

    ASSERT_TRUE(sounds.StopSound(music, 1.0f));
    Frame(0.5f);
    // Half of a one-second fade from 1.0 has passed. When the other half is done, the agent is
    // freed.
    EXPECT_NEAR(VoiceOf(music).volume, 0.5f, 1e-4);
    Frame(0.5f);
    EXPECT_EQ(sounds.GetSoundAgent(music), nullptr);
    EXPECT_FALSE(sounds.StopSound(music));
    // The stopped load gives its clip back as soon as it arrives, so kAlarm comes before the
    // music, which is released only after its fade.
    EXPECT_EQ(resources.unloaded, (std::vector<std::string>{kAlarm, kMusic}));
}

TEST_F(Framework_Sound, FailuresCarryTheirCode)
{
    // The three requests fail at different stages: the group was never added, the asset does not
    // exist, and the last asset loads but is text instead of a clip. Each still gets an id, which
    // its failure event carries.
    const int a = sounds.PlaySound(kCoin, "UISound");
    const int b = sounds.PlaySound("Assets/GameMain/Sounds/missing.wav", "Sound");
    const int c = sounds.PlaySound("Assets/GameMain/Texts/readme.txt", "Sound");
    Frame();
    Frame();
    EXPECT_EQ(failed, (std::vector<std::string>{"SoundGroupNotExist " + std::to_string(a),
                                                "LoadAssetFailure " + std::to_string(b),
                                                "SetSoundAssetFailure " + std::to_string(c)}));
    EXPECT_TRUE(played.empty());
}

TEST_F(Framework_Sound, PauseAndResumeKeepTheAgent)
{
    const int id = sounds.PlaySound(kAlarm, "Sound");
    Frame();
    ASSERT_TRUE(sounds.PauseSound(id));
    // 40 frames of 0.1 s make 4 s, twice the length of the clip.
    for (int i = 0; i < 40; ++i)
        Frame(); // far longer than the clip: paused sounds do not end
    ASSERT_NE(sounds.GetSoundAgent(id), nullptr);
    EXPECT_TRUE(sounds.GetSoundAgent(id)->IsPaused());
    ASSERT_TRUE(sounds.ResumeSound(id, 0.5f));
    // Resuming with a fade starts from silence. After the full 0.5 s the volume is 0.5 because
    // that is the group's volume, not because the fade is half done.
    EXPECT_FLOAT_EQ(VoiceOf(id).volume, 0.0f);
    Frame(0.5f);
    EXPECT_FLOAT_EQ(VoiceOf(id).volume, 0.5f);
}
