// Where UI rects land on the screen, for layout checks at the screens' shapes: a rect's box in pixels,
// whether two boxes overlap or one holds another, and a screen size set for one test.
#pragma once

#include <algorithm>
#include <string>

#include "engine/input/Input.h"
#include "engine/ui/RectTransform.h"

namespace test
{

// A box on the screen in pixels, y up.
struct ScreenBox
{
    float left, bottom, right, top;
    bool Overlaps(const ScreenBox& o) const
    {
        return left < o.right && o.left < right && bottom < o.top && o.bottom < top;
    }
    // Within `o`, half a pixel of rounding allowed.
    bool Inside(const ScreenBox& o) const
    {
        return left >= o.left - 0.5f && right <= o.right + 0.5f && bottom >= o.bottom - 0.5f &&
               top <= o.top + 0.5f;
    }
    std::string Describe() const
    {
        return "(" + std::to_string(left) + ", " + std::to_string(bottom) + ") to (" + std::to_string(right) +
               ", " + std::to_string(top) + ")";
    }
};

// The box round a rect's corners (a turned rect's whole extent).
inline ScreenBox BoxOf(const engine::ui::RectTransform& rect)
{
    const auto c = rect.GetWorldCorners();
    ScreenBox b{c[0].x, c[0].y, c[0].x, c[0].y};
    for (const engine::Vector3& p : c)
    {
        b.left = std::min(b.left, p.x);
        b.right = std::max(b.right, p.x);
        b.bottom = std::min(b.bottom, p.y);
        b.top = std::max(b.top, p.y);
    }
    return b;
}

inline ScreenBox WholeScreen()
{
    return {0, 0, static_cast<float>(engine::Screen::Width()), static_cast<float>(engine::Screen::Height())};
}

// The screen of a test; the size it found comes back when the test ends, however it ends.
class ScreenOfTest
{
public:
    ScreenOfTest(int w, int h) : m_width(engine::Screen::Width()), m_height(engine::Screen::Height())
    {
        engine::Screen::SetSize(w, h);
    }
    ~ScreenOfTest() { engine::Screen::SetSize(m_width, m_height); }
    ScreenOfTest(const ScreenOfTest&) = delete;
    ScreenOfTest& operator=(const ScreenOfTest&) = delete;

private:
    int m_width, m_height;
};

} // namespace test
