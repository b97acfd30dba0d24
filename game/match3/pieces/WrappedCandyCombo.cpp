// Resolving a wrapped pair: a double blast centred on the second piece, or the one wrapped candy's own blast.
#include "game/match3/pieces/WrappedCandyCombo.h"

#include "game/match3/pieces/Board.h"
#include "game/match3/pieces/BombBoosterExtension.h"

namespace Pombrel::Game::Common
{

void WrappedCandyCombo::Resolve(Scenes::Board& scene, std::vector<engine::Ref<Tile>>& /*tiles*/)
{
    const auto asWrapped = [](Tile* t) { return t && t->Kind() == TileKind::WrappedCandy ? t : nullptr; };
    Tile* a = asWrapped(tileA.Get());
    Tile* b = asWrapped(tileB.Get());
    const bool both = a && b;
    if (b)
        BombBoosterExtension::Explode(b->x, b->y, scene, scene.HasFloor(b), false, both, tileA.Get());
    else if (a)
        BombBoosterExtension::Explode(a->x, a->y, scene, scene.HasFloor(a), false, false, tileB.Get());
    scene.BuzzRootObject(0.2f);
}

} // namespace Pombrel::Game::Common
