// Taking the detection snapshot from the board.
#include "game/match3/pieces/MatchGrid.h"

#include "game/match3/pieces/Candy.h"
#include "game/match3/scene/CandyBoard.h"

namespace Pombrel::Game::Common
{

MatchGrid::MatchGrid(const Scenes::CandyBoard& board)
{
    if (!board.level) return;
    m_width = board.level->width;
    m_height = board.level->height;
    m_cells.resize(static_cast<std::size_t>(m_width) * static_cast<std::size_t>(m_height));
    for (int y = 0; y < m_height; ++y)
        for (int x = 0; x < m_width; ++x)
        {
            Cell& cell = m_cells[Index(x, y)];
            cell.canMatch = board.CanMatchTile(x, y);
            cell.tile = board.GetTile(x, y);
            if (!cell.canMatch || !cell.tile) continue;
            const Candy* candy = cell.tile->AsCandy();
            if (candy && candy->CanHorizontalOrVerticalMatch())
                cell.color = static_cast<std::int8_t>(candy->color);
        }
}

} // namespace Pombrel::Game::Common
