// Playback filters of the idle world: a minimum interval per sound, and silence for objects off screen.
#pragma once

#include <functional>
#include <unordered_map>

#include "game/core/Singleton.h"

namespace engine
{
class Transform;
}

namespace Quindle
{

class SoundManager : public Singleton<SoundManager>
{
public:
    struct SoundPlayRecord
    {
        int soundId = 0;
        int playCount = 1;
        float lastPlayTime = 0; // game time of the last accepted play
    };

    // Plays the sound row unless the same id was played less than maxInterval seconds of game time ago.
    void PlaySoundFast(int soundId, float maxInterval);
    // Plays the row, then calls actionSuccess, only when the node is on screen; otherwise does nothing.
    void PlaySoundInView(int sooundId, const engine::Transform& transf,
                         const std::function<void()>& actionSuccess);

    // What is on screen; until it is set, nothing is. A slot, since the sounds stand below the world that
    // knows its view: the world's wiring sets it to ask the standing world's camera.
    static void SetOnScreenTest(std::function<bool(const engine::Transform&)> test)
    {
        OnScreenTest() = std::move(test);
    }

    const SoundPlayRecord* Record(int soundId) const
    {
        auto it = soundPoolMap.find(soundId);
        return it == soundPoolMap.end() ? nullptr : &it->second;
    }

private:
    static std::function<bool(const engine::Transform&)>& OnScreenTest()
    {
        static std::function<bool(const engine::Transform&)> test;
        return test;
    }
    static void PlayRow(int soundId);

    std::unordered_map<int, SoundPlayRecord> soundPoolMap;
};

} // namespace Quindle
