// Falling blockers: their count and their default removal.
#include "game/match3/blockers/MovableBlock.h"

#include <string>

#include "game/match3/blockers/CandyBoard.h"
#include "game/match3/pieces/Board.h"

namespace Pombrel::Game::Common
{

// Gives falling blockers their shared set-up, count and removal. In the default removal type picks
// the counter, the effect and the sound, the last two by the enum's name, so a new type needs both
// under that name.
void MovableBlock::Init()
{
    Block::Init();
    if (type == MovableBlockType::MovableSnow)
    {
        spriteName = "CandyGame/MovableSnowNew";
        RefreshSprite();
    }
}

void MovableBlock::UpdateGameState(CandyGameState& state)
{
    state.AddMovableBlock(type);
    if (type == MovableBlockType::Pearl3) state.AddMovableBlock(MovableBlockType::Pearl4);
}

void MovableBlock::ShowExplosionFx(engine::Vector3 at) const
{
    ShowFx(EnumName(type), at);
}

void MovableBlock::DestroyBlockInternal(ExplosionType, bool, Tile*)
{
    Scenes::Board* s = scene();
    if (!s) return;
    // Looked up before TargetAction sends the piece off, since the cell is emptied by index
    // afterwards.
    const int index = s->Cells().IndexOf(this);
    UpdateGameState(s->Counters().gameState);
    ShowExplosionFx(CellPosition());
    s->TargetAction(this, false);
    PlaySound(std::string(EnumName(type)).c_str());
    if (index >= 0) s->Cells().tiles[static_cast<std::size_t>(index)].Reset();
}

} // namespace Pombrel::Game::Common
