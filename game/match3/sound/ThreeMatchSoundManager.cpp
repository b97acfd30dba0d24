// The board's sound player: clips cached by name, a small ring of voices, repeats of one name dropped.
#include "game/match3/sound/ThreeMatchSoundManager.h"

#include <array>
#include <unordered_map>

#include "engine/audio/AudioBackend.h"
#include "engine/core/Log.h"
#include "engine/time/Time.h"
#include "framework/setting/SettingManager.h"
#include "game/core/Constant.h"
#include "game/core/GameEntry.h"
#include "game/match3/model/FileUtils.h"
#include "game/match3/model/LevelLife.h"

namespace Pombrel::Game::Scenes
{

namespace
{
// Plays named board sounds through one process-wide state that the static methods share. PlaySound
// filters a request by name, repeat window and sound switch, tells the listener, then finds or
// loads the clip and starts it on a ring voice or, for a loop, on a voice of its own kept under a
// handle. Nothing is audible until SetBackend has supplied a backend, and replacing it drops the
// voices, loops and clips of the old one. The sound switch is read at each request, while the
// music switch also acts on the voice already running.
struct Player
{
    // Not owned: it has to stay alive until SetBackend replaces it, because the old voices are
    // destroyed through it.
    engine::audio::AudioBackend* backend = nullptr;
    std::function<void(const std::string&)> listener;
    // Null entries are clips that could not be read: they are not tried again.
    std::unordered_map<std::string, engine::audio::AudioClipPtr> clips;
    std::array<engine::audio::VoiceId, 8> voices{};
    std::size_t nextVoice = 0;
    // Looping sounds keep a voice of their own until stopped.
    std::unordered_map<unsigned, engine::audio::VoiceId> loops;
    unsigned nextHandle = 0;
    std::string lastName;
    double lastTime = -1;
};

Player& State()
{
    static Player player;
    return player;
}
} // namespace

void ThreeMatchSoundManager::SetBackend(engine::audio::AudioBackend* backend)
{
    Player& p = State();
    if (p.backend)
    {
        // Voices belong to the backend that made them, so they are given back before the pointer
        // changes. The handle counter is not reset, so a handle from before the change does not
        // match a loop started after it.
        for (engine::audio::VoiceId& v : p.voices)
            if (v != engine::audio::kNoVoice) p.backend->DestroyVoice(v);
        for (const auto& [handle, v] : p.loops)
            p.backend->DestroyVoice(v);
    }
    p.loops.clear();
    p.voices.fill(engine::audio::kNoVoice);
    p.clips.clear();
    p.backend = backend;
}

void ThreeMatchSoundManager::SetListener(std::function<void(const std::string&)> listener)
{
    State().listener = std::move(listener);
}

bool ThreeMatchSoundManager::IsSoundEnabled()
{
    const framework::SettingManager* setting = Quindle::GameEntry::Setting();
    return !setting || !setting->GetBool(Quindle::Constant::Setting::SoundMuted, false);
}

namespace
{
void StoreMuted(const char* key, bool muted)
{
    framework::SettingManager* setting = Quindle::GameEntry::Setting();
    if (!setting) return;
    setting->SetBool(key, muted);
    setting->Save();
}

bool MusicEnabled()
{
    const framework::SettingManager* setting = Quindle::GameEntry::Setting();
    return !setting || !setting->GetBool(Quindle::Constant::Setting::MusicMuted, false);
}

void ApplyMusic(bool on)
{
    Player& p = State();
    if (!p.backend) return;
    const engine::audio::VoiceId music = p.backend->GetMusicVoice();
    if (music == engine::audio::kNoVoice) return;
    // Read, change, write back: only the mute flag differs, so the music's other parameters stay
    // as they were.
    engine::audio::VoiceParams params = p.backend->GetParams(music);
    params.mute = !on;
    p.backend->SetParams(music, params);
}
} // namespace

void ThreeMatchSoundManager::SetSoundEnabled(bool on)
{
    StoreMuted(Quindle::Constant::Setting::SoundMuted, !on);
}

void ThreeMatchSoundManager::SetMusicEnabled(bool on)
{
    StoreMuted(Quindle::Constant::Setting::MusicMuted, !on);
    ApplyMusic(on);
}

void ThreeMatchSoundManager::ToggleSound()
{
    SetSoundEnabled(!IsSoundEnabled());
}

void ThreeMatchSoundManager::ToggleMusic()
{
    SetMusicEnabled(!MusicEnabled());
}

ThreeMatchSoundManager::SoundHandle ThreeMatchSoundManager::PlaySound(const std::string& soundName, bool loop)
{
    if (soundName.empty()) return 0;
    Player& p = State();
    const double now = engine::Time::RealtimeSinceStartup();
    // The window runs from the last accepted request, not from a dropped one: requests for one
    // name at 0, 20 and 40 ms play, drop and play. Only the latest name is remembered, so A, B, A
    // in quick succession all pass. A looping request that is dropped returns 0, which StopSound
    // ignores.
    if (soundName == p.lastName && now >= p.lastTime && now - p.lastTime < RepeatWindowSeconds) return 0;
    p.lastName = soundName;
    p.lastTime = now;
    // A test run hears every sound whatever the switch says.
    const LevelLife* level = LevelLife::Playing();
    if (!(level && level->InTestMode()) && !IsSoundEnabled()) return 0;
    if (p.listener) p.listener(soundName);
    if (!p.backend) return 0;

    auto it = p.clips.find(soundName);
    if (it == p.clips.end())
    {
        const auto file = Core::FileUtils::ResourcesRoot() / ("CandySounds/" + soundName + ".wav");
        it = p.clips.emplace(soundName, p.backend->LoadClip(file.string())).first;
    }
    if (!it->second) return 0;
    engine::audio::VoiceParams params;
    params.loop = loop;
    if (loop)
    {
        const engine::audio::VoiceId voice = p.backend->CreateVoice();
        if (voice == engine::audio::kNoVoice) return 0;
        p.backend->Play(voice, it->second, params);
        // Counting up before use makes the first handle 1, which leaves 0 free to mean none.
        const SoundHandle handle = ++p.nextHandle;
        p.loops.emplace(handle, voice);
        return handle;
    }
    // The slots are taken in turn: after slot 7, (7 + 1) % 8 gives 0, so the ninth one-shot reuses
    // the voice of the first.
    engine::audio::VoiceId& voice = p.voices[p.nextVoice];
    p.nextVoice = (p.nextVoice + 1) % p.voices.size();
    if (voice == engine::audio::kNoVoice) voice = p.backend->CreateVoice();
    p.backend->Play(voice, it->second, params);
    return 0;
}

bool ThreeMatchSoundManager::IsPlaying(SoundHandle handle)
{
    const Player& p = State();
    const auto it = p.loops.find(handle);
    return it != p.loops.end() && p.backend && p.backend->IsPlaying(it->second);
}

void ThreeMatchSoundManager::StopSound(SoundHandle handle)
{
    Player& p = State();
    const auto it = p.loops.find(handle);
    if (it == p.loops.end()) return;
    if (p.backend)
    {
        p.backend->Stop(it->second);
        p.backend->DestroyVoice(it->second);
    }
    p.loops.erase(it);
}

} // namespace Pombrel::Game::Scenes
