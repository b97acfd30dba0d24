// Level cell records: what each cell of a level file holds before the board is built.
#pragma once

#include <vector>

#include "game/match3/model/PieceKinds.h"

namespace Pombrel::Game::Common
{

// The concrete record class of a cell, so readers, writers and the board need no casts to tell them apart.
enum class LevelTileClass : int
{
    Base,
    Candy,
    SpecialCandy,
    SpecialBlock,
    MovableBlock,
    Collectable,
    DroppableBlock,
    Empty,
};

class CandyLevelTile
{
public:
    CandyLevelTile() = default;
    // A record built from another cell (a default one when given nothing): element, covers, teleport
    // fields, both flags, the generator types and weights and the borders; not the per-entry special
    // marks nor the run-time cover mark.
    explicit CandyLevelTile(const CandyLevelTile* source);
    CandyLevelTile(const CandyLevelTile&) = default;
    CandyLevelTile& operator=(const CandyLevelTile&) = default;
    virtual ~CandyLevelTile() = default;

    virtual LevelTileClass Class() const { return LevelTileClass::Base; }

    // True for a bush, a cushion and any stage of ice: the cell keeps something under or in it.
    bool CanSpawnOrIsBottomElement() const;

    ElementType elementType = ElementType::None;
    CoverType coverType = CoverType::None;
    TopCoverType topCoverType = TopCoverType::None;
    TeleportType teleportType = TeleportType::None;
    int teleportIndex = 0;
    int teleport2Index = 0;
    bool isCollector = false;
    bool isGenerator = false;
    std::vector<GeneratorType> availableGeneratorTypes;
    std::vector<float> availableGeneratorTypesWeighting;
    std::vector<bool> availableGeneratorTypesWeightingSpecial;
    bool topBorder = false;
    bool bottomBorder = false;
    bool leftBorder = false;
    bool rightBorder = false;
    // Set by the board while a cover on the cell is being broken; never true in files.
    bool coverBreaking = false;
};

class CandyTile : public CandyLevelTile
{
public:
    CandyTile() = default;
    explicit CandyTile(const CandyLevelTile* source) : CandyLevelTile(source) {}
    CandyTile(const CandyLevelTile* source, CandyType t) : CandyLevelTile(source), type(t) {}
    LevelTileClass Class() const override { return LevelTileClass::Candy; }

    CandyType type = CandyType::Blue;
};

class SpecialCandyTile : public CandyLevelTile
{
public:
    SpecialCandyTile() = default;
    explicit SpecialCandyTile(const CandyLevelTile* source) : CandyLevelTile(source) {}
    SpecialCandyTile(const CandyLevelTile* source, SpecialCandyType t) : CandyLevelTile(source), type(t) {}
    LevelTileClass Class() const override { return LevelTileClass::SpecialCandy; }

    SpecialCandyType type = SpecialCandyType::BlueHorizontalStriped;
};

class SpecialBlockTile : public CandyLevelTile
{
public:
    SpecialBlockTile() = default;
    // Keeps the own fields of a special-block source (shoe-box counts, colour, cloud directions, notes,
    // perfume kind); the kind itself is set by the second constructor.
    explicit SpecialBlockTile(const CandyLevelTile* source);
    SpecialBlockTile(const CandyLevelTile* source, SpecialBlockType t) : SpecialBlockTile(source)
    {
        type = t;
    }
    LevelTileClass Class() const override { return LevelTileClass::SpecialBlock; }

    // Blockers that no hit ever breaks.
    bool IsUnbreakable() const;

    SpecialBlockType type = SpecialBlockType::Snow;
    CandyColor candyColor = CandyColor::Blue;
    int ShoeBoxCountMin = 0;
    int ShoeBoxCountMax = 0;
    // Bit set of CloudCreaterDirectionType values.
    int CloudCreaterDirection = 0;
    int MusicalNoteNum = 0;
    GeneratorPerfumeType generatorPerfumeType = GeneratorPerfumeType::None;
};

class MovableBlockTile : public CandyLevelTile
{
public:
    MovableBlockTile() = default;
    explicit MovableBlockTile(const CandyLevelTile* source) : CandyLevelTile(source) {}
    MovableBlockTile(const CandyLevelTile* source, MovableBlockType t) : CandyLevelTile(source), type(t) {}
    LevelTileClass Class() const override { return LevelTileClass::MovableBlock; }

    MovableBlockType type = MovableBlockType::MovableSnow;
};

class CollectableTile : public CandyLevelTile
{
public:
    CollectableTile() = default;
    explicit CollectableTile(const CandyLevelTile* source) : CandyLevelTile(source) {}
    CollectableTile(const CandyLevelTile* source, CollectableType t) : CandyLevelTile(source), type(t) {}
    LevelTileClass Class() const override { return LevelTileClass::Collectable; }

    CollectableType type = CollectableType::Gold;
};

class DroppableBlockTile : public CandyLevelTile
{
public:
    DroppableBlockTile() = default;
    explicit DroppableBlockTile(const CandyLevelTile* source) : CandyLevelTile(source) {}
    DroppableBlockTile(const CandyLevelTile* source, DroppableBlockType t) : CandyLevelTile(source), type(t)
    {
    }
    LevelTileClass Class() const override { return LevelTileClass::DroppableBlock; }

    DroppableBlockType type = DroppableBlockType::Coin;
};

// A board cell without a piece; the looks pick the art of a vine or monster cover on it.
class EmptyTile : public CandyLevelTile
{
public:
    EmptyTile() = default;
    explicit EmptyTile(const CandyLevelTile* source) : CandyLevelTile(source) {}
    LevelTileClass Class() const override { return LevelTileClass::Empty; }

    VineType vineType = VineType::Vine;
    MonsterType monsterType = MonsterType::Monster;
};

} // namespace Pombrel::Game::Common
