// One match the detectors found: its shape and its pieces in the order found.
#pragma once

#include <algorithm>
#include <vector>

#include "engine/core/Object.h"
#include "game/match3/model/CellMatches.h"
#include "game/match3/model/PieceKinds.h"
#include "game/match3/pieces/Tile.h"

namespace Pombrel::Game::Common
{

struct Match
{
    MatchType type = MatchType::Horizontal;
    std::vector<engine::Ref<Tile>> tiles;
    // This match creates a special candy.
    bool willCreateBomb = false;

    void AddTile(Tile* tile) { tiles.emplace_back(tile); }
    bool Contains(const Tile* tile) const
    {
        return std::any_of(tiles.begin(), tiles.end(),
                           [tile](const engine::Ref<Tile>& t) { return t.Get() == tile; });
    }
    bool SharesTileWith(const Match& other) const
    {
        return std::any_of(tiles.begin(), tiles.end(),
                           [&](const engine::Ref<Tile>& t) { return other.Contains(t.Get()); });
    }
};

inline MatchSpecial SpecialForMatch(const Match& match)
{
    return SpecialForMatch(match.type, match.tiles.size());
}

} // namespace Pombrel::Game::Common
