// The system clipboard of the window's video driver.
#include "engine/app/Clipboard.h"

#include <SDL.h>

#include <cstring>

namespace engine
{

namespace
{
std::function<bool(const std::string&, std::string*)>& Writer()
{
    static std::function<bool(const std::string&, std::string*)> writer;
    return writer;
}

bool Fail(std::string* problem, std::string why)
{
    if (problem) *problem = std::move(why);
    return false;
}
} // namespace

bool Clipboard::SetText(const std::string& text, std::string* problem)
{
    if (const auto& writer = Writer()) return writer(text, problem);
    if (SDL_WasInit(SDL_INIT_VIDEO) == 0) return Fail(problem, "no clipboard: the run has no window");
    const char* driver = SDL_GetCurrentVideoDriver();
    // These drivers keep the text in SDL's own memory, where nothing else can paste it from.
    for (const char* inert : {"dummy", "offscreen", "evdev"})
        if (!driver || std::strcmp(driver, inert) == 0)
            return Fail(problem,
                        std::string("no clipboard on the video driver ") + (driver ? driver : "(none)"));
    if (SDL_SetClipboardText(text.c_str()) != 0)
        return Fail(problem, std::string("the clipboard refused the text: ") + SDL_GetError());
    return true;
}

void Clipboard::SetWriter(std::function<bool(const std::string&, std::string*)> writer)
{
    Writer() = std::move(writer);
}

} // namespace engine
