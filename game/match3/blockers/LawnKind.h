// Lawn under a cell's piece, in two strengths: the first hit thins it and counts nothing, only the last
// layer counts.
#pragma once

#include "game/match3/blockers/PieceKind.h"
#include "game/match3/model/CandyGameState.h"
#include "game/match3/pieces/Element.h"

namespace Pombrel::Game::Common
{

class LawnKind : public PieceKind<Element>
{
public:
    explicit LawnKind(ElementType stage) : PieceKind(stage), m_stage(stage) {}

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

protected:
    void Setup(Element& piece) const override { piece.currentElementType = m_stage; }
    // Under the candies.
    int SortingOrder() const override { return 2; }

private:
    ElementType m_stage;
};

} // namespace Pombrel::Game::Common
