// Shared parts of the sound backends: reading clip files and the pitch range.
#include "engine/audio/AudioBackend.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/Log.h"
#include "engine/formats/FileUtil.h"

namespace engine::audio
{

AudioClipPtr AudioBackend::LoadClip(const std::string& path)
{
    if (!ReadsWholeClips())
    {
        MappedFile file;
        std::string error;
        if (!file.Open(path, &error))
        {
            Log::Error("LoadClip: cannot open '" + path + "': " + error);
            return nullptr;
        }
        return LoadClip(file.Bytes(), path);
    }
    // Read whole in one go: a byte-by-byte stream read cost more than the rest of loading a level's sounds.
    const auto bytes = FileUtil::ReadAllBytes(path);
    if (!bytes)
    {
        Log::Error("LoadClip: cannot open '" + path + "'");
        return nullptr;
    }
    return LoadClip(*bytes, path);
}

float AudioBackend::ClampPitch(float pitch)
{
    if (!std::isfinite(pitch)) return 1.0f;
    return std::clamp(pitch, MinPitch, MaxPitch);
}

} // namespace engine::audio
