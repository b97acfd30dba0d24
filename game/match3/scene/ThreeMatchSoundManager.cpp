// The board's sound player: clips cached by name, a small ring of voices, repeats of one name dropped.
#include "game/match3/scene/ThreeMatchSoundManager.h"

#include <array>
#include <unordered_map>

#include "engine/audio/AudioBackend.h"
#include "engine/core/Log.h"
#include "engine/time/Time.h"
#include "game/match3/scene/FileUtils.h"

namespace Pombrel::Game::Scenes
{

namespace
{
// Keeps one shared sound state and plays clips from it by name. PlaySound drops close repeats,
// tells the listener, and then needs a backend to load the clip once and play it on the next of
// eight voices. SetBackend destroys the old voices and empties the clip cache before it stores the
// new backend, so neither is used with a backend that did not make it.
struct Player
{
    engine::audio::AudioBackend* backend = nullptr;
    std::function<void(const std::string&)> listener;
    // Null entries are clips that could not be read: they are not tried again.
    std::unordered_map<std::string, engine::audio::AudioClipPtr> clips;
    std::array<engine::audio::VoiceId, 8> voices{};
    std::size_t nextVoice = 0;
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
        for (engine::audio::VoiceId& v : p.voices)
            if (v != engine::audio::kNoVoice) p.backend->DestroyVoice(v);
    p.voices.fill(engine::audio::kNoVoice);
    p.clips.clear();
    p.backend = backend;
}

void ThreeMatchSoundManager::SetListener(std::function<void(const std::string&)> listener)
{
    State().listener = std::move(listener);
}

void ThreeMatchSoundManager::PlaySound(const std::string& soundName)
{
    if (soundName.empty()) return;
    Player& p = State();
    const double now = engine::Time::RealtimeSinceStartup();
    // A repeat 0.02 s later is dropped and leaves lastTime alone, so the window runs from the last
    // sound let through. A clock that has gone back lets the sound pass.
    if (soundName == p.lastName && now >= p.lastTime && now - p.lastTime < RepeatWindowSeconds) return;
    p.lastName = soundName;
    p.lastTime = now;
    if (p.listener) p.listener(soundName);
    if (!p.backend) return;

    auto it = p.clips.find(soundName);
    if (it == p.clips.end())
    {
        const auto file = Core::FileUtils::ResourcesRoot() / ("CandySounds/" + soundName + ".wav");
        it = p.clips.emplace(soundName, p.backend->LoadClip(file.string())).first;
    }
    if (!it->second) return;
    // A voice is created on first use and then reused in turn, so the ninth clip played takes the
    // first one's voice.
    engine::audio::VoiceId& voice = p.voices[p.nextVoice];
    p.nextVoice = (p.nextVoice + 1) % p.voices.size();
    if (voice == engine::audio::kNoVoice) voice = p.backend->CreateVoice();
    p.backend->Play(voice, it->second);
}

} // namespace Pombrel::Game::Scenes
