// A snapshot of the board for one detection pass: per cell the piece, whether it may match and its colour.
#pragma once

#include <cstdint>
#include <vector>

#include "game/match3/model/CellMatches.h"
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

} // namespace Pombrel::Game::Common
