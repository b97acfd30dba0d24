// The top safe-area margin.
#include "game/ui/ScreenMarginHelper.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/input/Input.h"

namespace Quindle
{

namespace
{
std::string Number(float v)
{
    std::string s = std::to_string(v);
    // Stops at the last character that isn't a zero, so 12.500000 becomes 12.5, while 100.000000
    // becomes "100." and then loses its dot below.
    s.erase(s.find_last_not_of('0') + 1);
    if (!s.empty() && s.back() == '.') s.pop_back();
    return s;
}
} // namespace

float ScreenMarginHelper::GetScreenMarginTop(float canvasHeight)
{
    const engine::Vector4 safe = engine::Screen::SafeArea();
    const float width = static_cast<float>(engine::Screen::Width());
    const float height = static_cast<float>(engine::Screen::Height());
    engine::Log::Info("======== GetScreenMarginTop " + Number(safe.x) + " " + Number(safe.y) + " " +
                      Number(safe.z) + " " + Number(safe.w) + " " + Number(width) + " " + Number(height));
    if (height <= 0) return 0;
    // Here y is the safe area's lower edge and w its height: 2400 - 2220 - 60 leaves 120, a share
    // of 0.05, or 96 on a canvas 1920 high.
    return (height - safe.w - safe.y) / height * canvasHeight;
}

} // namespace Quindle
