// Shared parts of the sound backends: reading clip files and the pitch range.
#include "engine/audio/AudioBackend.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>
#include <vector>

#include "engine/core/Log.h"

namespace engine::audio
{

AudioClipPtr AudioBackend::LoadClip(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
    {
        Log::Error("LoadClip: cannot open '" + path + "'");
        return nullptr;
    }
    const std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)),
                                          std::istreambuf_iterator<char>());
    return LoadClip(bytes, path);
}

float AudioBackend::ClampPitch(float pitch)
{
    if (!std::isfinite(pitch)) return 1.0f;
    return std::clamp(pitch, MinPitch, MaxPitch);
}

} // namespace engine::audio
