// Resetting the per-level tallies.
#include "game/match3/model/CandyGameState.h"

namespace Pombrel::Game::Common
{

namespace
{
// Restarts a level's tallies through one shared helper, which takes the kinds as the numbers from
// 0 up to their enumeration's count, so a kind needs a number in that run to get its zero entry.
template <typename K> void ResetMap(std::map<K, std::int32_t>& counts)
{
    counts.clear();
    for (int i = 0; i < EnumCount<K>(); ++i)
        counts.emplace(static_cast<K>(i), 0);
}
} // namespace

void CandyGameState::Reset()
{
    ResetMap(collectedCandies);
    ResetMap(collectedObstacle);
    ResetMap(collectedElements);
    ResetMap(collectedCovers);
    ResetMap(collectedSpecialBlocks);
    ResetMap(collectedCollectables);
    ResetMap(collectedMovableBlocks);
    ResetMap(collectedDroppableBlocks);
    destroyedAllClouds = false;
    consumeAllMoves = false;
}

} // namespace Pombrel::Game::Common
