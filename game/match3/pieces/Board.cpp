// The board in play, held so that it reads nothing once its scene is gone.
#include "game/match3/pieces/Board.h"

namespace Pombrel::Game::Scenes
{

namespace
{
BoardRef& LiveBoard()
{
    static BoardRef live;
    return live;
}
} // namespace

BoardRef::BoardRef(Board* board) : m_owner(board ? &board->Owner() : nullptr), m_board(board) {}

Board* Board::Live()
{
    return LiveBoard().Get();
}

void Board::SetLive(Board* board)
{
    LiveBoard() = BoardRef(board);
}

} // namespace Pombrel::Game::Scenes
