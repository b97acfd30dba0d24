// Lawn under a cell's piece, in two strengths: the first hit thins it and counts nothing, only the last
// layer counts.
#pragma once

#include "game/match3/blockers/BlockerKind.h"
#include "game/match3/levels/CandyGameState.h"

namespace Pombrel::Game::Common
{

class LawnKind : public BlockerKind
{
public:
    explicit LawnKind(ElementType stage) : BlockerKind(stage), m_stage(stage) {}

    std::optional<BlockerType> AfterHit() const override
    {
        if (m_stage == ElementType::Lawn2) return ElementType::Lawn;
        return std::nullopt;
    }
    void Count(CandyGameState& state) const override
    {
        if (m_stage == ElementType::Lawn) state.AddElement(ElementType::Lawn);
    }
    const char* HitSound(const BlockerHit&) const override { return "LawnBroken"; }

private:
    ElementType m_stage;
};

} // namespace Pombrel::Game::Common
