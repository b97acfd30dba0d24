// SDL_mixer playback on SDL's dummy sound driver, which plays in real time to nowhere.
#include <gtest/gtest.h>

#include <SDL.h>

#include "engine/audio/AudioTestFiles.h"
#include "engine/audio/null/NullAudioBackend.h"
#include "engine/audio/sdl/SdlAudioBackend.h"

using namespace engine::audio;

namespace
{

// Opens a real SdlAudioBackend for each fixture test, with two mixing channels, and plays MakeWav
// clips through voice ids. Changes of state are checked at once, but a clip's natural end needs
// EndsWithin, because the driver plays in real time. Only one backend can hold the device, so the
// lifetime test stands outside the fixture and decides itself when backends and clips go.
class Engine_SdlAudio : public ::testing::Test
{
protected:
    void SetUp() override
    {
        std::string error;
        SdlAudioOptions options;
        options.driver = "dummy";
        options.mixChannels = 2;
        audio = SdlAudioBackend::Create(options, &error);
        ASSERT_TRUE(audio) << error;
    }

    // Waits in real time, updating as a frame loop would, until the voice stops or the limit passes.
    bool EndsWithin(VoiceId v, int milliseconds)
    {
        // The limit counts nominal delays: 3000 allows up to 600 rounds, and the real wait can be
        // longer because SDL_Delay may oversleep.
        for (int waited = 0; waited < milliseconds; waited += 5)
        {
            audio->Update(0.005f);
            if (!audio->IsPlaying(v)) return true;
            SDL_Delay(5);
        }
        return false;
    }

    // Each test gets a new fixture object, so this backend is destroyed before the next SetUp asks
    // for the device.
    std::unique_ptr<SdlAudioBackend> audio;
};

TEST_F(Engine_SdlAudio, LoadsWavAndOggWithTheirLengths)
{
    // 5512 frames at 22050 Hz are just under 0.25 s, hence a tolerance.
    const auto wav = audio->LoadClip(enginetest::MakeWav(22050, 1, 5512), "quarter.wav");
    ASSERT_TRUE(wav);
    EXPECT_NEAR(wav->Duration(), 0.25, 0.01);
    const auto ogg = audio->LoadClip(enginetest::FixturePath("tone-half-second.ogg"));
    ASSERT_TRUE(ogg);
    EXPECT_NEAR(ogg->Duration(), 0.5, 0.01);
    const std::vector<std::uint8_t> junk{'n', 'o', 'p', 'e', 0, 1, 2, 3};
    EXPECT_FALSE(audio->LoadClip(junk, "junk"));
    EXPECT_FALSE(audio->LoadClip("/no/such/file.ogg"));
}

TEST_F(Engine_SdlAudio, PlaysPausesResumesStopsAndEnds)
{
    const auto clip = audio->LoadClip(enginetest::MakeWav(22050, 1, 2205), "tenth.wav");
    ASSERT_TRUE(clip);
    const VoiceId v = audio->CreateVoice();
    audio->Play(v, clip, {.loop = true, .volume = 0.5f, .pitch = 1.5f});
    EXPECT_TRUE(audio->IsPlaying(v));
    audio->Pause(v);
    EXPECT_FALSE(audio->IsPlaying(v));
    EXPECT_TRUE(audio->IsPaused(v));
    audio->Resume(v);
    EXPECT_TRUE(audio->IsPlaying(v));
    // The braces build a whole new parameter set, so loop is named again. Muting must not stop the
    // voice.
    audio->SetParams(v, {.loop = true, .mute = true});
    EXPECT_TRUE(audio->IsPlaying(v));
    audio->Stop(v);
    EXPECT_FALSE(audio->IsPlaying(v));

    // Without loop the 0.1 s clip ends by itself; the rest of the 3 s is slack for a slow machine.
    audio->Play(v, clip);
    EXPECT_TRUE(audio->IsPlaying(v));
    EXPECT_TRUE(EndsWithin(v, 3000));
}

TEST_F(Engine_SdlAudio, BusyChannelsRefuseButMusicKeepsItsOwn)
{
    const auto clip = audio->LoadClip(enginetest::MakeWav(22050, 1, 2205), "tenth.wav");
    ASSERT_TRUE(clip);
    const VoiceId a = audio->CreateVoice();
    const VoiceId b = audio->CreateVoice();
    const VoiceId c = audio->CreateVoice();
    // Looping keeps the channels occupied. A 0.1 s clip played once could end and free its channel
    // before the third voice asks.
    audio->Play(a, clip, {.loop = true});
    audio->Play(b, clip, {.loop = true});
    audio->Play(c, clip, {.loop = true}); // two channels only
    EXPECT_TRUE(audio->IsPlaying(a));
    EXPECT_TRUE(audio->IsPlaying(b));
    EXPECT_FALSE(audio->IsPlaying(c));
    // Both mixing channels are taken at this point, so the music voice cannot be drawing on them.
    audio->Play(audio->GetMusicVoice(), clip, {.loop = true});
    EXPECT_TRUE(audio->IsPlaying(audio->GetMusicVoice()));

    // A freed channel goes to the next voice, and the voice that had it no longer claims it.
    audio->Stop(a);
    audio->Play(c, clip, {.loop = true});
    EXPECT_TRUE(audio->IsPlaying(c));
    // The stopped voice must not mistake the new sound on its former channel for its own.
    EXPECT_FALSE(audio->IsPlaying(a));
    audio->DestroyVoice(b);
    EXPECT_FALSE(audio->IsPlaying(b));
}

TEST_F(Engine_SdlAudio, OneBackendOwnsTheDeviceAndForeignClipsAreRefused)
{
    std::string error;
    // The fixture's backend is alive here, so a second one must fail and give the reason.
    EXPECT_FALSE(SdlAudioBackend::Create({}, &error));
    EXPECT_NE(error.find("already in use"), std::string::npos);
    const VoiceId v = audio->CreateVoice();
    // A clip from another kind of backend leaves the voice silent; Play reports no error.
    audio->Play(v, NullAudioBackend::MakeClip("silent", 1));
    EXPECT_FALSE(audio->IsPlaying(v));
}

TEST(Engine_SdlAudioLifetime, ClipsOutliveTheBackendAndTheNextOneReusesTheDevice)
{
    // Declared outside the block so that the clip is still held after the backend that loaded it
    // has been destroyed.
    AudioClipPtr clip;
    {
        SdlAudioOptions options;
        options.driver = "dummy";
        auto first = SdlAudioBackend::Create(options);
        ASSERT_TRUE(first);
        clip = first->LoadClip(enginetest::MakeWav(22050, 1, 2205), "kept.wav");
        ASSERT_TRUE(clip);
    }
    auto second = SdlAudioBackend::Create();
    ASSERT_TRUE(second);
    const VoiceId v = second->CreateVoice();
    second->Play(v, clip, {.pitch = 0.5f});
    EXPECT_TRUE(second->IsPlaying(v));
    // The backend goes before the clip, so the clip is freed with no backend left.
    second.reset();
    clip.reset(); // frees its chunks, then closes the device
}

} // namespace
