// The colour-bomb run: set-up and marking in the first frame, the clearing after the lightning.
#include "game/match3/pieces/ColorBombCombo.h"

#include "engine/core/GameObject.h"
#include "engine/scene2d/SpriteRenderer.h"
#include "game/core/CoroutineHelper.h"
#include "game/match3/pieces/Candy.h"
#include "game/match3/pieces/CandyColorBomb.h"
#include "game/match3/scene/CandyGameScene.h"
#include "game/match3/scene/ThreeMatchSoundManager.h"

namespace Pombrel::Game::Common
{

using Scenes::CandyGameScene;

namespace
{
// Lifts the bomb's sprites over the board while it works, and lowers them again.
void RaiseSprites(Tile& bomb, int by)
{
    for (engine::SpriteRenderer* r :
         bomb.GetGameObject().GetComponentsInChildren<engine::SpriteRenderer>(true))
        r->sortingOrder += by;
}
} // namespace

void ColorBombCombo::Resolve(CandyGameScene& scene, std::vector<engine::Ref<Tile>>& /*tiles*/)
{
    scene.SetFlag(RunningFlag(), true);
    Quindle::CoroutineHelper::Instance()->StartRoutine(
        ResolveInternal(shared_from_this(), engine::Ref<CandyGameScene>(&scene), scene.BoardSerial()));
}

engine::Routine ColorBombCombo::ResolveInternal(std::shared_ptr<ColorBombCombo> self,
                                                engine::Ref<CandyGameScene> sceneRef, unsigned boardSerial)
{
    CandyGameScene& scene = *sceneRef;
    Tile* a = self->tileA.Get();
    Tile* b = self->tileB.Get();
    const bool aIsBomb = a && a->Kind() == TileKind::ColorBomb;
    engine::Ref<Tile> bombRef(aIsBomb ? a : b);
    Tile* partner = aIsBomb ? b : a;
    auto* bomb = bombRef && bombRef->Kind() == TileKind::ColorBomb
                     ? static_cast<CandyColorBomb*>(bombRef.Get())
                     : nullptr;
    if (!bomb)
    {
        // A pair without a bomb has nothing to set off; the flag must not stay held.
        self->DelayExplode(scene);
        co_return;
    }
    // A bomb caught in an explosion has already left the board for its pool; only a bomb still on
    // its cell is held there and taken away at the end (its pool may hand the object out again).
    const int cell = scene.GetTileIndex(bomb->x, bomb->y);
    const bool onBoard = cell >= 0 && scene.board.GetTileAt(cell) == bomb;
    bomb->isExploded = true;
    if (onBoard)
    {
        bomb->lockExplosion = true;
        bomb->lockGravity = true;
    }
    self->floorEffect = scene.HasFloor(bomb) || scene.HasFloor(partner);
    self->colorBombPos = bomb->GetTransform().GetPosition();
    if (onBoard) RaiseSprites(*bomb, 2000);
    scene.BuzzRootObject(0.2f);
    const TileKind partnerKind = partner ? partner->Kind() : TileKind::Other;
    const bool partnerPlain = !(partnerKind == TileKind::FlyCandy || partnerKind == TileKind::StripedCandy ||
                                partnerKind == TileKind::WrappedCandy);
    self->UpdateColor(scene);
    self->DelayLighting(scene);
    Scenes::ThreeMatchSoundManager::PlaySound("rainbowzhuan");
    self->DelayLighting(scene);

    co_await engine::WaitForSeconds(LightningSeconds);
    // The board was rebuilt meanwhile (a restart): none of these pieces is on it any more.
    if (!sceneRef || sceneRef->BoardSerial() != boardSerial) co_return;

    // The bomb leaves the board before its targets explode, so that the fall those explosions
    // start fills its cell too.
    if (partnerPlain) Scenes::ThreeMatchSoundManager::PlaySound("rainbowzha");
    if (onBoard && scene.board.GetTileAt(cell) == bomb)
    {
        RaiseSprites(*bomb, -2000);
        bomb->isExploded = false;
        scene.ReturnObject(bomb);
        scene.RemoveFromTiles(bomb);
    }
    self->DelayExplode(scene);
}

void ColorBombCombo::DelayLighting(CandyGameScene& scene)
{
    FlyEffect(scene);
}

void ColorBombCombo::DelayExplode(CandyGameScene& scene)
{
    scene.SetFlag(RunningFlag(), false);
}

void ColorBombCombo::FlyEffect(CandyGameScene& scene)
{
    for (const engine::Ref<Tile>& ref : ListRandom(scene.board.tiles))
    {
        Candy* candy = ref ? ref->AsCandy() : nullptr;
        if (!candy || !candy->CanHorizontalOrVerticalMatch() || candy->color != color) continue;
        if (candy->isExplod || candy->isShouldExploded) continue;
        candy->isExplod = true;
        // The candies carry no animator, so no lightning flies and no run waits between targets.
        if (scene.listeners.onColorBombTarget) scene.listeners.onColorBombTarget(*candy, colorBombPos);
    }
}

} // namespace Pombrel::Game::Common
