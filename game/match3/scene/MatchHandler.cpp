// Matching on the board: whether a cell makes a line, resolving every match with the specials it earns, and
// cascades.
#include "game/match3/scene/MatchHandler.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "game/match3/model/LineMatch.h"
#include "game/match3/pieces/Candy.h"
#include "game/match3/pieces/CandyColorBomb.h"
#include "game/match3/pieces/FlyCandy.h"
#include "game/match3/pieces/MatchGrid.h"
#include "game/match3/pieces/StripedCandy.h"
#include "game/match3/pieces/WrappedCandy.h"
#include "game/match3/scene/TurnContext.h"
#include "game/match3/sound/ThreeMatchSoundManager.h"

namespace Pombrel::Game::Scenes
{

using namespace Common;

// --- Detection ---------------------------------------------------------------------------------------

std::vector<Match> MatchHandler::DetectAllMatches() const
{
    if (!m_turn.board.level) return {};
    // The search runs on a grid of colours taken from the pieces, and ToMatches turns the cells it
    // finds back into pieces.
    const MatchGrid grid(m_turn.pieces);
    const Model::CellColors colors = grid.Colors();
    // The squares are only counted for the log: their cells are never listed.
    engine::Log::Debug("o_matchs=" + std::to_string(Model::CountSquares(colors)));
    return grid.ToMatches(Model::DetectAllCellMatches(colors));
}

// First come, first kept: a candidate sharing even one piece with a kept match is dropped whole,
// not merged. Candidates taken in this call count as kept too, so the order of both lists decides
// the outcome. The kept ones are moved out of `matchesToAdd`.
void MatchHandler::AddMatches(std::vector<Match>& matches, std::vector<Match>&& matchesToAdd)
{
    for (Match& candidate : matchesToAdd)
    {
        const bool shared = std::any_of(matches.begin(), matches.end(),
                                        [&](const Match& kept) { return kept.SharesTileWith(candidate); });
        if (!shared) matches.push_back(std::move(candidate));
    }
}

// --- Lines through a cell ------------------------------------------------------------------------

bool MatchHandler::HasMatch(int x, int y, std::vector<engine::Ref<Tile>>& found, SwapPriority& priority) const
{
    // The row is tried first, and the column only when the row gives nothing. A cell with lines
    // both ways therefore reports the pieces and priority found for the row.
    if (HasHorizontalMatch(x, y, found, priority)) return true;
    return HasVerticalMatch(x, y, found, priority);
}

bool MatchHandler::HasHorizontalMatch(int x, int y, std::vector<engine::Ref<Tile>>& found,
                                      SwapPriority& priority) const
{
    return HasLineMatch(x, y, false, found, priority);
}

bool MatchHandler::HasVerticalMatch(int x, int y, std::vector<engine::Ref<Tile>>& found,
                                    SwapPriority& priority) const
{
    return HasLineMatch(x, y, true, found, priority);
}

bool MatchHandler::HasLineMatch(int x, int y, bool vertical, std::vector<engine::Ref<Tile>>& found,
                                SwapPriority& priority) const
{
    // Both outputs are reset before the first return, so a cell that cannot match leaves an empty
    // list and not the pieces of the cell asked about before.
    priority = SwapPriority::NormalSwap;
    found.clear();
    const CandyBoard& board = m_turn.board;
    if (!board.level || !board.CanMatchTile(x, y)) return false;
    const Candy* candy = board.GetCandy(x, y);
    if (!candy) return false;
    const CandyColor color = candy->color;
    // Positions along the line (m) and across it (k); a vertical line is the horizontal one transposed.
    const int lineLength = vertical ? board.level->height : board.level->width;
    const int crossLength = vertical ? board.level->width : board.level->height;
    // For the cell (3, 5) looked at vertically, m starts at 5 and k at 3; the next step along the
    // line, m = 6, reads the board at (3, 6).
    const auto same = [&](int m, int k) -> Tile*
    { return vertical ? board.GetSameColorCandy(k, m, color) : board.GetSameColorCandy(m, k, color); };
    return Model::LineMatch(lineLength, crossLength, vertical ? y : x, vertical ? x : y, same, found,
                            priority);
}

// --- Resolving the matches -----------------------------------------------------------------------

bool MatchHandler::HandleMatches(bool isPlayerMatch, bool fromUpdate, bool hasGravity)
{
    // The order of the passes matters. Specials are made while the matched pieces still stand,
    // because cell and colour come from them. They wait in `cachedTiles` while the matches
    // explode, and move into `tiles` once the cells have been emptied. Gravity comes last, so that
    // it finds the specials in place.
    CandyBoard& board = m_turn.board;
    if (!board.level || m_turn.flags.Get(Flag::ExplodeColorBombWithCandy)) return false;
    std::vector<Match> matches = DetectAllMatches();
    // A match that touches a falling piece is found again once the piece has landed.
    matches.erase(std::remove_if(matches.begin(), matches.end(),
                                 [this](const Match& m)
                                 {
                                     return std::any_of(m.tiles.begin(), m.tiles.end(),
                                                        [this](const engine::Ref<Tile>& t)
                                                        {
                                                            const TilePath* p =
                                                                m_turn.gravity.FindTilePath(t.Get());
                                                            // A piece without a path, or with a finished one, is
                                                            // at rest. One piece still falling holds back the
                                                            // whole match.
                                                            return p && !p->isFinish;
                                                        });
                                 }),
                  matches.end());

    if (matches.empty())
    {
        // Only the update's call ends a cascade. Another caller that finds nothing leaves the flag
        // and the count as they are.
        if (fromUpdate)
        {
            m_turn.flags.Set(Flag::MatchCandy, false);
            if (consecutiveCascades >= 3)
            {
                // The listener gets an index from 0 to 5: three cascades give 0, eight or more
                // give 5.
                if (m_turn.listeners.onCompliment)
                    m_turn.listeners.onCompliment(std::min(consecutiveCascades, 8) - 3);
                consecutiveCascades = 0;
            }
        }
        return false;
    }
    m_turn.flags.Set(Flag::MatchCandy, true);

    TileFactory& factory = m_turn.factory;
    const int width = board.level->width;
    for (Match& match : matches)
    {
        match.willCreateBomb = false;
        std::vector<Tile*> candidates;
        for (const engine::Ref<Tile>& ref : match.tiles)
        {
            Tile* t = ref.Get();
            if (!t || !board.CheckBoardX(t->x) || !board.CheckBoardY(t->y) || board.IsCoveredTile(t->x, t->y))
                continue;
            // A cell where an earlier match of this pass has already put its special is not
            // offered again.
            if (board.GetCachedTile(t->x, t->y)) continue;
            candidates.push_back(t);
        }
        // The draw is made before it is known whether the match earns a special. Moving it would
        // change the order in which `m_turn.random` is asked, and with it the later draws.
        Tile* drawn = candidates.empty() ? nullptr
                                         : candidates[static_cast<std::size_t>(
                                               m_turn.random.Range(0, static_cast<int>(candidates.size())))];
        // Blue stands in when no candy was drawn; a player's match then takes the colour of the
        // swapped piece instead.
        CandyColor color = CandyColor::Blue;
        if (drawn)
            if (const Candy* c = drawn->AsCandy()) color = c->color;

        int sx = -1, sy = -1;
        if (isPlayerMatch)
        {
            const BoardInput& input = m_turn.input;
            // The special goes where the player moved a piece. When one swap makes two matches,
            // the one holding the selected piece uses its cell, and the other uses the cell of the
            // piece it was swapped with.
            if (input.lastSelectedTile && match.Contains(input.lastSelectedTile.Get()))
            {
                sx = input.lastSelectedTileX;
                sy = input.lastSelectedTileY;
                color = input.lastSelectedCandyColor;
            }
            else if (input.lastOtherSelectedTile && match.Contains(input.lastOtherSelectedTile.Get()))
            {
                sx = input.lastOtherSelectedTileX;
                sy = input.lastOtherSelectedTileY;
                color = input.lastOtherSelectedCandyColor;
            }
        }
        else if (drawn)
        {
            // A cascade's special stands where its last piece came to rest, among the pieces it may stand in
            // for: under a cover the piece stays where it is, and the special would find its cell taken.
            const Tile* last = nullptr;
            std::int64_t lastTime = 0;
            for (const Tile* piece : candidates)
                if (const TilePath* p = m_turn.gravity.FindTilePath(piece);
                    p && (!last || p->FinishTimeStamp > lastTime))
                {
                    last = piece;
                    lastTime = p->FinishTimeStamp;
                }
            // When none of the candidates has a path, the randomly drawn one gives the cell.
            const Tile* at = last ? last : drawn;
            sx = at->x;
            sy = at->y;
        }
        // With no cell to stand on, the match earns no special but still explodes in the next
        // loop.
        if (sx < 0 || sy < 0) continue;

        Tile* special = nullptr;
        switch (SpecialForMatch(match))
        {
        case MatchSpecial::VerticalStriped:
            special = factory.CreateVerticalStripedTile(sx, sy, color, true, false);
            break;
        case MatchSpecial::HorizontalStriped:
            special = factory.CreateHorizontalStripedTile(sx, sy, color, true, false);
            break;
        case MatchSpecial::Wrapped:
            special = factory.CreateWrappedTile(sx, sy, color, true, false);
            break;
        case MatchSpecial::ColorBomb:
            special = factory.CreateColorBomb(sx, sy, true, false);
            break;
        case MatchSpecial::Fly:
            special = factory.CreateFlyTile(sx, sy, true, false);
            break;
        case MatchSpecial::None:
            break;
        }
        if (!special) continue;
        ThreeMatchSoundManager::PlaySound("daojuhecheng");
        match.willCreateBomb = true;
        factory.OnCreateCachedTile(special, sx, sy);
        // Each Add is paired with one Minus from the animation's callback. BoardQuiet reads this
        // flag, so a tutorial's next step waits until the specials have formed.
        m_turn.flags.Add(Flag::MatchTileCreatingBooster);
        factory.TileSpawnAnimation(special, match,
                                   [this] { m_turn.flags.Minus(Flag::MatchTileCreatingBooster); });
    }

    for (const Match& match : matches)
    {
        ExplosionData data;
        data.id = m_turn.explosions.NewExplosionId();
        data.tilesPos = std::make_shared<std::vector<engine::Vector2Int>>();
        bool floor = false;
        for (const engine::Ref<Tile>& ref : match.tiles)
            if (const Tile* t = ref.Get())
            {
                data.tilesPos->push_back({t->x, t->y});
                // One piece on a floor is enough for the whole match to affect floors. This is
                // read before ExplodeTiles, which may take the pieces away.
                floor = floor || board.HasFloor(t);
            }
        data.explosionType = ExplosionType::Match;
        data.floorAffect = floor;
        data.showParticle = !match.willCreateBomb;
        m_turn.explosions.ExplodeTiles(data);
    }

    for (std::size_t i = 0; i < board.cachedTiles.size(); ++i)
    {
        Tile* special = board.cachedTiles[i].Get();
        if (!special) continue;
        // The slot is emptied before the cell is looked at, so neither outcome leaves the special
        // behind for the next pass.
        board.cachedTiles[i].Reset();
        // A piece that outlasted the explosion keeps its cell: the special goes back to the
        // factory, since writing it here would overwrite that piece.
        if (board.tiles[i])
        {
            engine::Log::Error("HandleMatches Error " + std::to_string(static_cast<int>(i) % width) + "_" +
                               std::to_string(static_cast<int>(i) / width));
            factory.ReturnObject(special);
            continue;
        }
        board.tiles[i] = special;
        SetNewCandyProtected(special, true);
    }

    if (isPlayerMatch)
    {
        // The player's own match starts the count again, so it holds only the passes that
        // followed.
        consecutiveCascades = 0;
        ThreeMatchSoundManager::PlaySound("lianxiao1");
    }
    else
    {
        ++consecutiveCascades;
        // The sounds climb with the cascade: the first plays "lianxiao2", and the fourth and all
        // later ones "lianxiao5".
        ThreeMatchSoundManager::PlaySound("lianxiao" + std::to_string(std::min(consecutiveCascades, 4) + 1));
    }

    // A caller passing false has to start the fall itself, and a raised MonsterHasExploded then
    // stays up.
    if (hasGravity)
    {
        if (m_turn.flags.Get(Flag::MonsterHasExploded))
        {
            // Cleared first: the inner pass must not find the flag again and go round for ever.
            m_turn.flags.Set(Flag::MonsterHasExploded, false);
            // Passing false for `fromUpdate` matters here: if the inner pass finds nothing,
            // MatchCandy stays up and the cascade count is kept. If it finds a match, that counts
            // as one more cascade.
            HandleMatches(false, false, true);
        }
        m_turn.gravity.ApplyGravity();
    }
    return true;
}

void MatchHandler::SetNewCandyProtected(Tile* tile, bool value)
{
    if (!tile) return;
    // Each special class has its own `newCandyProtected` field, so the kind picks the cast. A new
    // kind of special needs a case here, or it passes through the default unprotected.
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

} // namespace Pombrel::Game::Scenes
