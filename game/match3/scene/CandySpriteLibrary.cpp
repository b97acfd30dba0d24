// Loading candy art by path, and drawing the board's own shapes into textures once.
#include "game/match3/scene/CandySpriteLibrary.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <memory>

#include "engine/core/Log.h"
#include "engine/render/Image.h"
#include "engine/render/RenderBackend.h"
#include "game/match3/pieces/Tile.h"
#include "game/match3/scene/FileUtils.h"

namespace Pombrel::Game::Scenes
{

namespace
{
using engine::render::Color32;
using engine::render::Image;

std::unique_ptr<CandySpriteLibrary>& Installed()
{
    static std::unique_ptr<CandySpriteLibrary> library;
    return library;
}

float Clamp01(float v)
{
    return std::clamp(v, 0.0f, 1.0f);
}

// The float hypotenuse as the C library gives it (the sum of squares in double, its root rounded once to
// float), inline rather than a call per pixel.
float Hypot(float x, float y)
{
    const double xd = x, yd = y;
    return static_cast<float>(std::sqrt(xd * xd + yd * yd));
}

// Signed distance from a pixel centre to a rounded rectangle filling the picture less `inset`.
float RoundedBox(int x, int y, int w, int h, float radius, float inset)
{
    const float px = static_cast<float>(x) + 0.5f - static_cast<float>(w) * 0.5f;
    const float py = static_cast<float>(y) + 0.5f - static_cast<float>(h) * 0.5f;
    const float hx = static_cast<float>(w) * 0.5f - inset - radius;
    const float hy = static_cast<float>(h) * 0.5f - inset - radius;
    const float qx = std::abs(px) - hx, qy = std::abs(py) - hy;
    const float outside = Hypot(std::max(qx, 0.0f), std::max(qy, 0.0f));
    return outside + std::min(std::max(qx, qy), 0.0f) - radius;
}

Color32 Rgba(float r, float g, float b, float a)
{
    // Rounds half up, as lround does for these non-negative values, without its call.
    const auto c = [](float v) { return static_cast<std::uint8_t>(Clamp01(v) * 255.0f + 0.5f); };
    return {c(r), c(g), c(b), c(a)};
}

template <typename Pixel> Image Paint(int w, int h, const Pixel& pixel)
{
    Image img(w, h);
    static_assert(sizeof(Color32) == 4, "a picture's pixels are Color32s in a row");
    auto* out = reinterpret_cast<Color32*>(img.Pixels().data());
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            *out++ = pixel(x, y);
    return img;
}

// A cell: a rounded square, lighter at the top, tinted by its renderer.
Image CellImage()
{
    const int n = 128;
    return Paint(n, n,
                 [=](int x, int y)
                 {
                     const float d = RoundedBox(x, y, n, n, 16, 2);
                     const float cover = Clamp01(0.5f - d);
                     const float shade = 1.0f - 0.18f * static_cast<float>(y) / n;
                     const float rim = Clamp01(1.0f - std::abs(d + 3.0f) / 2.5f) * 0.25f;
                     return Rgba(shade + rim, shade + rim, shade + rim, cover);
                 });
}

Image FrameImage()
{
    const int n = 128;
    return Paint(n, n,
                 [=](int x, int y)
                 {
                     const float d = RoundedBox(x, y, n, n, 34, 1);
                     return Rgba(1, 1, 1, Clamp01(0.5f - d));
                 });
}

// The rim's gold, brighter along its middle, as the old baked frame's rim.
Color32 RimColor(float across, float alpha)
{
    const float glow = 1.0f - std::abs(across * 2 - 1) * 0.35f;
    return Rgba(1.0f * glow, 0.84f * glow, 0.47f * glow, alpha);
}

// A corner piece 0.30 units square: a quarter ring 0.12 thick about one of its corners, at the bars' centre
// line (0.24 from that corner). `cx`, `cy` pick the corner (0 left or top, 1 right or bottom).
Image OutlineCornerImage(int cx, int cy)
{
    const int n = 60;
    return Paint(n, n,
                 [=](int x, int y)
                 {
                     const float px = static_cast<float>(x) + 0.5f - static_cast<float>(cx * n);
                     const float py = static_cast<float>(y) + 0.5f - static_cast<float>(cy * n);
                     const float d = Hypot(px, py);
                     const float cover = Clamp01(0.5f - (std::abs(d - 48) - 12));
                     return RimColor(Clamp01((d - 36) / 24), cover);
                 });
}

// The dark behind an inner corner: the square less a quarter disc about one corner, up to the rim's middle.
Image OutlineFillImage(int cx, int cy)
{
    const int n = 60;
    return Paint(n, n,
                 [=](int x, int y)
                 {
                     const float px = static_cast<float>(x) + 0.5f - static_cast<float>(cx * n);
                     const float py = static_cast<float>(y) + 0.5f - static_cast<float>(cy * n);
                     return Rgba(0.15f, 0.11f, 0.27f, Clamp01(Hypot(px, py) - 47.5f) * 0.95f);
                 });
}

Image OutlineBarImage(bool vertical)
{
    const int across = 24, along = 8;
    if (vertical)
        return Paint(across, along,
                     [](int x, int) { return RimColor((static_cast<float>(x) + 0.5f) / 24, 1); });
    return Paint(along, across, [](int, int y) { return RimColor((static_cast<float>(y) + 0.5f) / 24, 1); });
}

Image SelectionImage()
{
    const int n = 144;
    return Paint(n, n,
                 [=](int x, int y)
                 {
                     const float d = RoundedBox(x, y, n, n, 22, 8);
                     const float ring = Clamp01(1.0f - std::abs(d + 3.0f) / 4.0f);
                     const float glow = Clamp01(1.0f - std::abs(d) / 9.0f) * 0.45f;
                     return Rgba(1, 0.97f, 0.75f, std::max(ring, glow));
                 });
}

Image SparkImage()
{
    const int n = 96;
    return Paint(n, n,
                 [=](int x, int y)
                 {
                     const float dx = (static_cast<float>(x) + 0.5f) / n * 2 - 1;
                     const float dy = (static_cast<float>(y) + 0.5f) / n * 2 - 1;
                     const float r = std::sqrt(dx * dx + dy * dy);
                     const float a = Clamp01(1 - r);
                     return Rgba(1, 1, 1, a * a);
                 });
}

Image LineGlowImage()
{
    const int w = 256, h = 48;
    return Paint(w, h,
                 [](int x, int y)
                 {
                     const float v = std::abs((static_cast<float>(y) + 0.5f) / h * 2 - 1);
                     const float u = std::abs((static_cast<float>(x) + 0.5f) / w * 2 - 1);
                     const float core = std::exp(-v * v * 18.0f);
                     const float ends = Clamp01((1.0f - u) * 6.0f);
                     return Rgba(1, 1, 0.9f + 0.1f * core, core * ends);
                 });
}

// The hint's line: a capsule of warm light with a white core and a soft glow round it, one cell long.
Image HintLineImage()
{
    const int w = 128, h = 40;
    return Paint(w, h,
                 [](int x, int y)
                 {
                     const float d = RoundedBox(x, y, w, h, 8, 11);
                     const float body = Clamp01(0.5f - d);
                     const float core = Clamp01(0.5f - (d + 3.5f));
                     const float glow = Clamp01(1.0f - std::max(d, 0.0f) / 12.0f);
                     const float a = std::max(body, glow * glow * 0.7f);
                     return Rgba(1, 0.86f + 0.14f * core, 0.42f + 0.58f * core, a);
                 });
}

Image BackdropImage()
{
    const int w = 4, h = 256;
    return Paint(w, h,
                 [](int, int y)
                 {
                     const float t = static_cast<float>(y) / (h - 1);
                     // Deep plum at the top to a night blue at the bottom.
                     return Rgba(0.36f - 0.22f * t, 0.16f + 0.02f * t, 0.42f - 0.08f * t, 1);
                 });
}

Image PanelImage()
{
    const int n = 64;
    return Paint(n, n,
                 [=](int x, int y)
                 {
                     const float d = RoundedBox(x, y, n, n, 22, 1);
                     const float cover = Clamp01(0.5f - d);
                     const float border = Clamp01(1.0f - std::abs(d + 3.0f) / 2.0f);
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
        const float t = Clamp01(((px - ax) * vx + (py - ay) * vy) / (vx * vx + vy * vy));
        return Hypot(px - ax - t * vx, py - ay - t * vy);
    };
    return Paint(n, n,
                 [&](int x, int y)
                 {
                     const float px = static_cast<float>(x) + 0.5f, py = static_cast<float>(y) + 0.5f;
                     const float d =
                         std::min(segment(px, py, 12, 34, 26, 48), segment(px, py, 26, 48, 52, 16));
                     const float stroke = Clamp01(6.5f - d);
                     const float edge = Clamp01(9.0f - d);
                     return Rgba(0.2f + 0.8f * (1 - stroke), 0.85f, 0.3f + 0.7f * (1 - stroke), edge);
                 });
}

// Ice: a frosted square, thicker and more opaque the more layers it has.
Image IceImage(int layers)
{
    const int n = 128;
    return Paint(n, n,
                 [=](int x, int y)
                 {
                     const float d = RoundedBox(x, y, n, n, 14, 3);
                     const float cover = Clamp01(0.5f - d);
                     const float rim = Clamp01(1.0f - std::abs(d + 4.0f) / (2.5f + layers));
                     const float streak = (x + y) % 40 < 6 ? 0.25f : 0.0f;
                     const float a = cover * (0.28f + 0.12f * layers + streak) + rim * 0.6f;
                     return Rgba(0.78f + rim * 0.2f, 0.93f, 1, a);
                 });
}

// The ice of a goal: the board's frosted square as a solid block, so that it reads on a light card as well.
Image IceGoalImage()
{
    const int n = 128;
    return Paint(n, n,
                 [=](int x, int y)
                 {
                     const float d = RoundedBox(x, y, n, n, 20, 6);
                     const float cover = Clamp01(0.5f - d);
                     const float rim = Clamp01(1.0f - std::abs(d + 5.0f) / 4.5f);
                     const float down = static_cast<float>(y) / n;
                     const float streak = (x + y) % 42 < 7 && x + y > 40 && x + y < 170 ? 0.3f : 0.0f;
                     const float r = 0.58f + 0.3f * (1 - down) + streak - rim * 0.3f;
                     const float g = 0.82f + 0.14f * (1 - down) + streak - rim * 0.22f;
                     const float b = 0.98f + streak - rim * 0.1f;
                     return Rgba(r, g, b, cover * 0.96f);
                 });
}
} // namespace

void CandySpriteLibrary::Install(engine::render::RenderBackend& renderer)
{
    // The next level on the same renderer keeps the art already made for it.
    if (!Installed() || !Installed()->ServesRenderer(renderer))
        Installed() = std::make_unique<CandySpriteLibrary>(renderer);
    Common::Tile::SetSpriteSource([](const std::string& name)
                                  { return Installed() ? Installed()->Get(name) : engine::SpritePtr{}; });
}

void CandySpriteLibrary::Uninstall()
{
    Common::Tile::SetSpriteSource({});
    Installed().reset();
}

CandySpriteLibrary* CandySpriteLibrary::Current()
{
    return Installed().get();
}

engine::SpritePtr CandySpriteLibrary::Get(const std::string& name)
{
    const auto it = m_sprites.find(name);
    if (it != m_sprites.end()) return it->second;
    engine::SpritePtr sprite;
    if (Core::FileUtils::IsSafeResourcePath(name))
    {
        // The raw rows the art build writes beside each picture load without inflating the PNG.
        for (const char* kind : {".rgba", ".png"})
        {
            const auto file = Core::FileUtils::ResourcesRoot() / (name + kind);
            std::error_code ec;
            if (!std::filesystem::exists(file, ec)) continue;
            if (auto texture = m_renderer.LoadTexture(file.string()))
                sprite = engine::Sprite::FromTexture(std::move(texture), PixelsPerUnit);
            if (sprite) break;
        }
    }
    if (!sprite) sprite = Draw(name);
    if (!sprite) engine::Log::Warning("CandySpriteLibrary: no sprite '" + name + "'");
    m_sprites.emplace(name, sprite);
    return sprite;
}

bool CandySpriteLibrary::ServesRenderer(const engine::render::RenderBackend& renderer) const
{
    if (&m_renderer != &renderer) return false;
    // Another renderer made at the same place: the textures of the one before are gone.
    for (const auto& [name, sprite] : m_sprites)
        if (sprite && sprite->texture &&
            (!sprite->texture->IsValid() || !sprite->texture->BelongsTo(renderer)))
            return false;
    for (const auto& [shape, kept] : m_boards)
        if (kept.sprite && kept.sprite->texture &&
            (!kept.sprite->texture->IsValid() || !kept.sprite->texture->BelongsTo(renderer)))
            return false;
    return true;
}

engine::SpritePtr CandySpriteLibrary::BoardSprite(int width, int height, const std::vector<bool>& playable,
                                                  int cellPixels, float pixelsPerUnit)
{
    if (width <= 0 || height <= 0 || cellPixels <= 0 || static_cast<int>(playable.size()) != width * height)
        return nullptr;
    // One picture per board shape: levels that share a shape share it.
    std::string shape = std::to_string(width) + "x" + std::to_string(height) + "@" +
                        std::to_string(cellPixels) + "/" + std::to_string(pixelsPerUnit) + ":";
    for (const bool cell : playable)
        shape += cell ? '1' : '0';
    ++m_boardUses;
    if (const auto it = m_boards.find(shape); it != m_boards.end())
    {
        it->second.lastUse = m_boardUses;
        return it->second.sprite;
    }
    auto sprite = DrawBoard(width, height, playable, cellPixels, pixelsPerUnit);
    if (!sprite) return sprite;
    // A board's picture is megabytes: only the few shapes played last are kept (a level in play holds its
    // own), so that a long session's memory stays bounded.
    if (m_boards.size() >= KeptBoards)
        m_boards.erase(std::min_element(m_boards.begin(), m_boards.end(),
                                        [](const auto& a, const auto& b)
                                        { return a.second.lastUse < b.second.lastUse; }));
    m_boards.emplace(std::move(shape), KeptBoard{sprite, m_boardUses});
    return sprite;
}

engine::SpritePtr CandySpriteLibrary::DrawBoard(int width, int height, const std::vector<bool>& playable,
                                                int cellPixels, float pixelsPerUnit)
{
    // The dark backing reaches just under the outline's bars (0.76 of a 1.28 cell from its centre), which
    // draw the border's gold on top.
    const int margin = std::max(1, cellPixels * 12 / 128);
    const int w = width * cellPixels + 2 * margin, h = height * cellPixels + 2 * margin;
    const float cp = static_cast<float>(cellPixels);
    const auto open = [&](int cx, int cy)
    {
        return cx >= 0 && cy >= 0 && cx < width && cy < height &&
               playable[static_cast<std::size_t>(cx + cy * width)];
    };
    // Signed distance to a rounded box around a centre. Only a corner needs the square root; along a
    // side the distance is the one coordinate (what hypot gives there too).
    const auto box = [](float px, float py, float cx, float cy, float half, float radius)
    {
        const float qx = std::abs(px - cx) - (half - radius), qy = std::abs(py - cy) - (half - radius);
        const float outside = qx > 0 && qy > 0 ? Hypot(qx, qy) : std::max(std::max(qx, qy), 0.0f);
        return outside + std::min(std::max(qx, qy), 0.0f) - radius;
    };
    const float frameHalf = cp * 0.5f + static_cast<float>(margin);
    const float frameRadius = static_cast<float>(margin);
    const float cellHalf = cp * 0.485f;
    const float cellRadius = cp * 0.14f;
    // The frame is the union of the playable cells grown by the margin, dark; the outline's pieces draw its
    // gold edge. Rounding the union rather than each box keeps the edge smooth where cells meet.
    const auto frame = [&](float fx, float fy, int cx, int cy, float& r, float& g, float& b, float& a)
    {
        // The nearest boxes first: a box whose distance cannot be below the nearest so far (its distance is
        // never less than the larger of its two axis distances) is not worked out.
        static constexpr int kNear[9][2] = {{0, 0},   {-1, 0}, {1, 0},  {0, -1}, {0, 1},
                                            {-1, -1}, {1, -1}, {-1, 1}, {1, 1}};
        float d = 1e9f;
        for (const auto& [ox, oy] : kNear)
        {
            if (!open(cx + ox, cy + oy)) continue;
            const float bx = (cx + ox + 0.5f) * cp, by = (cy + oy + 0.5f) * cp;
            const float half = frameHalf - frameRadius;
            if (std::max(std::abs(fx - bx) - half, std::abs(fy - by) - half) >= d) continue;
            d = std::min(d, box(fx, fy, bx, by, half, 0));
        }
        d -= frameRadius;
        r = 0.15f;
        g = 0.11f;
        b = 0.27f;
        a = Clamp01(0.5f - d) * 0.95f;
    };
    // A cell in its shade over the frame colour, which shows at its rounded corners; (lx, ly) from the
    // cell's top-left corner.
    const auto cell = [&](float lx, float ly, bool even, float r, float g, float b, float a)
    {
        const float cover = Clamp01(0.5f - box(lx, ly, 0.5f * cp, 0.5f * cp, cellHalf, cellRadius));
        const float shade = 1.0f - 0.12f * (ly / cp);
        const float cr = (even ? 0.23f : 0.29f) * shade, cg = (even ? 0.20f : 0.26f) * shade,
                    cb = (even ? 0.44f : 0.54f) * shade;
        const float ca = cover * 0.96f;
        const float outA = ca + a * (1 - ca);
        if (outA > 0)
        {
            r = (cr * ca + r * a * (1 - ca)) / outA;
            g = (cg * ca + g * a * (1 - ca)) / outA;
            b = (cb * ca + b * a * (1 - ca)) / outA;
        }
        return Rgba(r, g, b, outA);
    };
    // Inside a playable cell the frame is at least the margin deep, past its rim: the plain frame colour.
    // Such a cell's pixels then depend only on its shade, so each shade is drawn once and copied.
    const bool plainInside = margin >= 1;
    std::vector<Color32> shades[2];
    if (plainInside)
        for (int even = 0; even < 2; ++even)
        {
            shades[even].resize(static_cast<std::size_t>(cellPixels) * cellPixels);
            for (int j = 0; j < cellPixels; ++j)
                for (int i = 0; i < cellPixels; ++i)
                    shades[even][static_cast<std::size_t>(j * cellPixels + i)] =
                        cell(static_cast<float>(i) + 0.5f, static_cast<float>(j) + 0.5f, even != 0, 0.15f,
                             0.11f, 0.27f, 0.95f);
        }
    Image img(w, h);
    static_assert(sizeof(Color32) == 4, "a picture's pixels are Color32s in a row");
    auto* pixels = reinterpret_cast<Color32*>(img.Pixels().data());
    for (int py = 0; py < h; ++py)
    {
        const float fy = static_cast<float>(py) + 0.5f - static_cast<float>(margin);
        const int cy = static_cast<int>(std::floor(fy / cp));
        // The row a cell at a time: cell cx covers the pixels from margin + cx * cellPixels.
        for (int cx = -1; cx <= width; ++cx)
        {
            const int x0 = std::max(0, margin + cx * cellPixels),
                      x1 = std::min(w, margin + (cx + 1) * cellPixels);
            if (x0 >= x1) continue;
            const bool playableCell = open(cx, cy);
            const bool even = (cx + cy) % 2 == 0;
            Color32* out = pixels + static_cast<std::size_t>(py) * w;
            if (playableCell && plainInside)
            {
                const int j = py - margin - cy * cellPixels;
                std::copy_n(shades[even ? 1 : 0].data() +
                                static_cast<std::size_t>(j * cellPixels + (x0 - margin - cx * cellPixels)),
                            x1 - x0, out + x0);
                continue;
            }
            for (int px = x0; px < x1; ++px)
            {
                const float fx = static_cast<float>(px) + 0.5f - static_cast<float>(margin);
                float r = 0, g = 0, b = 0, a = 0;
                frame(fx, fy, cx, cy, r, g, b, a);
                out[px] = playableCell ? cell(fx - static_cast<float>(cx) * cp,
                                              fy - static_cast<float>(cy) * cp, even, r, g, b, a)
                                       : Rgba(r, g, b, a);
            }
        }
    }
    auto texture = m_renderer.CreateTexture(img, {}, "Board/Background");
    if (!texture) return nullptr;
    return engine::Sprite::FromTexture(std::move(texture), pixelsPerUnit);
}

engine::SpritePtr CandySpriteLibrary::Draw(const std::string& name)
{
    Image img;
    if (name == Cell)
        img = CellImage();
    else if (name == CellFrame)
        img = FrameImage();
    else if (name == Selection)
        img = SelectionImage();
    else if (name == Spark)
        img = SparkImage();
    else if (name == LineGlow)
        img = LineGlowImage();
    else if (name == HintLine)
        img = HintLineImage();
    else if (name == Backdrop)
        img = BackdropImage();
    else if (name == Panel)
        img = PanelImage();
    else if (name == Tick)
        img = TickImage();
    else if (name == OutlineBar)
        img = OutlineBarImage(false);
    else if (name == OutlineBarV)
        img = OutlineBarImage(true);
    else if (name == OutlineLeftTop)
        img = OutlineCornerImage(1, 1); // the ring about the piece's bottom-right corner
    else if (name == OutlineRightTop)
        img = OutlineCornerImage(0, 1);
    else if (name == OutlineLeftBottom)
        img = OutlineCornerImage(1, 0);
    else if (name == OutlineRightBottom)
        img = OutlineCornerImage(0, 0);
    else if (name == OutlineFillLeftTop)
        img = OutlineFillImage(1, 0); // behind the inner corner drawn with the left-bottom arc
    else if (name == OutlineFillRightTop)
        img = OutlineFillImage(0, 0);
    else if (name == OutlineFillLeftBottom)
        img = OutlineFillImage(1, 1);
    else if (name == OutlineFillRightBottom)
        img = OutlineFillImage(0, 1);
    else if (name == "CandyGame/IceNew")
        img = IceImage(1);
    else if (name == IceGoal)
        img = IceGoalImage();
    else if (name == "CandyGame/IceNew2")
        img = IceImage(2);
    else if (name == "CandyGame/IceNew3")
        img = IceImage(3);
    else
        return nullptr;
    auto texture = m_renderer.CreateTexture(img, {}, name);
    if (!texture) return nullptr;
    const bool outline = std::string_view(name).starts_with("Board/Outline");
    auto sprite = std::make_shared<engine::Sprite>(
        *engine::Sprite::FromTexture(std::move(texture), outline ? OutlinePixelsPerUnit : PixelsPerUnit));
    if (name == Panel) sprite->border = {24, 24, 24, 24};
    return sprite;
}

} // namespace Pombrel::Game::Scenes
