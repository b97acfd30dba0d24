// SDL_mixer and its decoders are opened with the first sound device, so that runs without sound
// (headless, tests) never load them. These are the functions the SDL audio backend calls, each handing
// on to the library's own; without the library they fail with SDL's error set to why.
#include <SDL.h>
#include <SDL_mixer.h>

#include "engine/core/SharedLibrary.h"

namespace
{

// Holds the single library object that the wrappers below share. It is a function-local static, so
// it is built on the first call to a wrapper and not at program start. The reason for a failure
// goes to SDL's error text, where callers read it.
engine::SharedLibrary& Library()
{
    // The names are given in order of preference: the versioned runtime name first, then the plain
    // one.
    static engine::SharedLibrary library({"libSDL2_mixer-2.0.so.0", "libSDL2_mixer.so"},
                                         [](const std::string& why) { SDL_SetError("%s", why.c_str()); });
    return library;
}

} // namespace

// C linkage gives these definitions the same symbol names that SDL_mixer.h declares, so code that
// includes that header links to them without any change.
extern "C"
{

    int Mix_Init(int flags)
    {
        // The lookup runs once, on the first call, and its result is kept in the static, null
        // included. Taking the type from the header's own declaration keeps the pointer's
        // signature equal to the wrapper's. The other wrappers follow the same pattern.
        static auto* f = Library().Function<decltype(Mix_Init)>("Mix_Init");
        return f ? f(flags) : 0;
    }

    void Mix_Quit(void)
    {
        static auto* f = Library().Function<decltype(Mix_Quit)>("Mix_Quit");
        if (f) f();
    }

    int Mix_OpenAudio(int frequency, Uint16 format, int channels, int chunksize)
    {
        static auto* f = Library().Function<decltype(Mix_OpenAudio)>("Mix_OpenAudio");
        // Without the library the result is -1, the failure value of Mix_OpenAudio, so the
        // backend's check for a nonzero result catches it.
        return f ? f(frequency, format, channels, chunksize) : -1;
    }

    void Mix_CloseAudio(void)
    {
        static auto* f = Library().Function<decltype(Mix_CloseAudio)>("Mix_CloseAudio");
        if (f) f();
    }

    int Mix_QuerySpec(int* frequency, Uint16* format, int* channels)
    {
        static auto* f = Library().Function<decltype(Mix_QuerySpec)>("Mix_QuerySpec");
        return f ? f(frequency, format, channels) : 0;
    }

    int Mix_AllocateChannels(int numchans)
    {
        static auto* f = Library().Function<decltype(Mix_AllocateChannels)>("Mix_AllocateChannels");
        return f ? f(numchans) : 0;
    }

    int Mix_ReserveChannels(int num)
    {
        static auto* f = Library().Function<decltype(Mix_ReserveChannels)>("Mix_ReserveChannels");
        return f ? f(num) : 0;
    }

    Mix_Chunk* Mix_LoadWAV_RW(SDL_RWops* src, int freesrc)
    {
        static auto* f = Library().Function<decltype(Mix_LoadWAV_RW)>("Mix_LoadWAV_RW");
        if (f) return f(src, freesrc);
        // With freesrc set, the callee owns the stream even when loading fails. The library would
        // have closed it, so the wrapper must do so in its place or the stream leaks.
        if (freesrc && src) SDL_RWclose(src);
        return nullptr;
    }

    Mix_Chunk* Mix_QuickLoad_RAW(Uint8* mem, Uint32 len)
    {
        static auto* f = Library().Function<decltype(Mix_QuickLoad_RAW)>("Mix_QuickLoad_RAW");
        return f ? f(mem, len) : nullptr;
    }

    void Mix_FreeChunk(Mix_Chunk* chunk)
    {
        static auto* f = Library().Function<decltype(Mix_FreeChunk)>("Mix_FreeChunk");
        if (f) f(chunk);
    }

    int Mix_PlayChannel(int channel, Mix_Chunk* chunk, int loops)
    {
        static auto* f = Library().Function<decltype(Mix_PlayChannel)>("Mix_PlayChannel");
        return f ? f(channel, chunk, loops) : -1;
    }

    int Mix_HaltChannel(int channel)
    {
        static auto* f = Library().Function<decltype(Mix_HaltChannel)>("Mix_HaltChannel");
        return f ? f(channel) : 0;
    }

    void Mix_Pause(int channel)
    {
        static auto* f = Library().Function<decltype(Mix_Pause)>("Mix_Pause");
        if (f) f(channel);
    }

    void Mix_Resume(int channel)
    {
        static auto* f = Library().Function<decltype(Mix_Resume)>("Mix_Resume");
        if (f) f(channel);
    }

    int Mix_Playing(int channel)
    {
        static auto* f = Library().Function<decltype(Mix_Playing)>("Mix_Playing");
        // Zero means that nothing is playing, so callers see silent channels when there is no
        // library.
        return f ? f(channel) : 0;
    }

    int Mix_Volume(int channel, int volume)
    {
        static auto* f = Library().Function<decltype(Mix_Volume)>("Mix_Volume");
        return f ? f(channel, volume) : 0;
    }

} // extern "C"
