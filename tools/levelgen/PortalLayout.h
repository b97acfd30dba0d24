// Portals across a gap in the board: the row in the middle is left out, and each column's cell above the gap
// passes its pieces through a portal to a cell below it, straight down ("band") or to the mirrored column
// ("cross"), so that the lower half is fed from the upper one.
#pragma once

#include <string>
#include <vector>

#include "game/match3/model/CandyLevel.h"

namespace levelgen
{

const std::vector<std::string>& PortalPatterns();

// Whether the cell lies in the gap the portals cross.
bool IsPortalGap(const std::string& pattern, int x, int y, int width, int height);

// Pairs the cells on either side of the gap (cells missing on either side stay unpaired); the exits are fed
// by their portal, not by a generator of their own.
void PlacePortals(const std::string& pattern, Pombrel::Game::Common::CandyLevel& level);

} // namespace levelgen
