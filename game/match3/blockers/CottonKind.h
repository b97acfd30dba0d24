// Cotton under a cell's piece: one hit takes it, and counts it.
#pragma once

#include "game/match3/blockers/PieceKind.h"
#include "game/match3/model/CandyGameState.h"
#include "game/match3/pieces/Element.h"

namespace Pombrel::Game::Common
{

class CottonKind : public PieceKind<Element>
{
public:
    CottonKind() : PieceKind(ElementType::Cotton) {}

    void Count(CandyGameState& state) const override { state.AddElement(ElementType::Cotton); }
    const char* HitSound(const BlockerHit&) const override { return "Cotton"; }

protected:
    void Setup(Element& piece) const override { piece.currentElementType = ElementType::Cotton; }
    int SortingOrder() const override { return 2; }
};

} // namespace Pombrel::Game::Common
