// The silent backend: every voice runs a clock against its clip's length.
#include "engine/audio/null/NullAudioBackend.h"

#include <cmath>

#include "engine/audio/AudioFileInfo.h"
#include "engine/core/Log.h"

namespace engine::audio
{

namespace
{
// Imitates playback without producing sound: clips carry just a name, length and format, and each
// voice is a state record with a position in seconds. Play and the other controls change that
// record, and Update moves the position on and ends or wraps it at the clip's length. A voice that
// does not loop therefore keeps reporting that it plays until Update has been given enough time.
class NullClip final : public AudioClip
{
public:
    NullClip(std::string name, double duration, int frequency, int channels)
        : AudioClip(std::move(name), duration, frequency, channels)
    {
    }
};
} // namespace

NullAudioBackend::NullAudioBackend()
{
    // Goes through the same table as other voices, so the music voice needs no special handling
    // except in DestroyVoice.
    m_musicVoice = CreateVoice();
}

NullAudioBackend::~NullAudioBackend() = default;

AudioClipPtr NullAudioBackend::LoadClip(std::span<const std::uint8_t> bytes, const std::string& name)
{
    AudioFileInfo info;
    std::string error;
    if (!AudioFileInfo::Probe(bytes, name, info, &error))
    {
        Log::Error("LoadClip: " + error);
        return nullptr;
    }
    return std::make_shared<NullClip>(name, info.duration, info.sampleRate, info.channels);
}

AudioClipPtr NullAudioBackend::MakeClip(const std::string& name, double durationSeconds)
{
    // NaN, infinite and negative lengths become 0. Such a clip ends at the first effective Update,
    // even when looping.
    const double d = std::isfinite(durationSeconds) && durationSeconds > 0 ? durationSeconds : 0.0;
    return std::make_shared<NullClip>(name, d, 44100, 2);
}

VoiceId NullAudioBackend::CreateVoice()
{
    const VoiceId id = m_nextVoice++;
    m_voices.emplace(id, VoiceState{});
    return id;
}

void NullAudioBackend::DestroyVoice(VoiceId voice)
{
    // The music voice is silenced but stays in the table, so its id remains valid.
    if (voice == m_musicVoice)
    {
        Stop(voice);
        return;
    }
    m_voices.erase(voice);
}

NullAudioBackend::VoiceState* NullAudioBackend::Find(VoiceId voice)
{
    const auto it = m_voices.find(voice);
    return it == m_voices.end() ? nullptr : &it->second;
}

const NullAudioBackend::VoiceState* NullAudioBackend::Find(VoiceId voice) const
{
    const auto it = m_voices.find(voice);
    return it == m_voices.end() ? nullptr : &it->second;
}

void NullAudioBackend::Play(VoiceId voice, const AudioClipPtr& clip, const VoiceParams& params)
{
    VoiceState* v = Find(voice);
    if (!v) return;
    v->params = params;
    v->params.pitch = ClampPitch(params.pitch);
    v->clip = clip;
    // A new Play drops all progress and any pause, even for the same clip.
    v->position = 0;
    v->loopsCompleted = 0;
    v->paused = false;
    // A null clip leaves the voice silent, replaces what was playing and is not counted as a play.
    v->playing = clip != nullptr;
    if (clip) ++v->playCount;
}

void NullAudioBackend::SetParams(VoiceId voice, const VoiceParams& params)
{
    if (VoiceState* v = Find(voice))
    {
        // The position is untouched, so a new pitch affects only time still to come.
        v->params = params;
        v->params.pitch = ClampPitch(params.pitch);
    }
}

void NullAudioBackend::Stop(VoiceId voice)
{
    if (VoiceState* v = Find(voice))
    {
        // Clearing paused as well means that Resume after Stop does nothing.
        v->playing = false;
        v->paused = false;
        v->position = 0;
    }
}

void NullAudioBackend::Pause(VoiceId voice)
{
    // Only a playing voice can be paused, so one that has ended cannot be brought back by Pause
    // and Resume.
    if (VoiceState* v = Find(voice); v && v->playing)
    {
        v->playing = false;
        v->paused = true;
    }
}

void NullAudioBackend::Resume(VoiceId voice)
{
    if (VoiceState* v = Find(voice); v && v->paused)
    {
        v->paused = false;
        v->playing = true;
    }
}

bool NullAudioBackend::IsPlaying(VoiceId voice) const
{
    const VoiceState* v = Find(voice);
    return v && v->playing;
}

bool NullAudioBackend::IsPaused(VoiceId voice) const
{
    const VoiceState* v = Find(voice);
    return v && v->paused;
}

VoiceParams NullAudioBackend::GetParams(VoiceId voice) const
{
    const VoiceState* v = Find(voice);
    return v ? v->params : VoiceParams{};
}

std::optional<NullAudioBackend::VoiceState> NullAudioBackend::GetVoice(VoiceId voice) const
{
    const VoiceState* v = Find(voice);
    if (!v) return std::nullopt;
    // Hands out a copy, which later updates do not change.
    return *v;
}

void NullAudioBackend::Update(float realDeltaSeconds)
{
    // The negated comparison also rejects NaN, which would otherwise stay in every playing voice's
    // position.
    if (!(realDeltaSeconds > 0) || !std::isfinite(realDeltaSeconds)) return;
    for (auto& [id, v] : m_voices)
    {
        if (!v.playing) continue;
        // Play sets playing only with a clip, and Resume only restores that state, so the clip is
        // not null here.
        const double length = v.clip->Duration();
        v.position += static_cast<double>(realDeltaSeconds) * v.params.pitch;
        if (v.position < length) continue;
        // The length test keeps the division below from dividing by zero.
        if (v.params.loop && length > 0)
        {
            // One long step can span several loops: at position 1.5 in a 2 second clip, 5 seconds
            // at pitch 1 give 6.5, so 3 loops are counted and the position becomes 0.5.
            const double cycles = std::floor(v.position / length);
            v.loopsCompleted += static_cast<int>(cycles);
            v.position -= cycles * length;
        }
        else
        {
            v.playing = false;
            v.position = 0;
        }
    }
}

} // namespace engine::audio
