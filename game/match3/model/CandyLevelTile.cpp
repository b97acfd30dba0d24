// Copying cell records between classes, and the questions a cell answers about itself.
#include "game/match3/model/CandyLevelTile.h"

namespace Pombrel::Game::Common
{

// Lets a cell change its record class while keeping what belongs to the cell. The base constructor
// copies the shared fields one by one from a source of any class; the special-block constructor
// runs it first and adds its own fields when the source is a special block too. A null source
// leaves the defaults of the class definition. The two queries only read the stored kinds.
CandyLevelTile::CandyLevelTile(const CandyLevelTile* source)
{
    if (!source) return;
    elementType = source->elementType;
    coverType = source->coverType;
    topCoverType = source->topCoverType;
    teleportType = source->teleportType;
    teleportIndex = source->teleportIndex;
    teleport2Index = source->teleport2Index;
    isCollector = source->isCollector;
    isGenerator = source->isGenerator;
    availableGeneratorTypes = source->availableGeneratorTypes;
    availableGeneratorTypesWeighting = source->availableGeneratorTypesWeighting;
    topBorder = source->topBorder;
    bottomBorder = source->bottomBorder;
    leftBorder = source->leftBorder;
    rightBorder = source->rightBorder;
}

bool CandyLevelTile::CanSpawnOrIsBottomElement() const
{
    // The class is checked before the cast, since type is declared in the derived records and not
    // in the base.
    if (Class() == LevelTileClass::SpecialBlock &&
        static_cast<const SpecialBlockTile*>(this)->type == SpecialBlockType::Bush)
        return true;
    if (Class() == LevelTileClass::MovableBlock &&
        static_cast<const MovableBlockTile*>(this)->type == MovableBlockType::Cushion)
        return true;
    return elementType == ElementType::Ice || elementType == ElementType::Ice2 ||
           elementType == ElementType::Ice3;
}

SpecialBlockTile::SpecialBlockTile(const CandyLevelTile* source) : CandyLevelTile(source)
{
    // The base constructor tested for null only for its own copy, so the pointer is tested again
    // before Class() is called. The kind is not copied: it stays Snow unless the two-argument
    // constructor sets it.
    if (source && source->Class() == LevelTileClass::SpecialBlock)
    {
        const auto* block = static_cast<const SpecialBlockTile*>(source);
        ShoeBoxCountMin = block->ShoeBoxCountMin;
        ShoeBoxCountMax = block->ShoeBoxCountMax;
        // What configures colour boxes, cloud makers, phonographs and perfume closets goes with the copy too.
        candyColor = block->candyColor;
        CloudCreaterDirection = block->CloudCreaterDirection;
        MusicalNoteNum = block->MusicalNoteNum;
        generatorPerfumeType = block->generatorPerfumeType;
    }
}

bool SpecialBlockTile::IsUnbreakable() const
{
    switch (type)
    {
    case SpecialBlockType::Unbreakable:
    case SpecialBlockType::UnbreakableHole:
    case SpecialBlockType::ShoesBox1:
    case SpecialBlockType::ShoesBox2:
    case SpecialBlockType::ShoesBox3:
    case SpecialBlockType::Camera:
    case SpecialBlockType::CloudCreater:
    case SpecialBlockType::Phonograph:
        return true;
    // A kind not listed above counts as breakable, so a new blocker that hits must not break needs
    // its own case.
    default:
        return false;
    }
}

} // namespace Pombrel::Game::Common
