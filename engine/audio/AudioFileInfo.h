// Reads the header of a WAV or Ogg (Vorbis, Opus) file: format, rate, channels and length.
#pragma once

#include <cstdint>
#include <span>
#include <string>

namespace engine::audio
{

struct AudioFileInfo
{
    std::string format; // "wav", "vorbis" or "opus"
    int sampleRate = 0;
    int channels = 0;
    std::int64_t frames = 0;
    double duration = 0; // seconds

    // False, with error naming the file and the byte where it went wrong, for anything else.
    static bool Probe(std::span<const std::uint8_t> bytes, const std::string& name, AudioFileInfo& out,
                      std::string* error = nullptr);
};

} // namespace engine::audio
