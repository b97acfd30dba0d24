// One match-3 level as read from its file: board, limit, goals and colours.
#pragma once

#include <memory>
#include <vector>

#include "game/match3/model/CandyGoal.h"
#include "game/match3/model/CandyLevelTile.h"
#include "game/match3/model/LevelEnums.h"
#include "game/match3/model/MultiTileObject.h"

namespace Pombrel::Game::Common
{

class CandyLevel
{
public:
    CandyLevel() = default;
    CandyLevel(CandyLevel&&) = default;
    CandyLevel& operator=(CandyLevel&&) = default;

    // The first movable-block goal on that kind, or none.
    CollectMovableBlockGoal* GetMovableBlockGoal(MovableBlockType type) const;
    // How many cells that have a record carry that element.
    int GetElementNum(ElementType type) const;

    // The record of a cell, or none for a hole or an index off the board.
    CandyLevelTile* Cell(int index) const
    {
        return index >= 0 && index < static_cast<int>(tiles.size())
                   ? tiles[static_cast<std::size_t>(index)].get()
                   : nullptr;
    }
    int CellCount() const { return width * height; }

    int id = 0;
    int width = 0;
    int height = 0;
    int guideID = 0;
    // width × height cells, row-major; an empty entry is a hole in the board.
    std::vector<std::unique_ptr<CandyLevelTile>> tiles;
    std::vector<CurtainData> curtainDatas;
    std::vector<std::unique_ptr<MultiTileObject>> bigObjects;
    LevelType levelType = LevelType::Normal;
    LimitType limitType = LimitType::Moves;
    int limit = 0;
    GoalList goals;
    std::vector<CandyColor> availableColors;
    std::vector<float> availableColorsWeighting;
    int collectableChance = 0;
    bool globalGenerateCollectable = true;
    bool awardSpecialCandies = true;
    AwardedSpecialCandyType awardedSpecialCandyType = AwardedSpecialCandyType::Striped;
};

} // namespace Pombrel::Game::Common
