// Reads level files (JSON with "$type" tags and enumerations by name or number) into CandyLevel.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "game/match3/levels/CandyLevel.h"

namespace Pombrel::Game::Common
{

// What failed and where: the file, the JSON path of the value ("tiles[17].type") or the text position.
struct LevelReadError
{
    std::string file;
    std::string path;
    std::string message;

    std::string ToString() const;
};

class CandyLevelReader
{
public:
    // Class names of the "$type" tags.
    static constexpr std::string_view LevelClassName = "Pombrel.Game.Common.CandyLevel";

    // Parses and checks a level text. On failure returns nothing and describes the first fault.
    static std::unique_ptr<CandyLevel> ReadText(std::string_view text, LevelReadError* error,
                                                std::string_view fileName = {});
    // Loads the built-in text asset at a resources path such as "CandyLevels/Normal/12".
    static std::unique_ptr<CandyLevel> Load(const std::string& resourcePath, LevelReadError* error);

    // The "$type" names of the record classes, as the writer puts them.
    static std::string_view TileClassName(LevelTileClass c);
    static std::string_view GoalClassName(GoalClass c);
    static std::string_view MultiTileClassName(MultiTileClass c);
};

} // namespace Pombrel::Game::Common
