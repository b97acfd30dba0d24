// The colour-bomb run: set-up and marking in the first frame, the clearing after the lightning.
#include "game/match3/pieces/ColorBombCombo.h"

#include "engine/core/GameObject.h"
#include "engine/scene2d/SpriteRenderer.h"
#include "game/core/CoroutineHelper.h"
#include "game/match3/pieces/Board.h"
#include "game/match3/pieces/Candy.h"
#include "game/match3/pieces/CandyColorBomb.h"
#include "game/match3/sound/ThreeMatchSoundManager.h"

namespace Pombrel::Game::Common
{

using Scenes::Board;
using Scenes::BoardRef;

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

void ColorBombCombo::Resolve(Board& scene, std::vector<engine::Ref<Tile>>& /*tiles*/)
{
    scene.SetFlag(RunningFlag(), true);
    Quindle::CoroutineHelper::Instance()->StartRoutine(
        ResolveInternal(shared_from_this(), BoardRef(&scene), scene.BoardSerial()));
}

engine::Routine ColorBombCombo::ResolveInternal(std::shared_ptr<ColorBombCombo> self, BoardRef sceneRef,
                                                unsigned boardSerial)
{
    Board& scene = *sceneRef;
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
    const bool onBoard = cell >= 0 && scene.GetTileAt(cell) == bomb;
    bomb->isExploded = true;
    if (onBoard)
    {
        bomb->lockExplosion = true;
        bomb->lockGravity = true;
    }
    self->floorEffect = scene.HasFloor(bomb) || scene.HasFloor(partner);
    self->colorBombPos = bomb->GetTransform().GetPosition();
    if (onBoard) RaiseSprites(*bomb, 2000);
    scene.ShowEffect(Scenes::BoardEffect::ColorBombGlow, self->colorBombPos);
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
    if (onBoard && scene.GetTileAt(cell) == bomb)
    {
        RaiseSprites(*bomb, -2000);
        bomb->isExploded = false;
        scene.ReturnObject(bomb);
        scene.RemoveFromTiles(bomb);
    }
    else if (bombRef && !onBoard && bomb->generateByBooster)
    {
        // The booster's hidden bomb was never on the board; it goes back to its pool here.
        bomb->isExploded = false;
        scene.ReturnObject(bomb);
    }
    self->DelayExplode(scene);
}

void ColorBombCombo::DelayLighting(Board& scene)
{
    Quindle::CoroutineHelper::Instance()->StartRoutine(FlyEffect(shared_from_this(), BoardRef(&scene)));
}

void ColorBombCombo::DelayExplode(Board& scene)
{
    scene.SetFlag(RunningFlag(), false);
}

engine::Routine ColorBombCombo::FlyEffect(std::shared_ptr<ColorBombCombo> self, BoardRef sceneRef)
{
    const unsigned serial = sceneRef ? sceneRef->BoardSerial() : 0;
    const engine::Vector3 from = self->colorBombPos;
    for (const engine::Ref<Tile>& ref : ListRandom(sceneRef->Pieces(), sceneRef->Random()))
    {
        if (!sceneRef || sceneRef->BoardSerial() != serial) co_return;
        Candy* candy = ref ? ref->AsCandy() : nullptr;
        if (!candy || !candy->CanHorizontalOrVerticalMatch() || candy->color != self->color) continue;
        if (candy->isExplod || candy->isShouldExploded) continue;
        candy->isExplod = true;
        // Only a candy that is seen is struck; the others are marked and go with the rest.
        if (!candy->GetGameObject().ActiveInHierarchy()) continue;
        const engine::Vector3 dst = candy->GetTransform().GetPosition();
        const engine::Vector3 control = CalcControlPos(dst, from, 2.5f);
        if (sceneRef->Listeners().onLightning)
            sceneRef->Listeners().onLightning(GetBeizerList(from, control, dst, 60));
        Scenes::ThreeMatchSoundManager::PlaySound("caihonglianjie");
        co_await engine::WaitForSeconds(0.01);
    }
    co_await engine::WaitForSeconds(0.01);
}

engine::Vector3 ColorBombCombo::CalcControlPos(engine::Vector3 startPos, engine::Vector3 endPos, float offset)
{
    const engine::Vector3 d = endPos - startPos;
    const engine::Vector3 up{0, 1, 0};
    const engine::Vector3 n = engine::Vector3::Cross(d, engine::Vector3::Cross(up, d)).Normalized();
    return (startPos + endPos) * 0.5f + n * offset;
}

engine::Vector3 ColorBombCombo::CalculateCubicBezierPoint(float t, engine::Vector3 p0, engine::Vector3 p1,
                                                          engine::Vector3 p2)
{
    const float u = 1 - t;
    return p0 * (u * u) + p1 * (2 * u * t) + p2 * (t * t);
}

std::vector<engine::Vector3> ColorBombCombo::GetBeizerList(engine::Vector3 startPoint,
                                                           engine::Vector3 controlPoint,
                                                           engine::Vector3 endPoint, int segmentNum)
{
    std::vector<engine::Vector3> points{startPoint};
    if (segmentNum <= 0) return points;
    points.reserve(static_cast<std::size_t>(segmentNum) + 1);
    for (int i = 1; i <= segmentNum; ++i)
        points.push_back(CalculateCubicBezierPoint(static_cast<float>(i) / static_cast<float>(segmentNum),
                                                   startPoint, controlPoint, endPoint));
    return points;
}

} // namespace Pombrel::Game::Common
