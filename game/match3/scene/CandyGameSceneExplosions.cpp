// Explosions on the board: which pieces a request catches (specials catch their areas in a chain), what each
// cell goes through, the cover and element layers, and the delayed detonation of a caught colour bomb.
#include <algorithm>
#include <cstdio>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/scene2d/Camera.h"
#include "engine/tween/TweenShortcuts.h"
#include "game/core/Constant.h"
#include "game/core/EventManager.h"
#include "game/match3/pieces/Candy.h"
#include "game/match3/pieces/CandyColorBomb.h"
#include "game/match3/pieces/ColorBombWithCandyCombo.h"
#include "game/match3/pieces/Element.h"
#include "game/match3/pieces/StripedCandy.h"
#include "game/match3/pieces/StripedCandyExtension.h"
#include "game/match3/scene/CandyGameScene.h"
#include "game/match3/scene/ThreeMatchSoundManager.h"

namespace Pombrel::Game::Scenes
{

using namespace Common;

namespace
{
// Linear search by address. It keeps a piece from being listed twice, which also ends the chain
// when two areas catch each other.
bool Contains(const std::vector<Tile*>& list, const Tile* tile)
{
    return std::find(list.begin(), list.end(), tile) != list.end();
}
} // namespace

// Returns the slot of the piece in the list, or -1 for null or for a piece that is not there.
// Callers turn the slot back into a cell with % and / by the level width, so the lists passed in
// must be laid out like the board.
int CandyGameScene::IndexOf(const std::vector<engine::Ref<Tile>>& list, const Tile* tile) const
{
    if (!tile) return -1;
    // A piece knows its cell; the list is searched only when it is not found there.
    if (level && tile->x >= 0 && tile->y >= 0 && tile->x < level->width)
    {
        // With a width of 9, a piece at x 3, y 2 is looked for in slot 3 + 9 * 2 = 21. The pointer
        // is compared as well, because the piece's coordinates may not match this particular list.
        const std::size_t i = static_cast<std::size_t>(tile->x + level->width * tile->y);
        if (i < list.size() && list[i].Get() == tile) return static_cast<int>(i);
    }
    for (std::size_t i = 0; i < list.size(); ++i)
        if (list[i].Get() == tile) return static_cast<int>(i);
    return -1;
}

// Takes the next serial and prints it in hexadecimal into the last group, so the 26th id ends in
// 00000000001a. The serial is raised before use, so each call gives a new text.
std::string CandyGameScene::NewExplosionId()
{
    // Unique within the run; shaped like the GUID texts the requests carry.
    ++m_explosionSerial;
    // The fixed part is 24 characters and the serial takes at least 12, so an ordinary id needs 37
    // bytes with its terminator.
    char text[40];
    std::snprintf(text, sizeof text, "00000000-0000-4000-8000-%012llx",
                  static_cast<unsigned long long>(m_explosionSerial));
    return text;
}

// Works in two passes: first it gathers every piece the request reaches, then it explodes them one
// by one. The passes must stay apart, because ExplodeSingleTile empties board slots and the
// gathering still needs those slots to find each piece's cell.
void CandyGameScene::ExplodeTiles(const ExplosionData& data)
{
    if (!level) return;
    std::vector<Tile*> exploded;
    const auto take = [&](Tile* p, int cell)
    {
        // A piece on a covered cell is listed by itself and its area is not followed, since the
        // cover will take the hit in ExplodeSingleTile.
        if (IsCoveredTile(cell % level->width, cell / level->width))
        {
            if (!Contains(exploded, p)) exploded.push_back(p);
        }
        else
            FindExplodeTileRecursive(p, exploded);
    };
    for (const engine::Ref<Tile>& ref : data.tiles)
    {
        Tile* p = ref.Get();
        if (!p) continue;
        p->isExplod = false;
        p->isShouldExploded = false;
        int cell = IndexOf(tiles, p);
        // A piece may sit in the cached list instead of on the board. One found in neither list
        // has no cell and is left out of the explosion.
        if (cell < 0) cell = IndexOf(cachedTiles, p);
        if (cell < 0) continue;
        take(p, cell);
    }
    // Positions are resolved to whatever piece stands there now. A piece named both by reference
    // and by position is still listed once.
    if (data.tilesPos)
        for (const engine::Vector2Int& pos : *data.tilesPos)
        {
            Tile* p = GetTile(pos.x, pos.y);
            if (!p) continue;
            p->isExplod = false;
            p->isShouldExploded = false;
            take(p, pos.x + level->width * pos.y);
        }
    for (Tile* p : exploded)
    {
        if (!p) continue;
        SingleExplosionData single;
        single.id = data.id;
        single.tile = p;
        single.tilePos = p->pos();
        single.explosionType = data.explosionType;
        // The floor spreads only if the request asks for it and the piece itself allows it, so one
        // request can carry the floor from some of its pieces and not from others.
        single.floorAffect = data.floorAffect && CouldExtendFloor(p);
        single.checkColorBombExplode = true;
        single.showParticle = data.showParticle;
        ExplodeSingleTile(single);
    }
    if (!data.sound.empty()) ThreeMatchSoundManager::PlaySound(data.sound);
}

// Walks the chain depth first, adding pieces to the shared list as it goes. CanExplodeTile filters
// the pieces caught by an area, but not the piece the walk starts from.
void CandyGameScene::FindExplodeTileRecursive(Tile* tile, std::vector<Tile*>& exploded)
{
    if (!tile) return;
    const std::vector<engine::Ref<Tile>> blast = tile->Explode();
    if (!Contains(exploded, tile)) exploded.push_back(tile);
    for (const engine::Ref<Tile>& ref : blast)
    {
        Tile* t = ref.Get();
        if (!t || !CanExplodeTile(t) || Contains(exploded, t)) continue;
        // Listed before the walk goes into it. If piece A catches B and B's area holds A, A is
        // already in the list when B is followed, so the recursion ends there.
        exploded.push_back(t);
        int cell = IndexOf(tiles, t);
        if (cell < 0) cell = IndexOf(cachedTiles, t);
        // A caught piece on a covered cell explodes, but its own area is not followed.
        if (cell >= 0 && !IsCoveredTile(cell % level->width, cell / level->width))
            FindExplodeTileRecursive(t, exploded);
    }
}

// Explodes just the destructable pieces in the request, without following their areas. Positions
// and sound in the request are not read here, and a colour bomb is removed without its delayed
// detonation.
void CandyGameScene::ExplodeTileNonRecursive(const ExplosionData& data)
{
    for (const engine::Ref<Tile>& ref : data.tiles)
    {
        Tile* p = ref.Get();
        if (!p || !p->destructable) continue;
        SingleExplosionData single;
        single.id = data.id;
        single.tile = p;
        single.tilePos = p->pos();
        single.explosionType = data.explosionType;
        single.floorAffect = data.floorAffect;
        single.checkColorBombExplode = false;
        ExplodeSingleTile(single);
    }
}

// Takes one piece through its explosion. On an open cell the piece is reported, the layers of the
// cell are hit, and the piece goes to its pool and leaves its slot. On a covered cell the cover is
// hit and the piece stays where it is.
void CandyGameScene::ExplodeSingleTile(const SingleExplosionData& data)
{
    Tile* tile = data.tile.Get();
    if (!tile)
    {
        engine::Log::Warning("ExplodeSingleTile, data.tile = null");
        return;
    }
    const int i1 = IndexOf(tiles, tile);
    // The board list wins; the cached list is searched only when the piece is not on the board. At
    // most one of i1 and i2 is therefore not negative, and it tells which list to clear at the
    // end.
    const int i2 = i1 >= 0 ? -1 : IndexOf(cachedTiles, tile);
    const int cell = i1 >= 0 ? i1 : i2;
    if (cell < 0) return;
    const int width = level->width;
    const int x = cell % width;
    const int y = cell / width;
    const CandyLevelTile* record = level->Cell(cell);

    // A colour bomb caught by another explosion detonates later, in its own routine, so that the
    // rest of this explosion and the fall after it can finish first. Callers that handle the bomb
    // themselves pass checkColorBombExplode as false.
    if (data.checkColorBombExplode && record && record->coverType == CoverType::None &&
        tile->Kind() == TileKind::ColorBomb)
        StartRoutine(DelayExplodeColorBomb(engine::Ref<Tile>(tile)));

    // Pieces under a curtain ignore explosions.
    if (IsTileCoverCurtain(cell)) return;

    // A replacement takes the piece off the board without reporting it or touching the cover and
    // element layers.
    const bool replace = data.explosionType == ExplosionType::Replace;
    if (!IsCoveredTile(x, y))
    {
        if (!replace)
        {
            // Listeners and the game state get the piece before TargetAction hands it back to its
            // pool.
            if (onTileExploded) onTileExploded(*tile);
            tile->UpdateGameState(gameState);
            DestroyCovers(x, y);
            DestroyElements(x, y);
        }
        TargetAction(tile, replace);
        if (i1 >= 0)
        {
            if (tile->Kind() == TileKind::StripedCandy)
            {
                if (static_cast<StripedCandy*>(tile)->direction == StripeDirection::Vertical)
                    StripedCandyExtension::ExplodeColumn(x, y, *this, false, data.floorAffect);
                else
                    StripedCandyExtension::ExplodeRow(x, y, *this, false, data.floorAffect);
            }
            // An empty slot is what the fall looks for: pieces above can move into it, or a
            // generator can fill it.
            tiles[static_cast<std::size_t>(i1)].Reset();
        }
        if (i2 >= 0) cachedTiles[static_cast<std::size_t>(i2)].Reset();
        return;
    }
    // The cover takes the hit; the piece stays.
    if (!replace) DestroyCovers(x, y);
}

engine::Routine CandyGameScene::DelayExplodeColorBomb(engine::Ref<Tile> tile)
{
    const auto* bomb = tile && tile->Kind() == TileKind::ColorBomb
                           ? static_cast<const CandyColorBomb*>(tile.Get())
                           : nullptr;
    if (!bomb || bomb->isExploded) co_await engine::NextFrame();
    // DropTile stays set from the start of the fall until the watch in UpdateTileMove closes it,
    // and a pending drop means another fall follows. Detonating in between would pick targets from
    // a board still in motion.
    co_await engine::WaitWhile([this] { return GetFlag(Flag::DropTile) || GetFlag(Flag::PendingDropTile); });
    ExplodeColorBomb(tile.Get());
}

// Checks the bomb again, since the delayed routine may get here after the bomb has exploded or
// gone. Returns false in those cases and for any other kind of piece.
bool CandyGameScene::ExplodeColorBomb(Tile* tile)
{
    if (!tile || tile->Kind() != TileKind::ColorBomb || static_cast<CandyColorBomb*>(tile)->isExploded)
        return false;
    auto combo = std::make_shared<ColorBombWithCandyCombo>();
    // Only the first piece of the combo is set: the bomb goes off without a swap partner.
    combo->tileA = tile;
    combo->Resolve(*this, tiles);
    return true;
}

void CandyGameScene::BuzzRootObject(float duration)
{
    engine::Camera* camera = mainCamera ? mainCamera.Get() : engine::Camera::Main();
    if (!camera) return;
    engine::Transform& t = camera->GetTransform();
    // Ends a shake still running, so that two shakes do not move the camera at once.
    engine::DOKill(t);
    const float z = t.GetPosition().z;
    engine::Ref<engine::Transform> ref(&t);
    engine::DOShakePosition(t, duration, engine::Vector3{0.1f, 0.1f, 0}, 20, 30, false, true)
        .OnComplete(
            [ref, z]
            {
                // Puts the camera back at x 0, y 0 with its earlier depth, which assumes that this
                // is its resting place. The reference is tested because the camera may be gone
                // when the shake ends.
                if (ref) ref->SetPosition({0, 0, z});
            });
}

bool CandyGameScene::HasFloor(const Tile* tile) const
{
    if (!tile) return false;
    const CandyLevelTile* cell = GetCandyLevelTile(tile->x, tile->y);
    return cell && cell->elementType == ElementType::Floor;
}

bool CandyGameScene::CouldExtendFloor(const Tile* tile) const
{
    // With no piece to object, the floor may spread.
    if (!tile) return true;
    if (tile->IsSpecialBlock()) return false;
    return !IsCoveredTile(tile->x, tile->y);
}

bool CandyGameScene::IsEmptyBlock(const CandyLevelTile* levelTile)
{
    // The class is tested before the cast, since only a special block record has the type read
    // here.
    return levelTile && levelTile->Class() == LevelTileClass::SpecialBlock &&
           static_cast<const SpecialBlockTile*>(levelTile)->type == SpecialBlockType::UnbreakableHole;
}

void CandyGameScene::TargetAction(Tile* tile, bool /*onlyDestroySelf*/)
{
    // The goal panel's flights come with the level screens; until then every piece goes straight
    // back to its pool, already counted by the explosion.
    ReturnObject(tile);
}

// --- Cell layers ---------------------------------------------------------------------------------

void CandyGameScene::DestroyCovers(int x, int y)
{
    CandyLevelTile* cell = GetCandyLevelTile(x, y);
    // A cover already broken keeps its type until the fall ends. Without this test a second hit in
    // the same move would count it again.
    if (!cell || cell->coverBreaking) return;
    const std::size_t i = static_cast<std::size_t>(x + level->width * y);
    switch (cell->coverType)
    {
    // A double vine loses one layer and stays closed, because coverBreaking is not set. Each layer
    // adds one Vine to the game state, so clearing a double vine counts two.
    case CoverType::Vine2:
        if (i < vines.size()) ReturnObject(vines[i].Get());
        cell->coverType = CoverType::Vine;
        if (Tile* vine = Spawn(tilePool ? tilePool->GetCoverPool(CoverType::Vine) : nullptr, "cover"))
        {
            vine->x = x;
            vine->y = y;
            vine->GetTransform().SetPosition(tilePositions[i]);
            vines[i] = vine;
        }
        gameState.AddCover(CoverType::Vine);
        ThreeMatchSoundManager::PlaySound("Vine");
        break;
    case CoverType::Vine:
        if (i < vines.size())
        {
            ReturnObject(vines[i].Get());
            vines[i].Reset();
        }
        // The type stays Vine for now. The fall already treats a breaking vine as open, and
        // OnTileDataGravityEnd sets the type to None once the pieces have landed.
        cell->coverBreaking = true;
        gameState.AddCover(CoverType::Vine);
        ThreeMatchSoundManager::PlaySound("Vine");
        break;
    case CoverType::Monster:
        if (i < monsters.size())
        {
            ReturnObject(monsters[i].Get());
            monsters[i].Reset();
        }
        cell->coverBreaking = true;
        gameState.AddCover(CoverType::Monster);
        break;
    case CoverType::None:
        // An explosion on an open cell also breaks monsters on the four cells beside it. One at
        // (3, 2) tries (2, 2), (3, 1), (3, 3) and (4, 2), passing over monsters already breaking.
        for (const auto& [dx, dy] : {std::pair{-1, 0}, std::pair{0, -1}, std::pair{0, 1}, std::pair{1, 0}})
        {
            CandyLevelTile* n = GetCandyLevelTile(x + dx, y + dy);
            if (!n || n->coverType != CoverType::Monster || n->coverBreaking) continue;
            const std::size_t ni = static_cast<std::size_t>(x + dx + level->width * (y + dy));
            if (ni < monsters.size())
            {
                ReturnObject(monsters[ni].Get());
                monsters[ni].Reset();
            }
            n->coverBreaking = true;
            gameState.AddCover(CoverType::Monster);
            ThreeMatchSoundManager::PlaySound("Monster");
            SetFlag(Flag::MonsterHasExploded, true);
        }
        break;
    }
}

// Takes one layer off the element of the cell, swaps the piece that shows it where there is one,
// and counts the layer for the goals.
void CandyGameScene::DestroyElements(int x, int y)
{
    CandyLevelTile* cell = GetCandyLevelTile(x, y);
    if (!cell) return;
    const std::size_t i = static_cast<std::size_t>(x + level->width * y);
    // Kept because the switch changes the cell, while the goal callback below must know whether
    // there was an element to hit.
    const ElementType before = cell->elementType;
    const auto place = [&](ElementType type) -> Tile*
    {
        Tile* element = Spawn(tilePool ? tilePool->GetElementPool(type) : nullptr, "element");
        // When no piece can be spawned the slot ends up empty, but the level data still steps down
        // a layer, so the rules do not depend on the visuals.
        if (!element) return nullptr;
        element->x = x;
        element->y = y;
        if (i < tilePositions.size()) element->GetTransform().SetPosition(tilePositions[i]);
        return element;
    };
    const auto iceEnding = [&]
    {
        gameState.AddElement(ElementType::Ice);
        ThreeMatchSoundManager::PlaySound("Ice");
    };
    switch (before)
    {
    // Each hit on ice also counts plain Ice through iceEnding. A cell that starts as Ice3 and is
    // cleared in three hits adds Ice3 once, Ice2 twice and Ice three times.
    case ElementType::Ice3:
        ReturnObject(ices3[i].Get());
        ices3[i].Reset();
        ices2[i] = place(ElementType::Ice2);
        cell->elementType = ElementType::Ice2;
        gameState.AddElement(ElementType::Ice3);
        gameState.AddElement(ElementType::Ice2);
        iceEnding();
        break;
    case ElementType::Ice2:
        ReturnObject(ices2[i].Get());
        ices2[i].Reset();
        ices[i] = place(ElementType::Ice);
        cell->elementType = ElementType::Ice;
        gameState.AddElement(ElementType::Ice2);
        iceEnding();
        break;
    case ElementType::Ice:
        ReturnObject(ices[i].Get());
        ices[i].Reset();
        cell->elementType = ElementType::None;
        iceEnding();
        break;
    // The upper lawn layer adds nothing to the game state; a lawn cell is counted once, when its
    // last layer goes.
    case ElementType::Lawn2:
        cell->elementType = ElementType::Lawn;
        ThreeMatchSoundManager::PlaySound("LawnBroken");
        break;
    case ElementType::Lawn:
        cell->elementType = ElementType::None;
        gameState.AddElement(ElementType::Lawn);
        ThreeMatchSoundManager::PlaySound("LawnBroken");
        break;
    case ElementType::Cotton:
        cell->elementType = ElementType::None;
        gameState.AddElement(ElementType::Cotton);
        ThreeMatchSoundManager::PlaySound("Cotton");
        break;
    case ElementType::None:
    case ElementType::Floor:
        break;
    }
    if (before != ElementType::None && onGoalsChanged) onGoalsChanged();
    // Sent for cells without an element too, so listeners hear of each open cell hit, except in
    // test mode.
    if (!TestMode)
        Quindle::EventManager::Instance().NotifyEvent(Quindle::Constant::Event::ExplosionSingleTile,
                                                      {engine::Vector2Int{x, y}});
}

} // namespace Pombrel::Game::Scenes
