// Plain candies: matching and counting.
#include "game/match3/pieces/Candy.h"

#include "game/match3/pieces/Board.h"

namespace Pombrel::Game::Common
{

bool Candy::CanHorizontalOrVerticalMatch() const
{
    // A candy without a scene cannot match, and so `UpdateGameState` does not count it either. The
    // curtain is looked up at the candy's current cell.
    const Scenes::Board* s = scene();
    return s && !s->IsTileCoverCurtain(x, y);
}

void Candy::UpdateGameState(CandyGameState& state)
{
    if (CanHorizontalOrVerticalMatch()) state.AddCandy(color);
}

std::string CandySpriteName(CandyColor color)
{
    return "CandyGame/" + std::string(EnumName(color)) + "New";
}

} // namespace Pombrel::Game::Common
