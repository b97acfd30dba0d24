// The fly candy combos: the burst at the start, the flyers with their payloads and choosers, and what each
// landing sets off.
#include "game/match3/pieces/FlyCandyCombo.h"

#include <memory>

#include "engine/core/Transform.h"
#include "game/match3/pieces/Board.h"
#include "game/match3/pieces/BombBoosterExtension.h"
#include "game/match3/pieces/ExplosionData.h"
#include "game/match3/pieces/StripedCandy.h"
#include "game/match3/pieces/StripedCandyExtension.h"
#include "game/match3/sound/ThreeMatchSoundManager.h"

namespace Pombrel::Game::Common
{

using Scenes::Board;
using Scenes::BoardRef;
using Scenes::FlyMovement;
using MovementType = FlyMovement::MovementType;

namespace
{
// Resolves swaps that involve a fly candy, in two phases. First Resolve reads what it needs from
// the swapped pieces, returns them to the pool and blasts the cells around them. Then it asks the
// board for a target and sends a flyer, whose landing callback sets off the second blast in a
// later frame. Callbacks hold a BoardRef and copied values, because the board may be gone by then.
// A negative target means that no cell was found, and with no flyer sent Resolve asks for gravity
// itself.
bool IsFly(const engine::Ref<Tile>& t)
{
    return t && t->Kind() == TileKind::FlyCandy;
}

// Appends to the list, so cells of several pieces can be gathered for one burst. A piece at (3,4)
// adds (4,4), (2,4), (3,5) and (3,3), then (3,4) itself if the centre is wanted.
void AddNeighbours(std::vector<engine::Vector2Int>& cells, const Tile& t, bool withCentre)
{
    for (const engine::Vector2Int d : {engine::Vector2Int{1, 0}, {-1, 0}, {0, 1}, {0, -1}})
        cells.push_back({t.x + d.x, t.y + d.y});
    if (withCentre) cells.push_back({t.x, t.y});
}

// Back to its pool and off the board.
void Leave(Board& scene, Tile* t)
{
    if (!t) return;
    scene.ReturnObject(t);
    scene.RemoveFromTiles(t);
}

// Takes the cells by value and moves them into the shared list of the request, so a caller that is
// done with its list can move it in.
void Burst(Board& scene, std::vector<engine::Vector2Int> cells, bool floorEffect)
{
    ExplosionData data;
    data.id = scene.NewExplosionId();
    data.tilesPos = std::make_shared<std::vector<engine::Vector2Int>>(std::move(cells));
    data.explosionType = ExplosionType::Bomb;
    data.floorAffect = floorEffect;
    scene.ExplodeTiles(data);
}

void ShowBurst(Board& scene, engine::Vector3 at)
{
    scene.ShowEffect(Scenes::BoardEffect::FlyCross, at);
    Scenes::ThreeMatchSoundManager::PlaySound("CandyWrap");
    scene.BuzzRootObject(0.2f);
}

bool FloorAt(const Board& scene, engine::Vector2Int cell)
{
    // A cell may have no level record; it then counts as having no floor.
    const CandyLevelTile* record = scene.GetCandyLevelTile(cell.x, cell.y);
    return record && record->elementType == ElementType::Floor;
}

FlyMovement::FindBestPos LoneChooser(Board& scene)
{
    // The chooser can be called during the flight, after this function has returned, so it holds a
    // BoardRef and answers (-1,-1), the same as no target, once the board is gone.
    BoardRef ref(&scene);
    return [ref]() -> engine::Vector2Int {
        return ref ? ref->FindBestFlyingDst() : engine::Vector2Int{-1, -1};
    };
}

// One flyer of a lone fly candy: one cell on landing, then the fall (for the last flyer in the air
// when `lastOnly`). False when no cell wants it.
bool SendLone(Board& scene, engine::Vector3 from, bool floorEffect, bool lastOnly, bool landSound)
{
    const engine::Vector2Int dst = scene.FindBestFlyingDst();
    // Nothing has been sent or changed at this point, so the caller is free to let the board fall
    // instead.
    if (dst.x < 0 || dst.y < 0) return false;
    BoardRef sceneRef(&scene);
    scene.SendFlyer(from, dst, MovementType::SingleFly, LoneChooser(scene),
                    [sceneRef, floorEffect, lastOnly, landSound](engine::Vector2Int cell, engine::Vector3 at)
                    {
                        if (!sceneRef) return;
                        if (landSound) Scenes::ThreeMatchSoundManager::PlaySound("feijizhuang");
                        ExplosionData data;
                        data.id = sceneRef->NewExplosionId();
                        data.SetTilePos(cell);
                        data.explosionType = ExplosionType::Bomb;
                        data.floorAffect = floorEffect;
                        sceneRef->ExplodeTiles(data);
                        sceneRef->ShowEffect(Scenes::BoardEffect::FlyLanding, at);
                        // With `lastOnly` unset every landing starts the fall. With it set, a
                        // landing while the FlyCandyFlying flag is still held leaves the fall to a
                        // later one, so the pieces do not move under flyers still in the air.
                        if (!lastOnly || !sceneRef->GetFlag(Scenes::Flag::FlyCandyFlying))
                            sceneRef->ApplyGravity();
                    });
    return true;
}
} // namespace

void FlyCandyCombo::Resolve(Board& scene, std::vector<engine::Ref<Tile>>& /*tiles*/)
{
    // The second piece wins when both are fly candies. If neither is, the first piece serves as
    // the starting point, and only its position and lock are used.
    Tile* origin = IsFly(tileB) ? tileB.Get() : tileA.Get();
    if (!origin)
    {
        scene.ApplyGravity();
        return;
    }
    // Locked before the burst below, whose cells include the candy's own.
    origin->lockExplosion = true;
    // Position and floor are read before Leave, which gives the pieces back to the pool.
    const engine::Vector3 from = origin->GetTransform().GetPosition();
    const bool floorEffect = scene.HasFloor(tileA.Get()) || scene.HasFloor(tileB.Get());
    std::vector<engine::Vector2Int> cross;
    if (IsFly(tileB))
    {
        AddNeighbours(cross, *tileB, true);
        Leave(scene, tileB.Get());
    }
    if (IsFly(tileA))
    {
        // A fly candy marked as a replacement goes without its cross. The mark is cleared before
        // the piece returns to the pool, so that it is not carried into its next use.
        if (!tileA->isReplace) AddNeighbours(cross, *tileA, true);
        tileA->isReplace = false;
        Leave(scene, tileA.Get());
    }
    // The list is empty when the only fly candy was a replacement. The blast is then skipped, but
    // the effect and the flyer still follow.
    if (!cross.empty()) Burst(scene, std::move(cross), floorEffect);
    ShowBurst(scene, from);
    // A single flyer: each landing starts the fall and plays the landing sound. With no target
    // there will be no landing, so the fall is started here.
    if (!SendLone(scene, from, floorEffect, false, true)) scene.ApplyGravity();
}

namespace
{
// The striped and wrapped payloads share the start: the payload leaves the board, the fly candy bursts
// its cross (always on the second piece's cell) and goes.
struct Carrier
{
    // After Lift both pointers refer to pieces already given back to the pool. The callers use
    // `fly` only to tell whether the lift took place, and neither should be read as a live piece.
    Tile* fly = nullptr;
    Tile* other = nullptr;
    engine::Vector3 from;
    bool floorEffect = false;
};

Carrier Lift(Board& scene, const engine::Ref<Tile>& tileA, const engine::Ref<Tile>& tileB)
{
    Carrier c;
    // The second piece is tried first; `other` is then whichever of the two is left.
    c.fly = IsFly(tileB) ? tileB.Get() : IsFly(tileA) ? tileA.Get() : nullptr;
    c.other = c.fly == tileB.Get() ? tileA.Get() : tileB.Get();
    // An early return comes before any change to the board.
    if (!c.fly || !tileB) return c;
    c.fly->lockExplosion = true;
    c.from = tileB->GetTransform().GetPosition();
    c.floorEffect = scene.HasFloor(tileA.Get()) || scene.HasFloor(tileB.Get());
    std::vector<engine::Vector2Int> cross;
    // The cross is centred on the second piece even when the fly candy is the first. With the fly
    // candy at (3,4) and its partner at (4,4), the cells are (5,4), (3,4), (4,5), (4,3) and (4,4).
    AddNeighbours(cross, *tileB, true);
    // Both pieces leave before the burst, after their position and floor have been read, so the
    // blast works on cells and does not find them on the board.
    Leave(scene, c.other);
    Leave(scene, c.fly);
    Burst(scene, std::move(cross), c.floorEffect);
    ShowBurst(scene, c.from);
    return c;
}
} // namespace

void FlyCandyWithStripedCandyCombo::Resolve(Board& scene, std::vector<engine::Ref<Tile>>& /*tiles*/)
{
    // The stripe direction must be read before Lift returns the piece to the pool. A partner that
    // is not striped counts as horizontal.
    const Tile* striped = IsFly(tileB) ? tileA.Get() : tileB.Get();
    const bool vertical = striped && striped->Kind() == TileKind::StripedCandy &&
                          static_cast<const StripedCandy*>(striped)->direction == StripeDirection::Vertical;
    const Carrier c = Lift(scene, tileA, tileB);
    if (!c.fly)
    {
        scene.ApplyGravity();
        return;
    }
    // One chooser serves both the first target and any later choice in flight, so both follow the
    // same direction and floor setting. It captures values only, as `c` is gone when the callback
    // runs.
    const auto choose = [vertical, floor = c.floorEffect](Board& s)
    {
        return vertical ? s.FindBestFlyingDstForVerticalStriped(floor)
                        : s.FindBestFlyingDstForHorizontalStriped(floor);
    };
    const engine::Vector2Int dst = choose(scene);
    if (dst.x < 0 || dst.y < 0)
    {
        scene.ApplyGravity();
        return;
    }
    BoardRef sceneRef(&scene);
    scene.SendFlyer(
        c.from, dst, MovementType::WithHorizontalStriped,
        [sceneRef, choose]() -> engine::Vector2Int {
            return sceneRef ? choose(*sceneRef) : engine::Vector2Int{-1, -1};
        },
        [sceneRef, vertical, floor = c.floorEffect, dst](engine::Vector2Int cell, engine::Vector3 at)
        {
            if (!sceneRef) return;
            // The floor effect carries on if either swapped piece stood on floor or the cell first
            // aimed at has one.
            const bool floorEffect = floor || FloorAt(*sceneRef, dst);
            if (vertical)
                StripedCandyExtension::ExplodeColumn(cell.x, cell.y, *sceneRef, false, floorEffect);
            else
                StripedCandyExtension::ExplodeRow(cell.x, cell.y, *sceneRef, false, floorEffect);
            sceneRef->BuzzRootObject(0.2f);
            sceneRef->ShowEffect(Scenes::BoardEffect::FlyLanding, at);
        });
}

void FlyCandyWithWrappedCandyCombo::Resolve(Board& scene, std::vector<engine::Ref<Tile>>& /*tiles*/)
{
    const Carrier c = Lift(scene, tileA, tileB);
    if (!c.fly)
    {
        scene.ApplyGravity();
        return;
    }
    // The floor setting found at the start is passed to the search, here and in the chooser below,
    // so both judge cells alike.
    const engine::Vector2Int dst = scene.FindBestFlyingDstForWrapped(c.floorEffect);
    if (dst.x < 0 || dst.y < 0)
    {
        scene.ApplyGravity();
        return;
    }
    BoardRef sceneRef(&scene);
    const bool floor = c.floorEffect;
    scene.SendFlyer(
        c.from, dst, MovementType::WithWrapped,
        [sceneRef, floor]() -> engine::Vector2Int {
            return sceneRef ? sceneRef->FindBestFlyingDstForWrapped(floor) : engine::Vector2Int{-1, -1};
        },
        [sceneRef, floor, dst](engine::Vector2Int cell, engine::Vector3 /*at*/)
        {
            if (!sceneRef) return;
            const bool floorEffect = floor || FloorAt(*sceneRef, dst);
            BombBoosterExtension::Explode(cell.x, cell.y, *sceneRef, floorEffect, true, false, nullptr);
            sceneRef->BuzzRootObject(0.2f);
            // The blast on landing clears cells in a later frame, so the fall is started here and
            // not in Resolve.
            sceneRef->ApplyGravity();
        });
}

void DoubleFlyCandyCombo::Resolve(Board& scene, std::vector<engine::Ref<Tile>>& /*tiles*/)
{
    Tile* a = tileA.Get();
    Tile* b = tileB.Get();
    if (a) a->lockExplosion = true;
    if (b) b->lockExplosion = true;
    const engine::Vector3 pa = a ? a->GetTransform().GetPosition() : engine::Vector3{};
    // A missing second piece takes the first one's position, so its effect and flyer start from
    // the same place.
    const engine::Vector3 pb = b ? b->GetTransform().GetPosition() : pa;
    const bool floorEffect = scene.HasFloor(a) || scene.HasFloor(b);
    std::vector<engine::Vector2Int> cells;
    for (Tile* t : {a, b})
        if (t)
        {
            // Centres are left out, but neighbouring pieces cover each other's: (3,4) adds (4,4)
            // and (4,4) adds (3,4), giving eight different cells in all.
            AddNeighbours(cells, *t, false);
            Leave(scene, t);
        }
    Burst(scene, std::move(cells), floorEffect);
    scene.ShowEffect(Scenes::BoardEffect::FlyCross, pa);
    scene.ShowEffect(Scenes::BoardEffect::FlyCross, pb);
    Scenes::ThreeMatchSoundManager::PlaySound("CandyWrap");
    scene.BuzzRootObject(0.2f);
    bool sent = false;
    // Three flyers: one from each piece and one from the midpoint, so starts at x = 2 and x = 4
    // put the third at x = 3. SendLone stands left of the `||` so that it runs for each start; the
    // other way round, the first success would stop the rest from being sent.
    for (const engine::Vector3 from : {pa, pb, (pa + pb) * 0.5f})
        sent = SendLone(scene, from, floorEffect, true, false) || sent;
    // With no target at all, the burst alone still has to fall and settle the turn.
    if (!sent) scene.ApplyGravity();
}

} // namespace Pombrel::Game::Common
