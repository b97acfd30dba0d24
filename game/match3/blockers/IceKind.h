// Ice under a cell's piece, in three strengths: a hit takes one away and counts every strength it breaks
// through, so a hit on the strongest ice counts all three.
#pragma once

#include "game/match3/blockers/BlockerKind.h"
#include "game/match3/model/CandyGameState.h"

namespace Pombrel::Game::Common
{

class IceKind : public BlockerKind
{
public:
    explicit IceKind(ElementType stage) : BlockerKind(stage), m_stage(stage) {}

    std::optional<BlockerType> AfterHit() const override
    {
        if (m_stage == ElementType::Ice3) return ElementType::Ice2;
        if (m_stage == ElementType::Ice2) return ElementType::Ice;
        return std::nullopt;
    }
    void Count(CandyGameState& state) const override
    {
        if (m_stage == ElementType::Ice3) state.AddElement(ElementType::Ice3);
        if (m_stage == ElementType::Ice3 || m_stage == ElementType::Ice2) state.AddElement(ElementType::Ice2);
        state.AddElement(ElementType::Ice);
    }
    const char* HitSound(const BlockerHit&) const override { return "Ice"; }

private:
    ElementType m_stage;
};

} // namespace Pombrel::Game::Common
