// Texts of the world's screens by id, in the player's language.
#pragma once

#include <string>

namespace Quindle
{

struct WorldTexts
{
    static std::string Get(const std::string& key);
    // The toast form with a text of the tables.
    static void Toast(const std::string& key);
};

} // namespace Quindle
