// The base of every kind of blocker: how the board draws it, hits it, peels its layers and counts it. One
// object per kind, registered by its type in the blocker table; the board asks the table, never the kind's
// name.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "game/match3/model/MultiTileObject.h"
#include "game/match3/model/PieceKinds.h"

namespace engine
{
class GameObject;
}

namespace Pombrel::Core
{
class ObjectPool;
}

namespace Pombrel::Game::Scenes
{
class Board;
}

namespace Pombrel::Game::Common
{

class CandyGameState;
class CandyLevelTile;
class Tile;
class TilePool;

// Which enumeration a blocker's type comes from.
enum class BlockerFamily : std::uint8_t
{
    // Under the cell's piece (ice, lawn, cotton, floor).
    Element,
    // Over the cell's piece (vines, monsters).
    Cover,
    // Standing in a candy's place, as the cell's piece.
    SpecialBlock,
    MovableBlock,
};
inline constexpr int BlockerFamilyCount = 4;

// The layers the board keeps a piece list for beside its pieces: one entry per cell each.
enum class CellLayer : std::uint8_t
{
    Element,
    Cover,
};
inline constexpr int CellLayerCount = 2;

// The key a kind is registered under.
struct BlockerType
{
    constexpr BlockerType(ElementType t) : family(BlockerFamily::Element), type(static_cast<int>(t)) {}
    constexpr BlockerType(CoverType t) : family(BlockerFamily::Cover), type(static_cast<int>(t)) {}
    constexpr BlockerType(SpecialBlockType t) : family(BlockerFamily::SpecialBlock), type(static_cast<int>(t))
    {
    }
    constexpr BlockerType(MovableBlockType t) : family(BlockerFamily::MovableBlock), type(static_cast<int>(t))
    {
    }
    constexpr bool operator==(const BlockerType&) const = default;

    // The layer a kind of this family lives in; nothing for the families that are pieces.
    constexpr std::optional<CellLayer> Layer() const
    {
        if (family == BlockerFamily::Element) return CellLayer::Element;
        if (family == BlockerFamily::Cover) return CellLayer::Cover;
        return std::nullopt;
    }

    BlockerFamily family;
    int type;
};

// One hit on the blocker of one cell.
struct BlockerHit
{
    Scenes::Board& scene;
    CandyLevelTile& cell;
    int x = 0;
    int y = 0;
    int index = 0;
    ExplosionType explosionType = ExplosionType::Match;
    // The hit comes from an explosion on a neighbouring cell, set off by `source`.
    bool isNeighbourEffect = false;
    Tile* source = nullptr;
};

// What the board's own passes read of a kind for every cell; plain data, so the fall and the match
// detection need no call per cell.
struct BlockerRules
{
    // Nothing falls out of the cell or into it while the kind holds (vines).
    bool holdsPiece = false;
    // The cell's piece takes no part in lines (monsters).
    bool stopsMatches = false;
    // An explosion on an uncovered neighbouring cell hits the kind too (monsters).
    bool takesNeighbourHits = false;
    // The last layer stays on the cell's record, breaking, until the fall has ended (covers).
    bool breaksAfterFall = false;
};

class BlockerKind
{
public:
    using Rules = BlockerRules;

    explicit BlockerKind(BlockerType type, Rules rules = {}) : m_type(type), m_rules(rules) {}
    virtual ~BlockerKind() = default;
    BlockerKind(const BlockerKind&) = delete;
    BlockerKind& operator=(const BlockerKind&) = delete;

    BlockerType Type() const { return m_type; }
    const Rules& GetRules() const { return m_rules; }

    // Drawing: the pool of the piece that shows the kind on a cell; nothing when the kind has no
    // pieces yet (the cell then shows nothing of it). The base takes the pool of its type.
    virtual Core::ObjectPool* Pool(const TilePool& pools) const;
    // A kind may dress its piece once it stands on its cell; `cell` is the level's record of the cell
    // (nothing for a piece made during play).
    virtual void Placed(Tile& /*piece*/, const CandyLevelTile* /*cell*/, int /*x*/, int /*y*/) const {}
    // The piece's template, for the kinds whose pieces the table builds: the piece's class with its
    // body and effect children, and its settings. Kinds that share another kind's pool build nothing.
    virtual bool BuildsPiece() const { return false; }
    virtual void BuildPiece(engine::GameObject& /*root*/) const {}
    // Where the template is registered, and how many copies its pool keeps ready.
    std::string TemplatePath() const;
    virtual int PoolSize() const { return 4; }
    // Once every piece of a new board stands on its cell (kinds made of several cells join up here).
    virtual void BoardBuilt(Scenes::Board& /*scene*/) const {}
    // Kinds that cover several cells: the level record class they are made from, and the owner's
    // template drawn over the cells.
    virtual std::optional<MultiTileClass> OwnerRecord() const { return std::nullopt; }
    // Whether the kind has an owner at all (a perfume closet's cells make theirs without a record).
    virtual bool HasOwner() const { return OwnerRecord().has_value(); }
    virtual void BuildOwner(engine::GameObject& /*root*/) const {}
    std::string OwnerTemplatePath() const { return TemplatePath() + "Owner"; }

    // Layers: the kind one hit leaves on the cell; nothing when the hit takes the last layer.
    virtual std::optional<BlockerType> AfterHit() const { return std::nullopt; }
    // Counting: what one hit adds to the level's tallies.
    virtual void Count(CandyGameState& /*state*/) const {}
    // The sound of a hit, or nothing.
    virtual const char* HitSound(const BlockerHit& /*hit*/) const { return nullptr; }

    // One hit on the kind at a cell. For the layer families the layer's piece leaves, the kind left
    // behind takes the cell (or the layer empties: at once, or after the fall for a kind that breaks
    // after it), then the hit is counted and heard. Blocks that stand in a candy's place take their
    // hits by their own piece's rules, which their kinds give here.
    virtual void Hit(BlockerHit& hit) const;

protected:
    // The helpers of a layer hit, for kinds that change the order or add a step.
    static void RemoveLayerPiece(BlockerHit& hit, CellLayer layer);
    static void SetCellType(BlockerHit& hit, BlockerType type);
    static void CountAndSound(const BlockerKind& kind, BlockerHit& hit);

private:
    BlockerType m_type;
    Rules m_rules;
};

} // namespace Pombrel::Game::Common
