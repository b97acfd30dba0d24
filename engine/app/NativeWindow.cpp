// The window's geometry source and the screenshot painters of native views.
#include "engine/app/NativeWindow.h"

#include <utility>

namespace engine
{

namespace
{
// Holds, for the whole process, the callback that tells the window's geometry and the list of
// screenshot painters. Both live in function-local statics, made on first use, so other static
// objects can register during start-up.
std::function<NativeWindow::Geometry()>& Source()
{
    static std::function<NativeWindow::Geometry()> source;
    return source;
}
std::vector<std::pair<int, NativeWindow::Painter>>& Painters()
{
    static std::vector<std::pair<int, NativeWindow::Painter>> painters;
    return painters;
}
} // namespace

bool NativeWindow::Exists()
{
    return static_cast<bool>(Source());
}

NativeWindow::Geometry NativeWindow::Get()
{
    return Source() ? Source()() : Geometry{};
}

void NativeWindow::Set(std::function<Geometry()> source)
{
    Source() = std::move(source);
}

int NativeWindow::AddScreenshotPainter(Painter painter)
{
    // Ids are not reused, so removing one twice does no harm to a later painter.
    static int next = 1;
    Painters().emplace_back(next, std::move(painter));
    return next++;
}

void NativeWindow::RemoveScreenshotPainter(int id)
{
    std::erase_if(Painters(), [id](const auto& p) { return p.first == id; });
}

bool NativeWindow::HasScreenshotPainters()
{
    return !Painters().empty();
}

void NativeWindow::PaintScreenshot(render::Image& frame)
{
    // Loops over a copy, so a painter may add or remove painters while it runs.
    for (auto& [id, painter] : std::vector(Painters()))
        painter(frame);
}

} // namespace engine
