// Vines over a cell's piece, in two strengths: they hold the piece where it is (nothing falls out or in)
// until the last strength has broken and the fall after it has ended. Every hit counts one vine.
#pragma once

#include "game/match3/blockers/BlockerKind.h"
#include "game/match3/levels/CandyGameState.h"

namespace Pombrel::Game::Common
{

class VineKind : public BlockerKind
{
public:
    explicit VineKind(CoverType stage)
        : BlockerKind(stage, Rules{.holdsPiece = true, .breaksAfterFall = true}), m_stage(stage)
    {
    }

    std::optional<BlockerType> AfterHit() const override
    {
        if (m_stage == CoverType::Vine2) return CoverType::Vine;
        return std::nullopt;
    }
    void Count(CandyGameState& state) const override { state.AddCover(CoverType::Vine); }
    const char* HitSound(const BlockerHit&) const override { return "Vine"; }

private:
    CoverType m_stage;
};

} // namespace Pombrel::Game::Common
