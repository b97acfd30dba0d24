// SDL_image and its codec libraries are opened with the first picture that is not an eight-bit PNG, not
// at start-up. These are the functions the engine calls, each handing on to the library's own; without
// the library they fail with SDL's error set to why.
#include <SDL.h>
#include <SDL_image.h>

#include "engine/core/SharedLibrary.h"

namespace
{

engine::SharedLibrary& Library()
{
    static engine::SharedLibrary library({"libSDL2_image-2.0.so.0", "libSDL2_image.so"},
                                         [](const std::string& why) { SDL_SetError("%s", why.c_str()); });
    return library;
}

} // namespace

extern "C"
{

    SDL_Surface* IMG_Load(const char* file)
    {
        static auto* f = Library().Function<decltype(IMG_Load)>("IMG_Load");
        return f ? f(file) : nullptr;
    }

    SDL_Surface* IMG_Load_RW(SDL_RWops* src, int freesrc)
    {
        static auto* f = Library().Function<decltype(IMG_Load_RW)>("IMG_Load_RW");
        if (f) return f(src, freesrc);
        if (freesrc && src) SDL_RWclose(src);
        return nullptr;
    }

    SDL_Surface* IMG_LoadPNG_RW(SDL_RWops* src)
    {
        static auto* f = Library().Function<decltype(IMG_LoadPNG_RW)>("IMG_LoadPNG_RW");
        return f && src ? f(src) : nullptr;
    }

    SDL_Surface* IMG_LoadJPG_RW(SDL_RWops* src)
    {
        static auto* f = Library().Function<decltype(IMG_LoadJPG_RW)>("IMG_LoadJPG_RW");
        return f && src ? f(src) : nullptr;
    }

} // extern "C"
