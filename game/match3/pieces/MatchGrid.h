// A snapshot of the board for one detection pass: per cell the piece, whether it may match and its colour.
#pragma once

#include <cstdint>
#include <vector>

#include "game/match3/pieces/Tile.h"

namespace Pombrel::Game::Scenes
{
class CandyBoard;
}

namespace Pombrel::Game::Common
{

class MatchGrid
{
public:
    // Reads every cell once. The pointers stay valid for the frame the snapshot was taken in
    // (objects are only ever destroyed at the end of a frame).
    explicit MatchGrid(const Scenes::CandyBoard& board);

    int Width() const { return m_width; }
    int Height() const { return m_height; }
    bool OnBoard(int x, int y) const { return x >= 0 && y >= 0 && x < m_width && y < m_height; }
    // The board's CanMatchTile: false only where a cover keeps the piece out of lines; true off the board.
    bool CanMatch(int x, int y) const { return !OnBoard(x, y) || m_cells[Index(x, y)].canMatch; }
    // The colour of a candy that takes part in lines, or -1.
    int Color(int x, int y) const { return OnBoard(x, y) ? m_cells[Index(x, y)].color : -1; }
    Tile* TileAt(int x, int y) const { return OnBoard(x, y) ? m_cells[Index(x, y)].tile : nullptr; }

private:
    struct Cell
    {
        Tile* tile = nullptr;
        std::int8_t color = -1;
        bool canMatch = true;
    };
    std::size_t Index(int x, int y) const { return static_cast<std::size_t>(x + y * m_width); }

    int m_width = 0;
    int m_height = 0;
    std::vector<Cell> m_cells;
};

} // namespace Pombrel::Game::Common
