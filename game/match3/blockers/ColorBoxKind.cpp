// Colour boxes: the colour rule for neighbours' hits, layers down, the last layer.
#include "game/match3/blockers/ColorBoxKind.h"

#include <string>

#include "game/match3/blockers/BlockerSteps.h"
#include "game/match3/blockers/CandyBoard.h"
#include "game/match3/model/CandyLevelTile.h"
#include "game/match3/pieces/Board.h"
#include "game/match3/pieces/Candy.h"

namespace Pombrel::Game::Common
{

namespace
{
// Holds the rules of the layered colour boxes: which hits count, how a layer comes off and what
// happens at the last one. ExtraDestroyLimit filters hits by colour; DestroyBlockInternal then
// asks Lower() whether a thinner box takes over the cell or the box is counted for the goal and
// leaves. The sprite, the effects and the match rule all read candyColor, so it has to be handed
// on to each replacement box. The level supplies it through ColorBoxKind::Placed.
std::string BoxSprite(CandyColor color, const char* layers)
{
    return "CandyGame/" + std::string(EnumName(color)) + "BoxNew" + layers;
}
} // namespace

void ColorBoxBlock::Init()
{
    SpecialBlock::Init();
    ChangeSprite();
}

void ColorBoxBlock::SetBoxColor(CandyColor color)
{
    candyColor = color;
    ChangeSprite();
}

void ColorBoxBlock::ChangeSprite()
{
    spriteName = BoxSprite(candyColor, "");
    RefreshSprite();
}

void ColorBox2Block::ChangeSprite()
{
    spriteName = BoxSprite(candyColor, "2");
    RefreshSprite();
}

void ColorBox3Block::ChangeSprite()
{
    spriteName = BoxSprite(candyColor, "3");
    RefreshSprite();
}

void ColorBoxBlock::ShowFx(engine::Vector3 at) const
{
    ShowBlockerFx("ColorBox" + std::string(EnumName(candyColor)), at);
}

void ColorBoxBlock::ShowFinalFx(engine::Vector3 at) const
{
    ShowBlockerFx("ColorBoxFinal" + std::string(EnumName(candyColor)), at);
}

bool ColorBoxBlock::ExtraDestroyLimit(ExplosionType, bool isNeighbourEffect, Tile* ruinNeighbourTile)
{
    // Only a neighbour's hit with a known source tile is tested for colour; other hits pass. A
    // blue match beside a red box returns false below, while a source tile that is no candy still
    // breaks a layer.
    if (!isNeighbourEffect || !ruinNeighbourTile) return true;
    // A match beside the box counts only in the box's colour.
    if (const Candy* candy = ruinNeighbourTile->AsCandy())
        return candy->color == candyColor && candy->CanHorizontalOrVerticalMatch();
    return true;
}

void ColorBoxBlock::DestroyBlockInternal(ExplosionType, bool, Tile*)
{
    Scenes::Board* s = scene();
    if (!s) return;
    const int index = s->Cells().IndexOf(this);
    if (const std::optional<SpecialBlockType> lower = Lower())
    {
        Tile* next = BlockerSteps::ReplaceOnCell(*this, *lower, index);
        if (auto* box = dynamic_cast<ColorBoxBlock*>(next))
        {
            // The replacement does not know the old box's colour, so it is copied and the sprite
            // chosen again. A blue box of three layers thus becomes a blue one of two.
            box->candyColor = candyColor;
            box->ChangeSprite();
            ShowFx(box->GetTransform().GetPosition());
            BlockerSteps::Swell(*box);
        }
        PlaySound("ColorBoxLayerDown");
        s->ReturnObject(this);
        return;
    }
    UpdateGameState(s->Counters().gameState);
    if (s->Listeners().onGoalsChanged) s->Listeners().onGoalsChanged();
    ShowFinalFx(GetTransform().GetPosition());
    // The cell lets go of the box before the box is returned, so that the board does not keep
    // pointing at a returned piece. A negative index means that the box was on no cell.
    if (index >= 0) s->Cells().tiles[static_cast<std::size_t>(index)].Reset();
    PlaySound("ColorBoxBroken");
    s->FlyToGoal(s->GoalFor(*this), spriteName, GetTransform().GetPosition());
    s->ReturnObject(this);
}

template <typename Box>
void ColorBoxKind<Box>::Placed(Tile& piece, const CandyLevelTile* cell, int, int) const
{
    auto* box = dynamic_cast<ColorBoxBlock*>(&piece);
    if (box && cell && cell->Class() == LevelTileClass::SpecialBlock)
        box->SetBoxColor(static_cast<const SpecialBlockTile*>(cell)->candyColor);
}

// The body of Placed is visible only in this source file, so each box type needs its own
// instantiation here.
template class ColorBoxKind<ColorBoxBlock>;
template class ColorBoxKind<ColorBox2Block>;
template class ColorBoxKind<ColorBox3Block>;

} // namespace Pombrel::Game::Common
