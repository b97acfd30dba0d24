// The clipboard says when there is none: a run without a window, and a video driver that would keep the text
// to itself while answering that it took it.
#include "engine/app/Clipboard.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>

TEST(Engine_Clipboard, NoWindowOrAnInertDriverIsNoClipboard)
{
    std::string problem;
    if (SDL_WasInit(SDL_INIT_VIDEO) == 0)
    {
        EXPECT_FALSE(engine::Clipboard::SetText("x", &problem));
        EXPECT_EQ(problem, "no clipboard: the run has no window");
    }
    const char* before = std::getenv("SDL_VIDEODRIVER");
    const std::string saved = before ? before : "";
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
    problem.clear();
    EXPECT_FALSE(engine::Clipboard::SetText("x", &problem));
    EXPECT_EQ(problem, "no clipboard on the video driver dummy");
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    if (before)
        setenv("SDL_VIDEODRIVER", saved.c_str(), 1);
    else
        unsetenv("SDL_VIDEODRIVER");
}
