// Web addresses to the browser, through SDL.
#include "engine/app/Url.h"

#include <SDL.h>

#include <cctype>

#include "engine/core/Log.h"

namespace engine
{

namespace
{
// Checks that an address is plain http or https and then passes it to a replaceable opener, or to
// SDL when none is set. The check comes first in either case, so a custom opener sees only
// addresses that passed it.
std::function<bool(const std::string&)>& Opener()
{
    static std::function<bool(const std::string&)> opener;
    return opener;
}
} // namespace

bool Url::IsWebAddress(const std::string& url)
{
    std::string scheme;
    // Without a colon the whole text is taken as the scheme, and the "://" comparison below then
    // fails.
    for (char c : url.substr(0, url.find(':')))
        scheme += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    const std::size_t rest = scheme.size() + 3;
    if ((scheme != "http" && scheme != "https") || url.compare(scheme.size(), 3, "://") != 0 ||
        url.size() == rest)
        return false;
    for (const char c : url)
        if (static_cast<unsigned char>(c) <= 0x20 || c == 0x7f) return false;
    return true;
}

bool Url::Open(const std::string& url)
{
    if (!IsWebAddress(url))
    {
        Log::Warning("The address '" + url + "' is not opened: only http and https addresses are");
        return false;
    }
    // An empty std::function tests false and falls through to SDL.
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
