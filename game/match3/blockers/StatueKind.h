// Statues in three layers: like snow, each hit leaves the next-weaker statue, quietly.
#pragma once

#include "game/match3/blockers/BlockerSteps.h"
#include "game/match3/blockers/PieceKind.h"
#include "game/match3/blockers/SpecialBlock.h"

namespace Pombrel::Game::Common
{

// Keeps the three statue stages in one class, told apart by type: StatueKind writes the stage into
// the piece, Init picks the sprite from it, and a hit builds a stage rule from the same field for
// BlockerSteps. The weakest statue leaves the rule's next unset, as there is no weaker one to put
// in its place.
class Statue : public SpecialBlock
{
public:
    void Init() override
    {
        SpecialBlock::Init();
        if (type == SpecialBlockType::Statue3)
            spriteName = "CandyGame/StatueNew3";
        else if (type == SpecialBlockType::Statue2)
            spriteName = "CandyGame/StatueNew2";
        else
            spriteName = "CandyGame/StatueNew";
        RefreshSprite();
    }
    void DestroyBlockInternal(ExplosionType, bool, Tile*) override
    {
        BlockerSteps::StageRule rule;
        rule.effect = EnumName(type).data();
        // Both tests read type, which does not change between them, so a Statue3 gets Statue2 as
        // its next and cannot drop two stages here.
        if (type == SpecialBlockType::Statue3) rule.next = SpecialBlockType::Statue2;
        if (type == SpecialBlockType::Statue2) rule.next = SpecialBlockType::Statue;
        BlockerSteps::TakeStage(*this, rule);
    }
};

class StatueKind : public PieceKind<Statue>
{
public:
    explicit StatueKind(SpecialBlockType stage) : PieceKind(stage), m_stage(stage) {}

protected:
    void Setup(Statue& piece) const override { piece.type = m_stage; }

private:
    SpecialBlockType m_stage;
};

} // namespace Pombrel::Game::Common
