// The report of the level's record at its end: it feeds the difficulty strategy and records the level's
// analytics event.
#pragma once

namespace Pombrel::Game::Common
{

struct LevelSessionReport
{
    // `status` 1 won, 2 lost (also quitting or closing a fail dialog); the diamonds the win paid.
    static void ReportLevelEnd(int status, int rewardDiamondCount);
};

} // namespace Pombrel::Game::Common
