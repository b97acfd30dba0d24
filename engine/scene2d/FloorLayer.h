// The world's floor layer: the renderers that lie under everything and never change (a floor's ground, its
// rim, its walls) drawn once into tiles, which every frame copies under the rest of the world. A camera that
// slides moves the tiles by whole pixels; what comes into view is already drawn.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <unordered_map>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector.h"
#include "engine/render/RenderTypes.h"
#include "engine/render/Texture.h"
#include "engine/scene2d/Camera.h"

namespace engine
{

namespace render
{
class RenderBackend;
}
class Renderer2D;

class FloorLayer
{
public:
    // Pixels on a side of a tile.
    static constexpr int TileSide = 256;
    // What the tiles of a floor may hold: the tiles over the view and a ring of them around it, so that the
    // tiles a walk comes to next are ready. Past it the tiles the view left longest ago go, and are drawn
    // again when they come back into view. 17.5 MiB at 1080 x 1920, 7.5 MiB at 540 x 960.
    static std::size_t BudgetBytes(int screenWidth, int screenHeight);
    // Tiles drawn ahead a frame, nearest to the view first, until the whole floor is drawn.
    static constexpr int TilesAheadPerFrame = 6;
    // The most tiles in view made a frame: a view that needs more (the floor's first frames, a cut) is drawn
    // as usual while they are made, this many a frame.
    static constexpr int TilesInViewPerFrame = 8;

    // Draws `floor` (the world pass's renderers of the layer, in its order) through `view` from the tiles,
    // making those in view that are missing or whose renderers changed, and a few ahead. The renderers it
    // cannot keep (from the first one that cannot go into a tile on) come back in `live`, to be drawn as
    // usual. False when the layer is not used for this frame (the camera zooms, or the tiles in view are
    // still being made): everything is drawn as usual.
    bool Draw(render::RenderBackend& backend, const CameraView& view, Color background,
              std::span<Renderer2D* const> floor, std::vector<Renderer2D*>& live);
    // Lets go of every tile (the floor is left, or its renderer goes).
    void Release();
    // The last Draw left the floor to be drawn as usual only until its tiles are made (a view's first frame,
    // or tiles in view still being made): what it draws then is not worth a kept picture.
    bool ComingToTiles() const { return m_comingToTiles; }

    std::size_t Bytes() const { return m_tiles.size() * TileBytes; }
    // The budget of the view the tiles are drawn through.
    std::size_t Budget() const { return m_budget; }
    std::size_t Tiles() const { return m_tiles.size(); }
    // Tiles made on the last frame drawn, in view and ahead.
    int TilesMade() const { return m_made; }
    // Tiles of the floor not yet made.
    int TilesToMake() const { return m_toMake; }

private:
    static constexpr std::size_t TileBytes = std::size_t{TileSide} * TileSide * 4;
    struct Kept
    {
        const Renderer2D* renderer = nullptr;
        std::uint64_t look = 0;
        render::RectInt bounds; // layer pixels
    };
    struct Tile
    {
        render::TexturePtr texture;
        bool current = false;
        std::int64_t lastShown = 0;
    };
    static std::int64_t Key(int x, int y)
    {
        return (static_cast<std::int64_t>(x) << 32) ^ static_cast<std::uint32_t>(y);
    }
    static bool SameShape(const CameraView& a, const CameraView& b);
    bool DrawTiles(render::RenderBackend& backend, const CameraView& view, std::span<Renderer2D* const> floor,
                   std::vector<Renderer2D*>& live);
    // Marks the tiles over an area of the layer as to be made again.
    void Stale(const render::RectInt& area);
    // Makes a tile of the kept renderers; false when one of them cannot go into it (`refused` is then its
    // place in the list).
    bool Make(render::RenderBackend& backend, int x, int y, Tile& tile, std::size_t& refused);
    bool Touched(int x, int y) const;
    void Trim(int x0, int y0, int x1, int y1);
    // A tile coming into view past the budget takes the texture of the tile the view left longest ago
    // (outside x0..x1, y0..y1), which goes: the tiles never hold more than their budget, even within a frame.
    render::TexturePtr TakeOldest(int x0, int y0, int x1, int y1);

    const render::RenderBackend* m_backend = nullptr;
    bool m_shaped = false;
    CameraView m_view; // the view the tiles are drawn through
    render::Color32 m_background;
    Color m_backgroundColor;
    // The view of the frame before, which a zooming camera does not keep.
    const render::RenderBackend* m_lastBackend = nullptr;
    bool m_haveLast = false;
    CameraView m_last;
    std::vector<Kept> m_kept;
    // The renderers of the list that the tiles hold: those before the first that could not go into a tile,
    // which, looking as it did then, is drawn live with those after it.
    std::size_t m_keptCount = 0;
    const Renderer2D* m_refused = nullptr;
    std::uint64_t m_refusedLook = 0;
    std::unordered_map<std::int64_t, Tile> m_tiles;
    std::int64_t m_frame = 0;
    int m_made = 0;
    int m_toMake = 0;
    bool m_drawnBefore = false;
    bool m_comingToTiles = false;
    std::vector<render::Vertex> m_scratch;
    std::size_t m_budget = 0;
};

} // namespace engine
