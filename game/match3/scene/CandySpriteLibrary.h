// The board's sprites by resources path: candy art read from the asset root, and the plain shapes the board
// draws itself (cells, frame, ice, the selection ring, effects, panels).
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/render/Texture.h"
#include "engine/scene2d/Sprite.h"

namespace engine::render
{
class RenderBackend;
}

namespace Pombrel::Game::Scenes
{

class CandySpriteLibrary
{
public:
    // Names of the shapes drawn here rather than read from files.
    static constexpr const char* Cell = "Board/Cell";
    static constexpr const char* CellFrame = "Board/CellFrame";
    static constexpr const char* Selection = "Board/Selection";
    static constexpr const char* Spark = "Board/Spark";
    static constexpr const char* LineGlow = "Board/LineGlow";
    static constexpr const char* HintLine = "Board/HintLine";
    static constexpr const char* Backdrop = "Board/Backdrop";
    static constexpr const char* Panel = "Board/Panel";
    static constexpr const char* Tick = "Board/Tick";
    // The board's outline pieces: the bar (stretched to its length), the four corner arcs (each named after
    // the cell corner it draws as an outer corner) and the four fills behind inner corners.
    static constexpr const char* OutlineBar = "Board/OutlineBar";
    static constexpr const char* OutlineBarV = "Board/OutlineBarV";
    static constexpr const char* OutlineLeftTop = "Board/OutlineLeftTop";
    static constexpr const char* OutlineRightTop = "Board/OutlineRightTop";
    static constexpr const char* OutlineLeftBottom = "Board/OutlineLeftBottom";
    static constexpr const char* OutlineRightBottom = "Board/OutlineRightBottom";
    static constexpr const char* OutlineFillLeftTop = "Board/OutlineFillLeftTop";
    static constexpr const char* OutlineFillRightTop = "Board/OutlineFillRightTop";
    static constexpr const char* OutlineFillLeftBottom = "Board/OutlineFillLeftBottom";
    static constexpr const char* OutlineFillRightBottom = "Board/OutlineFillRightBottom";
    // Outline pieces are drawn at twice the pieces' density, so the thin rim stays sharp.
    static constexpr float OutlinePixelsPerUnit = 200;
    // The ice a goal asks for (the board's ice is drawn see-through over its cell).
    static constexpr const char* IceGoal = "CandyGame/IceGoal";

    // Every piece's sprite comes from here from now on; one library per renderer.
    static void Install(engine::render::RenderBackend& renderer);
    static void Uninstall();
    static CandySpriteLibrary* Current();
    engine::render::RenderBackend& Renderer() const { return m_renderer; }

    explicit CandySpriteLibrary(engine::render::RenderBackend& renderer) : m_renderer(renderer) {}

    // The sprite of a path ("CandyGame/RedNew" is CandyGame/RedNew.png under the resources root),
    // or nothing when it can be neither read nor drawn (logged once).
    engine::SpritePtr Get(const std::string& name);

    // The board under the pieces as one picture: a frame round the playable cells and the cells in
    // two alternating shades, `cellPixels` a cell. `playable` has width x height entries, row by row.
    // Drawn once per board shape.
    engine::SpritePtr BoardSprite(int width, int height, const std::vector<bool>& playable, int cellPixels,
                                  float pixelsPerUnit);

    // The level was left: the pieces read from files let their pixels go (they are read again when a level
    // draws them), so that the art of every level played does not stay. Returns how many were told to.
    std::size_t LetGoOfPixels();

    // Board pictures kept for the shapes played last.
    static constexpr std::size_t KeptBoards = 2;

    // Sprites are drawn at this many pixels per world unit: a 128-pixel candy fills a 1.28 cell.
    static constexpr float PixelsPerUnit = 100;

private:
    engine::SpritePtr Draw(const std::string& name);
    // The sprite of a shape's or a file's texture: at the density and with the border its name asks for.
    static engine::SpritePtr Finish(const std::string& name, engine::render::TexturePtr texture);
    engine::SpritePtr DrawBoard(int width, int height, const std::vector<bool>& playable, int cellPixels,
                                float pixelsPerUnit);
    // This library's textures live in `renderer` and are still there.
    bool ServesRenderer(const engine::render::RenderBackend& renderer) const;

    engine::render::RenderBackend& m_renderer;
    std::unordered_map<std::string, engine::SpritePtr> m_sprites;
    struct KeptBoard
    {
        engine::SpritePtr sprite;
        std::uint64_t lastUse = 0;
    };
    std::unordered_map<std::string, KeptBoard> m_boards;
    std::uint64_t m_boardUses = 0;
};

} // namespace Pombrel::Game::Scenes
