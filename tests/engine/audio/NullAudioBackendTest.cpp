// The silent backend's clock: clips play for their length, loop, pause and follow pitch.
#include <gtest/gtest.h>

#include <fstream>

#include "engine/audio/AudioTestFiles.h"
#include "engine/audio/null/NullAudioBackend.h"
#include "engine/formats/ScratchDir.h"

using namespace engine::audio;

namespace
{

TEST(Engine_NullAudio, ClipPlaysForItsLengthThenEnds)
{
    NullAudioBackend audio;
    const auto clip = audio.LoadClip(enginetest::MakeWav(8000, 1, 4000), "half.wav");
    ASSERT_TRUE(clip);
    EXPECT_DOUBLE_EQ(clip->Duration(), 0.5);
    const VoiceId v = audio.CreateVoice();
    audio.Play(v, clip);
    EXPECT_TRUE(audio.IsPlaying(v));
    audio.Update(0.3f);
    audio.Update(0.19f);
    EXPECT_TRUE(audio.IsPlaying(v));
    audio.Update(0.02f);
    EXPECT_FALSE(audio.IsPlaying(v));
    EXPECT_EQ(audio.GetVoice(v)->playCount, 1);
}

TEST(Engine_NullAudio, LoopPausePitchAndMute)
{
    NullAudioBackend audio;
    const auto clip = NullAudioBackend::MakeClip("beep", 1.0);
    const VoiceId loop = audio.CreateVoice();
    const VoiceId fast = audio.CreateVoice();
    const VoiceId paused = audio.CreateVoice();
    const VoiceId muted = audio.CreateVoice();
    audio.Play(loop, clip, {.loop = true});
    audio.Play(fast, clip, {.pitch = 2.0f});
    audio.Play(paused, clip);
    audio.Play(muted, clip, {.mute = true});
    audio.Pause(paused);
    EXPECT_TRUE(audio.IsPaused(paused));
    EXPECT_FALSE(audio.IsPlaying(paused));

    audio.Update(0.6f); // fast has run 1.2 s of its clip
    EXPECT_FALSE(audio.IsPlaying(fast));
    EXPECT_TRUE(audio.IsPlaying(muted)); // muted still runs
    audio.Update(0.6f);
    EXPECT_FALSE(audio.IsPlaying(muted));
    EXPECT_TRUE(audio.IsPlaying(loop));
    EXPECT_EQ(audio.GetVoice(loop)->loopsCompleted, 1);
    EXPECT_NEAR(audio.GetVoice(loop)->position, 0.2, 1e-5);

    audio.Resume(paused); // the paused clock did not move
    EXPECT_DOUBLE_EQ(audio.GetVoice(paused)->position, 0.0);
    audio.Update(0.9f);
    EXPECT_TRUE(audio.IsPlaying(paused));
    audio.Stop(loop);
    EXPECT_FALSE(audio.IsPlaying(loop));
    EXPECT_FALSE(audio.IsPaused(loop));

    // Pitch is kept in range; nonsense becomes 1.
    audio.Play(fast, clip, {.pitch = 100.0f});
    EXPECT_FLOAT_EQ(audio.GetParams(fast).pitch, AudioBackend::MaxPitch);
    audio.SetParams(fast, {.pitch = NAN});
    EXPECT_FLOAT_EQ(audio.GetParams(fast).pitch, 1.0f);
}

TEST(Engine_NullAudio, MusicVoiceStaysAndUnknownVoicesAreHarmless)
{
    NullAudioBackend audio;
    const VoiceId music = audio.GetMusicVoice();
    ASSERT_NE(music, kNoVoice);
    audio.Play(music, NullAudioBackend::MakeClip("theme", 10), {.loop = true, .volume = 0.5f});
    audio.DestroyVoice(music); // stops, but the voice remains for the next track
    EXPECT_FALSE(audio.IsPlaying(music));
    EXPECT_TRUE(audio.GetVoice(music));

    const VoiceId gone = audio.CreateVoice();
    audio.DestroyVoice(gone);
    audio.Play(gone, NullAudioBackend::MakeClip("x", 1));
    audio.Pause(gone);
    audio.Update(1);
    EXPECT_FALSE(audio.IsPlaying(gone));
    EXPECT_FALSE(audio.GetVoice(gone));
    // A clip of no length ends at the next update, looping or not.
    const VoiceId v = audio.CreateVoice();
    audio.Play(v, NullAudioBackend::MakeClip("empty", 0), {.loop = true});
    audio.Update(0.01f);
    EXPECT_FALSE(audio.IsPlaying(v));
}

TEST(Engine_NullAudio, LoadsFilesByHeaderAndRefusesOthers)
{
    NullAudioBackend audio;
    const auto ogg = audio.LoadClip(enginetest::FixturePath("tone-half-second.ogg"));
    ASSERT_TRUE(ogg);
    EXPECT_NEAR(ogg->Duration(), 0.5, 1e-6);
    EXPECT_FALSE(audio.LoadClip("/no/such/sound.wav"));
    const std::vector<std::uint8_t> junk{'j', 'u', 'n', 'k'};
    EXPECT_FALSE(audio.LoadClip(junk, "junk"));

    // Files are read where they lie, not copied in: the length from a file on disk is the length its bytes
    // give, a data chunk cut short included, and what is no sound file is refused.
    test::ScratchDir dir;
    std::vector<std::uint8_t> whole = enginetest::MakeWav(8000, 1, 4000), cut = whole;
    cut.resize(cut.size() - 2000);
    const struct
    {
        const char* name;
        std::vector<std::uint8_t> bytes;
    } files[] = {{"whole.wav", whole}, {"cut.wav", cut}, {"empty.wav", {}}, {"junk.wav", junk}};
    for (const auto& f : files)
    {
        SCOPED_TRACE(f.name);
        std::ofstream(dir / f.name, std::ios::binary)
            .write(reinterpret_cast<const char*>(f.bytes.data()),
                   static_cast<std::streamsize>(f.bytes.size()));
        const auto fromFile = audio.LoadClip((dir / f.name).string());
        const auto fromBytes = audio.LoadClip(f.bytes, f.name);
        ASSERT_EQ(static_cast<bool>(fromFile), static_cast<bool>(fromBytes));
        if (fromFile)
        {
            EXPECT_DOUBLE_EQ(fromFile->Duration(), fromBytes->Duration());
        }
    }
    EXPECT_NEAR(audio.LoadClip((dir / "cut.wav").string())->Duration(), 0.375, 1e-6);
    EXPECT_FALSE(audio.LoadClip(dir.Path().string()));
}

} // namespace
