// SDL_mixer playback. Channel 0 is kept for music; pitch is made by resampling a copy of the clip.
#include "engine/audio/sdl/SdlAudioBackend.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <mutex>

#include "engine/core/Log.h"

namespace engine::audio
{

// The open mixer. Clips hold it too, so their chunks are freed while the device still exists.
class MixerDevice
{
public:
    int frequency = 0;
    Uint16 format = 0;
    int channels = 0;

    // Runs when the last shared_ptr to the device goes, which may be held by a clip that outlived
    // its backend. Channels are halted first, then the mixer closes, and the SDL audio subsystem
    // it runs on goes last.
    ~MixerDevice()
    {
        Mix_HaltChannel(-1);
        Mix_CloseAudio();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    // For 44100 Hz, two channels and 16-bit samples this is 44100 * 2 * 2 = 176400.
    int BytesPerSecond() const { return frequency * channels * (SDL_AUDIO_BITSIZE(format) / 8); }
};

namespace
{
constexpr int kMusicChannel = 0;
// Guards g_device and g_backendLive, which Create and the backend's destructor use.
std::mutex g_deviceMutex;
// Weak, so that this entry alone does not keep the device open.
std::weak_ptr<MixerDevice> g_device;
bool g_backendLive = false;

struct ChunkDeleter
{
    void operator()(Mix_Chunk* c) const { Mix_FreeChunk(c); }
};
using ChunkPtr = std::unique_ptr<Mix_Chunk, ChunkDeleter>;

// Pitch steps of 1/20: close enough to hear as the asked pitch, few enough to cache.
int PitchKey(float pitch)
{
    // Rounds to the nearest step: pitch 1.0 gives 20, and 1.03 gives 20.6, so 21, which plays as
    // 1.05.
    return static_cast<int>(std::lround(pitch * 20.0f));
}

class SdlClip final : public AudioClip
{
public:
    SdlClip(std::string name, double duration, const MixerDevice& device, ChunkPtr chunk,
            std::shared_ptr<MixerDevice> keep)
        : AudioClip(std::move(name), duration, device.frequency, device.channels), m_chunk(std::move(chunk)),
          m_device(std::move(keep))
    {
    }

    // The samples at this pitch; resampled once and kept. Falls back to pitch 1 if SDL cannot convert.
    Mix_Chunk* ChunkFor(float pitch)
    {
        // Key 20 is pitch 1 and needs no copy. Every pitch that rounds to the same key shares one
        // variant. A failed conversion is not remembered, so the next request for that pitch tries
        // again.
        const int key = PitchKey(pitch);
        if (key == 20) return m_chunk.get();
        if (const auto it = m_variants.find(key); it != m_variants.end()) return it->second.get();
        SDL_AudioCVT cvt;
        // The samples are declared to have been recorded at a scaled rate and are then converted
        // to the device's rate. At pitch 1.5 on a 44100 Hz device the key is 30 and the declared
        // rate 66150, so the result has about two thirds of the samples and plays faster and
        // higher.
        const int from = static_cast<int>(std::lround(m_device->frequency * key / 20.0));
        if (SDL_BuildAudioCVT(&cvt, m_device->format, static_cast<Uint8>(m_device->channels), from,
                              m_device->format, static_cast<Uint8>(m_device->channels),
                              m_device->frequency) < 0)
        {
            Log::Warning("pitch " + std::to_string(pitch) + " of '" + Name() + "': " + SDL_GetError());
            return m_chunk.get();
        }
        cvt.len = static_cast<int>(m_chunk->alen);
        // SDL converts in place and may need len_mult times the input size on the way. The memory
        // must come from SDL_malloc, because Mix_FreeChunk releases it with SDL_free.
        auto* buffer = static_cast<Uint8*>(SDL_malloc(static_cast<std::size_t>(cvt.len) * cvt.len_mult));
        if (!buffer) return m_chunk.get();
        SDL_memcpy(buffer, m_chunk->abuf, m_chunk->alen);
        cvt.buf = buffer;
        if (SDL_ConvertAudio(&cvt) < 0)
        {
            SDL_free(buffer);
            return m_chunk.get();
        }
        // The new chunk points at the buffer without copying it. Its length is len_cvt, the size
        // after conversion, and not the size of the allocation.
        Mix_Chunk* variant = Mix_QuickLoad_RAW(buffer, static_cast<Uint32>(cvt.len_cvt));
        if (!variant)
        {
            // No chunk took the buffer over, so it is still ours to free.
            SDL_free(buffer);
            return m_chunk.get();
        }
        variant->allocated = 1; // so Mix_FreeChunk frees the buffer we made
        return m_variants.emplace(key, ChunkPtr(variant)).first->second.get();
    }

private:
    ChunkPtr m_chunk;
    std::map<int, ChunkPtr> m_variants;
    std::shared_ptr<MixerDevice> m_device;
};
} // namespace

// Opens the device or takes over one that is still open, then sets up the channels and builds the
// backend. The lock is held throughout, so two callers cannot both find the device unused.
std::unique_ptr<SdlAudioBackend> SdlAudioBackend::Create(const SdlAudioOptions& options, std::string* error)
{
    auto fail = [&](std::string message) -> std::unique_ptr<SdlAudioBackend>
    {
        if (error) *error = std::move(message);
        return nullptr;
    };
    std::lock_guard lock(g_deviceMutex);
    if (g_backendLive) return fail("the sound device is already in use by another backend");
    // Clips of an earlier backend may still keep the device open; it is then taken over as it is.
    auto device = g_device.lock();
    if (!device)
    {
        // SDL reads the hint while the audio subsystem starts, so it has to be set before that
        // call.
        if (!options.driver.empty()) SDL_SetHint(SDL_HINT_AUDIODRIVER, options.driver.c_str());
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return fail(std::string("no sound: ") + SDL_GetError());
        Mix_Init(MIX_INIT_OGG | MIX_INIT_OPUS);
        if (Mix_OpenAudio(options.frequency > 0 ? options.frequency : 44100, AUDIO_S16SYS, 2, 1024) != 0)
        {
            // Copied before the cleanup calls, which may replace SDL's error text.
            std::string why = Mix_GetError();
            Mix_Quit();
            SDL_QuitSubSystem(SDL_INIT_AUDIO);
            return fail("cannot open the sound device: " + why);
        }
        device = std::make_shared<MixerDevice>();
        // The device may have opened with other values than were asked for. Durations and
        // resampling have to use the real ones.
        Mix_QuerySpec(&device->frequency, &device->format, &device->channels);
    }
    // One channel is added for music: 32 gives 33, 0 is raised to 1 and gives 2, and 1000 is cut
    // to 256 and gives 257.
    const int channels = std::clamp(options.mixChannels, 1, 256) + 1;
    Mix_AllocateChannels(channels);
    Mix_ReserveChannels(1);
    g_device = device;
    g_backendLive = true;
    // The constructor is public so that make_unique can reach it, but it asks for the private tag,
    // which keeps outside code on Create. The device is moved away here, so g_device has to be set
    // before this line.
    return std::make_unique<SdlAudioBackend>(Private{}, std::move(device), channels);
}

// m_channelOwner has one entry for each mixer channel and is indexed by channel number. kNoVoice
// marks a channel that no voice holds.
SdlAudioBackend::SdlAudioBackend(Private, std::shared_ptr<MixerDevice> device, int channels)
    : m_device(std::move(device)), m_channels(channels),
      m_channelOwner(static_cast<std::size_t>(channels), kNoVoice)
{
    m_musicVoice = CreateVoice();
}

SdlAudioBackend::~SdlAudioBackend()
{
    // Playback stops before the voices let go of their clips, since the mixer reads the clips'
    // samples while a channel plays.
    Mix_HaltChannel(-1);
    m_voices.clear();
    std::lock_guard lock(g_deviceMutex);
    g_backendLive = false;
}

AudioClipPtr SdlAudioBackend::LoadClip(std::span<const std::uint8_t> bytes, const std::string& name)
{
    // SDL takes the size as an int, so a larger buffer could not be passed on correctly.
    if (bytes.empty() || bytes.size() > static_cast<std::size_t>(INT32_MAX))
    {
        Log::Error("LoadClip '" + name + "': " + (bytes.empty() ? "no bytes" : "too large"));
        return nullptr;
    }
    // The stream reads the caller's bytes in place. They need to last only until the load returns,
    // because the chunk holds its own decoded samples.
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    // The 1 hands the stream to the loader, which closes it on failure as well, so no path here
    // closes it.
    ChunkPtr chunk(Mix_LoadWAV_RW(rw, 1));
    if (!chunk)
    {
        Log::Error("LoadClip '" + name + "': " + Mix_GetError());
        return nullptr;
    }
    // The loader has already converted the samples to the device's format, so bytes divided by
    // bytes per second gives seconds: 352800 / 176400 = 2. The lower bound of 1 prevents a
    // division by zero.
    const double duration = static_cast<double>(chunk->alen) / std::max(m_device->BytesPerSecond(), 1);
    return std::make_shared<SdlClip>(name, duration, *m_device, std::move(chunk), m_device);
}

VoiceId SdlAudioBackend::CreateVoice()
{
    // Ids come from a counter that only goes up, so the id of a destroyed voice does not come to
    // mean a newer one.
    const VoiceId id = m_nextVoice++;
    Voice v;
    v.id = id;
    m_voices.emplace(id, std::move(v));
    return id;
}

SdlAudioBackend::Voice* SdlAudioBackend::Find(VoiceId voice)
{
    const auto it = m_voices.find(voice);
    return it == m_voices.end() ? nullptr : &it->second;
}

const SdlAudioBackend::Voice* SdlAudioBackend::Find(VoiceId voice) const
{
    const auto it = m_voices.find(voice);
    return it == m_voices.end() ? nullptr : &it->second;
}

// Needs three things: a channel, ownership of it, and a mixer that is still busy on it. If voice 5
// ended on channel 3 and voice 6 took that channel, m_channelOwner[3] is 6, and voice 5 is silent
// although the channel plays. SDL_mixer counts a paused channel as playing, so a paused voice
// still passes.
bool SdlAudioBackend::Sounding(const Voice& v) const
{
    // A channel may have finished and been taken by another voice since; only the pairing counts.
    return v.channel >= 0 && m_channelOwner[static_cast<std::size_t>(v.channel)] == v.id &&
           Mix_Playing(v.channel);
}

void SdlAudioBackend::Halt(Voice& v)
{
    // Without this check a voice with an outdated channel number would cut off the voice that now
    // uses the channel.
    if (Sounding(v)) Mix_HaltChannel(v.channel);
    Release(v);
}

void SdlAudioBackend::Release(Voice& v)
{
    // The entry is cleared only while it still names this voice; a later owner's claim stays.
    if (v.channel >= 0 && m_channelOwner[static_cast<std::size_t>(v.channel)] == v.id)
        m_channelOwner[static_cast<std::size_t>(v.channel)] = kNoVoice;
    v.channel = -1;
    v.paused = false;
}

void SdlAudioBackend::ApplyVolume(const Voice& v) const
{
    // Mix_Volume reads channel -1 as all channels, so a voice without a channel must not reach it.
    if (v.channel < 0) return;
    const float volume = v.params.mute ? 0.0f : std::clamp(v.params.volume, 0.0f, 1.0f);
    // Scales 0..1 to the mixer's 0..MIX_MAX_VOLUME, which is 128, so 0.5 becomes 64.
    Mix_Volume(v.channel, static_cast<int>(std::lround(volume * MIX_MAX_VOLUME)));
}

int SdlAudioBackend::FreeChannel() const
{
    // The search starts after the music channel, so effects never take it. Paused channels count
    // as busy and keep their place.
    for (int c = kMusicChannel + 1; c < m_channels; ++c)
        if (!Mix_Playing(c)) return c;
    return -1;
}

void SdlAudioBackend::DestroyVoice(VoiceId voice)
{
    Voice* v = Find(voice);
    if (!v) return;
    Halt(*v);
    // The music voice is silenced but stays in the map, so the id from GetMusicVoice remains
    // valid.
    if (voice != m_musicVoice) m_voices.erase(voice);
}

void SdlAudioBackend::Play(VoiceId voice, const AudioClipPtr& clip, const VoiceParams& params)
{
    Voice* v = Find(voice);
    if (!v) return;
    // The old sound stops before the new clip is looked at, so a null or foreign clip, or a lack
    // of channels, leaves the voice silent.
    Halt(*v);
    v->params = params;
    v->params.pitch = ClampPitch(params.pitch);
    v->clip = clip;
    if (!clip) return;
    auto* sdlClip = dynamic_cast<SdlClip*>(clip.get());
    if (!sdlClip)
    {
        Log::Warning("Play: clip '" + clip->Name() + "' was not loaded by this sound backend");
        return;
    }
    // The channel is chosen here, not by SDL, so its volume is set before the first sample plays.
    const int channel = voice == m_musicVoice ? kMusicChannel : FreeChannel();
    if (channel < 0)
    {
        Log::Warning("Play '" + clip->Name() + "': all " + std::to_string(m_channels - 1) +
                     " channels are busy");
        return;
    }
    if (channel == kMusicChannel) Mix_HaltChannel(kMusicChannel);
    // The chunk belongs to the clip, and the voice holds the clip, so the samples stay in memory
    // while the channel plays them.
    Mix_Chunk* chunk = sdlClip->ChunkFor(v->params.pitch);
    // The voice that last had this channel finished on it; it is ours now.
    m_channelOwner[static_cast<std::size_t>(channel)] = voice;
    v->channel = channel;
    ApplyVolume(*v);
    // SDL_mixer counts extra repeats: -1 loops without end and 0 plays once.
    if (Mix_PlayChannel(channel, chunk, v->params.loop ? -1 : 0) < 0)
    {
        Log::Warning("Play '" + clip->Name() + "': " + Mix_GetError());
        Release(*v);
    }
}

void SdlAudioBackend::SetParams(VoiceId voice, const VoiceParams& params)
{
    Voice* v = Find(voice);
    if (!v) return;
    // Of the new values, only volume and mute reach a sound that is already playing. Pitch and
    // loop are read by the next Play.
    v->params = params;
    v->params.pitch = ClampPitch(params.pitch);
    if (Sounding(*v)) ApplyVolume(*v);
}

void SdlAudioBackend::Stop(VoiceId voice)
{
    if (Voice* v = Find(voice)) Halt(*v);
}

void SdlAudioBackend::Pause(VoiceId voice)
{
    Voice* v = Find(voice);
    if (!v || v->paused || !Sounding(*v)) return;
    Mix_Pause(v->channel);
    v->paused = true;
}

void SdlAudioBackend::Resume(VoiceId voice)
{
    Voice* v = Find(voice);
    // The flag means that this voice paused its own channel, so a voice that was not paused
    // returns here without touching the mixer.
    if (!v || !v->paused) return;
    v->paused = false;
    if (Sounding(*v)) Mix_Resume(v->channel);
}

bool SdlAudioBackend::IsPlaying(VoiceId voice) const
{
    const Voice* v = Find(voice);
    return v && !v->paused && Sounding(*v);
}

bool SdlAudioBackend::IsPaused(VoiceId voice) const
{
    const Voice* v = Find(voice);
    return v && v->paused && Sounding(*v);
}

VoiceParams SdlAudioBackend::GetParams(VoiceId voice) const
{
    const Voice* v = Find(voice);
    return v ? v->params : VoiceParams{};
}

void SdlAudioBackend::Update(float)
{
    // Channels that ended hand their clip back so it can be freed when nothing else holds it.
    for (auto& [id, v] : m_voices)
    {
        // A voice that holds no channel has -1 here and is passed over. Paused voices still count
        // as sounding, so they keep their channel.
        if (v.channel >= 0 && !Sounding(v)) Release(v);
    }
}

} // namespace engine::audio
