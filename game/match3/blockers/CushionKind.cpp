// Cushions: the cover, then the burst that spreads cotton.
#include "game/match3/blockers/CushionKind.h"

#include <algorithm>

#include "game/match3/blockers/BlockerSteps.h"
#include "game/match3/blockers/CandyBoard.h"
#include "game/match3/pieces/Board.h"

namespace Pombrel::Game::Common
{

// Gives a cushion its two stages: a hit on the covered one swaps it for the bare one, and a hit on
// the bare one removes it and spreads cotton over the cells around it. The type field decides both
// the picture in Init and the branch in DestroyBlockInternal. The goal count of the burst comes
// later, through a delayed action on the board.
void Cushion::Init()
{
    MovableBlock::Init();
    // The covered cushion shows the second picture, the bare one the first.
    spriteName = type == MovableBlockType::Cushion ? "CandyGame/CushionNew2" : "CandyGame/CushionNew";
    RefreshSprite();
}

void Cushion::DestroyBlockInternal(ExplosionType, bool, Tile*)
{
    Scenes::Board* s = scene();
    if (!s) return;
    if (type == MovableBlockType::Cushion)
    {
        BlockerSteps::StageRule rule;
        rule.next = MovableBlockType::Cushion2;
        rule.effect = "Cushion";
        rule.animation = 2;
        rule.oldToGoal = false;
        rule.sound = "Cushion1";
        BlockerSteps::TakeStage(*this, rule);
        return;
    }
    // The cell, position and type are copied first, because the cushion is returned before the
    // cotton, the effects and the count need them.
    const int index = s->Cells().IndexOf(this);
    const engine::Vector3 at = CellPosition();
    const int cx = x, cy = y;
    const MovableBlockType counted = type;
    s->ReturnObject(this);
    if (index >= 0) s->Cells().tiles[static_cast<std::size_t>(index)].Reset();
    ShowFx("Cushion2", at);
    PlaySound("Cushion2");
    const int w = s->Cells().Width(), h = s->Cells().Height();
    // The area is three by three cells, cut off at the board's edge: a cushion at 0, 0 covers only
    // columns 0 to 1 and rows 0 to 1. The added halves give the middle of the cushion's own cell.
    s->CreateCotton(std::clamp(cx - 1, 0, w - 1), std::clamp(cy - 1, 0, h - 1), std::clamp(cx + 1, 0, w - 1),
                    std::clamp(cy + 1, 0, h - 1), static_cast<float>(cx) + 0.5f,
                    static_cast<float>(cy) + 0.5f);
    // The count waits for the cotton, on the helper that outlives the cushion's return to its pool.
    const Scenes::BoardRef sceneRef(s);
    // The action captures copies and a board reference, not the cushion. If the board is gone when
    // the delay ends, nothing is counted.
    s->DelayAction(CountDelay,
                   [sceneRef, counted, at]
                   {
                       Scenes::Board* live = sceneRef.Get();
                       if (!live) return;
                       ShowBlockerFx("cottonSpread", at);
                       Block::PlaySound("SpreadCotton");
                       live->Counters().gameState.AddMovableBlock(counted);
                       if (live->Listeners().onGoalsChanged) live->Listeners().onGoalsChanged();
                   });
}

} // namespace Pombrel::Game::Common
