// A pearl in its shell, falling like a candy: three hits open it layer by layer; the last stage also
// counts as the pearl taken out.
#pragma once

#include "game/match3/blockers/BlockerSteps.h"
#include "game/match3/blockers/MovableBlock.h"
#include "game/match3/blockers/PieceKind.h"

namespace Pombrel::Game::Common
{

class Pearl : public MovableBlock
{
public:
    void Init() override
    {
        MovableBlock::Init();
        if (type == MovableBlockType::Pearl3)
            spriteName = "CandyGame/PearlNew3";
        else if (type == MovableBlockType::Pearl2)
            spriteName = "CandyGame/PearlNew2";
        else
            spriteName = "CandyGame/PearlNew";
        RefreshSprite();
    }
    void DestroyBlockInternal(ExplosionType, bool, Tile*) override
    {
        BlockerSteps::StageRule rule;
        rule.sound = "Pearl";
        switch (type)
        {
        case MovableBlockType::Pearl:
            rule = {MovableBlockType::Pearl2, "Pearl2", 2, true, "Pearl"};
            break;
        case MovableBlockType::Pearl2:
            rule = {MovableBlockType::Pearl3, "Pearl", 2, true, "Pearl"};
            break;
        case MovableBlockType::Pearl3:
            break;
        default:
            // There is no piece of any other stage; a hit on one is only heard.
            PlaySound("Pearl");
            return;
        }
        BlockerSteps::TakeStage(*this, rule);
    }
};

class PearlKind : public PieceKind<Pearl>
{
public:
    explicit PearlKind(MovableBlockType stage) : PieceKind(stage), m_stage(stage) {}

protected:
    void Setup(Pearl& piece) const override { piece.type = m_stage; }

private:
    MovableBlockType m_stage;
};

} // namespace Pombrel::Game::Common
