// Snow in three layers: each hit takes the next-thinner snow into the cell (counting the stage that was
// hit and every weaker one it stood for) until the last layer leaves.
#pragma once

#include <string>

#include "game/match3/blockers/BlockerSteps.h"
#include "game/match3/blockers/PieceKind.h"
#include "game/match3/blockers/SpecialBlock.h"

namespace Pombrel::Game::Common
{

class Snow : public SpecialBlock
{
public:
    void Init() override
    {
        SpecialBlock::Init();
        if (type == SpecialBlockType::Snow3)
            spriteName = "CandyGame/SnowNew3";
        else if (type == SpecialBlockType::Snow2)
            spriteName = "CandyGame/SnowNew2";
        else
            spriteName = "CandyGame/SnowNew";
        RefreshSprite();
    }
    void DestroyBlockInternal(ExplosionType, bool, Tile*) override
    {
        BlockerSteps::StageRule rule;
        rule.effect = EnumName(type).data();
        rule.sound = "Snow";
        if (type == SpecialBlockType::Snow3) rule.next = SpecialBlockType::Snow2;
        if (type == SpecialBlockType::Snow2) rule.next = SpecialBlockType::Snow;
        BlockerSteps::TakeStage(*this, rule);
    }
};

class SnowKind : public PieceKind<Snow>
{
public:
    explicit SnowKind(SpecialBlockType stage) : PieceKind(stage), m_stage(stage) {}

protected:
    void Setup(Snow& piece) const override { piece.type = m_stage; }

private:
    SpecialBlockType m_stage;
};

} // namespace Pombrel::Game::Common
