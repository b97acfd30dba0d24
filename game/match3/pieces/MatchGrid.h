// A snapshot of the board for one detection pass: per cell the piece, whether it may match and its colour.
#pragma once

#include <cstdint>
#include <vector>

#include "game/match3/model/CellMatches.h"
#include "game/match3/pieces/Candy.h"
#include "game/match3/pieces/Match.h"
#include "game/match3/pieces/Tile.h"

namespace Pombrel::Game::Scenes
{
class Board;
}

namespace Pombrel::Game::Common
{

class MatchGrid
{
public:
    // Reads every cell once. The pointers stay valid for the frame the snapshot was taken in
    // (objects are only ever destroyed at the end of a frame).
    explicit MatchGrid(const Scenes::Board& board);
    // The same from the cells' own record (the board hands its record over once, so that the detection
    // makes no call through the board per cell).
    template <typename Cells> void Read(const Cells& cells);

    int Width() const { return m_width; }
    int Height() const { return m_height; }
    bool OnBoard(int x, int y) const { return x >= 0 && y >= 0 && x < m_width && y < m_height; }
    // The board's CanMatchTile: false only where a cover keeps the piece out of lines; true off the board.
    bool CanMatch(int x, int y) const { return Colors().CanMatch(x, y); }
    // The colour of a candy that takes part in lines, or -1.
    int Color(int x, int y) const { return Colors().Color(x, y); }
    Tile* TileAt(int x, int y) const { return OnBoard(x, y) ? m_tiles[Index(x, y)] : nullptr; }
    // The colours as the shared line rules read them.
    Model::CellColors Colors() const { return {m_width, m_height, m_colors.data(), m_canMatch.data()}; }
    // The matches over cells as matches of the pieces on them.
    std::vector<Match> ToMatches(const std::vector<Model::CellMatch>& found) const;

private:
    std::size_t Index(int x, int y) const { return static_cast<std::size_t>(x + y * m_width); }

    int m_width = 0;
    int m_height = 0;
    std::vector<Tile*> m_tiles;
    std::vector<std::int8_t> m_colors;
    std::vector<std::uint8_t> m_canMatch;
};

template <typename Cells> void MatchGrid::Read(const Cells& cells)
{
    if (!cells.level) return;
    m_width = cells.level->width;
    m_height = cells.level->height;
    const std::size_t n = static_cast<std::size_t>(m_width) * static_cast<std::size_t>(m_height);
    m_tiles.assign(n, nullptr);
    m_colors.assign(n, -1);
    m_canMatch.assign(n, 1);
    for (int y = 0; y < m_height; ++y)
        for (int x = 0; x < m_width; ++x)
        {
            const std::size_t i = Index(x, y);
            const bool canMatch = cells.CanMatchTile(x, y);
            m_canMatch[i] = canMatch ? 1 : 0;
            Tile* tile = m_tiles[i] = cells.GetTile(x, y);
            if (!canMatch || !tile) continue;
            const Candy* candy = tile->AsCandy();
            if (candy && candy->CanHorizontalOrVerticalMatch())
                m_colors[i] = static_cast<std::int8_t>(candy->color);
        }
}

} // namespace Pombrel::Game::Common
