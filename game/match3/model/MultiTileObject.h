// Level records of blockers that cover several cells, and of curtains.
#pragma once

#include <vector>

#include "game/match3/model/PieceKinds.h"

namespace Pombrel::Game::Common
{

// Level records for blockers spanning several cells, each a subclass of one base that holds the
// covered cells and the layer, plus a separate plain record for curtains. Class() tells which
// subclass a base pointer refers to, so code can pick the right cast before reading the extra
// fields. Keep the records behind pointers: copying one into a base object by value drops those
// fields and makes Class() answer Base.
enum class MultiTileClass : int
{
    Base,
    Bush,
    Cupboard,
    SafeBox,
    Garland,
    IcePillar,
    WineCooler,
};

class MultiTileObject
{
public:
    enum class Layer : int
    {
        Bottom,
        Middle,
        Cover,
        TopCover
    };

    // Virtual, so deleting a record through a base pointer also frees what the subclass owns, such
    // as the colour list of WineCoolerData.
    virtual ~MultiTileObject() = default;
    // A subclass that does not override this reports itself as Base.
    virtual MultiTileClass Class() const { return MultiTileClass::Base; }

    // Cell indices the blocker covers.
    std::vector<int> tiles;
    Layer layer = Layer::Bottom;
};

class BushData : public MultiTileObject
{
public:
    MultiTileClass Class() const override { return MultiTileClass::Bush; }
};

class CupboardData : public MultiTileObject
{
public:
    MultiTileClass Class() const override { return MultiTileClass::Cupboard; }
    int plateNum = 0;
};

class SafeBoxData : public MultiTileObject
{
public:
    MultiTileClass Class() const override { return MultiTileClass::SafeBox; }
    int safeLayer = 0;
};

class GarlandData : public MultiTileObject
{
public:
    MultiTileClass Class() const override { return MultiTileClass::Garland; }
    int Direction = 0;
    int IconIndex = 0;
};

class IcePillarData : public MultiTileObject
{
public:
    MultiTileClass Class() const override { return MultiTileClass::IcePillar; }
    int Direction = 0;
    int IconIndex = 0;
};

class WineCoolerData : public MultiTileObject
{
public:
    MultiTileClass Class() const override { return MultiTileClass::WineCooler; }
    std::vector<CandyColor> colors;
};

// A top cover over a rectangle of cells that opens once enough candies of its colour reach it.
struct CurtainData
{
    // Blue is also the value 0, so a curtain whose colour was not filled in looks like a blue one.
    CandyColor curtainColor = CandyColor::Blue;
    int curtainCollectCount = 0;
    int curtainLevel = 0;
    std::vector<int> curtainIndex;
    int width = 0;
    int height = 0;
};

template <> struct EnumNames<MultiTileObject::Layer>
{
    // In enumerator order: names[2] is "Cover", as Layer::Cover is 2.
    static constexpr std::array<std::string_view, 4> names{"Bottom", "Middle", "Cover", "TopCover"};
};

} // namespace Pombrel::Game::Common
