// The bytes of a 16-bit PCM WAV file, the one format every platform's mixer reads without help.
#include "tools/soundgen/WavFile.h"

namespace Quindle::SoundGen
{

namespace
{

// The shifts fix the low byte first whatever the host's own byte order: 44100 (0xAC44) goes out as
// 44 AC 00 00.
void Put32(std::vector<std::uint8_t>& out, std::uint32_t v)
{
    for (int i = 0; i < 4; ++i)
        out.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
}

void Put16(std::vector<std::uint8_t>& out, std::uint16_t v)
{
    out.push_back(static_cast<std::uint8_t>(v));
    out.push_back(static_cast<std::uint8_t>(v >> 8));
}

// The array length of 5 accepts just four-letter tags at compile time; the closing zero is not
// written.
void PutTag(std::vector<std::uint8_t>& out, const char (&tag)[5])
{
    out.insert(out.end(), tag, tag + 4);
}

} // namespace

std::vector<std::uint8_t> WavFile::Encode(const std::vector<std::int16_t>& samples, int channels,
                                          int sampleRate)
{
    const auto dataBytes = static_cast<std::uint32_t>(samples.size() * 2);
    const auto blockAlign = static_cast<std::uint16_t>(channels * 2);
    std::vector<std::uint8_t> out;
    out.reserve(kHeaderSize + dataBytes);
    PutTag(out, "RIFF");
    // RIFF counts what follows this field, so the first 8 of the 44 header bytes are left out.
    Put32(out, 36 + dataBytes);
    PutTag(out, "WAVE");
    PutTag(out, "fmt ");
    Put32(out, 16);
    Put16(out, 1); // PCM
    Put16(out, static_cast<std::uint16_t>(channels));
    Put32(out, static_cast<std::uint32_t>(sampleRate));
    // Bytes per second: 44100 Hz in stereo has blocks of 4 bytes, which gives 176400.
    Put32(out, static_cast<std::uint32_t>(sampleRate) * blockAlign);
    Put16(out, blockAlign);
    Put16(out, 16);
    PutTag(out, "data");
    Put32(out, dataBytes);
    // The cast keeps the two's complement bits, so -2 is written as FE FF.
    for (const std::int16_t s : samples)
        Put16(out, static_cast<std::uint16_t>(s));
    return out;
}

} // namespace Quindle::SoundGen
