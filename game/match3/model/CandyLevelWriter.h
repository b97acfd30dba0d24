// Writes a CandyLevel as a level file: enumerations by name, "$type" on every cell, goal and blocker.
#pragma once

#include <string>

#include "game/match3/model/CandyLevel.h"

namespace Pombrel::Game::Common
{

class CandyLevelWriter
{
public:
    // One key per line at the top, one cell, goal or blocker per line in the lists. Cell fields
    // at their defaults are left out (the reader gives them back); the level's own fields are
    // always written. Reading the text back and writing again gives the same bytes.
    static std::string WriteText(const CandyLevel& level);
};

} // namespace Pombrel::Game::Common
