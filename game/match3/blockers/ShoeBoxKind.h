// The shoe box: never broken. Each hit plays its stage's opening and moves it on; a hit on the third stage
// has the board throw shoes out of it onto candies, after which it closes again at the first stage.
#pragma once

#include <cstdint>
#include <functional>

#include "game/match3/blockers/PieceKind.h"
#include "game/match3/blockers/SpecialBlock.h"

namespace Pombrel::Game::Common
{

class SpawnShoeBox : public SpecialBlock
{
public:
    void Init() override;
    void DestroyBlockInternal(ExplosionType explosionType, bool isNeighbourEffect,
                              Tile* ruinNeighbourTile) override;

    // The stage, and its picture.
    void SetType(SpecialBlockType stage);
    // Plays a stage's opening; `completion` runs when it ends, unless a newer one cuts it short.
    void PlayAnimation(SpecialBlockType stage, std::function<void()> completion);
    void StopPreviousRoutine() { ++m_animation; }

    static constexpr float StageSeconds = 0.67f;

private:
    std::uint32_t m_animation = 0;
};

class ShoeBoxKind : public PieceKind<SpawnShoeBox>
{
public:
    explicit ShoeBoxKind(SpecialBlockType stage) : PieceKind(stage), m_stage(stage) {}
    // The three stages share one pool: only the first builds pieces.
    bool BuildsPiece() const override { return m_stage == SpecialBlockType::ShoesBox1; }
    // The level's cell gives the box its stage.
    void Placed(Tile& piece, const CandyLevelTile* cell, int, int) const override;

protected:
    void Setup(SpawnShoeBox& piece) const override { piece.type = m_stage; }

private:
    SpecialBlockType m_stage;
};

} // namespace Pombrel::Game::Common
