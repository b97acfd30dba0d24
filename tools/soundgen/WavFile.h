// The bytes of a 16-bit PCM WAV file, the one format every platform's mixer reads without help.
#pragma once

#include <cstdint>
#include <vector>

namespace Quindle::SoundGen
{

class WavFile
{
public:
    static constexpr std::size_t kHeaderSize = 44;

    // `samples` are interleaved frames of `channels` samples each.
    static std::vector<std::uint8_t> Encode(const std::vector<std::int16_t>& samples, int channels,
                                            int sampleRate);
};

} // namespace Quindle::SoundGen
