// Droppable pieces' effect.
#include "game/match3/blockers/DroppableBlock.h"

#include "game/match3/blockers/Block.h"

namespace Pombrel::Game::Common
{

// Plays the blocker effect named after the piece's own type at the given point.
void DroppableBlock::ShowExplosionFx(engine::Vector3 at) const
{
    ShowBlockerFx(EnumName(type), at);
}

} // namespace Pombrel::Game::Common
