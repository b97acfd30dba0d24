// The colour of a bomb with a plain partner, and the clearing of that colour.
#include "game/match3/pieces/ColorBombWithCandyCombo.h"

#include "game/match3/pieces/Board.h"
#include "game/match3/pieces/Candy.h"
#include "game/match3/pieces/ExplosionData.h"

namespace Pombrel::Game::Common
{

// Fixes the combo's colour from the first swapped piece that is a candy, provided it can match in
// a line, or from the board's largest colour group, and then blasts that colour off the board.
void ColorBombWithCandyCombo::UpdateColor(Scenes::Board& scene)
{
    Candy* candy = tileA ? tileA->AsCandy() : nullptr;
    if (!candy && tileB) candy = tileB->AsCandy();
    if (candy && candy->CanHorizontalOrVerticalMatch())
    {
        color = candy->color;
        return;
    }
    int count = 0;
    color = scene.GetMaxNumColor(count);
}

void ColorBombWithCandyCombo::DelayExplode(Scenes::Board& scene)
{
    // The base call lets the combo's flag go first, as gravity waits on that flag and is asked for
    // at the end here.
    ColorBombCombo::DelayExplode(scene);
    ExplosionData data;
    for (const engine::Ref<Tile>& ref : scene.Pieces())
    {
        Candy* candy = ref ? ref->AsCandy() : nullptr;
        if (candy && candy->CanHorizontalOrVerticalMatch() && candy->color == color)
            data.tiles.emplace_back(candy);
    }
    data.explosionType = ExplosionType::Color;
    data.floorAffect = floorEffect;
    scene.ExplodeTiles(data);
    scene.ApplyGravity();
}

} // namespace Pombrel::Game::Common
