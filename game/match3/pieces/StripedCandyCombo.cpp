// Resolving a striped pair: a row and a column through the second piece, or the one stripe's own line.
#include "game/match3/pieces/StripedCandyCombo.h"

#include "game/match3/pieces/Board.h"
#include "game/match3/pieces/StripedCandy.h"
#include "game/match3/pieces/StripedCandyExtension.h"

namespace Pombrel::Game::Common
{

void StripedCandyCombo::Resolve(Scenes::Board& scene, std::vector<engine::Ref<Tile>>& /*tiles*/)
{
    const auto asStriped = [](Tile* t) -> StripedCandy*
    { return t && t->Kind() == TileKind::StripedCandy ? static_cast<StripedCandy*>(t) : nullptr; };
    StripedCandy* a = asStriped(tileA.Get());
    StripedCandy* b = asStriped(tileB.Get());
    if (a && b)
    {
        // The first candy's own sweep is spent here, so a later launch centred on it returns at
        // once unless repeats are allowed.
        a->exploded = true;
        const bool floor = scene.HasFloor(b);
        // The cell is read once, before either sweep starts, so both cross at the same place
        // whatever the first one does to the piece. Both calls allow repeats: the column launch
        // marks this candy as exploded, and the row launch would otherwise stop at that mark.
        const int x = b->x, y = b->y;
        StripedCandyExtension::ExplodeColumn(x, y, scene, true, floor);
        StripedCandyExtension::ExplodeRow(x, y, scene, true, floor);
    }
    else if (StripedCandy* one = b ? b : a)
    {
        if (one->direction == StripeDirection::Vertical)
            StripedCandyExtension::ExplodeColumn(one->x, one->y, scene, false, false);
        else
            StripedCandyExtension::ExplodeRow(one->x, one->y, scene, false, false);
    }
    scene.BuzzRootObject(0.2f);
}

} // namespace Pombrel::Game::Common
