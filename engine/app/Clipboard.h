// Puts text on the system clipboard, through SDL.
#pragma once

#include <functional>
#include <string>

namespace engine
{

class Clipboard
{
public:
    // Hands the text to the clipboard (the system's unless a writer was set). False when there is none to
    // take it, with the reason in `problem`: a headless run has no clipboard, and neither has a video driver
    // that keeps its clipboard to itself (SDL's dummy and offscreen ones would say yes and lose the text).
    static bool SetText(const std::string& text, std::string* problem = nullptr);
    // Tests and tools put their own writer here; an empty one goes back to the system's clipboard.
    static void SetWriter(std::function<bool(const std::string&, std::string*)> writer);
};

} // namespace engine
