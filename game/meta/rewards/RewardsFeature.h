// The rewards' part of the game: their dialogs, the infinite stack's offer, its slot and hooks, their report.
#pragma once

namespace Quindle
{

class GameRegistry;

struct RewardsFeature
{
    static void Register(GameRegistry& registry);
};

} // namespace Quindle
