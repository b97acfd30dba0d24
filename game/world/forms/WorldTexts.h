// Texts of the world's screens by id, in the player's language.
#pragma once

#include <string>

namespace Quindle
{

struct WorldTexts
{
    static std::string Get(const std::string& key);
    // The text with its "{0}" replaced by `value` (a text without the hole gets the value after a space).
    static std::string Format(const std::string& key, const std::string& value);
    // The toast form with a text of the tables.
    static void Toast(const std::string& key);
};

} // namespace Quindle
