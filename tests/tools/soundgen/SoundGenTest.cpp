// The sound generator: WAV files of the right shape, envelopes that do what the recipe says, the same bytes
// on every run, bad recipes refused with their JSON path, and every shipped recipe rendering clean.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "tools/soundgen/RecipeParser.h"
#include "tools/soundgen/SoundGenTool.h"
#include "tools/soundgen/Synthesizer.h"

namespace fs = std::filesystem;
using namespace Quindle::SoundGen;

namespace
{

// Binary mode keeps the bytes as they are on disk, which the WAV checks and the byte comparison
// rely on. A file that can't be opened gives an empty string, not an error, so callers notice it
// through their own size or content checks.
std::string ReadText(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void WriteText(const fs::path& path, const std::string& text)
{
    // An ofstream doesn't create missing folders, so the parent path has to exist first.
    fs::create_directories(path.parent_path());
    // The stream is a temporary: it is flushed and closed at the end of this statement, so the
    // tool can read the whole file straight afterwards.
    std::ofstream(path, std::ios::binary) << text;
}

// Parses text that is expected to be valid. A failure is recorded with the first error but doesn't
// stop the test, so the list may come back empty; check its size before indexing.
std::vector<SoundRecipe> ParseOk(const std::string& text)
{
    std::vector<SoundRecipe> sounds;
    std::vector<std::string> errors;
    EXPECT_TRUE(RecipeParser::Parse(text, "test.json", sounds, errors)) << (errors.empty() ? "" : errors[0]);
    return sounds;
}

// Reads a little-endian number from its highest byte down: the bytes 44 AC 00 00 become
// 0x0000AC44, which is 44100. The caller must make sure that four bytes exist from `at` on.
std::uint32_t U32(const std::string& b, std::size_t at)
{
    std::uint32_t v = 0;
    // The cast to uint8_t matters where char is signed: a byte such as AC would otherwise extend
    // to a negative int and set all the higher bits.
    for (int i = 3; i >= 0; --i)
        v = v << 8 | static_cast<std::uint8_t>(b[at + static_cast<std::size_t>(i)]);
    return v;
}

// The two-byte form of U32, low byte first. Both bytes are widened to int before the shift, so the
// high byte isn't lost.
std::uint16_t U16(const std::string& b, std::size_t at)
{
    return static_cast<std::uint16_t>(static_cast<std::uint8_t>(b[at]) | static_cast<std::uint8_t>(b[at + 1])
                                                                             << 8);
}

struct Wav
{
    int channels = 0;
    // Interleaved by frame: a stereo file holds left, right, left, right, so the size is frames
    // times channels.
    std::vector<std::int16_t> samples;
};

// Reads back what the tool wrote, checking every header field on the way.
Wav ReadWav(const fs::path& path)
{
    const std::string b = ReadText(path);
    Wav wav;
    EXPECT_GE(b.size(), 44u) << path;
    // The EXPECT above only records the failure. Returning here keeps the fixed header offsets
    // below from being read past the end of a short or missing file.
    if (b.size() < 44) return wav;
    EXPECT_EQ(b.substr(0, 4), "RIFF");
    // The RIFF size leaves out its own first eight bytes, the tag and the size field.
    EXPECT_EQ(U32(b, 4), b.size() - 8);
    EXPECT_EQ(b.substr(8, 8), "WAVEfmt ");
    // The size of the plain PCM format block. It fixes the "data" tag at offset 36 and the first
    // sample at 44.
    EXPECT_EQ(U32(b, 16), 16u);
    EXPECT_EQ(U16(b, 20), 1u); // PCM
    wav.channels = U16(b, 22);
    EXPECT_EQ(U32(b, 24), 44100u);
    // Bytes per second: rate times two bytes times channels, so 88200 for mono and 176400 for
    // stereo.
    EXPECT_EQ(U32(b, 28), 44100u * 2u * static_cast<std::uint32_t>(wav.channels));
    // Bytes per frame, that is one sample for each channel: 2 for mono, 4 for stereo.
    EXPECT_EQ(U16(b, 32), 2 * wav.channels);
    EXPECT_EQ(U16(b, 34), 16u);
    EXPECT_EQ(b.substr(36, 4), "data");
    // The data must run to the end of the file, so no further chunk may follow the samples.
    EXPECT_EQ(U32(b, 40), b.size() - 44);
    // U16 gives the raw bits and the cast turns them back into a signed sample: FF FF is 65535 and
    // becomes -1. The bound i + 1 keeps the pair of bytes inside the string.
    for (std::size_t i = 44; i + 1 < b.size(); i += 2)
        wav.samples.push_back(static_cast<std::int16_t>(U16(b, i)));
    return wav;
}

// Peak of the samples in [from, to), with `to` cut to the end of the buffer. It counts samples,
// not frames, which is the same thing only for mono. An empty range gives 0.0, so a check for
// silence proves something only if its range has samples in it.
double MaxAbs(const std::vector<float>& s, std::size_t from, std::size_t to)
{
    double m = 0.0;
    for (std::size_t i = from; i < std::min(to, s.size()); ++i)
        m = std::max(m, static_cast<double>(std::abs(s[i])));
    return m;
}

// Largest jump between neighbouring frames of one channel within [from, to).
double MaxStep(const std::vector<float>& s, int channels, int channel, std::size_t from, std::size_t to)
{
    double m = 0.0;
    const auto ch = static_cast<std::size_t>(channels);
    // Both frames of a pair have to lie before `to`. Unlike MaxAbs nothing is clamped here, so
    // `to` may not exceed the number of frames. Frame f of a channel sits at f * channels +
    // channel.
    for (std::size_t f = from; f + 1 < to; ++f)
        m = std::max(m, static_cast<double>(std::abs(s[(f + 1) * ch + static_cast<std::size_t>(channel)] -
                                                     s[f * ch + static_cast<std::size_t>(channel)])));
    return m;
}

// Gives each test an empty folder of its own and a way to run the tool in process, with its exit
// code and both output streams at hand.
class Tools_SoundGen : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The folder carries the name of the running test, so tests of this fixture that run at
        // the same time don't touch each other's files.
        dir = fs::path(QUINDLE_TEST_BINARY_DIR) / "soundgen" /
              ::testing::UnitTest::GetInstance()->current_test_info()->name();
        // Files left by an earlier run would spoil the checks that count written files or expect
        // no output folder.
        fs::remove_all(dir);
        fs::create_directories(dir);
    }

    // Runs the tool with the arguments that would follow the program name. These tests see 0 for
    // success, 1 for recipes that are bad or can't be read, and 2 for a wrong command line.
    int Run(std::vector<std::string> args)
    {
        // Both streams are emptied first, so a test that runs the tool several times looks only at
        // the messages of the last run.
        out.str("");
        err.str("");
        return SoundGenTool::Run(args, out, err);
    }

    fs::path dir;
    std::ostringstream out;
    std::ostringstream err;
};

// Neither sound has a "file" key, so the path comes from folder and name: blip goes to
// GameMain/Resources/Test/blip.wav. One is a mono one-shot with its length in seconds, the other a
// stereo loop with its length in beats. Sizes and paths in the tests below depend on these values.
constexpr const char* kTwoSounds = R"({
  "folder": "GameMain/Resources/Test",
  "sounds": [
    { "name": "blip", "duration": 0.25,
      "layers": [ { "wave": "square", "note": "A5", "length": 0.1, "sweep": { "semitones": 12 } },
                  { "wave": "noise", "start": 0.05, "length": 0.05, "lowpass": { "from": 8000, "to": 500 } } ] },
    { "name": "loop", "channels": 2, "tempo": 120, "beats": 2, "loop": true,
      "layers": [ { "wave": "triangle", "notes": "C4+E4+G4 G4", "pan": -0.5 } ] }
  ] })";

} // namespace

// Goes the whole way from a JSON file through the tool to the bytes on disk, and covers both ways
// of giving a length.
TEST_F(Tools_SoundGen, WritesSixteenBitWavFilesOfTheRecipeLength)
{
    WriteText(dir / "two.json", kTwoSounds);
    // An ASSERT, since without the two files nothing below has anything to read.
    ASSERT_EQ(Run({"-o", (dir / "assets").string(), (dir / "two.json").string()}), 0) << err.str();

    const Wav blip = ReadWav(dir / "assets/GameMain/Resources/Test/blip.wav");
    EXPECT_EQ(blip.channels, 1);
    EXPECT_EQ(blip.samples.size(), 11025u); // 0.25 s
    // A one-shot starts and ends in silence.
    EXPECT_EQ(blip.samples.front(), 0);
    EXPECT_EQ(blip.samples.back(), 0);

    const Wav loop = ReadWav(dir / "assets/GameMain/Resources/Test/loop.wav");
    EXPECT_EQ(loop.channels, 2);
    EXPECT_EQ(loop.samples.size(), 2u * 44100u); // two beats at 120 per minute, two channels
    // Panned left: the left channel is the louder one.
    double left = 0.0, right = 0.0;
    // Takes the peak of each channel apart: even indices are left, odd ones right.
    for (std::size_t i = 0; i + 1 < loop.samples.size(); i += 2)
    {
        left = std::max(left, std::abs(static_cast<double>(loop.samples[i])));
        right = std::max(right, std::abs(static_cast<double>(loop.samples[i + 1])));
    }
    EXPECT_GT(left, right * 1.5);
    // 0.89 * 32767 is about 29162.6, and the tolerance of 2 leaves room for rounding to whole
    // samples. The peak is looked for on the left because that is the louder channel, and one gain
    // must serve both or the panning would be lost.
    EXPECT_NEAR(left, 0.89 * 32767, 2.0); // normalised to the default peak
}

TEST_F(Tools_SoundGen, EnvelopeFollowsTheRecipe)
{
    // 441 Hz: one period is exactly 100 samples, so the peak of any 100-sample window is the envelope there.
    const auto sounds =
        ParseOk(R"({ "sounds": [ { "name": "env", "file": "e.wav", "peak": 0.5, "duration": 0.7,
        "layers": [ { "wave": "sine", "freq": 441, "start": 0.1, "length": 0.3,
                      "envelope": { "attack": 0.05, "decay": 0.1, "sustain": 0.5, "release": 0.1 } } ] } ] })");
    // Guards sounds[0], as ParseOk goes on after a failure.
    ASSERT_EQ(sounds.size(), 1u);
    const std::vector<float> s = Synthesizer::Render(sounds[0]);
    // 0.7 s at 44100 frames a second. The voice is over at 0.5 s, so the remaining 0.2 s must be
    // filled with silence.
    ASSERT_EQ(s.size(), 30870u);
    // Seconds to a sample index, fractions cut off: 0.125 s is 5512.5 and gives 5512. The voice
    // starts at 0.1, the attack ends at 0.15, the decay at 0.25, the sustain at 0.4 and the
    // release at 0.5. So "length" covers attack, decay and sustain, and the release comes after
    // it.
    auto at = [](double seconds) { return static_cast<std::size_t>(seconds * 44100.0); };

    EXPECT_EQ(MaxAbs(s, 0, at(0.1)), 0.0) << "silence before the voice starts";
    // Half the attack times the peak of 0.5 gives 0.25. The attack lasts 2205 samples, so the
    // envelope still climbs by about 0.023 within the window; the maximum lies up to half of that
    // above the middle, hence the wider tolerance.
    EXPECT_NEAR(MaxAbs(s, at(0.125) - 50, at(0.125) + 50), 0.25, 0.015) << "half way up the attack";
    EXPECT_NEAR(MaxAbs(s, at(0.15) - 50, at(0.15) + 50), 0.5, 0.005) << "the attack ends at the peak";
    // The decay falls from 1 to the sustain of 0.5, so half way it is at 0.75, and 0.75 * 0.5 is
    // 0.375.
    EXPECT_NEAR(MaxAbs(s, at(0.2) - 50, at(0.2) + 50), 0.375, 0.01) << "half way down the decay";
    EXPECT_NEAR(MaxAbs(s, at(0.3), at(0.4)), 0.25, 0.005) << "the sustain level";
    // The release starts from the sustain level of 0.25, not from the peak, so half way down is
    // 0.125.
    EXPECT_NEAR(MaxAbs(s, at(0.45) - 50, at(0.45) + 50), 0.125, 0.01) << "half way through the release";
    // Starts one sample late, so that rounding at the very end of the release doesn't matter.
    EXPECT_EQ(MaxAbs(s, at(0.5) + 1, s.size()), 0.0) << "silence after the release";
    // The loudest sample of the whole sound is what gets scaled to "peak", so here the match is as
    // close as a float allows.
    EXPECT_FLOAT_EQ(static_cast<float>(MaxAbs(s, 0, s.size())), 0.5f);
}

// Repeatability at two levels: the rendered samples for two parses of one text, then the files of
// two runs of the tool.
TEST_F(Tools_SoundGen, SameRecipeSameBytesAndUnchangedFilesAreLeftAlone)
{
    const std::string noisy = R"({ "sounds": [
        { "name": "a", "file": "a.wav", "layers": [ { "wave": "noise", "length": 0.2, "highpass": 2000 } ] },
        { "name": "b", "file": "b.wav", "layers": [ { "wave": "noise", "length": 0.2, "highpass": 2000, "seed": 7 } ] } ] })";
    // The sounds differ only in name, file and seed, so any difference between their samples comes
    // from the seed. The text is parsed twice so that equality doesn't depend on sharing one
    // recipe object.
    const auto first = ParseOk(noisy);
    const auto second = ParseOk(noisy);
    ASSERT_EQ(first.size(), 2u);
    // Compares the floats exactly, with no tolerance: noise must come from the recipe's seed and
    // not from a clock or a global generator.
    EXPECT_EQ(Synthesizer::Render(first[0]), Synthesizer::Render(second[0]));
    EXPECT_NE(Synthesizer::Render(first[0]), Synthesizer::Render(first[1])) << "another seed, another hiss";

    WriteText(dir / "n.json", noisy);
    const std::string root = (dir / "assets").string();
    // This run passes -j 2 and the next one doesn't, yet the next one must find nothing to write.
    ASSERT_EQ(Run({"-o", root, "-j", "2", (dir / "n.json").string()}), 0) << err.str();
    EXPECT_NE(out.str().find("2 written"), std::string::npos) << out.str();
    const std::string bytes = ReadText(dir / "assets/a.wav");
    // Equal bytes alone wouldn't show that a file was left alone, since it could have been
    // rewritten with the same content. The time of the last write tells the two apart.
    const auto stamp = fs::last_write_time(dir / "assets/a.wav");
    ASSERT_EQ(Run({"-o", root, (dir / "n.json").string()}), 0) << err.str();
    EXPECT_NE(out.str().find("0 written"), std::string::npos) << out.str();
    EXPECT_EQ(ReadText(dir / "assets/a.wav"), bytes);
    EXPECT_EQ(fs::last_write_time(dir / "assets/a.wav"), stamp);
}

// Each case pairs a faulty text with a piece of the message it must produce. The errors come in
// two forms: a path such as sounds[1].layers[0].wave when the JSON is readable but a value is
// wrong, and line:column when the text isn't valid JSON.
TEST_F(Tools_SoundGen, BadRecipesAreRefusedWithTheirJsonPath)
{
    // A valid sound to put in front of a bad one. The bad one then has index 1, which shows that
    // the path counts sounds instead of naming the first.
    const std::string good =
        R"({ "name": "ok", "file": "ok.wav", "layers": [ { "wave": "sine", "freq": 440, "length": 0.1 } ] })";
    const struct
    {
        std::string text;
        // Looked for as a part of the message, so a case may leave out the "test.json: " in front
        // or the allowed range at the end.
        std::string error;
    } cases[] = {
        {R"({ "sounds": [ )" + good +
             R"(, { "name": "x", "file": "x.wav", "layers": [ { "wave": "sin", "length": 1 } ] } ] })",
         "test.json: sounds[1].layers[0].wave: unknown wave 'sin'"},
        {R"({ "sounds": [ { "name": "x", "file": "x.wav", "layers": [ { "wave": "sine", "freq": 440, "length": 1,
             "envelope": { "atack": 0.1 } } ] } ] })",
         "test.json: sounds[0].layers[0].envelope.atack: unknown key 'atack'"},
        {R"({ "sounds": [ { "name": "x", "file": "x.wav", "layers": [ { "wave": "sine", "freq": -5, "length": 1 } ] } ] })",
         "sounds[0].layers[0].freq: -5 is out of range"},
        {R"({ "sounds": [ { "name": "x", "file": "x.wav", "layers": [ { "wave": "sine", "freq": "loud", "length": 1 } ] } ] })",
         "sounds[0].layers[0].freq: expected a number"},
        {R"({ "sounds": [ )" + good +
             R"(, { "name": "x", "file": "x.wav", "layers": [ { "wave": "saw", "notes": "C4 H4:2" } ] } ] })",
         "sounds[1].layers[0].notes: note 2 'H4:2': unknown note name 'H4'"},
        {R"({ "sounds": [ { "name": "x", "file": "x.wav", "layers": [ { "wave": "saw", "notes": "C4:0" } ] } ] })",
         "sounds[0].layers[0].notes: note 1 'C4:0': length after ':'"},
        {R"({ "sounds": [ { "name": "x", "file": "x.wav" } ] })", "sounds[0]: missing key 'layers'"},
        {R"({ "sounds": [ { "name": "x", "file": "x.wav", "layers": [ { "wave": "sine", "length": 1 } ] } ] })",
         "sounds[0].layers[0]: missing key 'freq' or 'note'"},
        {R"({ "sounds": [ )" + good + R"(, { "name": "y", "file": "y.wav", "base": "nobody" } ] })",
         "sounds[1].base: no sound named 'nobody'"},
        {R"({ "sounds": [ { "name": "a", "file": "a.wav", "base": "b" }, { "name": "b", "file": "b.wav", "base": "a" } ] })",
         "its bases lead back to itself"},
        {R"({ "sounds": [ )" + good + "," + good + R"( ] })", "sounds[1].name: a second sound named 'ok'"},
        {R"({ "sounds": [ { "name": "x", "file": "../x.wav", "layers": [ { "wave": "noise", "length": 1 } ] } ] })",
         "sounds[0].file: '../x.wav' has an empty, '.' or '..' part"},
        {R"({ "sounds": [ { "name": "x", "file": "x.mp3", "layers": [ { "wave": "noise", "length": 1 } ] } ] })",
         "sounds[0].file: 'x.mp3' must end in .wav"},
        {R"({ "sounds": [ { "name": "x", "loop": true, "file": "x.wav", "layers": [ { "wave": "noise", "length": 1 } ] } ] })",
         "sounds[0]: a loop needs its length"},
        {R"({ "sounds": [ { "name": "x", "file": "x.wav", "channels": 6, "layers": [ { "wave": "noise", "length": 1 } ] } ] })",
         "sounds[0].channels: expected 1 (mono) or 2 (stereo)"},
        {R"({ "instruments": { "pluck": { "wave": "sqare" } },
             "sounds": [ { "name": "x", "file": "x.wav", "layers": [ { "instrument": "pluck", "note": "C5", "length": 1 } ] } ] })",
         "test.json: instruments.pluck.wave: unknown wave 'sqare'"},
        {R"({ "sounds": [ { "name": "x", "file": "x.wav", "layers": [ { "instrument": "lute", "note": "C5", "length": 1 } ] } ] })",
         "sounds[0].layers[0].instrument: no instrument 'lute'"},
        // A runaway sequence would hold up the build for minutes.
        {R"({ "sounds": [ { "name": "x", "file": "x.wav", "loop": true, "beats": 8,
             "layers": [ { "wave": "sine", "notes": "C4:64", "repeat": 200 } ] } ] })",
         "sounds[0]: its notes add up to 5770 s of sound; at most 3600 s"},
        // A derived sound's own keys are blamed on it, the inherited ones on the base.
        {R"({ "sounds": [ )" + good + R"(, { "name": "z", "file": "z.wav", "base": "ok", "peak": 3 } ] })",
         "sounds[1].peak: 3 is out of range 0.01 to 1"},
        {"{ \"sounds\": [\n  { \"name\": \"x\",\n    \"file\" \"x.wav\" } ] }",
         "test.json:3:18: syntax error while parsing object separator"},
        {"{ \"sounds\": [\n  { \"name\": \"x\", \"peak\": 1e400 } ] }",
         "test.json:2:26: number overflow parsing '1e400'"},
    };
    for (const auto& c : cases)
    {
        std::vector<SoundRecipe> sounds;
        std::vector<std::string> errors;
        EXPECT_FALSE(RecipeParser::Parse(c.text, "test.json", sounds, errors)) << c.text;
        // Parsing is all or nothing: the valid sound in front of a bad one isn't handed out
        // either.
        EXPECT_TRUE(sounds.empty());
        // Stops here if there is no error at all, because the message below reads errors[0].
        ASSERT_FALSE(errors.empty()) << c.text;
        // One fault may lead to several errors, so the wanted one may stand anywhere in the list.
        const bool found =
            std::any_of(errors.begin(), errors.end(),
                        [&](const std::string& e) { return e.find(c.error) != std::string::npos; });
        EXPECT_TRUE(found) << "wanted: " << c.error << "\ngot: " << errors[0];
    }
}

// The recipes of all the given files have to pass before anything is written; one bad file among
// good ones stops the whole run.
TEST_F(Tools_SoundGen, ToolWritesNothingWhenAnyRecipeIsBad)
{
    WriteText(dir / "good.json", kTwoSounds);
    // The first layer is valid and the second has the bad gain, so the error must point at
    // layers[1].
    WriteText(dir / "bad.json", R"({ "sounds": [ { "name": "x", "file": "x.wav",
        "layers": [ { "wave": "sine", "note": "C4", "length": 1 }, { "wave": "noise", "length": 1, "gain": 9 } ] } ] })");
    const std::string root = (dir / "assets").string();
    EXPECT_EQ(Run({"-o", root, (dir / "good.json").string(), (dir / "bad.json").string()}), 1);
    EXPECT_NE(err.str().find("bad.json: sounds[0].layers[1].gain: 9 is out of range"), std::string::npos)
        << err.str();
    // Not even the output folder may appear, although good.json comes first on the command line
    // and is valid by itself.
    EXPECT_FALSE(fs::exists(root));

    // Two files writing the same sound would race each other in the build.
    EXPECT_EQ(Run({"-o", root, (dir / "good.json").string(), (dir / "good.json").string()}), 1);
    EXPECT_NE(err.str().find("writes 'GameMain/Resources/Test/blip.wav'"), std::string::npos) << err.str();
    EXPECT_EQ(Run({"-o", root, (dir / "missing.json").string()}), 1);
    EXPECT_NE(err.str().find("missing.json: cannot read the file"), std::string::npos) << err.str();
    // Code 2 sets a wrong command line apart from the 1 for bad input.
    EXPECT_EQ(Run({(dir / "good.json").string()}), 2) << "neither an asset root nor --check";
    // Checked again after the later runs, none of which may have written anything either.
    EXPECT_FALSE(fs::exists(root));
}

// At 120 beats a minute a beat is 0.5 s, so the loop is 2 s long and the A3 sounds from 1.5 s to
// the very end. Its release of 0.6 s therefore lies wholly past the end and has to be mixed into
// the start.
TEST_F(Tools_SoundGen, LoopsFoldTheirTailsBackToTheStart)
{
    // The last note rings on past the loop's end; its tail and its echo must come round at the start.
    const auto sounds =
        ParseOk(R"({ "sounds": [ { "name": "l", "file": "l.wav", "tempo": 120, "beats": 4, "loop": true,
        "echo": { "delay": 0.375, "feedback": 0.5, "mix": 0.5 },
        "layers": [ { "wave": "saw", "notes": "r:3 A3:1", "gate": 1, "lowpass": 2000,
                      "envelope": { "attack": 0.01, "release": 0.6 } } ] } ] })");
    ASSERT_EQ(sounds.size(), 1u);
    const std::vector<float> s = Synthesizer::Render(sounds[0]);
    // 4 beats * 0.5 s * 44100: the tail must not make the loop longer, or it would drift out of
    // its tempo.
    ASSERT_EQ(s.size(), 88200u);
    // The pattern opens with three beats of rest, so any sound in the first 100 samples can only
    // be the tail that came round.
    EXPECT_GT(MaxAbs(s, 0, 100), 0.05) << "the tail sounds at the start";
    // When the loop plays, the last sample is followed by the first, so this is the step heard at
    // the join.
    const double join = std::abs(s.front() - s.back());
    // The limit follows the signal: up to twice the largest step among the last 200 samples, plus
    // a little for a quiet ending.
    EXPECT_LE(join, 2.0 * MaxStep(s, 1, 0, s.size() - 200, s.size()) + 1e-3);
}

// Equal temperament from A4 = 440 Hz, where each semitone multiplies by 2^(1/12). C4 lies nine
// semitones lower: 440 * 2^(-9/12) is 261.6256. Bb-1 is one semitone above A-1, which is 440 / 32
// = 13.75, and gives 14.5676.
TEST_F(Tools_SoundGen, NoteNames)
{
    const struct
    {
        const char* name;
        double freq;
    } cases[] = {{"A4", 440.0},     {"A5", 880.0},     {"C4", 261.6256},
                 {"C#4", 277.1826}, {"Db4", 277.1826}, {"Bb-1", 14.5676}};
    for (const auto& c : cases)
    {
        double f = 0.0;
        EXPECT_TRUE(RecipeParser::NoteFrequency(c.name, f)) << c.name;
        EXPECT_NEAR(f, c.freq, 1e-3) << c.name;
    }
    // A name needs a capital letter from A to G, an optional sign and an octave, with nothing
    // after it. Octaves 10 and -2 lie outside the accepted range.
    for (const char* bad : {"", "A", "H4", "A10", "a4", "A#", "C-2", "A4x"})
    {
        double f = 0.0;
        EXPECT_FALSE(RecipeParser::NoteFrequency(bad, f)) << bad;
    }
}

// ---- The shipped recipes ----

namespace
{

struct Content
{
    std::map<std::string, SoundRecipe> byFile; // path under the asset root
};

// Parsed on the first call and then shared by the tests of the same process, which must not change
// it. A recipe that fails to load is reported in whichever test calls this first.
const Content& ShippedSounds()
{
    static const Content content = []
    {
        Content c;
        const fs::path folder = fs::path(QUINDLE_SOURCE_DIR) / "content/sounds";
        std::vector<fs::path> files;
        for (const auto& entry : fs::directory_iterator(folder))
            if (entry.path().extension() == ".json") files.push_back(entry.path());
        // The order of a directory listing isn't specified. Sorting makes the order of errors, and
        // which of two duplicates is kept, the same on each machine.
        std::sort(files.begin(), files.end());
        for (const fs::path& file : files)
        {
            std::vector<SoundRecipe> sounds;
            std::vector<std::string> errors;
            EXPECT_TRUE(RecipeParser::LoadFile(file, sounds, errors)) << (errors.empty() ? "" : errors[0]);
            for (SoundRecipe& s : sounds)
            {
                // Copied before the move below: emplace may empty s even when it inserts nothing,
                // and the name is still needed for the message.
                const std::string name = s.file;
                // emplace doesn't overwrite. A second recipe for the same path gives false in
                // `second`, which becomes a failure instead of quietly replacing the first.
                EXPECT_TRUE(c.byFile.emplace(name, std::move(s)).second) << name << " written twice";
            }
        }
        return c;
    }();
    return content;
}

} // namespace

// Renders the recipes in memory, without the tool or any WAV files, and holds one-shots and loops
// to different rules at their ends.
TEST_F(Tools_SoundGen, EveryShippedRecipeRendersWithoutClippingOrClicks)
{
    const Content& content = ShippedSounds();
    // With an empty or half-loaded map the loop below would pass without having checked much.
    ASSERT_GT(content.byFile.size(), 40u);
    for (const auto& [file, recipe] : content.byFile)
    {
        const std::vector<float> s = Synthesizer::Render(recipe);
        // The buffer is interleaved, so the lengths are compared in frames.
        const std::size_t frames = s.size() / static_cast<std::size_t>(recipe.channels);
        ASSERT_EQ(frames, Synthesizer::FrameCount(recipe)) << file;
        const double peak = MaxAbs(s, 0, s.size());
        EXPECT_GT(peak, 0.1) << file << " is all but silent";
        EXPECT_LE(peak, 0.95) << file << " is too close to clipping";
        // A second look after the conversion to 16 bits: a peak of 0.95 is about 31129, so a
        // sample at either limit means the conversion itself went wrong.
        for (const std::int16_t v : Synthesizer::ToPcm16(s))
            if (v == 32767 || v == -32768) ADD_FAILURE() << file << " clips";
        // A one-shot has to begin and end at zero, since a jump from or to silence is heard as a
        // click. A loop may start anywhere in its wave, so it skips these checks and its join is
        // measured instead.
        if (!recipe.loop)
        {
            EXPECT_LE(frames, 5u * 44100u) << file << ": an effect this long is a typo";
            EXPECT_EQ(s.front(), 0.0f) << file;
            EXPECT_EQ(s.back(), 0.0f) << file;
            continue;
        }
        // The join from the last frame to the first is no bigger a step than the music makes around it.
        for (int c = 0; c < recipe.channels; ++c)
        {
            const auto ch = static_cast<std::size_t>(recipe.channels);
            const double join =
                std::abs(s[static_cast<std::size_t>(c)] - s[(frames - 1) * ch + static_cast<std::size_t>(c)]);
            // 441 frames are 10 ms on each side of the join. The loop has to be at least that
            // long, as the subtraction is unsigned.
            const double around = std::max(MaxStep(s, recipe.channels, c, frames - 441, frames),
                                           MaxStep(s, recipe.channels, c, 0, 441));
            // A bright or loud passage has large steps of its own, so the limit grows with them;
            // the small constant keeps a nearly silent join from failing on rounding.
            EXPECT_LE(join, 2.0 * around + 1e-3) << file << " clicks where it loops, channel " << c;
        }
    }
}

// Ties the data table to the recipes: for each row the file must exist, agree on looping and have
// the right asset number.
TEST_F(Tools_SoundGen, EverySoundOfTheSoundTableHasItsRecipe)
{
    // Sound s of the table plays asset 60000 + s, the file Sounds/<group>/<s>.wav (content/sounds/README.md).
    const Content& content = ShippedSounds();
    std::istringstream table(ReadText(fs::path(QUINDLE_SOURCE_DIR) / "content/datatables/Sound.txt"));
    std::string line;
    int rows = 0;
    while (std::getline(table, line))
    {
        // Blank lines and lines starting with # are not rows and don't count towards the total.
        if (line.empty() || line[0] == '#') continue;
        std::vector<std::string> cells;
        std::stringstream cellStream(line);
        std::string cell;
        while (std::getline(cellStream, cell, '|'))
            cells.push_back(cell);
        // The highest cell used below is cells[11], so a shorter row has to stop the test here.
        ASSERT_GE(cells.size(), 12u) << line;
        ++rows;
        // Cell 3 is the group and cell 1 the number of the sound: group "Music" and number 7 would
        // give Sounds/Music/7.wav.
        const std::string file = "GameMain/Resources/Sounds/" + cells[3] + "/" + cells[1] + ".wav";
        const auto it = content.byFile.find(file);
        ASSERT_NE(it, content.byFile.end()) << "no recipe writes " << file << " (" << cells[0] << ")";
        EXPECT_EQ(it->second.loop, cells[11] == "true") << file;
        // For number 7 the asset must be 60007. stoi throws on a cell that isn't a number, which
        // also fails the test.
        EXPECT_EQ(std::stoi(cells[2]), 60000 + std::stoi(cells[1]));
        if (it->second.loop)
        {
            // FrameCount is per channel, so stereo doesn't double the time. The 10 to 30 s allowed
            // are 441000 to 1323000 frames.
            const double seconds = static_cast<double>(Synthesizer::FrameCount(it->second)) / 44100.0;
            EXPECT_GE(seconds, 10.0) << file;
            EXPECT_LE(seconds, 30.0) << file;
        }
    }
    // Has to change together with the table. It also catches a table that can't be read, which
    // ReadText returns as an empty string and which would otherwise pass with no rows.
    EXPECT_EQ(rows, 42);
}

TEST_F(Tools_SoundGen, MatchThreeSoundsExistAndCascadesRiseInPitch)
{
    const Content& content = ShippedSounds();
    // The names the match-3 board, its blockers and its screens play from "CandySounds/".
    for (const char* name : {"Button",
                             "Error",
                             "CandyMatch",
                             "lianxiao1",
                             "lianxiao2",
                             "lianxiao3",
                             "lianxiao4",
                             "lianxiao5",
                             "daojuhecheng",
                             "LineVerticalHorizontal",
                             "CandyWrap",
                             "ColorBomb",
                             "rainbowzhuan",
                             "rainbowzha",
                             "caihonglianjie",
                             "shuangcaihongqiu",
                             "shuangqiuxuli",
                             "shuangzhadan",
                             "tworainbow",
                             "feijizhuang",
                             "welldone",
                             "bushuzhuanhuan",
                             "ReachedGoal",
                             "shengchengdaoju",
                             "daojuzengjia",
                             "huodedaoju",
                             "BuyPopButton",
                             "ConfirmSelect",
                             "beautiful",
                             "dazzling",
                             "trendy",
                             "vougue",
                             "radiant",
                             "avantgrade",
                             "Snow",
                             "MovableSnow",
                             "Vase",
                             "Pearl",
                             "Cushion1",
                             "Cushion2",
                             "SpreadCotton",
                             "Cloud",
                             "CloudExpand",
                             "Vine",
                             "Monster",
                             "LawnBroken",
                             "Ice",
                             "Cotton",
                             "Coin",
                             "Collectable",
                             "CurtainCollect",
                             "CurtainDisapper",
                             "Garland",
                             "xiaogou1",
                             "xiaogou2",
                             "IcePillarBreak",
                             "IcePillarMinus1",
                             "jiugui1",
                             "jiugui2",
                             "yilaguan1",
                             "yilaguan2",
                             "ColorBoxBroken",
                             "ColorBoxLayerDown",
                             "Phonograph1",
                             "Phonograph2",
                             "Phonograph3",
                             "MusicalNote1",
                             "MusicalNote2",
                             "JewelOpen",
                             "JewelBroken",
                             "BushBroken",
                             "BushLayerDown",
                             "Cupboard",
                             "CupboardPlateBroken",
                             "Perfume",
                             "Camera",
                             "BoneCansFlash",
                             "BoneCansBroken"})
    {
        const std::string file = std::string("GameMain/Resources/CandySounds/") + name + ".wav";
        // An EXPECT, so one run lists all the missing names and not just the first.
        EXPECT_TRUE(content.byFile.count(file)) << "no recipe writes " << file;
    }

    // Starts at zero, so the first cascade only needs a pitched voice; each later one must be
    // strictly higher than the one before.
    double previous = 0.0;
    for (int n = 1; n <= 5; ++n)
    {
        const auto it =
            content.byFile.find("GameMain/Resources/CandySounds/lianxiao" + std::to_string(n) + ".wav");
        ASSERT_NE(it, content.byFile.end());
        double top = 0.0;
        // The pitch of a cascade is taken as the highest frequency among its voices. Noise voices
        // are left out, as their frequency says nothing about pitch; a sound made of noise alone
        // would give 0 and fail.
        for (const Voice& v : it->second.voices)
            if (v.wave != Wave::Noise) top = std::max(top, v.freq);
        EXPECT_GT(top, previous) << "cascade " << n << " is not higher than cascade " << n - 1;
        previous = top;
    }
}
