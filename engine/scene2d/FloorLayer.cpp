// Tiles of the floor, made through the view they were first drawn in and moved by whole pixels after it.
#include "engine/scene2d/FloorLayer.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

#include "engine/core/Log.h"
#include "engine/render/RenderBackend.h"
#include "engine/scene2d/SpriteRenderer.h"

namespace engine
{

namespace
{
int FloorDiv(int a, int b)
{
    return a >= 0 ? a / b : -((-a + b - 1) / b);
}

bool Overlap(const render::RectInt& a, const render::RectInt& b)
{
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

// Whole pixels around a renderer's bounds, with a pixel to spare each side (the rasteriser truncates).
std::optional<render::RectInt> Pixels(const Rect& r)
{
    if (!std::isfinite(r.x) || !std::isfinite(r.y) || !std::isfinite(r.width) || !std::isfinite(r.height))
        return std::nullopt;
    constexpr float kFar = 1 << 24;
    const float x0 = std::floor(r.x) - 1, y0 = std::floor(r.y) - 1;
    const float x1 = std::ceil(r.x + r.width) + 1, y1 = std::ceil(r.y + r.height) + 1;
    if (x0 < -kFar || y0 < -kFar || x1 > kFar || y1 > kFar) return std::nullopt;
    return render::RectInt{static_cast<int>(x0), static_cast<int>(y0), static_cast<int>(x1 - x0),
                           static_cast<int>(y1 - y0)};
}
} // namespace

std::size_t FloorLayer::BudgetBytes(int screenWidth, int screenHeight)
{
    const auto across = static_cast<std::size_t>(std::max(1, (screenWidth + TileSide - 1) / TileSide));
    const auto down = static_cast<std::size_t>(std::max(1, (screenHeight + TileSide - 1) / TileSide));
    return (across + 2) * (down + 2) * TileBytes;
}

bool FloorLayer::SameShape(const CameraView& a, const CameraView& b)
{
    for (int row = 0; row < 2; ++row)
        for (int col = 0; col < 3; ++col)
            if (a.toFrame.m[row][col] != b.toFrame.m[row][col]) return false;
    return a.screenWidth == b.screenWidth && a.screenHeight == b.screenHeight;
}

void FloorLayer::Release()
{
    m_refused = nullptr;
    m_tiles.clear();
    m_kept.clear();
    m_keptCount = 0;
    m_shaped = false;
    m_backend = nullptr;
    m_toMake = 0;
    m_drawnBefore = false;
}

void FloorLayer::Stale(const render::RectInt& area)
{
    const int x0 = FloorDiv(area.x, TileSide), x1 = FloorDiv(area.x + area.width - 1, TileSide);
    const int y0 = FloorDiv(area.y, TileSide), y1 = FloorDiv(area.y + area.height - 1, TileSide);
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x)
            if (auto it = m_tiles.find(Key(x, y)); it != m_tiles.end()) it->second.current = false;
}

bool FloorLayer::Touched(int x, int y) const
{
    const render::RectInt tile{x * TileSide, y * TileSide, TileSide, TileSide};
    for (std::size_t i = 0; i < m_keptCount; ++i)
        if (Overlap(m_kept[i].bounds, tile)) return true;
    return false;
}

bool FloorLayer::Make(render::RenderBackend& backend, int x, int y, Tile& tile, std::size_t& refused)
{
    if (!tile.texture || !tile.texture->IsValid())
        tile.texture = backend.CreateTile(TileSide, TileSide, "floor tile");
    if (!tile.texture) return false;
    const render::RectInt area{x * TileSide, y * TileSide, TileSide, TileSide};
    if (!backend.BeginTile(tile.texture, {area.x, area.y}, m_backgroundColor)) return false;
    for (std::size_t i = 0; i < m_keptCount; ++i)
    {
        if (!Overlap(m_kept[i].bounds, area)) continue;
        m_kept[i].renderer->DrawView(backend, m_view);
        if (backend.TileRefused())
        {
            backend.EndTile();
            refused = i;
            return false;
        }
    }
    if (!backend.EndTile()) return false;
    tile.current = true;
    ++m_made;
    return true;
}

render::TexturePtr FloorLayer::TakeOldest(int x0, int y0, int x1, int y1)
{
    auto oldest = m_tiles.end();
    for (auto it = m_tiles.begin(); it != m_tiles.end(); ++it)
    {
        const int x = static_cast<int>(it->first >> 32);
        const int y = static_cast<std::int32_t>(static_cast<std::uint32_t>(it->first & 0xffffffff));
        if ((x >= x0 && x <= x1 && y >= y0 && y <= y1) || !it->second.texture) continue;
        if (oldest == m_tiles.end() || it->second.lastShown < oldest->second.lastShown) oldest = it;
    }
    if (oldest == m_tiles.end()) return nullptr;
    render::TexturePtr texture = std::move(oldest->second.texture);
    m_tiles.erase(oldest);
    return texture;
}

void FloorLayer::Trim(int x0, int y0, int x1, int y1)
{
    // The tiles the view left longest ago go first; those in view stay.
    while (Bytes() > m_budget)
    {
        auto oldest = m_tiles.end();
        for (auto it = m_tiles.begin(); it != m_tiles.end(); ++it)
        {
            const int x = static_cast<int>(it->first >> 32);
            const int y = static_cast<std::int32_t>(static_cast<std::uint32_t>(it->first & 0xffffffff));
            if (x >= x0 && x <= x1 && y >= y0 && y <= y1) continue;
            if (oldest == m_tiles.end() || it->second.lastShown < oldest->second.lastShown) oldest = it;
        }
        if (oldest == m_tiles.end()) return;
        m_tiles.erase(oldest);
    }
}

bool FloorLayer::Draw(render::RenderBackend& backend, const CameraView& view, Color background,
                      std::span<Renderer2D* const> floor, std::vector<Renderer2D*>& live)
{
    live.clear();
    ++m_frame;
    m_made = 0;
    m_comingToTiles = false;
    // A camera that zooms changes its shape every frame: nothing made for one frame would serve the next, so
    // the floor is drawn with the rest of the world until the view holds its shape from one frame to the
    // next.
    const bool steady =
        m_lastBackend == &backend && m_haveLast && SameShape(view, m_last) && backend.TilesPayOff();
    m_last = view;
    m_haveLast = true;
    m_lastBackend = &backend;
    if (!steady)
    {
        Release();
        // The first frame of a view: tiles follow if it holds its shape.
        m_comingToTiles = backend.TilesPayOff();
        return false;
    }
    const render::Color32 back = render::Color32::From(background);
    if (m_backend != &backend || !m_shaped || !(back == m_background) || !SameShape(view, m_view))
    {
        Release();
        m_backend = &backend;
        m_view = view;
        m_background = back;
        m_backgroundColor = background;
        m_budget = BudgetBytes(static_cast<int>(view.screenWidth), static_cast<int>(view.screenHeight));
        m_shaped = true;
    }

    return DrawTiles(backend, view, floor, live);
}

bool FloorLayer::DrawTiles(render::RenderBackend& backend, const CameraView& view,
                           std::span<Renderer2D* const> floor, std::vector<Renderer2D*>& live)
{
    // What each renderer draws, against what the tiles hold.
    std::vector<Kept> now;
    now.reserve(floor.size());
    std::size_t keepable = floor.size();
    for (std::size_t i = 0; i < floor.size(); ++i)
    {
        const std::optional<std::uint64_t> look = floor[i]->FloorLook();
        const std::optional<Rect> bounds = look ? floor[i]->FloorBounds(m_view) : std::nullopt;
        const std::optional<render::RectInt> pixels = bounds ? Pixels(*bounds) : std::nullopt;
        if (!pixels || (floor[i] == m_refused && *look == m_refusedLook))
        {
            keepable = i;
            break;
        }
        now.push_back({floor[i], *look, *pixels});
    }
    const auto same = [](const Kept& a, const Kept& b)
    { return a.renderer == b.renderer && a.look == b.look && a.bounds == b.bounds; };
    const bool listSame = now.size() == m_kept.size() && m_keptCount == std::min(keepable, now.size()) &&
                          std::equal(now.begin(), now.end(), m_kept.begin(), same);
    if (!listSame)
    {
        // Where a renderer came, went or changed, its tiles are made again; the order of those that stay
        // is the world's, so a change of it anywhere makes the tiles under both places again.
        std::size_t first = 0;
        while (first < now.size() && first < m_kept.size() && same(now[first], m_kept[first]))
            ++first;
        for (std::size_t i = first; i < m_kept.size(); ++i)
            Stale(m_kept[i].bounds);
        for (std::size_t i = first; i < now.size(); ++i)
            Stale(now[i].bounds);
        m_kept = std::move(now);
        m_keptCount = std::min(keepable, m_kept.size());
    }

    // The tiles move with the camera by whole pixels from where they were drawn.
    const Vector2Int shift{static_cast<int>(std::lround(view.toFrame.m[0][3] - m_view.toFrame.m[0][3])),
                           static_cast<int>(std::lround(view.toFrame.m[1][3] - m_view.toFrame.m[1][3]))};
    const int w = static_cast<int>(view.screenWidth), h = static_cast<int>(view.screenHeight);
    const int x0 = FloorDiv(-shift.x, TileSide), x1 = FloorDiv(w - 1 - shift.x, TileSide);
    const int y0 = FloorDiv(-shift.y, TileSide), y1 = FloorDiv(h - 1 - shift.y, TileSide);

    // A view that comes to many tiles at once (the floor's first frames, a cut to another part of it) makes
    // them a few a frame, the floor drawn as usual until all of them are made: made in one frame, they cost
    // that frame several frames' time.
    int missing = 0;
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x)
            if (const auto it = m_tiles.find(Key(x, y));
                (it == m_tiles.end() || !it->second.current) && Touched(x, y))
                ++missing;
    const bool catchingUp = missing > TilesInViewPerFrame;
    int makeLeft = catchingUp ? TilesInViewPerFrame : missing;
    std::size_t refused = m_keptCount;
    bool made = true;
    for (int y = y0; y <= y1 && made; ++y)
        for (int x = x0; x <= x1 && made; ++x)
        {
            if (!Touched(x, y)) continue;
            const auto it = m_tiles.find(Key(x, y));
            if ((it == m_tiles.end() || !it->second.current) && makeLeft == 0) continue;
            Tile& tile = it != m_tiles.end() ? it->second : m_tiles[Key(x, y)];
            tile.lastShown = m_frame;
            if (!tile.texture && Bytes() > m_budget) tile.texture = TakeOldest(x0, y0, x1, y1);
            if (!tile.current)
            {
                --makeLeft;
                made = Make(backend, x, y, tile, refused);
            }
        }
    if (!made)
    {
        // A renderer that cannot go into a tile, and every one after it, is drawn live; the tiles are made
        // again without them.
        if (refused < m_keptCount)
        {
            Log::Warning(
                "The floor layer draws a renderer it cannot put into a tile, and those after it, live");
            m_refused = m_kept[refused].renderer;
            m_refusedLook = m_kept[refused].look;
            for (auto& [key, tile] : m_tiles)
                tile.current = false;
            m_kept.clear();
            m_keptCount = 0;
            return DrawTiles(backend, view, floor, live);
        }
        Release();
        return false;
    }
    if (catchingUp)
    {
        // Drawn as usual this frame, the tiles made so far kept for the next.
        m_toMake = missing - TilesInViewPerFrame;
        m_comingToTiles = true;
        Trim(x0, y0, x1, y1);
        return false;
    }
    for (std::size_t i = m_keptCount; i < floor.size(); ++i)
        live.push_back(floor[i]);

    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x)
            if (auto it = m_tiles.find(Key(x, y)); it != m_tiles.end() && it->second.current)
                backend.DrawTile(*it->second.texture, {x * TileSide + shift.x, y * TileSide + shift.y});

    // Ahead of the camera, the rest of the floor, nearest first; a run that draws a single frame (a
    // screenshot) makes only what it shows.
    m_toMake = 0;
    if (m_keptCount > 0)
    {
        int bx0 = std::numeric_limits<int>::max(), by0 = bx0, bx1 = std::numeric_limits<int>::min(),
            by1 = bx1;
        for (std::size_t i = 0; i < m_keptCount; ++i)
        {
            const render::RectInt& b = m_kept[i].bounds;
            bx0 = std::min(bx0, FloorDiv(b.x, TileSide));
            by0 = std::min(by0, FloorDiv(b.y, TileSide));
            bx1 = std::max(bx1, FloorDiv(b.x + b.width - 1, TileSide));
            by1 = std::max(by1, FloorDiv(b.y + b.height - 1, TileSide));
        }
        struct Todo
        {
            int x, y;
            long distance;
        };
        std::vector<Todo> todo;
        for (int y = by0; y <= by1; ++y)
            for (int x = bx0; x <= bx1; ++x)
            {
                const auto it = m_tiles.find(Key(x, y));
                if ((it != m_tiles.end() && it->second.current) || !Touched(x, y)) continue;
                const long dx = x < x0 ? x0 - x : x > x1 ? x - x1 : 0;
                const long dy = y < y0 ? y0 - y : y > y1 ? y - y1 : 0;
                todo.push_back({x, y, dx * dx + dy * dy});
            }
        m_toMake = static_cast<int>(todo.size());
        const std::size_t room = Bytes() < m_budget ? (m_budget - Bytes()) / TileBytes : 0;
        const std::size_t ahead = std::min<std::size_t>({todo.size(), TilesAheadPerFrame, room});
        if (m_drawnBefore && ahead > 0)
        {
            std::partial_sort(todo.begin(), todo.begin() + static_cast<std::ptrdiff_t>(ahead), todo.end(),
                              [](const Todo& a, const Todo& b) { return a.distance < b.distance; });
            for (std::size_t i = 0; i < ahead; ++i)
            {
                Tile& tile = m_tiles[Key(todo[i].x, todo[i].y)];
                std::size_t ignored = 0;
                if (Make(backend, todo[i].x, todo[i].y, tile, ignored)) --m_toMake;
            }
        }
    }
    Trim(x0, y0, x1, y1);
    m_drawnBefore = true;
    return true;
}

} // namespace engine
