// Fixed blockers: their count and their default removal.
#include "game/match3/blockers/SpecialBlock.h"

#include "game/match3/blockers/CandyBoard.h"
#include "game/match3/pieces/Board.h"

namespace Pombrel::Game::Common
{

void SpecialBlock::UpdateGameState(CandyGameState& state)
{
    state.AddSpecialBlock(type);
    // A snow of three layers stands for the two weaker ones under it, which count as they go too.
    if (type == SpecialBlockType::Snow3) state.AddSpecialBlock(SpecialBlockType::Snow2);
    if (type == SpecialBlockType::Snow3 || type == SpecialBlockType::Snow2)
        state.AddSpecialBlock(SpecialBlockType::Snow);
}

void SpecialBlock::ShowExplosionFx(engine::Vector3 at) const
{
    ShowFx(EnumName(type), at);
}

void SpecialBlock::DestroyBlockInternal(ExplosionType, bool, Tile*)
{
    Scenes::Board* s = scene();
    if (!s) return;
    const int index = s->Cells().IndexOf(this);
    UpdateGameState(s->Counters().gameState);
    ShowExplosionFx();
    s->TargetAction(this, false);
    if (index >= 0) s->Cells().tiles[static_cast<std::size_t>(index)].Reset();
}

} // namespace Pombrel::Game::Common
