// Sounds of the world by sound-table id: once, or not again within an interval.
#pragma once

namespace Quindle
{

struct WorldSound
{
    static void Play(int soundId);
    // Skipped when the same sound played less than `interval` seconds ago.
    static void PlayFast(int soundId, float interval = 0.1f);
    // Plays a music row; StopGroup stops every sound of a sound group.
    static void PlayMusic(int musicId);
    static void StopGroup(const char* groupName);
};

} // namespace Quindle
