// Web addresses to the browser, through SDL.
#include "engine/app/Url.h"

#include <SDL.h>

#include "engine/core/Log.h"

namespace engine
{

namespace
{
std::function<bool(const std::string&)>& Opener()
{
    static std::function<bool(const std::string&)> opener;
    return opener;
}
} // namespace

bool Url::Open(const std::string& url)
{
    if (const auto& opener = Opener()) return opener(url);
    if (SDL_OpenURL(url.c_str()) != 0)
    {
        Log::Warning("The address " + url + " could not be opened: " + SDL_GetError());
        return false;
    }
    return true;
}

void Url::SetOpener(std::function<bool(const std::string&)> opener)
{
    Opener() = std::move(opener);
}

} // namespace engine
