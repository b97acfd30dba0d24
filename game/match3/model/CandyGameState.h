// Tallies of one running level: what the player has cleared so far, by kind, and two level-wide flags.
#pragma once

#include <cstdint>
#include <map>

#include "game/match3/model/LevelEnums.h"
#include "game/match3/model/PieceKinds.h"

namespace Pombrel::Game::Common
{

class CandyGameState
{
public:
    // Empties every map and enters each kind of its enumeration at 0; clears both flags. The maps
    // themselves are kept, since goals and the HUD may hold them.
    void Reset();

    void AddCandy(CandyColor candy) { ++collectedCandies[candy]; }
    void AddObstacle(ObstacleType obstacleType) { ++collectedObstacle[obstacleType]; }
    void AddElement(ElementType element) { ++collectedElements[element]; }
    void AddCover(CoverType cover) { ++collectedCovers[cover]; }
    void AddSpecialBlock(SpecialBlockType block) { ++collectedSpecialBlocks[block]; }
    void AddCollectable(CollectableType collectable) { ++collectedCollectables[collectable]; }
    void AddMovableBlock(MovableBlockType block) { ++collectedMovableBlocks[block]; }
    void AddDroppableBlock(DroppableBlockType block) { ++collectedDroppableBlocks[block]; }
    // Coins that one event is worth land in the same count as coins collected one by one.
    void AddExtraCoinCount(int count) { collectedDroppableBlocks[DroppableBlockType::Coin] += count; }

    // Count of a kind, 0 when the kind has no entry.
    template <typename K> static std::int32_t Read(const std::map<K, std::int32_t>& counts, K kind)
    {
        const auto it = counts.find(kind);
        return it == counts.end() ? 0 : it->second;
    }

    std::map<CandyColor, std::int32_t> collectedCandies;
    std::map<ObstacleType, std::int32_t> collectedObstacle;
    std::map<ElementType, std::int32_t> collectedElements;
    std::map<CoverType, std::int32_t> collectedCovers;
    std::map<SpecialBlockType, std::int32_t> collectedSpecialBlocks;
    std::map<CollectableType, std::int32_t> collectedCollectables;
    std::map<MovableBlockType, std::int32_t> collectedMovableBlocks;
    std::map<DroppableBlockType, std::int32_t> collectedDroppableBlocks;
    bool destroyedAllClouds = false;
    bool consumeAllMoves = false;
};

} // namespace Pombrel::Game::Common
