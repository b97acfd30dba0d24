// Portal pairs across the middle of a generated board.
#include "PortalLayout.h"

#include "game/match3/model/CandyLevelTile.h"

namespace levelgen
{

using Pombrel::Game::Common::CandyLevel;
using Pombrel::Game::Common::TeleportType;

namespace
{
int GapRow(int height)
{
    return height / 2;
}
} // namespace

const std::vector<std::string>& PortalPatterns()
{
    static const std::vector<std::string> patterns = {"none", "band", "cross"};
    return patterns;
}

bool IsPortalGap(const std::string& pattern, int /*x*/, int y, int /*width*/, int height)
{
    // A board too short for a row on both sides of the gap gets no portals.
    return pattern != "none" && height >= 5 && y == GapRow(height);
}

void PlacePortals(const std::string& pattern, CandyLevel& level)
{
    const int w = level.width, h = level.height;
    if (pattern == "none" || h < 5) return;
    const int gap = GapRow(h);
    for (int x = 0; x < w; ++x)
    {
        const int exitX = pattern == "cross" ? w - 1 - x : x;
        const int from = x + (gap - 1) * w, to = exitX + (gap + 1) * w;
        auto* entry = level.Cell(from);
        auto* exit = level.Cell(to);
        if (!entry || !exit) continue;
        entry->teleportType = TeleportType::PassFrom;
        entry->teleportIndex = to;
        exit->teleportType = TeleportType::PassTo;
        exit->teleportIndex = from;
        exit->isGenerator = false;
    }
}

} // namespace levelgen
