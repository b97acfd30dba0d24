// The wrapped-and-striped merge: the wrapped piece leaves, both hide under the merge effect, and after it
// three sweeps each way cross at the centre.
#include "game/match3/pieces/WrappedWithStripedCandyCombo.h"

#include "engine/core/GameObject.h"
#include "engine/time/Routine.h"
#include "game/match3/pieces/Board.h"
#include "game/match3/pieces/StripedCandy.h"
#include "game/match3/pieces/StripedCandyExtension.h"

namespace Pombrel::Game::Common
{

using Scenes::Board;
using Scenes::BoardRef;
using Scenes::Flag;

namespace
{
engine::Routine CrossSweeps(BoardRef sceneRef, unsigned serial, int bx, int by, bool floor)
{
    co_await engine::WaitForSeconds(WrappedWithStripedCandyCombo::MergeSeconds);
    if (!sceneRef || sceneRef->BoardSerial() != serial) co_return;
    Board& scene = *sceneRef;
    scene.MinusFlagCount(Flag::StripedBombExplode);
    for (int dy = -1; dy <= 1; ++dy)
        StripedCandyExtension::ExplodeRow(bx, by + dy, scene, true, floor);
    for (int dx = -1; dx <= 1; ++dx)
        StripedCandyExtension::ExplodeColumn(bx + dx, by, scene, true, floor);
    scene.BuzzRootObject(0.2f);
}
} // namespace

void WrappedWithStripedCandyCombo::Resolve(Board& scene, std::vector<engine::Ref<Tile>>& /*tiles*/)
{
    Tile* a = tileA.Get();
    Tile* b = tileB.Get();
    if (!a || !b) return;
    const int bx = b->x, by = b->y;
    const bool floor = scene.HasFloor(a) || scene.HasFloor(b);
    // The merge shows both pieces side by side, the one with the smaller coordinate first.
    const bool sameRow = a->y == b->y;
    const Tile* first = (sameRow ? a->x <= b->x : a->y <= b->y) ? a : b;
    scene.ShowEffect(sameRow ? Scenes::BoardEffect::MergeAcross : Scenes::BoardEffect::MergeUpDown,
                     first->GetTransform().GetPosition(), b->GetTransform().GetPosition());

    const auto leave = [&scene](Tile* striped, Tile* wrapped)
    {
        static_cast<StripedCandy*>(striped)->exploded = true;
        scene.RemoveFromTiles(wrapped);
        scene.ReturnObject(wrapped);
        striped->GetGameObject().SetActive(false);
    };
    if (a->Kind() == TileKind::StripedCandy)
        leave(a, b);
    else if (b->Kind() == TileKind::StripedCandy)
        leave(b, a);
    scene.AddFlagCount(Flag::StripedBombExplode);
    scene.RunRoutine(CrossSweeps(BoardRef(&scene), scene.BoardSerial(), bx, by, floor));
}

} // namespace Pombrel::Game::Common
