// The colour bomb's conversions: the target candies are counted and replaced one by one by specials of the
// partner's kind, which then go off together (striped, wrapped) or one after another (fly).
#include "game/match3/pieces/ColorBombWithSpecialCombo.h"

#include "game/core/CoroutineHelper.h"
#include "game/match3/pieces/Board.h"
#include "game/match3/pieces/Candy.h"
#include "game/match3/pieces/ExplosionData.h"

namespace Pombrel::Game::Common
{

using Scenes::Board;
using Scenes::BoardRef;

namespace
{
// Turns the candies of the board's commonest colour into specials and sets them off, as a routine
// spread over several frames. DelayExplode starts ResolveAsync, which picks the targets, swaps
// them one at a time through the subclass's CreateReplacement, and hands the collected list to the
// subclass's Blast. After each wait the routine checks that the board still exists and has the
// same serial, and stops if not. The combo's flag is let go only after Blast has finished, so the
// base DelayExplode comes last.
Tile* FirstOfKind(const engine::Ref<Tile>& a, const engine::Ref<Tile>& b, TileKind kind)
{
    if (a && a->Kind() == kind) return a.Get();
    if (b && b->Kind() == kind) return b.Get();
    return nullptr;
}

// One blast of every listed piece together.
void ExplodeAll(Board& scene, std::vector<engine::Ref<Tile>> pieces, bool floorEffect)
{
    ExplosionData data;
    data.tiles = std::move(pieces);
    data.explosionType = ExplosionType::Bomb;
    data.floorAffect = floorEffect;
    scene.ExplodeTiles(data);
}
} // namespace

void ColorBombWithSpecialCombo::UpdateColor(Board& scene)
{
    int count = 0;
    color = scene.GetMaxNumColor(count);
}

// Unlike the plain candy combo, this does not call the base at once: ResolveAsync does so at its
// end. The shared pointer given to the routine keeps the combo, with its colour and pieces, alive
// across the waits.
void ColorBombWithSpecialCombo::DelayExplode(Board& scene)
{
    auto self = std::static_pointer_cast<ColorBombWithSpecialCombo>(shared_from_this());
    Quindle::CoroutineHelper::Instance()->StartRoutine(ResolveAsync(self, BoardRef(&scene)));
}

engine::Routine ColorBombWithSpecialCombo::ResolveAsync(std::shared_ptr<ColorBombWithSpecialCombo> self,
                                                        BoardRef sceneRef)
{
    Board& scene = *sceneRef;
    // The serial is taken before the first wait. A board object that lives on but has been set up
    // anew gives another number, which ends the run.
    const unsigned serial = scene.BoardSerial();
    // Read while both swapped pieces are still in place; the result is used for the replacements
    // here and for the subclass's blast later.
    self->floorEffect = scene.HasFloor(self->tileA.Get()) || scene.HasFloor(self->tileB.Get());
    std::vector<engine::Ref<Tile>> explode;
    if (Tile* partner = self->Partner()) explode.emplace_back(partner);
    std::vector<engine::Ref<Tile>> replace;
    for (const engine::Ref<Tile>& ref : scene.Pieces())
    {
        Candy* candy = ref ? ref->AsCandy() : nullptr;
        // Targets must be able to match in a line and have the chosen colour. Covered ones are not
        // converted: they go straight into the blast list and go off as they are.
        if (!candy || !candy->CanHorizontalOrVerticalMatch() || candy->color != self->color) continue;
        (scene.IsCoveredTile(candy->x, candy->y) ? explode : replace).push_back(ref);
    }
    // The targets were gathered beforehand because this loop changes the board and waits between
    // steps, so walking the live piece list here would be unsound.
    for (const engine::Ref<Tile>& ref : replace)
    {
        Tile* candy = ref.Get();
        // A target may have gone during an earlier wait, so it is looked at again before use.
        if (!candy || !candy->AsCandy()) continue;
        // The cell is copied before the explosion takes the candy away, since the replacement must
        // be made at the same place.
        const int x = candy->x, y = candy->y;
        scene.TargetActionWithoutAnim(candy);
        ExplosionData data;
        data.tiles.emplace_back(candy);
        data.explosionType = ExplosionType::Replace;
        data.floorAffect = self->floorEffect;
        scene.ExplodeTileNonRecursive(data);
        // A subclass may return nothing; the cell then simply adds no piece to the blast.
        if (Tile* special = self->CreateReplacement(scene, x, y)) explode.emplace_back(special);
        // One wait per converted candy: ten targets take 10 * 0.05 = 0.5 seconds, and with the 0.4
        // second pause below the blast starts after about 0.9 seconds.
        co_await engine::WaitForSeconds(ReplaceInterval);
        // This test must stay directly after the wait, because `scene` is a plain reference and
        // may be used again only once the board is known to be the same.
        if (!sceneRef || sceneRef->BoardSerial() != serial) co_return;
    }
    co_await engine::WaitForSeconds(BeforeBlastSeconds);
    if (!sceneRef || sceneRef->BoardSerial() != serial) co_return;
    co_await self->Blast(scene, std::move(explode));
    if (!sceneRef || sceneRef->BoardSerial() != serial) co_return;
    // The qualified name calls the base version directly. A virtual call would land in this
    // class's DelayExplode and start the whole conversion again.
    self->ColorBombCombo::DelayExplode(scene);
}

// --- Striped -------------------------------------------------------------------------------------

Tile* ColorBombWithStripedCandyCombo::Partner() const
{
    return FirstOfKind(tileA, tileB, TileKind::StripedCandy);
}

Tile* ColorBombWithStripedCandyCombo::CreateReplacement(Board& scene, int x, int y)
{
    // The upper bound is exclusive, so the draw is 0 or 1: 1 makes a vertical stripe, 0 a
    // horizontal one.
    return scene.Random().Range(0, 2) == 1 ? scene.CreateVerticalStripedTile(x, y, color, false, false)
                                           : scene.CreateHorizontalStripedTile(x, y, color, false, false);
}

engine::Routine ColorBombWithStripedCandyCombo::Blast(Board& scene, std::vector<engine::Ref<Tile>> explode)
{
    ExplodeAll(scene, std::move(explode), floorEffect);
    // There is nothing to wait for, but this keeps the function a coroutine that the caller can
    // await like the other kinds.
    co_return;
}

// --- Wrapped -------------------------------------------------------------------------------------

Tile* ColorBombWithWrappedCandyCombo::Partner() const
{
    return FirstOfKind(tileA, tileB, TileKind::WrappedCandy);
}

Tile* ColorBombWithWrappedCandyCombo::CreateReplacement(Board& scene, int x, int y)
{
    return scene.CreateWrappedTile(x, y, color, false, false);
}

engine::Routine ColorBombWithWrappedCandyCombo::Blast(Board& scene, std::vector<engine::Ref<Tile>> explode)
{
    ExplodeAll(scene, std::move(explode), floorEffect);
    BoardRef sceneRef(&scene);
    const unsigned serial = scene.BoardSerial();
    // The caller awaits this routine, so the combo's flag stays held through these 0.2 seconds as
    // well.
    co_await engine::WaitForSeconds(0.2);
    if (sceneRef && sceneRef->BoardSerial() == serial) sceneRef->ApplyGravity();
}

// --- Fly -----------------------------------------------------------------------------------------

Tile* ColorBombWithFlyCandyCombo::Partner() const
{
    return FirstOfKind(tileA, tileB, TileKind::FlyCandy);
}

Tile* ColorBombWithFlyCandyCombo::CreateReplacement(Board& scene, int x, int y)
{
    // No colour is passed, unlike for the striped and wrapped replacements.
    return scene.CreateFlyTile(x, y, false, false);
}

engine::Routine ColorBombWithFlyCandyCombo::Blast(Board& scene, std::vector<engine::Ref<Tile>> explode)
{
    // Gravity waits on the combo's flag, so every piece is still on the cell it was given.
    std::vector<engine::Vector2Int> cells;
    // Positions are copied up front, so a piece destroyed by an earlier blast in the loop below
    // still has its cell hit in turn.
    for (const engine::Ref<Tile>& ref : explode)
        if (ref) cells.push_back(ref->pos());
    BoardRef sceneRef(&scene);
    const unsigned serial = scene.BoardSerial();
    for (const engine::Vector2Int& cell : cells)
    {
        ExplosionData data;
        // Each cell is a request of its own with a new id, rather than one shared blast. With 0.1
        // seconds after each, eight cells take about 0.8 seconds.
        data.id = scene.NewExplosionId();
        data.SetTilePos(cell);
        data.explosionType = ExplosionType::Replace;
        data.explosionSelf = true;
        data.floorAffect = floorEffect;
        scene.ExplodeTiles(data);
        co_await engine::WaitForSeconds(0.1);
        if (!sceneRef || sceneRef->BoardSerial() != serial) co_return;
    }
}

} // namespace Pombrel::Game::Common
