// Texts of the world's screens by id, in the player's language.
#pragma once

#include <string>

#include "game/core/TextId.h"

namespace Quindle
{

struct WorldTexts
{
    static std::string Get(TextId id);
    // The text with its "{0}" replaced by `value` (a text without the hole gets the value after a space).
    static std::string Format(TextId id, const std::string& value);
    // The toast form with a text of the tables.
    static void Toast(TextId id);
};

} // namespace Quindle
