// Header reading of WAV and Ogg files, good and damaged.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "engine/audio/AudioFileInfo.h"
#include "engine/audio/AudioTestFiles.h"

using namespace engine::audio;
using enginetest::MakeWav;

namespace
{

// Runs AudioFileInfo::Probe over byte buffers and checks the format, rate, channels and duration
// it reports, or the error text when it refuses. The WAV buffers start from MakeWav, whose 44-byte
// header has fixed offsets, so a test can damage one field in place. The Ogg cases use a fixture
// file and a page built by hand. ReadFile gives an empty vector when the file cannot be opened, so
// its result is asserted non-empty before bytes are sliced from it.
std::vector<std::uint8_t> ReadFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(Engine_AudioFileInfo, MeasuresWavFiles)
{
    struct Case
    {
        const char* name;
        std::vector<std::uint8_t> bytes;
        int rate;
        int channels;
        double duration;
    };
    auto streamed = MakeWav(8000, 1, 800);
    // Bytes 40 to 43 hold the size of the data chunk. With zero there the 1600 sample bytes must
    // still count: 800 frames at 8000 Hz are 0.1 s.
    streamed[40] = streamed[41] = streamed[42] = streamed[43] = 0; // size left open by a streaming writer
    auto cut = MakeWav(8000, 1, 800);
    // The header still claims 1600 bytes but 800 remain, so the length must come from what is
    // present: 400 frames, 0.05 s.
    cut.resize(cut.size() - 800); // half the samples lost
    auto withList = MakeWav(8000, 2, 400);
    // An odd-sized chunk before the data is padded to an even length.
    const std::vector<std::uint8_t> list{'L', 'I', 'S', 'T', 3, 0, 0, 0, 'a', 'b', 'c', 0};
    // Offset 36 is where the data tag starts, after 12 bytes of RIFF header and 24 of format
    // chunk. The list claims 3 bytes and takes up 4, so a reader that skips only 3 misses the data
    // tag.
    withList.insert(withList.begin() + 36, list.begin(), list.end());

    const std::vector<Case> cases = {
        {"16-bit stereo", MakeWav(44100, 2, 11025), 44100, 2, 0.25},
        {"8-bit mono", MakeWav(22050, 1, 22050, 8), 22050, 1, 1.0},
        {"open size", streamed, 8000, 1, 0.1},
        {"cut short", cut, 8000, 1, 0.05},
        {"padded chunk", withList, 8000, 2, 0.05},
    };
    for (const auto& c : cases)
    {
        AudioFileInfo info;
        std::string error;
        ASSERT_TRUE(AudioFileInfo::Probe(c.bytes, c.name, info, &error)) << c.name << ": " << error;
        EXPECT_EQ(info.format, "wav") << c.name;
        EXPECT_EQ(info.sampleRate, c.rate) << c.name;
        EXPECT_EQ(info.channels, c.channels) << c.name;
        EXPECT_NEAR(info.duration, c.duration, 1e-9) << c.name;
    }
}

TEST(Engine_AudioFileInfo, RefusesDamagedFilesSayingWhere)
{
    struct Case
    {
        const char* name;
        std::vector<std::uint8_t> bytes;
        const char* message;
    };
    auto noData = MakeWav(8000, 1, 10);
    // Keeps the RIFF header and the whole format chunk, which end at byte 36.
    noData.resize(36);
    auto dataFirst = MakeWav(8000, 1, 10);
    std::memcpy(dataFirst.data() + 12, "data", 4); // the format chunk now reads as data
    auto noChannels = MakeWav(8000, 1, 10);
    // This is the low byte of the channel count; the high byte is already zero.
    noChannels[22] = 0;
    auto notWave = MakeWav(8000, 1, 10);
    std::memcpy(notWave.data() + 8, "AVI ", 4);
    auto shortFormat = MakeWav(8000, 1, 10);
    // The format chunk's body starts at byte 20, so 4 of its 16 bytes are left.
    shortFormat.resize(24);

    const std::vector<Case> cases = {
        {"empty", {}, "not a WAV or Ogg file"},
        {"text", {'h', 'e', 'l', 'l', 'o'}, "not a WAV or Ogg file"},
        {"not wave", notWave, "not WAVE"},
        {"no data", noData, "no data chunk"},
        {"data first", dataFirst, "at byte 12 comes before its format"},
        {"no channels", noChannels, "at byte 12 has no channels"},
        {"short format", shortFormat, "at byte 12 is too short"},
        {"ogg cut", {'O', 'g', 'g', 'S', 0, 2}, "first page header is cut short"},
    };
    for (const auto& c : cases)
    {
        AudioFileInfo info;
        std::string error;
        EXPECT_FALSE(AudioFileInfo::Probe(c.bytes, c.name, info, &error)) << c.name;
        EXPECT_NE(error.find(c.message), std::string::npos) << c.name << ": " << error;
        EXPECT_NE(error.find(c.name), std::string::npos) << c.name << ": " << error;
    }
}

TEST(Engine_AudioFileInfo, MeasuresOggVorbisFromItsLastPage)
{
    const auto bytes = ReadFile(enginetest::FixturePath("tone-half-second.ogg"));
    ASSERT_FALSE(bytes.empty());
    AudioFileInfo info;
    std::string error;
    ASSERT_TRUE(AudioFileInfo::Probe(bytes, "tone", info, &error)) << error;
    EXPECT_EQ(info.format, "vorbis");
    EXPECT_EQ(info.sampleRate, 22050);
    EXPECT_EQ(info.channels, 1);
    EXPECT_NEAR(info.duration, 0.5, 1e-6);

    // Only the header pages left: the stream has no length yet.
    const std::vector<std::uint8_t> head(bytes.begin(), bytes.begin() + 58);
    // In an Ogg Vorbis file the first page is 58 bytes: a 27-byte page header, one segment length
    // and the 30-byte identification packet. That is enough for Probe to succeed, with a duration
    // of zero instead of an error.
    EXPECT_TRUE(AudioFileInfo::Probe(head, "head", info, &error));
    EXPECT_EQ(info.duration, 0);
}

TEST(Engine_AudioFileInfo, MeasuresOggOpusLessItsPreSkip)
{
    // One page with the Opus head; its granule position says 48312 samples at 48 kHz.
    std::vector<std::uint8_t> page{'O', 'g', 'g', 'S', 0, 2};
    // The granule position takes 8 bytes, lowest first: 48312 is 0xBCB8, stored as B8, BC and six
    // zeros.
    for (int i = 0; i < 8; ++i)
        page.push_back(static_cast<std::uint8_t>((48312ll >> (8 * i)) & 0xff));
    enginetest::PutU32(page, 77); // serial
    enginetest::PutU32(page, 0);  // sequence
    enginetest::PutU32(page, 0);  // checksum, not checked
    page.push_back(1);            // one segment
    // The segment length must match the head that follows: 8 + 1 + 1 + 2 + 4 + 2 + 1 = 19 bytes.
    page.push_back(19);
    const char head[] = "OpusHead";
    // The array also holds a closing zero, so only its 8 letters are copied.
    page.insert(page.end(), head, head + 8);
    page.push_back(1); // version
    page.push_back(2); // channels
    // The pre-skip: 48312 - 312 leaves 48000 samples, which is 1 s at 48 kHz.
    enginetest::PutU16(page, 312);
    // The input sample rate must not be used for the length; 48000 / 44100 would give about 1.088
    // s.
    enginetest::PutU32(page, 44100);
    enginetest::PutU16(page, 0);
    page.push_back(0);
    AudioFileInfo info;
    std::string error;
    ASSERT_TRUE(AudioFileInfo::Probe(page, "opus", info, &error)) << error;
    EXPECT_EQ(info.format, "opus");
    EXPECT_EQ(info.channels, 2);
    EXPECT_NEAR(info.duration, 1.0, 1e-9);
}

} // namespace
