// Shoe boxes: three stages, and the throw of shoes.
#include "game/match3/blockers/ShoeBoxKind.h"

#include "game/match3/blockers/BlockerSteps.h"
#include "game/match3/model/CandyLevelTile.h"
#include "game/match3/pieces/Board.h"

namespace Pombrel::Game::Common
{

void SpawnShoeBox::Init()
{
    SpecialBlock::Init();
    // Shows the picture of the stage the box already holds; Placed may change the stage
    // afterwards.
    SetType(type);
}

void SpawnShoeBox::SetType(SpecialBlockType stage)
{
    // The piece's type doubles as its stage, and DestroyBlockInternal chooses by it. A type
    // outside the three is stored too, but the picture stays as it was.
    type = stage;
    switch (stage)
    {
    case SpecialBlockType::ShoesBox1:
        spriteName = "CandyGame/ShoesBoxNew1";
        break;
    case SpecialBlockType::ShoesBox2:
        spriteName = "CandyGame/ShoesBoxNew2";
        break;
    case SpecialBlockType::ShoesBox3:
        spriteName = "CandyGame/ShoesBoxNew3";
        break;
    default:
        return;
    }
    RefreshSprite();
}

void SpawnShoeBox::PlayAnimation(SpecialBlockType stage, std::function<void()> completion)
{
    if (stage != SpecialBlockType::ShoesBox1 && stage != SpecialBlockType::ShoesBox2 &&
        stage != SpecialBlockType::ShoesBox3)
        return;
    BlockerSteps::Shake(*this);
    // Each opening takes a new number, and its completion runs only if that number is still the
    // latest. StopPreviousRoutine cancels a pending completion by the same means.
    const std::uint32_t animation = ++m_animation;
    After(StageSeconds,
          [this, animation, completion = std::move(completion)]
          {
              if (animation == m_animation && completion) completion();
          });
}

void SpawnShoeBox::DestroyBlockInternal(ExplosionType, bool, Tile*)
{
    Scenes::Board* s = scene();
    if (!s) return;
    UpdateGameState(s->Counters().gameState);
    // The stage changes only when the opening ends. A second hit 0.3 seconds after the first still
    // finds ShoesBox1 and restarts the opening, so the box reaches ShoesBox2 once, at about 0.97
    // seconds. Both hits are counted above.
    switch (type)
    {
    case SpecialBlockType::ShoesBox1:
        PlayAnimation(SpecialBlockType::ShoesBox1, [this] { SetType(SpecialBlockType::ShoesBox2); });
        break;
    case SpecialBlockType::ShoesBox2:
        PlayAnimation(SpecialBlockType::ShoesBox2, [this] { SetType(SpecialBlockType::ShoesBox3); });
        break;
    case SpecialBlockType::ShoesBox3:
        // On the last move the out-of-moves dialog waits a moment longer for the shoes.
        if (s->Counters().moves.Left() == 0) s->SetEndDelay(1);
        // Hits during a throw must not start another; the flag blocks them.
        if (!IsSpawningShoes)
        {
            s->SpawnMultiShoesAsync(*this);
            IsSpawningShoes = true;
        }
        break;
    default:
        break;
    }
}

void ShoeBoxKind::Placed(Tile& piece, const CandyLevelTile* cell, int, int) const
{
    auto* box = dynamic_cast<SpawnShoeBox*>(&piece);
    if (!box) return;
    // A reused box may still carry the flag from an earlier throw, which would block its next one.
    box->IsSpawningShoes = false;
    // Pieces are built at the first stage for all three kinds, so a box that starts at stage two
    // or three gets it here.
    if (cell && cell->Class() == LevelTileClass::SpecialBlock)
        box->SetType(static_cast<const SpecialBlockTile*>(cell)->type);
}

} // namespace Pombrel::Game::Common
