// Matching on the board: whether a cell makes a line, resolving every match with the specials it earns,
// cascades, and the per-move colour change of changeable candies.
#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/tween/TweenShortcuts.h"
#include "engine/tween/Tweens.h"
#include "game/match3/pieces/Candy.h"
#include "game/match3/pieces/CandyColorBomb.h"
#include "game/match3/pieces/FlyCandy.h"
#include "game/match3/pieces/ObjectPool.h"
#include "game/match3/pieces/StripedCandy.h"
#include "game/match3/pieces/WrappedCandy.h"
#include "game/match3/scene/CandyGameScene.h"
#include "game/match3/scene/ThreeMatchSoundManager.h"

namespace Pombrel::Game::Scenes
{

using namespace Common;

namespace
{
// Finds lines of one colour on the board, turns them into explosions and specials, and sets off
// the fall that follows. HasMatch and its helpers only read the board and answer for one cell,
// while HandleMatches takes the whole list from DetectAllMatches and changes the board. Inside
// HandleMatches the order is fixed: specials are parked in cachedTiles, the matched cells explode,
// and only then do the specials move into tiles. TileSpawnAnimation runs beside this, and its end
// lowers the flag count raised for it. ChangeChangeableCandy swaps colours and feeds the result
// through HandleMatches as a cascade.
std::string CellName(int x, int y)
{
    return std::to_string(x) + "_" + std::to_string(y);
}
} // namespace

// --- Lines through a cell ------------------------------------------------------------------------

bool CandyGameScene::HasMatch(int x, int y, std::vector<engine::Ref<Tile>>& found,
                              SwapPriority& priority) const
{
    // A horizontal line wins: the vertical one is tried only when there is none, and its call
    // clears found and priority first, so the two results never mix.
    if (HasHorizontalMatch(x, y, found, priority)) return true;
    return HasVerticalMatch(x, y, found, priority);
}

bool CandyGameScene::HasHorizontalMatch(int x, int y, std::vector<engine::Ref<Tile>>& found,
                                        SwapPriority& priority) const
{
    return HasLineMatch(x, y, false, found, priority);
}

bool CandyGameScene::HasVerticalMatch(int x, int y, std::vector<engine::Ref<Tile>>& found,
                                      SwapPriority& priority) const
{
    return HasLineMatch(x, y, true, found, priority);
}

// Walks from the cell both ways along the line and, at each candy of the run, also looks along the
// crossing line. The cell itself counts in the run but is not put in found. Trust found and
// priority only on a true return: a run of two returns false yet leaves its neighbour in found.
bool CandyGameScene::HasLineMatch(int x, int y, bool vertical, std::vector<engine::Ref<Tile>>& found,
                                  SwapPriority& priority) const
{
    priority = SwapPriority::NormalSwap;
    found.clear();
    if (!level || !CanMatchTile(x, y)) return false;
    const Candy* candy = GetCandy(x, y);
    if (!candy) return false;
    const CandyColor color = candy->color;
    // Positions along the line (m) and across it (k); a vertical line is the horizontal one transposed.
    const int lineLength = vertical ? level->height : level->width;
    const int crossLength = vertical ? level->width : level->height;
    const int m0 = vertical ? y : x;
    const int k0 = vertical ? x : y;
    // Swaps the arguments back for a vertical line, so the loops below can work in m and k and
    // never need to know the direction.
    const auto same = [&](int m, int k) { return vertical ? GetSameColorCandy(k, m, color) : GetSameColorCandy(m, k, color); };

    // The crossing line through (m, k0): its candies on the far side, then on the near side, until the
    // first that is not one.
    std::vector<Tile*> additional;
    // Returns the longest crossing line so far and adds candies to found only when this one
    // reaches three. With one candy on each side the length is 1 + 2 = 3 and both are added; with
    // a single neighbour nothing is added and cross comes back unchanged.
    const auto crossing = [&](int m, int cross)
    {
        additional.clear();
        for (int k = k0 + 1; k < crossLength; ++k)
        {
            Candy* t = same(m, k);
            if (!t) break;
            additional.push_back(t);
        }
        for (int k = k0 - 1; k >= 0; --k)
        {
            Candy* t = same(m, k);
            if (!t) break;
            additional.push_back(t);
        }
        const int len = 1 + static_cast<int>(additional.size());
        if (len < 3) return cross;
        for (Tile* t : additional)
            found.emplace_back(t);
        return std::max(cross, len);
    };

    int run = 1;
    int cross = 1;
    // The crossing check comes before the step, so the starting cell gets its check here. The
    // second loop begins at m0 + 1 for that reason; starting at m0 would add the same crossing
    // candies twice.
    for (int m = m0;; --m)
    {
        cross = crossing(m, cross);
        // The bound is tested before the lookup, so same is never asked for position -1.
        Candy* next = m - 1 >= 0 ? same(m - 1, k0) : nullptr;
        if (!next) break;
        found.emplace_back(next);
        ++run;
    }
    for (int m = m0 + 1; m < lineLength; ++m)
    {
        Candy* next = same(m, k0);
        if (!next) break;
        found.emplace_back(next);
        cross = crossing(m, cross);
        ++run;
    }
    // The order ranks the outcomes: five in a row beats a crossing, and a crossing beats four in a
    // row. A run of 4 with a crossing of 3 is therefore WillMergeTOrL, and a run of 3 without a
    // crossing stays NormalSwap.
    if (run >= 5)
        priority = SwapPriority::WillMerge5;
    else if (cross >= 3)
        priority = SwapPriority::WillMergeTOrL;
    else if (run >= 4)
        priority = SwapPriority::WillMerge4;
    return run >= 3;
}

// --- Resolving the matches -----------------------------------------------------------------------

bool CandyGameScene::HandleMatches(bool isPlayerMatch, bool fromUpdate, bool hasGravity)
{
    // No matching runs while ExplodeColorBombWithCandy is set; the caller gets false, the same
    // answer as for a board without matches.
    if (!level || GetFlag(Flag::ExplodeColorBombWithCandy)) return false;
    std::vector<Match> matches = DetectAllMatches();
    // A match that touches a falling piece is found again once the piece has landed.
    matches.erase(std::remove_if(matches.begin(), matches.end(),
                                 [this](const Match& m)
                                 {
                                     return std::any_of(m.tiles.begin(), m.tiles.end(),
                                                        [this](const engine::Ref<Tile>& t)
                                                        {
                                                            // A piece without a path counts as resting. One
                                                            // unfinished path drops the whole match, not just
                                                            // that piece.
                                                            const TilePath* p = FindTilePath(t.Get());
                                                            return p && !p->isFinish;
                                                        });
                                 }),
                  matches.end());

    if (matches.empty())
    {
        // Only the call from the update may end a chain: it lowers MatchCandy and pays out the
        // compliment. Other callers that find nothing leave both as they are.
        if (fromUpdate)
        {
            SetFlag(Flag::MatchCandy, false);
            if (consecutiveCascades >= 3)
            {
                // Cascade counts 3 to 8 become compliment indices 0 to 5, and longer chains stay
                // at 5. The count is reset even when no listener is set.
                if (onCompliment) onCompliment(std::min(consecutiveCascades, 8) - 3);
                consecutiveCascades = 0;
            }
        }
        return false;
    }
    SetFlag(Flag::MatchCandy, true);

    const int width = level->width;
    // First pass: choose a cell and colour for each match and create its special. Nothing explodes
    // yet, because the positions, colours and paths of the matched tiles are still read here.
    for (Match& match : matches)
    {
        match.willCreateBomb = false;
        std::vector<Tile*> candidates;
        for (const engine::Ref<Tile>& ref : match.tiles)
        {
            Tile* t = ref.Get();
            if (!t || !CheckBoardX(t->x) || !CheckBoardY(t->y) || IsCoveredTile(t->x, t->y)) continue;
            // A cell that already holds a parked special from an earlier match in this pass is no
            // candidate, so two crossing matches do not draw the same cell.
            if (GetCachedTile(t->x, t->y)) continue;
            candidates.push_back(t);
        }
        // The result is used as an index, so this relies on Range leaving out its upper bound. The
        // draw happens for a player's match too, where it decides only the fallback colour.
        Tile* drawn =
            candidates.empty()
                ? nullptr
                : candidates[static_cast<std::size_t>(random.Range(0, static_cast<int>(candidates.size())))];
        // Blue stands in when nothing was drawn or the drawn tile is not a candy. Colour bombs and
        // fly candies ignore the colour.
        CandyColor color = CandyColor::Blue;
        if (drawn)
            if (const Candy* c = drawn->AsCandy()) color = c->color;

        int sx = -1, sy = -1;
        // A player's special stands at the recorded cell of the swapped piece that belongs to the
        // match, with the first selected piece taking precedence. If the match contains neither,
        // sx stays -1 and no special is made.
        if (isPlayerMatch)
        {
            if (lastSelectedTile && match.Contains(lastSelectedTile.Get()))
            {
                sx = lastSelectedTileX;
                sy = lastSelectedTileY;
                color = lastSelectedCandyColor;
            }
            else if (lastOtherSelectedTile && match.Contains(lastOtherSelectedTile.Get()))
            {
                sx = lastOtherSelectedTileX;
                sy = lastOtherSelectedTileY;
                color = lastOtherSelectedCandyColor;
            }
        }
        else if (drawn)
        {
            // A cascade's special stands where its last piece came to rest.
            const Tile* last = nullptr;
            std::int64_t lastTime = 0;
            // Paths found here are finished, since matches with unfinished ones were removed
            // above. The latest stamp wins and a tie keeps the earlier tile in the list: stamps
            // 100, 250, 250 pick the second. Without any path the drawn tile gives the cell.
            for (const engine::Ref<Tile>& ref : match.tiles)
                if (const TilePath* p = FindTilePath(ref.Get());
                    p && (!last || p->FinishTimeStamp > lastTime))
                {
                    last = ref.Get();
                    lastTime = p->FinishTimeStamp;
                }
            const Tile* at = last ? last : drawn;
            sx = at->x;
            sy = at->y;
        }
        if (sx < 0 || sy < 0) continue;

        Tile* special = nullptr;
        // The specials are made with isCachedTile true, because the matched candy still occupies
        // the cell and OnCreateTile must not run for it yet.
        switch (SpecialForMatch(match))
        {
        case MatchSpecial::VerticalStriped:
            special = CreateVerticalStripedTile(sx, sy, color, true, false);
            break;
        case MatchSpecial::HorizontalStriped:
            special = CreateHorizontalStripedTile(sx, sy, color, true, false);
            break;
        case MatchSpecial::Wrapped:
            special = CreateWrappedTile(sx, sy, color, true, false);
            break;
        case MatchSpecial::ColorBomb:
            special = CreateColorBomb(sx, sy, true, false);
            break;
        case MatchSpecial::Fly:
            special = CreateFlyTile(sx, sy, true, false);
            break;
        case MatchSpecial::None:
            break;
        }
        // Without a special the match simply explodes with its particles, as willCreateBomb stays
        // false.
        if (!special) continue;
        ThreeMatchSoundManager::PlaySound("daojuhecheng");
        match.willCreateBomb = true;
        // Must come before the animation, which reads the special's position as the point where
        // the copies gather.
        OnCreateCachedTile(special, sx, sy);
        // A count rather than a plain flag, since several specials can be animating at once; each
        // animation takes back exactly one.
        AddFlagCount(Flag::MatchTileCreatingBooster);
        TileSpawnAnimation(special, match, [this] { MinusFlagCount(Flag::MatchTileCreatingBooster); });
    }

    // Second pass: one explosion for each match, with an id of its own. A single tile on a floor
    // is enough to make the whole explosion affect the floor, and a match that made a special
    // shows no particles.
    for (const Match& match : matches)
    {
        ExplosionData data;
        data.id = NewExplosionId();
        data.tilesPos = std::make_shared<std::vector<engine::Vector2Int>>();
        bool floor = false;
        for (const engine::Ref<Tile>& ref : match.tiles)
            if (const Tile* t = ref.Get())
            {
                data.tilesPos->push_back({t->x, t->y});
                floor = floor || HasFloor(t);
            }
        data.explosionType = ExplosionType::Match;
        data.floorAffect = floor;
        data.showParticle = !match.willCreateBomb;
        ExplodeTiles(data);
    }

    // Third pass: the explosions should have emptied the cells, so the parked specials move onto
    // the board. The cache slot is cleared before the check, so it is empty for the next pass
    // whichever way this goes.
    for (std::size_t i = 0; i < cachedTiles.size(); ++i)
    {
        Tile* special = cachedTiles[i].Get();
        if (!special) continue;
        cachedTiles[i].Reset();
        // An occupied cell keeps its tile and the special goes back to its pool. The log names the
        // cell as column_row: with a width of 9, index 20 is 2_2.
        if (tiles[i])
        {
            engine::Log::Error("HandleMatches Error " + std::to_string(static_cast<int>(i) % width) + "_" +
                               std::to_string(static_cast<int>(i) / width));
            ReturnObject(special);
            continue;
        }
        tiles[i] = special;
        // From here CanExplodeTile refuses the special until its protection is set back to false.
        SetNewCandyProtected(special, true);
    }

    if (isPlayerMatch)
    {
        consecutiveCascades = 0;
        ThreeMatchSoundManager::PlaySound("lianxiao1");
    }
    else
    {
        // Counted before the sound is chosen, so the first cascade plays lianxiao2, the fourth
        // lianxiao5, and later ones repeat lianxiao5. A player's match plays lianxiao1.
        ++consecutiveCascades;
        ThreeMatchSoundManager::PlaySound("lianxiao" + std::to_string(std::min(consecutiveCascades, 4) + 1));
    }

    if (hasGravity)
    {
        if (GetFlag(Flag::MonsterHasExploded))
        {
            // Cleared first: the inner pass must not find the flag again and go round for ever.
            SetFlag(Flag::MonsterHasExploded, false);
            // This pass counts as a cascade of its own and applies gravity itself if it finds
            // matches; the outer call still applies gravity afterwards.
            HandleMatches(false, false, true);
        }
        ApplyGravity();
    }
    return true;
}

// Sets the protection that CanExplodeTile reads. Both switches must name the same kinds: a kind
// handled only there could never be protected from here. A null tile or a plain kind is ignored.
void CandyGameScene::SetNewCandyProtected(Tile* tile, bool value)
{
    if (!tile) return;
    switch (tile->Kind())
    {
    case TileKind::StripedCandy:
        static_cast<StripedCandy*>(tile)->newCandyProtected = value;
        break;
    case TileKind::WrappedCandy:
        static_cast<WrappedCandy*>(tile)->newCandyProtected = value;
        break;
    case TileKind::FlyCandy:
        static_cast<FlyCandy*>(tile)->newCandyProtected = value;
        break;
    case TileKind::ColorBomb:
        static_cast<CandyColorBomb*>(tile)->newCandyProtected = value;
        break;
    default:
        break;
    }
}

// Gives the special its cell, name and world position but parks it in cachedTiles, leaving tiles
// alone because the matched candy is still there. Cells are stored row by row: with a width of 9,
// (2, 3) is index 2 + 9 * 3 = 29.
void CandyGameScene::OnCreateCachedTile(Tile* tile, int x, int y)
{
    if (!tile || !CheckBoardX(x) || !CheckBoardY(y)) return;
    tile->x = x;
    tile->y = y;
    tile->GetGameObject().SetName(CellName(x, y));
    const std::size_t index = static_cast<std::size_t>(x + level->width * y);
    if (index < tilePositions.size()) tile->GetTransform().SetPosition(tilePositions[index]);
    if (index < cachedTiles.size()) cachedTiles[index] = tile;
}

// --- Specials ------------------------------------------------------------------------------------

Tile* CandyGameScene::SpawnSpecial(Core::ObjectPool* pool, const char* what, int x, int y, bool isCachedTile)
{
    // Checked before spawning, so that no pooled object is taken for a cell off the board.
    if (!CheckBoardX(x) || !CheckBoardY(y)) return nullptr;
    Tile* tile = Spawn(pool, what);
    // A cached special is not placed here; the caller does that with OnCreateCachedTile.
    if (tile && !isCachedTile) OnCreateTile(tile, x, y);
    return tile;
}

// Each direction and colour has its own pool, so the piece comes out ready and is not recoloured
// here. Returns null without a tile pool, for a cell off the board or when the spawn fails; the
// other creators follow the same rule.
Tile* CandyGameScene::CreateHorizontalStripedTile(int x, int y, CandyColor color, bool isCachedTile,
                                                  bool /*isPlayerMatch*/)
{
    if (!tilePool) return nullptr;
    return SpawnSpecial(tilePool->GetStripedCandyPool(StripeDirection::Horizontal, color), "striped candy", x,
                        y, isCachedTile);
}

Tile* CandyGameScene::CreateVerticalStripedTile(int x, int y, CandyColor color, bool isCachedTile,
                                                bool /*isPlayerMatch*/)
{
    if (!tilePool) return nullptr;
    return SpawnSpecial(tilePool->GetStripedCandyPool(StripeDirection::Vertical, color), "striped candy", x,
                        y, isCachedTile);
}

Tile* CandyGameScene::CreateWrappedTile(int x, int y, CandyColor color, bool isCachedTile,
                                        bool /*isPlayerMatch*/)
{
    if (!tilePool) return nullptr;
    return SpawnSpecial(tilePool->GetWrappedCandyPool(color), "wrapped candy", x, y, isCachedTile);
}

// Has no colour parameter, as a single pool serves every fly candy.
Tile* CandyGameScene::CreateFlyTile(int x, int y, bool isCachedTile, bool /*isPlayerMatch*/)
{
    if (!tilePool) return nullptr;
    return SpawnSpecial(tilePool->flyCandyPool.Get(), "fly candy", x, y, isCachedTile);
}

Tile* CandyGameScene::CreateColorBomb(int x, int y, bool isCachedTile, bool /*isPlayerMatch*/)
{
    if (!tilePool) return nullptr;
    Tile* bomb = SpawnSpecial(tilePool->colorBombPool.Get(), "colour bomb", x, y, isCachedTile);
    // A pooled bomb may still carry the mark of its last use, so it is cleared on each creation.
    if (bomb) static_cast<CandyColorBomb*>(bomb)->isExploded = false;
    return bomb;
}

// Shows the matched candies flowing into the new special. It works on copies because HandleMatches
// explodes the real ones right after this call. The finish callback must run exactly once, as it
// balances the flag count raised by the caller.
void CandyGameScene::TileSpawnAnimation(Tile* special, const Match& match, std::function<void()> finish)
{
    constexpr float gather = 0.28f;
    const engine::Vector3 at = special->GetTransform().GetPosition();
    // Copies of the matched candies shrink into the special's cell.
    for (const engine::Ref<Tile>& ref : match.tiles)
    {
        const Candy* candy = ref ? ref->AsCandy() : nullptr;
        Core::ObjectPool* pool = candy && tilePool ? tilePool->GetCandyPool(candy->color) : nullptr;
        engine::GameObject* obj = pool ? pool->GetObject() : nullptr;
        Tile* copy = obj ? obj->GetComponent<Tile>() : nullptr;
        // Tiles that are not candies, or whose pool yields nothing, just have no copy; the
        // special's own animation does not depend on them.
        if (!copy) continue;
        copy->GetTransform().SetPosition(candy->GetTransform().GetPosition());
        engine::Ref<Tile> copyRef(copy);
        // Each copy goes back to its pool when its move completes.
        engine::DOMove(copy->GetTransform(), at, gather)
            .SetEase(engine::Ease::InQuad)
            .OnComplete([this, copyRef] { ReturnObject(copyRef.Get()); });
        if (copy->mainTrans) engine::DOScale(*copy->mainTrans, 0.0f, gather).SetEase(engine::Ease::InQuad);
    }
    // The special grows once they have arrived. Its flag must fall however the animation ends, or
    // the fall that waits on it would never start.
    auto done = std::make_shared<bool>(false);
    auto end = [done, finish = std::move(finish)]
    {
        if (*done) return;
        *done = true;
        if (finish) finish();
    };
    engine::Ref<Tile> specialRef(special);
    // Hidden at once, as the special already stands in its cell while the copies are still moving.
    // It jumps to 1.2 after 0.28 seconds and settles to 1 over another 0.1, so the whole takes
    // 0.38 seconds.
    if (special->mainTrans) special->mainTrans->SetLocalScale({0, 0, 1});
    engine::Sequence seq = engine::Tweens::Sequence();
    seq.SetTarget(special->GetTransform());
    seq.AppendInterval(gather);
    seq.AppendCallback(
        [specialRef]
        {
            // The special may be gone by the time this runs, hence the Ref and the test.
            if (specialRef && specialRef->mainTrans) specialRef->mainTrans->SetLocalScale({1.2f, 1.2f, 1});
        });
    if (special->mainTrans) seq.Append(engine::DOScale(*special->mainTrans, 1.0f, 0.1f));
    seq.OnComplete(end);
    seq.OnKill(end);
}

// Refuses null, indestructible tiles and specials that are still protected. Without the last rule,
// a special could be blown up by the very cascade that made it.
bool CandyGameScene::CanExplodeTile(const Tile* tile) const
{
    if (!tile || !tile->destructable) return false;
    switch (tile->Kind())
    {
    case TileKind::StripedCandy:
        return !static_cast<const StripedCandy*>(tile)->newCandyProtected;
    case TileKind::WrappedCandy:
        return !static_cast<const WrappedCandy*>(tile)->newCandyProtected;
    case TileKind::FlyCandy:
        return !static_cast<const FlyCandy*>(tile)->newCandyProtected;
    case TileKind::ColorBomb:
        return !static_cast<const CandyColorBomb*>(tile)->newCandyProtected;
    default:
        return true;
    }
}

// Runs only while CanChangeChangeableCandy is set, and clears it at the end even if no candy
// changed, so the work is done once for each time the flag is raised.
void CandyGameScene::ChangeChangeableCandy()
{
    if (!CanChangeChangeableCandy || !level || !tilePool) return;
    bool changed = false;
    for (std::size_t i = 0; i < tiles.size(); ++i)
    {
        Tile* old = tiles[i].Get();
        if (!old || old->Kind() != TileKind::ChangeableCandy) continue;
        // Position and colour are copied out now, because old goes back to its pool before the new
        // piece is placed.
        const int x = old->x, y = old->y;
        const CandyColor oldColor = old->AsCandy()->color;
        CandyColor next = GetRandomColor(x, y, oldColor, true);
        // At most three draws in all. If the third still gives the old colour, it is logged and
        // that colour is used.
        for (int draw = 1; draw < 3 && next == oldColor; ++draw)
            next = GetRandomColor(x, y, oldColor, true);
        if (next == oldColor)
            engine::Log::Error("======= ChangeChangeableCandy " + std::to_string(x) + "," +
                               std::to_string(y) + "  " + std::string(EnumName(next)));
        Tile* fresh = Spawn(tilePool->GetChangeableCandyPool(next), "changeable candy");
        // The new piece is spawned before the old one is returned, so a failed spawn leaves the
        // cell as it was.
        if (!fresh) continue;
        ReturnObject(old);
        OnCreateTile(fresh, x, y);
        // Pooled pieces keep their instance id, so an entry from an earlier use may exist; its
        // time starts again from zero.
        if (auto it = tileAnimTimeDic.find(fresh->GetInstanceID()); it != tileAnimTimeDic.end())
            it->second = 0;
        changed = true;
    }
    // New colours can complete lines without any move, so they are resolved as a cascade, with
    // gravity.
    if (changed) HandleMatches(false, false, true);
    CanChangeChangeableCandy = false;
}

// Lists candies able to match that are not under a vine, monster or curtain. A limitLine of -1
// means no limit; otherwise only rows above it in number order count, so 6 keeps y from 0 to 5.
// The pointers are borrowed from the board.
std::vector<Candy*> CandyGameScene::GetNormalCandyList(int limitLine) const
{
    std::vector<Candy*> out;
    for (std::size_t i = 0; i < tiles.size(); ++i)
    {
        Tile* t = tiles[i].Get();
        Candy* candy = t ? t->AsCandy() : nullptr;
        if (!candy || !candy->CanHorizontalOrVerticalMatch()) continue;
        // The size checks let a layer be shorter than the board; a missing entry counts as nothing
        // there.
        if ((i < vines.size() && vines[i]) || (i < monsters.size() && monsters[i])) continue;
        if (i < tileCurtainTag.size() && tileCurtainTag[i] == 1) continue;
        if (limitLine != -1 && candy->y >= limitLine) continue;
        out.push_back(candy);
    }
    return out;
}

} // namespace Pombrel::Game::Scenes
