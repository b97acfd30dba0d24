// Blank markers: whether their cell is taken.
#include "game/match3/pieces/Blank.h"

#include "game/match3/pieces/Board.h"

namespace Pombrel::Game::Common
{

bool Blank::PosHasBeenOccupied() const
{
    const Scenes::Board* s = scene();
    if (!s) return false;
    const int index = s->GetTileIndex(x, y);
    return index >= 0 && s->GetTileAt(index) != nullptr;
}

} // namespace Pombrel::Game::Common
