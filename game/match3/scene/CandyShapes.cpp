// The board's plain shapes, each a formula over its pixels.
#include "game/match3/scene/CandyShapes.h"

#include <functional>
#include <utility>

#include "game/match3/scene/CandySpriteLibrary.h"

namespace Pombrel::Game::Scenes::CandyShapes
{

namespace
{
using engine::render::Color32;
using engine::render::Image;

// Signed distance from a pixel centre to a rounded rectangle filling the picture less `inset`.
float RoundedBox(int x, int y, int w, int h, float radius, float inset)
{
    // Measured from the picture's centre to the pixel's centre: in a 128 wide picture, x = 0 gives
    // -63.5.
    const float px = static_cast<float>(x) + 0.5f - static_cast<float>(w) * 0.5f;
    const float py = static_cast<float>(y) + 0.5f - static_cast<float>(h) * 0.5f;
    // Half the size of the inner box on which the corner circles are centred: 128 wide with inset
    // 2 and radius 16 gives 64 - 2 - 16 = 46.
    const float hx = static_cast<float>(w) * 0.5f - inset - radius;
    const float hy = static_cast<float>(h) * 0.5f - inset - radius;
    const float qx = std::abs(px) - hx, qy = std::abs(py) - hy;
    const float outside = Hypot(std::max(qx, 0.0f), std::max(qy, 0.0f));
    // Negative inside, zero on the edge, positive outside. With those numbers, on the middle row,
    // pixel 125 gives 15.5 - 16 = -0.5 and pixel 126 gives 0.5, so the edge runs between them.
    return outside + std::min(std::max(qx, qy), 0.0f) - radius;
}

template <typename Pixel> Image PaintPixels(int w, int h, const Pixel& pixel)
{
    Image img(w, h);
    static_assert(sizeof(Color32) == 4, "a picture's pixels are Color32s in a row");
    auto* out = reinterpret_cast<Color32*>(img.Pixels().data());
    // Rows first, since the pointer simply advances through the buffer; swapping the loops would
    // transpose the picture.
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            *out++ = pixel(x, y);
    return img;
}

// A cell: a rounded square, lighter at the top, tinted by its renderer.
Image CellImage()
{
    const int n = 128;
    return PaintPixels(n, n,
                       [=](int x, int y)
                       {
                           const float d = RoundedBox(x, y, n, n, 16, 2);
                           // The usual edge for these shapes: full at d = -0.5, nothing at d =
                           // 0.5, so the border is smoothed over one pixel.
                           const float cover = Clamp01(0.5f - d);
                           // Falls from 1 in the top row to about 0.82 in the bottom one.
                           const float shade = 1.0f - 0.18f * static_cast<float>(y) / n;
                           // A lighter band centred 3 pixels inside the edge, fading out 2.5
                           // pixels to either side.
                           const float rim = Clamp01(1.0f - std::abs(d + 3.0f) / 2.5f) * 0.25f;
                           return Rgba(shade + rim, shade + rim, shade + rim, cover);
                       });
}

// A plain white mask: only the alpha varies, with a corner radius of 34 against the cell's 16.
Image FrameImage()
{
    const int n = 128;
    return PaintPixels(n, n,
                       [=](int x, int y)
                       {
                           const float d = RoundedBox(x, y, n, n, 34, 1);
                           return Rgba(1, 1, 1, Clamp01(0.5f - d));
                       });
}

// The rim's gold, brighter along its middle, as the old baked frame's rim.
Color32 RimColor(float across, float alpha)
{
    // Full brightness at across = 0.5, falling to 0.65 at 0 and 1. Bars and corners share this
    // ramp, so their colours meet where they join.
    const float glow = 1.0f - std::abs(across * 2 - 1) * 0.35f;
    return Rgba(1.0f * glow, 0.84f * glow, 0.47f * glow, alpha);
}

// A corner piece 0.30 units square: a quarter ring 0.12 thick about one of its corners, at the bars' centre
// line (0.24 from that corner). `cx`, `cy` pick the corner (0 left or top, 1 right or bottom).
Image OutlineCornerImage(int cx, int cy)
{
    // 60 pixels for 0.30 units is 200 pixels a unit, so the ring's centre line at 0.24 is 48
    // pixels and its thickness of 0.12 is 24. Changing n means changing these numbers too.
    const int n = 60;
    return PaintPixels(n, n,
                       [=](int x, int y)
                       {
                           // Moves the origin to the chosen corner: cx = 1 puts it at x = 60, the
                           // right side.
                           const float px = static_cast<float>(x) + 0.5f - static_cast<float>(cx * n);
                           const float py = static_cast<float>(y) + 0.5f - static_cast<float>(cy * n);
                           const float d = Hypot(px, py);
                           // The ring covers distances 36 to 60; both edges are at half cover and
                           // soften over one pixel.
                           const float cover = Clamp01(0.5f - (std::abs(d - 48) - 12));
                           // Turns distances 36 to 60 into 0 to 1 across the rim, matching the
                           // bars.
                           return RimColor(Clamp01((d - 36) / 24), cover);
                       });
}

// The dark behind an inner corner: the square less a quarter disc about one corner, up to the rim's middle.
Image OutlineFillImage(int cx, int cy)
{
    const int n = 60;
    return PaintPixels(n, n,
                       [=](int x, int y)
                       {
                           const float px = static_cast<float>(x) + 0.5f - static_cast<float>(cx * n);
                           const float py = static_cast<float>(y) + 0.5f - static_cast<float>(cy * n);
                           // Clear up to 47.5 pixels from the corner and at its full 0.95 from
                           // 48.5. That edge falls in the middle of the ring's 36 to 60 band,
                           // where the rim can cover it.
                           return Rgba(0.15f, 0.11f, 0.27f, Clamp01(Hypot(px, py) - 47.5f) * 0.95f);
                       });
}

Image OutlineBarImage(bool vertical)
{
    // 24 pixels across equals the ring's thickness in the corner pieces. Along the bar nothing
    // changes, so 8 pixels are enough and the piece can be stretched that way without showing it.
    const int across = 24, along = 8;
    if (vertical)
        return PaintPixels(across, along,
                           [](int x, int) { return RimColor((static_cast<float>(x) + 0.5f) / 24, 1); });
    return PaintPixels(along, across,
                       [](int, int y) { return RimColor((static_cast<float>(y) + 0.5f) / 24, 1); });
}

Image SelectionImage()
{
    const int n = 144;
    return PaintPixels(n, n,
                       [=](int x, int y)
                       {
                           // The inset of 8 on each side leaves a 128 pixel square, the size of
                           // the cell picture, with a margin for the glow to spill into.
                           const float d = RoundedBox(x, y, n, n, 22, 8);
                           const float ring = Clamp01(1.0f - std::abs(d + 3.0f) / 4.0f);
                           const float glow = Clamp01(1.0f - std::abs(d) / 9.0f) * 0.45f;
                           // The stronger of ring and glow is taken, not the sum, so the alpha
                           // stays within 0 to 1 where they overlap.
                           return Rgba(1, 0.97f, 0.75f, std::max(ring, glow));
                       });
}

Image SparkImage()
{
    const int n = 96;
    return PaintPixels(n, n,
                       [=](int x, int y)
                       {
                           const float dx = (static_cast<float>(x) + 0.5f) / n * 2 - 1;
                           const float dy = (static_cast<float>(y) + 0.5f) / n * 2 - 1;
                           const float r = std::sqrt(dx * dx + dy * dy);
                           // Reaches zero at the inscribed circle, so the picture's corners stay
                           // clear. Squaring tightens the spot: halfway out the alpha is 0.25
                           // instead of 0.5.
                           const float a = Clamp01(1 - r);
                           return Rgba(1, 1, 1, a * a);
                       });
}

Image LineGlowImage()
{
    const int w = 256, h = 48;
    return PaintPixels(w, h,
                       [](int x, int y)
                       {
                           const float v = std::abs((static_cast<float>(y) + 0.5f) / h * 2 - 1);
                           const float u = std::abs((static_cast<float>(x) + 0.5f) / w * 2 - 1);
                           // A bell curve across the line: a fifth of the way from the middle to
                           // the edge it is about 0.49, and at the edge practically zero.
                           const float core = std::exp(-v * v * 18.0f);
                           // Full until u reaches 5/6, then fading to nothing, which is about the
                           // last 21 pixels at each end.
                           const float ends = Clamp01((1.0f - u) * 6.0f);
                           return Rgba(1, 1, 0.9f + 0.1f * core, core * ends);
                       });
}

// The hint's line: a capsule of warm light with a white core and a soft glow round it, one cell long.
Image HintLineImage()
{
    const int w = 128, h = 40;
    return PaintPixels(w, h,
                       [](int x, int y)
                       {
                           // The inset of 11 leaves a body 106 by 18 pixels. The glow reaches 12
                           // pixels beyond it, so it has almost faded where the picture ends; a
                           // smaller inset would cut it off visibly.
                           const float d = RoundedBox(x, y, w, h, 8, 11);
                           const float body = Clamp01(0.5f - d);
                           // The white core starts 3.5 pixels further in than the body.
                           const float core = Clamp01(0.5f - (d + 3.5f));
                           const float glow = Clamp01(1.0f - std::max(d, 0.0f) / 12.0f);
                           const float a = std::max(body, glow * glow * 0.7f);
                           return Rgba(1, 0.86f + 0.14f * core, 0.42f + 0.58f * core, a);
                       });
}

Image BackdropImage()
{
    // The colour depends on the row alone, so four columns are enough.
    const int w = 4, h = 256;
    return PaintPixels(w, h,
                       [](int, int y)
                       {
                           // Divided by h - 1 so that the last row, 255, gives exactly 1 and the
                           // bottom colour is reached.
                           const float t = static_cast<float>(y) / (h - 1);
                           // Deep plum at the top to a night blue at the bottom.
                           return Rgba(0.36f - 0.22f * t, 0.16f + 0.02f * t, 0.42f - 0.08f * t, 1);
                       });
}

Image PanelImage()
{
    const int n = 64;
    return PaintPixels(n, n,
                       [=](int x, int y)
                       {
                           const float d = RoundedBox(x, y, n, n, 22, 1);
                           const float cover = Clamp01(0.5f - d);
                           const float border = Clamp01(1.0f - std::abs(d + 3.0f) / 2.0f);
                           // The inside is slightly see-through at 0.92, while the border,
                           // strongest 3 pixels inside the edge, reaches full opacity.
                           return Rgba(1, 1, 1, std::max(cover * 0.92f, border));
                       });
}

Image TickImage()
{
    const int n = 64;
    // Distance to the two strokes of a tick.
    const auto segment = [](float px, float py, float ax, float ay, float bx, float by)
    {
        const float vx = bx - ax, vy = by - ay;
        // The nearest point on the stroke, as a fraction of its length. Clamping it to 0 to 1
        // measures from the end point beyond either end, which gives the stroke round caps. The
        // two ends must differ, or this divides by zero.
        const float t = Clamp01(((px - ax) * vx + (py - ay) * vy) / (vx * vx + vy * vy));
        return Hypot(px - ax - t * vx, py - ay - t * vy);
    };
    return PaintPixels(n, n,
                       [&](int x, int y)
                       {
                           const float px = static_cast<float>(x) + 0.5f, py = static_cast<float>(y) + 0.5f;
                           // Both strokes share the point (26, 48), and their round ends make a
                           // smooth joint there.
                           const float d =
                               std::min(segment(px, py, 12, 34, 26, 48), segment(px, py, 26, 48, 52, 16));
                           // The stroke is solid to 5.5 pixels from its line and the alpha to 8,
                           // so a pale edge remains round the green.
                           const float stroke = Clamp01(6.5f - d);
                           const float edge = Clamp01(9.0f - d);
                           return Rgba(0.2f + 0.8f * (1 - stroke), 0.85f, 0.3f + 0.7f * (1 - stroke), edge);
                       });
}

// Ice: a frosted square, thicker and more opaque the more layers it has.
Image IceImage(int layers)
{
    const int n = 128;
    return PaintPixels(n, n,
                       [=](int x, int y)
                       {
                           const float d = RoundedBox(x, y, n, n, 14, 3);
                           const float cover = Clamp01(0.5f - d);
                           // The rim widens with the layers: it fades over 3.5 pixels for one
                           // layer and 5.5 for three.
                           const float rim = Clamp01(1.0f - std::abs(d + 4.0f) / (2.5f + layers));
                           // Diagonal streaks, 6 pixels wide in each row and repeating every 40.
                           const float streak = (x + y) % 40 < 6 ? 0.25f : 0.0f;
                           // Away from rim and streaks the opacity is 0.40, 0.52 or 0.64 for one,
                           // two or three layers.
                           const float a = cover * (0.28f + 0.12f * layers + streak) + rim * 0.6f;
                           return Rgba(0.78f + rim * 0.2f, 0.93f, 1, a);
                       });
}

// The ice of a goal: the board's frosted square as a solid block, so that it reads on a light card as well.
Image IceGoalImage()
{
    const int n = 128;
    return PaintPixels(n, n,
                       [=](int x, int y)
                       {
                           const float d = RoundedBox(x, y, n, n, 20, 6);
                           const float cover = Clamp01(0.5f - d);
                           const float rim = Clamp01(1.0f - std::abs(d + 5.0f) / 4.5f);
                           const float down = static_cast<float>(y) / n;
                           // The bounds on x + y keep the streaks in the upper left and middle:
                           // they cover sums 42 to 48, 84 to 90, 126 to 132, and a sliver at 168
                           // and 169.
                           const float streak = (x + y) % 42 < 7 && x + y > 40 && x + y < 170 ? 0.3f : 0.0f;
                           // Here the rim is taken away rather than added, most from red and least
                           // from blue, so the block gets a darker, bluer edge that stands out on
                           // a light background.
                           const float r = 0.58f + 0.3f * (1 - down) + streak - rim * 0.3f;
                           const float g = 0.82f + 0.14f * (1 - down) + streak - rim * 0.22f;
                           const float b = 0.98f + streak - rim * 0.1f;
                           return Rgba(r, g, b, cover * 0.96f);
                       });
}

using Shape = std::pair<std::string, std::function<Image()>>;

// The one table of names and painters, built at the first call and kept for the program's life.
// Paint and Names both read it, so a new shape needs only an entry here.
const std::vector<Shape>& Shapes()
{
    using L = CandySpriteLibrary;
    static const std::vector<Shape> shapes{
        {L::Cell, CellImage},
        {L::CellFrame, FrameImage},
        {L::Selection, SelectionImage},
        {L::Spark, SparkImage},
        {L::LineGlow, LineGlowImage},
        {L::HintLine, HintLineImage},
        {L::Backdrop, BackdropImage},
        {L::Panel, PanelImage},
        {L::Tick, TickImage},
        {L::OutlineBar, [] { return OutlineBarImage(false); }},
        {L::OutlineBarV, [] { return OutlineBarImage(true); }},
        // The ring about the piece's bottom-right corner, and so on.
        {L::OutlineLeftTop, [] { return OutlineCornerImage(1, 1); }},
        {L::OutlineRightTop, [] { return OutlineCornerImage(0, 1); }},
        {L::OutlineLeftBottom, [] { return OutlineCornerImage(1, 0); }},
        {L::OutlineRightBottom, [] { return OutlineCornerImage(0, 0); }},
        // Behind the inner corner drawn with the left-bottom arc, and so on.
        {L::OutlineFillLeftTop, [] { return OutlineFillImage(1, 0); }},
        {L::OutlineFillRightTop, [] { return OutlineFillImage(0, 0); }},
        {L::OutlineFillLeftBottom, [] { return OutlineFillImage(1, 1); }},
        {L::OutlineFillRightBottom, [] { return OutlineFillImage(0, 1); }},
        {"CandyGame/IceNew", [] { return IceImage(1); }},
        {L::IceGoal, IceGoalImage},
        {"CandyGame/IceNew2", [] { return IceImage(2); }},
        {"CandyGame/IceNew3", [] { return IceImage(3); }},
    };
    return shapes;
}
} // namespace

// Draws the shape anew on each call and keeps no copy. An unknown name returns false and leaves
// out untouched.
bool Paint(const std::string& name, Image& out)
{
    for (const auto& [shape, paint] : Shapes())
        if (shape == name)
        {
            out = paint();
            return true;
        }
    return false;
}

// Gathered once from the same table and in its order, so every name listed is one Paint accepts.
// The reference stays valid for later calls.
const std::vector<std::string>& Names()
{
    static const std::vector<std::string> names = []
    {
        std::vector<std::string> all;
        for (const auto& shape : Shapes())
            all.push_back(shape.first);
        return all;
    }();
    return names;
}

} // namespace Pombrel::Game::Scenes::CandyShapes
