// Videos whose picture changes size mid-stream (clips/: 64x48 growing to 160x120, the reverse, and one
// growing past the largest size the game shows) play at the size they start with or are refused, and a
// damaged clip's FFmpeg messages reach the game's log.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/render/null/NullRenderBackend.h"
#include "engine/video/VideoPlayer.h"

using namespace engine::video;

namespace
{

std::string Clip(const char* name)
{
    return std::string(QUINDLE_SOURCE_DIR) + "/tests/engine/video/clips/" + name;
}

// The result of decoding one clip. everyFrameFits starts true and stays true when no frame came
// out, so it means something only together with the frame count.
struct Played
{
    int frames = 0;
    bool everyFrameFits = true;
    std::string error;
};

// Reads the clip to its end through the engine's decoder. width and height are written only after
// a successful Open, so callers set them to 0 first; a clip that cannot be opened gives 0 frames
// and the reason in error.
Played Decode(const std::string& path, int& width, int& height)
{
    std::string why;
    std::unique_ptr<IVideoDecoder> decoder = VideoDecoders::Create(&why);
    EXPECT_TRUE(decoder) << why;
    Played played;
    // EXPECT_TRUE does not leave the function, so a null decoder still has to be handled here.
    // Without a decoder the reason is in why, otherwise the decoder holds it.
    if (!decoder || !decoder->Open(path))
    {
        played.error = decoder ? decoder->Error() : why;
        return played;
    }
    width = decoder->Width();
    height = decoder->Height();
    std::vector<std::uint8_t> rgba;
    double at = 0;
    // Next returns false both at the end of the clip and on a failure; the Error() read after the
    // loop tells the two apart.
    while (decoder->Next(rgba, at))
    {
        ++played.frames;
        // The size is asked for again after every frame, so a decoder that changes its mind midway
        // is caught. Four bytes a pixel make 64 * 48 * 4 = 12288 bytes for the small picture, and
        // one misfit keeps the flag false for good.
        played.everyFrameFits &= decoder->Width() == width && decoder->Height() == height &&
                                 rgba.size() == static_cast<std::size_t>(width) * height * 4;
    }
    played.error = decoder->Error();
    return played;
}

// Hands back frames of another size than it says: the player must not draw them.
class LyingDecoder final : public IVideoDecoder
{
public:
    bool Open(const std::string&) override { return true; }
    int Width() const override { return 64; }
    int Height() const override { return 48; }
    double FrameRate() const override { return 10; }
    double Duration() const override { return 1; }
    bool Next(std::vector<std::uint8_t>& rgba, double& seconds) override
    {
        // The first frame holds the 12288 bytes that 64x48 needs. Later ones hold 160 * 120 * 4 =
        // 76800, while Width() and Height() go on saying 64x48.
        rgba.assign(static_cast<std::size_t>(m_frame == 0 ? 64 * 48 : 160 * 120) * 4, 0x7f);
        // The counter moves on after the time is taken, so frames are stamped 0, 0.1, 0.2 and so
        // on. The buffer size above must be chosen before this step.
        seconds = 0.1 * m_frame++;
        return true;
    }
    const std::string& Error() const override { return m_error; }

private:
    int m_frame = 0;
    std::string m_error;
};

} // namespace

TEST(Engine_VideoFrameSize, AClipThatChangesSizeIsDrawnAtItsFirstSizeOrRefusedPastTheCap)
{
    // The first two clips give all 20 frames although the size changes on the way. The last gives
    // the 10 frames before the refused size and then ends with an error.
    const struct
    {
        const char* clip;
        int width, height, frames;
        const char* error;
    } cases[] = {
        {"grow.mp4", 64, 48, 20, ""},
        {"shrink.mp4", 160, 120, 20, ""},
        {"grow_past_cap.mp4", 64, 48, 10, "picture size the game does not show (4160x32)"},
    };
    for (const auto& c : cases)
    {
        int width = 0, height = 0;
        const Played played = Decode(Clip(c.clip), width, height);
        EXPECT_EQ(width, c.width) << c.clip;
        EXPECT_EQ(height, c.height) << c.clip;
        EXPECT_EQ(played.frames, c.frames) << c.clip;
        EXPECT_TRUE(played.everyFrameFits) << c.clip;
        // An expected message is searched for as a part of the decoder's text, which may say more
        // around it. Rows without one demand that the decoder reports no error at all.
        if (*c.error)
            EXPECT_NE(played.error.find(c.error), std::string::npos) << c.clip << ": " << played.error;
        else
            EXPECT_EQ(played.error, "") << c.clip;
    }
}

TEST(Engine_VideoFrameSize, ThePlayerShowsEveryFrameAtTheTexturesSizeOrStops)
{
    // The players keep a pointer to the renderer, so it is declared first and outlives them.
    engine::render::NullRenderBackend renderer;
    for (const char* clip : {"grow.mp4", "shrink.mp4", "grow_past_cap.mp4"})
    {
        VideoPlayer player(&renderer);
        player.url = Clip(clip);
        int errors = 0;
        player.errorReceived = [&](const std::string&) { ++errors; };
        ASSERT_TRUE(player.Play()) << clip << ": " << player.Error();
        // Play has already made the texture, so its size now is the one that all later frames are
        // held to.
        const int w = player.Texture()->Width(), h = player.Texture()->Height();
        // The bound of 40 steps, 4 seconds of clip time, keeps the test from hanging if the player
        // never stops; the check after the loop then fails instead.
        for (int i = 0; i < 40 && player.IsPlaying(); ++i)
        {
            player.Update(0.1);
            EXPECT_EQ(player.Texture()->Width(), w) << clip;
            EXPECT_EQ(player.Texture()->Height(), h) << clip;
        }
        EXPECT_FALSE(player.IsPlaying()) << clip;
        // The name is wrapped in std::string because comparing two char pointers would compare
        // addresses. Reaching the end is no error, and a refused size is reported exactly once.
        EXPECT_EQ(errors, std::string(clip) == "grow_past_cap.mp4" ? 1 : 0) << clip << ": " << player.Error();
    }

    VideoPlayer lied(&renderer);
    lied.url = "lying";
    lied.SetDecoder(std::make_unique<LyingDecoder>());
    ASSERT_TRUE(lied.Play());
    // At 0.2 seconds the frame stamped 0.1 is due, the first with the wrong byte count. The clip
    // claims to last 1 second, so the stop cannot come from reaching its end.
    lied.Update(0.2);
    EXPECT_FALSE(lied.IsPlaying());
    EXPECT_NE(lied.Error().find("a frame of 76800 bytes for a 64x48 picture"), std::string::npos)
        << lied.Error();
}

TEST(Engine_VideoFrameSize, FfmpegsMessagesGoToTheGameLogWithTheirLevel)
{
    std::vector<std::pair<engine::LogLevel, std::string>> lines;
    // The hook writes to the local vector by reference, so it has to be removed before the test
    // returns. The text is copied because a string_view does not own its characters.
    const int hook = engine::Log::AddHook(
        [&](engine::LogLevel level, std::string_view text, std::string_view)
        {
            if (text.starts_with("FFmpeg: ")) lines.emplace_back(level, std::string(text));
        });
    int width = 0, height = 0;
    Decode(Clip("damaged.mp4"), width, height);
    engine::Log::RemoveHook(hook);
    // The decoder's errors and its note on what it concealed keep their own levels.
    int errors = 0, infos = 0;
    for (const auto& [level, text] : lines)
    {
        // A comparison adds 0 or 1, so this counts the lines that have both the right level and
        // the right text.
        errors += level == engine::LogLevel::Error && text.find("Error at MB") != std::string::npos;
        infos += level == engine::LogLevel::Info && text.find("concealing") != std::string::npos;
        // The hook kept only lines with the prefix, so text is never empty and back() is valid.
        EXPECT_NE(text.back(), '\n');
    }
    EXPECT_GE(errors, 1);
    EXPECT_GE(infos, 1);
    // One damaged clip must not flood the log, however many messages it causes.
    EXPECT_LE(lines.size(), 33u);
}
