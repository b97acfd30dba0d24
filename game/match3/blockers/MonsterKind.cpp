// A monster's hit: a neighbour's blast makes the board look for matches once more.
#include "game/match3/blockers/MonsterKind.h"

#include "game/match3/pieces/Board.h"

namespace Pombrel::Game::Common
{

void MonsterKind::Hit(BlockerHit& hit) const
{
    BlockerKind::Hit(hit);
    if (hit.isNeighbourEffect) hit.scene.SetFlag(Scenes::Flag::MonsterHasExploded, true);
}

} // namespace Pombrel::Game::Common
