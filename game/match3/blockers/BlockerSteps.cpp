// Shared blocker steps: the next stage into the cell, and the stand-in animations.
#include "game/match3/blockers/BlockerSteps.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/TweenShortcuts.h"
#include "game/match3/blockers/Block.h"
#include "game/match3/blockers/BlockerRegistry.h"
#include "game/match3/blockers/CandyBoard.h"
#include "game/match3/blockers/TilePool.h"
#include "game/match3/pieces/Board.h"
#include "game/match3/sound/ThreeMatchSoundManager.h"

namespace Pombrel::Game::Common
{

// Swaps a layered blocker's piece for its next stage and plays the short tweens that go with it.
// TakeStage is the main path: it counts the hit, shows the effect, has ReplaceOnCell put the new
// piece into the board's list, animates it, and finally gives the old piece away. The tweens act
// on mainTrans and do nothing for a piece without one.
Tile* BlockerSteps::ReplaceOnCell(Tile& old, BlockerType next, int index)
{
    Scenes::Board* s = Tile::scene();
    if (!s || index < 0 || index >= static_cast<int>(s->Cells().tiles.size())) return nullptr;
    const BlockerKind* kind = s->Cells().blockers->Find(next);
    Core::ObjectPool* pool = kind && s->Pools() ? kind->Pool(*s->Pools()) : nullptr;
    Tile* piece = s->Spawn(pool, "blocker stage");
    if (!piece) return nullptr;
    piece->x = old.x;
    piece->y = old.y;
    piece->GetGameObject().SetName(old.GetGameObject().GetName());
    if (index < static_cast<int>(s->Cells().tilePositions.size()))
    {
        const engine::Vector2 p = s->Cells().tilePositions[static_cast<std::size_t>(index)];
        piece->GetTransform().SetPosition({p.x, p.y, 0});
    }
    // Latched so that the blast that broke the old stage cannot also take a layer from the new
    // one; the end of the fall releases it. It is set after Spawn, on the piece as it will stand
    // on the board.
    if (Block* block = piece->AsBlock()) block->isBreaking = true;
    s->Cells().tiles[static_cast<std::size_t>(index)] = piece;
    return piece;
}

void BlockerSteps::TakeStage(Block& self, const StageRule& rule)
{
    Scenes::Board* s = Tile::scene();
    if (!s) return;
    // Looked up before the swap, because once ReplaceOnCell has overwritten the slot the old piece
    // can no longer be found in the list.
    const int index = s->Cells().IndexOf(&self);
    self.UpdateGameState(s->Counters().gameState);
    if (rule.effect) ShowBlockerFx(rule.effect, self.GetTransform().GetPosition());
    Tile* next = rule.next ? ReplaceOnCell(self, *rule.next, index) : nullptr;
    if (next && rule.animation == 1) Shake(*next);
    if (next && rule.animation == 2) Settle(*next);
    // Also covers a next stage that could not be spawned: the cell is emptied rather than left
    // pointing at a piece about to be given away.
    if (!next && index >= 0) s->Cells().tiles[static_cast<std::size_t>(index)].Reset();
    if (rule.oldToGoal)
        s->TargetAction(&self, false);
    else
        s->ReturnObject(&self);
    if (rule.sound) Scenes::ThreeMatchSoundManager::PlaySound(rule.sound);
}

void BlockerSteps::Shake(Tile& piece)
{
    if (!piece.mainTrans) return;
    // A running tween is stopped and the rotation reset first, so that repeated hits do not start
    // from a half-turned pose.
    engine::DOKill(*piece.mainTrans);
    piece.mainTrans->SetLocalRotation(engine::Quaternion::identity());
    engine::DOShakeRotation(*piece.mainTrans, 0.35f, engine::Vector3{0, 0, 18}, 14, 0, true);
}

void BlockerSteps::Settle(Tile& piece)
{
    if (!piece.mainTrans) return;
    engine::DOKill(*piece.mainTrans);
    piece.mainTrans->SetLocalScale(engine::Vector3::one());
    engine::DOPunchScale(*piece.mainTrans, {0.12f, -0.16f, 0}, 0.3f, 6, 0.6f);
}

void BlockerSteps::Swell(Tile& piece, float scale, float seconds)
{
    if (!piece.mainTrans) return;
    engine::DOKill(*piece.mainTrans);
    piece.mainTrans->SetLocalScale(engine::Vector3::one());
    // The punch is an offset from the rest scale of one, so a scale of 1.15 gives a punch of 0.15
    // on x and y.
    engine::DOPunchScale(*piece.mainTrans, {scale - 1, scale - 1, 0}, seconds, 4, 0.5f);
}

} // namespace Pombrel::Game::Common
