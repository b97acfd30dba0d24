// Reads level files (JSON with "$type" tags and enumerations by name or number) into CandyLevel.
#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

#include "game/match3/model/CandyLevel.h"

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
    // Loads the built-in text asset at a resources path such as "CandyLevels/Normal/12", and refuses a
    // level that cannot be played to an end (see CheckPlayable).
    static std::unique_ptr<CandyLevel> Load(const std::string& resourcePath, LevelReadError* error);

    // The board sizes the screen lays out.
    static constexpr int MinBoardSide = 3;
    static constexpr int MaxBoardColumns = 9;
    static constexpr int MaxBoardRows = 12;
    // The fewest colours a refill may draw from: with two the board keeps matching and never rests.
    static constexpr std::size_t MinColours = 3;
    // The most a counted goal may ask for.
    static constexpr int MaxGoalAmount = 9999;
    // A level that can be played to an end: a board within the sizes above, a move or time limit of at least
    // 1, at least one goal and none below 0 or above MaxGoalAmount, a candy goal of a colour that is drawn or
    // that the board holds enough of, at least MinColours colours a refill draws, a collectable chance from 0
    // to 100 per cent, and weight lists of one weight per entry, not all zero and never negative. False, with
    // the field named in `error`, otherwise.
    static bool CheckPlayable(const CandyLevel& level, LevelReadError* error, std::string_view fileName = {});

    // The "$type" names of the record classes, as the writer puts them.
    static std::string_view TileClassName(LevelTileClass c);
    static std::string_view GoalClassName(GoalClass c);
    static std::string_view MultiTileClassName(MultiTileClass c);
};

} // namespace Pombrel::Game::Common
