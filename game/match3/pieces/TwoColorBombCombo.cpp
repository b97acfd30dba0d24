// The double colour bomb: the bombs meet and fly to the origin, the charge plays behind the mask, and the
// waves clear the board while input stays held.
#include "game/match3/pieces/TwoColorBombCombo.h"

#include "engine/core/GameObject.h"
#include "engine/scene2d/SpriteRenderer.h"
#include "engine/tween/TweenShortcuts.h"
#include "game/core/CoroutineHelper.h"
#include "game/match3/pieces/Board.h"
#include "game/match3/pieces/CandyColorBomb.h"
#include "game/match3/pieces/ExplosionData.h"
#include "game/match3/sound/ThreeMatchSoundManager.h"

namespace Pombrel::Game::Common
{

using Scenes::Board;
using Scenes::BoardRef;
using Scenes::Flag;

namespace
{
// Callers must pair each raise with an equal lowering, since the offset is added to whatever order
// a renderer has. A pooled bomb left at +2000 would climb further with each use.
void RaiseSprites(Tile* bomb, int by)
{
    if (!bomb) return;
    for (engine::SpriteRenderer* r :
         bomb->GetGameObject().GetComponentsInChildren<engine::SpriteRenderer>(true))
        r->sortingOrder += by;
}

CandyColorBomb* AsBomb(Tile* t)
{
    return t && t->Kind() == TileKind::ColorBomb ? static_cast<CandyColorBomb*>(t) : nullptr;
}
} // namespace

// The square is half-open, from cx - wave up to but not including cx + wave, so its sides are even
// and it leans towards the lower coordinates. Around (4, 4), wave 1 gives x and y from 3 to 4,
// which is 4 cells; wave 2 gives 16 - 4 = 12 new ones, and wave 0 gives none. Cells are not
// clipped to the board.
std::vector<engine::Vector2Int> TwoColorBombCombo::WaveCells(int cx, int cy, int wave)
{
    std::vector<engine::Vector2Int> cells;
    const int inner = wave - 1;
    for (int x = cx - wave; x < cx + wave; ++x)
        for (int y = cy - wave; y < cy + wave; ++y)
        {
            const bool seen =
                inner > 0 && x >= cx - inner && x < cx + inner && y >= cy - inner && y < cy + inner;
            if (!seen) cells.push_back({x, y});
        }
    return cells;
}

void TwoColorBombCombo::Resolve(Board& scene, std::vector<engine::Ref<Tile>>& /*tiles*/)
{
    scene.SetFlag(RunningFlag(), true);
    // The waves run on the scene, and the bombs hold input until the waves and their fall are over.
    scene.AddFlagCount(Flag::StripedBombExplode);
    // This routine runs on the helper and not on the board, so it can outlive the board and has to
    // check for that after each wait. The shared pointer keeps the combo alive until the routine
    // ends.
    Quindle::CoroutineHelper::Instance()->StartRoutine(
        ResolveInternal(std::static_pointer_cast<TwoColorBombCombo>(shared_from_this()), BoardRef(&scene)));
}

engine::Routine TwoColorBombCombo::ResolveInternal(std::shared_ptr<TwoColorBombCombo> self, BoardRef sceneRef)
{
    Board& scene = *sceneRef;
    // The reference only tells whether the scene still exists; the serial also catches a scene
    // that has moved on to another board during a wait.
    const unsigned serial = scene.BoardSerial();
    engine::Ref<Tile> a = self->tileA;
    engine::Ref<Tile> b = self->tileB;
    for (Tile* t : {a.Get(), b.Get()})
        if (CandyColorBomb* bomb = AsBomb(t))
        {
            // Marked and locked before the first wait, so the board already sees this state while
            // the bombs are in flight.
            bomb->isExploded = true;
            bomb->lockExplosion = true;
            bomb->lockGravity = true;
        }
    self->floorEffect = scene.HasFloor(a.Get()) || scene.HasFloor(b.Get());
    const engine::Vector3 pa = a ? a->GetTransform().GetPosition() : engine::Vector3{};
    // A missing second bomb takes the first one's position, which makes the midpoint that same
    // position and not a point halfway to the origin.
    const engine::Vector3 pb = b ? b->GetTransform().GetPosition() : pa;
    self->colorBombPos = (pa + pb) * 0.5f;
    RaiseSprites(a.Get(), 2000);
    RaiseSprites(b.Get(), 2000);
    scene.BuzzRootObject(0.2f);

    const engine::Vector3 mid{self->colorBombPos.x, self->colorBombPos.y, 0};
    const auto moveBoth = [&](engine::Vector3 to)
    {
        if (a) engine::DOMove(a->GetTransform(), to, 0.4f);
        if (b) engine::DOMove(b->GetTransform(), to, 0.4f);
    };
    moveBoth(mid);
    co_await engine::WaitForSeconds(0.4);
    if (!sceneRef || sceneRef->BoardSerial() != serial) co_return;
    moveBoth(engine::Vector3{});
    co_await engine::WaitForSeconds(0.4);
    if (!sceneRef || sceneRef->BoardSerial() != serial) co_return;

    scene.ShowEffect(Scenes::BoardEffect::TwoColorBombCharge, engine::Vector3{});
    Scenes::ThreeMatchSoundManager::PlaySound("shuangqiuxuli");
    // This starts about 0.8 s in, after the two flights of 0.4 s. `DelayNext` waits another 1.1 s,
    // so the waves begin at about 1.9 s, while this routine goes on by itself.
    scene.RunRoutine(DelayNext(self, sceneRef));
    if (a) a->GetGameObject().SetActive(false);
    if (b) b->GetGameObject().SetActive(false);

    // The 0.8 s already spent flying is taken off, which puts this sound and shake at about 2.2 s
    // from the start.
    co_await engine::WaitForSeconds(2.2 - 0.8);
    if (!sceneRef || sceneRef->BoardSerial() != serial) co_return;
    Scenes::ThreeMatchSoundManager::PlaySound("ColorBomb");
    scene.BuzzRootObject(0.2f);
    co_await engine::NextFrame();
    if (!sceneRef || sceneRef->BoardSerial() != serial) co_return;
    for (Tile* t : {a.Get(), b.Get()})
    {
        CandyColorBomb* bomb = AsBomb(t);
        if (!bomb) continue;
        // The hidden bombs go back to the pool only now. Their drawing order, exploded mark and
        // scale are restored first, so that the next user does not inherit them.
        RaiseSprites(bomb, -2000);
        bomb->isExploded = false;
        bomb->GetTransform().SetLocalScale(engine::Vector3::one());
        scene.ReturnObject(bomb);
        scene.RemoveFromTiles(bomb);
    }
}

engine::Routine TwoColorBombCombo::DelayNext(std::shared_ptr<TwoColorBombCombo> self, BoardRef sceneRef)
{
    co_await engine::WaitForSeconds(1.1);
    if (!sceneRef) co_return;
    // The lightning comes before the explosions, and both are virtual steps that this combo
    // overrides.
    self->DelayLighting(*sceneRef);
    self->DelayExplode(*sceneRef);
}

void TwoColorBombCombo::DelayLighting(Board& scene)
{
    Scenes::ThreeMatchSoundManager::PlaySound("shuangcaihongqiu");
    scene.ShowEffect(Scenes::BoardEffect::TwoColorBombLightning, engine::Vector3{});
}

void TwoColorBombCombo::DelayExplode(Board& scene)
{
    ColorBombCombo::DelayExplode(scene);
    scene.RunRoutine(ExplodeBoom(BoardRef(&scene), floorEffect));
}

engine::Routine TwoColorBombCombo::ExplodeBoom(BoardRef sceneRef, bool floorEffect)
{
    const engine::Vector2Int centre = sceneRef->ZeroPoint();
    for (int wave = 0; wave < Waves; ++wave)
    {
        // The board is fetched anew for each wave, because it may have gone during the wait before
        // it.
        Board& scene = *sceneRef;
        ExplosionData data;
        data.id = scene.NewExplosionId();
        data.tilesPos =
            std::make_shared<std::vector<engine::Vector2Int>>(WaveCells(centre.x, centre.y, wave));
        data.explosionType = ExplosionType::Color;
        data.floorAffect = floorEffect;
        // Wave 0 has no cells, so it shows no effect and only takes up one interval; the first
        // pieces are hit 0.15 s after this routine starts. The effect's z carries the wave number,
        // not a depth.
        if (!data.tilesPos->empty())
        {
            const engine::Vector2 at = scene.CellWorldPosition(centre.x, centre.y);
            scene.ShowEffect(Scenes::BoardEffect::ColorWave, {at.x, at.y, static_cast<float>(wave)});
        }
        scene.ExplodeTiles(data);
        co_await engine::WaitForSeconds(ExplodeInterval);
        if (!sceneRef) co_return;
    }
    // Pairs with the count added in `Resolve`. It is reached after all 8 intervals, about 1.2 s,
    // and gravity is applied only once the last wave has been sent.
    sceneRef->MinusFlagCount(Flag::StripedBombExplode);
    sceneRef->ApplyGravity();
}

} // namespace Pombrel::Game::Common
