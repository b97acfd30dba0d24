// A vase that falls like a candy: the first hit cracks it (the cracked vase wobbles into its place), the
// second breaks it.
#pragma once

#include "game/match3/blockers/BlockerSteps.h"
#include "game/match3/blockers/MovableBlock.h"
#include "game/match3/blockers/PieceKind.h"

namespace Pombrel::Game::Common
{

class Vase : public MovableBlock
{
public:
    void Init() override
    {
        MovableBlock::Init();
        spriteName = type == MovableBlockType::Vase2 ? "CandyGame/VaseNew2" : "CandyGame/VaseNew";
        RefreshSprite();
    }
    void DestroyBlockInternal(ExplosionType, bool, Tile*) override
    {
        BlockerSteps::StageRule rule;
        rule.sound = "Vase";
        if (type == MovableBlockType::Vase)
        {
            rule.next = MovableBlockType::Vase2;
            rule.animation = 1;
        }
        BlockerSteps::TakeStage(*this, rule);
    }
};

class VaseKind : public PieceKind<Vase>
{
public:
    explicit VaseKind(MovableBlockType stage) : PieceKind(stage), m_stage(stage) {}

protected:
    void Setup(Vase& piece) const override { piece.type = m_stage; }

private:
    MovableBlockType m_stage;
};

} // namespace Pombrel::Game::Common
