// Cotton under a cell's piece: one hit takes it, and counts it.
#pragma once

#include "game/match3/blockers/BlockerKind.h"
#include "game/match3/levels/CandyGameState.h"

namespace Pombrel::Game::Common
{

class CottonKind : public BlockerKind
{
public:
    CottonKind() : BlockerKind(ElementType::Cotton) {}

    void Count(CandyGameState& state) const override { state.AddElement(ElementType::Cotton); }
    const char* HitSound(const BlockerHit&) const override { return "Cotton"; }
};

} // namespace Pombrel::Game::Common
