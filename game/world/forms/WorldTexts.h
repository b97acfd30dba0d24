// Texts of the world's screens by id, in the player's language.
#pragma once

#include <string>

#include "game/core/TextId.h"

namespace Quindle
{

struct WorldTexts
{
    static std::string Get(TextId id);
    // The toast form with a text of the tables.
    static void Toast(TextId id);
};

} // namespace Quindle
