// Taking the detection snapshot from the board.
#include "game/match3/pieces/MatchGrid.h"

#include "game/match3/pieces/Board.h"

namespace Pombrel::Game::Common
{

// Takes the snapshot through the board and later turns matches over cell indices into matches of
// pieces.
MatchGrid::MatchGrid(const Scenes::Board& board)
{
    board.ReadCells(*this);
}

std::vector<Match> MatchGrid::ToMatches(const std::vector<Model::CellMatch>& found) const
{
    std::vector<Match> matches;
    matches.reserve(found.size());
    for (const Model::CellMatch& m : found)
    {
        Match match;
        match.type = m.type;
        match.tiles.reserve(m.cells.size());
        // Cell numbers follow Index, x + y * width: on a board 9 wide, 20 is column 2, row 2.
        for (const int cell : m.cells)
            match.AddTile(m_tiles[static_cast<std::size_t>(cell)]);
        matches.push_back(std::move(match));
    }
    return matches;
}

} // namespace Pombrel::Game::Common
