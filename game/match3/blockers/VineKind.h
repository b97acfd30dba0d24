// Vines over a cell's piece, in two strengths: they hold the piece where it is (nothing falls out or in)
// until the last strength has broken and the fall after it has ended. Every hit counts one vine.
#pragma once

#include "game/match3/blockers/Cover.h"
#include "game/match3/blockers/PieceKind.h"
#include "game/match3/model/CandyGameState.h"

namespace Pombrel::Game::Common
{

class VineKind : public PieceKind<Cover>
{
public:
    explicit VineKind(CoverType stage)
        : PieceKind(stage, Rules{.holdsPiece = true, .breaksAfterFall = true}), m_stage(stage)
    {
    }

    std::optional<BlockerType> AfterHit() const override
    {
        if (m_stage == CoverType::Vine2) return CoverType::Vine;
        return std::nullopt;
    }
    void Count(CandyGameState& state) const override { state.AddCover(CoverType::Vine); }
    const char* HitSound(const BlockerHit&) const override { return "Vine"; }

protected:
    void Setup(Cover& piece) const override { piece.currentCoverType = m_stage; }
    // Over the candy it holds.
    int SortingOrder() const override { return 14; }

private:
    CoverType m_stage;
};

} // namespace Pombrel::Game::Common
