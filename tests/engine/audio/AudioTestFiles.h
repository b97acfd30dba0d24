// Sound files made in memory for the audio tests.
#pragma once

#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

namespace enginetest
{

// Builds PCM WAV files in memory and finds the fixture files on disk. The Put helpers append to
// the end of a buffer, numbers lowest byte first as RIFF wants, so MakeWav writes the header
// fields in file order and then the samples, interleaved by channel. Tests patch its result by
// offset, so the header layout must stay as it is.
inline void PutU16(std::vector<std::uint8_t>& b, std::uint32_t v)
{
    b.push_back(v & 0xff);
    b.push_back((v >> 8) & 0xff);
}
inline void PutU32(std::vector<std::uint8_t>& b, std::uint32_t v)
{
    PutU16(b, v & 0xffff);
    PutU16(b, v >> 16);
}
inline void PutTag(std::vector<std::uint8_t>& b, const char* tag)
{
    for (int i = 0; i < 4; ++i)
        b.push_back(static_cast<std::uint8_t>(tag[i]));
}

// A PCM WAV of a quiet 440 Hz tone.
inline std::vector<std::uint8_t> MakeWav(int rate, int channels, int frames, int bits = 16)
{
    const int bytesPerSample = bits / 8;
    const std::uint32_t dataBytes = static_cast<std::uint32_t>(frames * channels * bytesPerSample);
    std::vector<std::uint8_t> b;
    PutTag(b, "RIFF");
    // The RIFF size leaves out its own first 8 bytes: 4 for WAVE, 24 for the format chunk and 8
    // for the data header make 36.
    PutU32(b, 36 + dataBytes);
    PutTag(b, "WAVE");
    PutTag(b, "fmt ");
    PutU32(b, 16);
    PutU16(b, 1);
    PutU16(b, channels);
    PutU32(b, rate);
    PutU32(b, rate * channels * bytesPerSample);
    PutU16(b, channels * bytesPerSample);
    PutU16(b, bits);
    PutTag(b, "data");
    PutU32(b, dataBytes);
    for (int f = 0; f < frames; ++f)
    {
        const double s = 0.2 * std::sin(2 * 3.14159265358979 * 440.0 * f / rate);
        for (int c = 0; c < channels; ++c)
        {
            // WAV stores 8-bit samples unsigned around 128, and 16-bit samples signed around 0.
            if (bits == 8)
                b.push_back(static_cast<std::uint8_t>(128 + s * 127));
            else
                PutU16(b, static_cast<std::uint16_t>(static_cast<std::int16_t>(s * 32767)));
        }
    }
    return b;
}

inline std::string FixturePath(const char* name)
{
    return std::string(QUINDLE_SOURCE_DIR) + "/tests/engine/audio/fixtures/" + name;
}

} // namespace enginetest
