// Taking the detection snapshot from the board.
#include "game/match3/pieces/MatchGrid.h"

#include "game/match3/pieces/Board.h"
#include "game/match3/pieces/Candy.h"

namespace Pombrel::Game::Common
{

MatchGrid::MatchGrid(const Scenes::Board& board)
{
    const CandyLevel* level = board.Level();
    if (!level) return;
    m_width = level->width;
    m_height = level->height;
    const std::size_t n = static_cast<std::size_t>(m_width) * static_cast<std::size_t>(m_height);
    m_tiles.assign(n, nullptr);
    m_colors.assign(n, -1);
    m_canMatch.assign(n, 1);
    for (int y = 0; y < m_height; ++y)
        for (int x = 0; x < m_width; ++x)
        {
            const std::size_t i = Index(x, y);
            const bool canMatch = board.CanMatchTile(x, y);
            m_canMatch[i] = canMatch ? 1 : 0;
            Tile* tile = m_tiles[i] = board.GetTile(x, y);
            if (!canMatch || !tile) continue;
            const Candy* candy = tile->AsCandy();
            if (candy && candy->CanHorizontalOrVerticalMatch())
                m_colors[i] = static_cast<std::int8_t>(candy->color);
        }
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
        for (const int cell : m.cells)
            match.AddTile(m_tiles[static_cast<std::size_t>(cell)]);
        matches.push_back(std::move(match));
    }
    return matches;
}

} // namespace Pombrel::Game::Common
