// Where the game's desktop window is on the screen, for native views (a web page) that sit over it.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/render/Image.h"

namespace engine
{

class NativeWindow
{
public:
    struct Geometry
    {
        int x = 0;
        int y = 0;
        int width = 0;
        int height = 0;
    };
    // Whether the run has a window at all (headless runs and tests have none).
    static bool Exists();
    // Its place on the screen now; zero when there is none.
    static Geometry Get();
    // The runner sets the window's source of geometry; an empty one means no window.
    static void Set(std::function<Geometry()> source);

    // A native view shown over the window draws itself onto the screenshot too, so that what the
    // screenshot shows is what the player saw. Each painter draws onto the frame at window pixels.
    using Painter = std::function<void(render::Image& frame)>;
    static int AddScreenshotPainter(Painter painter);
    static void RemoveScreenshotPainter(int id);
    static bool HasScreenshotPainters();
    static void PaintScreenshot(render::Image& frame);
};

} // namespace engine
